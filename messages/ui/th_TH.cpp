/*
 * Supplies the Thai wording of the installer's console as constant data: an array of key and text
 * rows, then one table object built from that array for use outside it. The array comes first
 * because the table's initialiser names it. Nothing here runs logic or fills in values;
 * placeholders such as %s and %1% stay in the texts for whoever formats them. Some addresses are
 * macros that the preprocessor pastes between quoted pieces, so each must expand to a string
 * literal or the row won't compile. Rows are grouped by where their text appears, from wizard
 * pages through progress and errors to usage help.
 */
#include "messages/Addresses.h"
#include "messages/CatalogueTable.h"

// The Thai console and usage texts, laid over the English ones under "th_TH.UTF-8". The
// seven English-only keys are not written here.
//
// Thai words run together; a blank parts phrases and sentences, and most sentences end
// without the English full stop, while "?" and ":" stay. Whatever the program reads or
// runs stays as in English: legend letters in parentheses, the answers Y and N, option
// names, command words, sample command lines, configuration keys, file names, tier and
// preset names. The option sections keep the English columns; a Thai line breaks only
// where a word ends.

namespace catalogue_th_TH {
// Adjacent literals join with nothing between them, so any blank or \n at a seam must be written
// in a piece, and a lost comma after a key would merge key and text. Plain %s marks carry no
// number, so their count and order must hold: "%s จาก %s" given 3 and 10 reads "3 of 10". Numbered
// marks may repeat, as %2% does in usage_cmd_list_tail. Option descriptions start after 25
// columns: 4 blanks, "--remove-everything" (19), 2 blanks; longer forms take their own line. Count
// columns, not bytes: "ที่" is nine UTF-8 bytes but one column.
const CatalogueEntry uiTexts[] = {
    // The display name, used where the program names itself in a sentence it builds.
    {"Omnisetup", "Tavix Installer"},

    // Console wizard: page headers and bodies, legends, prompts, questions, and the
    // command line's notices about component dependencies.
    {"wizard_legend_header", "การดำเนินการที่สามารถทำได้:"},
    {"wizard_legend_f_forward", "(F) ดำเนินการต่อ"},
    {"wizard_legend_b_back", "(B) ย้อนกลับ"},
    {"wizard_legend_q_quit", "(Q) ยกเลิกการติดตั้ง"},
    {"wizard_legend_q_quit_upgrade", "(Q) ยกเลิกการอัปเกรด"},
    {"wizard_legend_q_quit_update", "(Q) ยกเลิกการอัปเดต"},
    {"wizard_legend_q_quit_add_remove", "(Q) ยกเลิกการแก้ไข"},
    {"wizard_legend_q_quit_removal", "(Q) ยกเลิกการลบ"},
    {"wizard_legend_s_advanced_settings", "(S) แสดงการตั้งค่าขั้นสูง"},
    {"wizard_legend_a_select_all", "(A) เลือกทั้งหมด"},
    {"wizard_legend_d_deselect_all", "(D) ยกเลิกการเลือกทั้งหมด"},
    {"wizard_legend_f_forward_specify_params", "(F) ดำเนินการต่อและระบุพารามิเตอร์สำหรับคอมโพเนนต์ทั้งหมด"},
    {"wizard_legend_f_forward_skip_params", "(F) ดำเนินการต่อและข้ามการระบุพารามิเตอร์"},
    {"wizard_legend_u_specify_undefined_params", "(U) ดำเนินการต่อและระบุเฉพาะพารามิเตอร์ที่ยังไม่ได้กำหนด"},
    {"wizard_legend_r_redefine_params_all", "(R) กำหนดพารามิเตอร์ใหม่สำหรับคอมโพเนนต์ทั้งหมด"},
    {"wizard_legend_r_redefine_params_one", "(R) กำหนดค่าที่ฉันเพิ่งป้อนใหม่"},
    {"wizard_legend_s_show_packages", "(S) แสดงรายการแพ็กเกจ"},
    {"wizard_prompt_action", "เลือกการดำเนินการ"},
    {"wizard_prompt_action_retry", "พิมพ์อักขระตัวใดตัวหนึ่งจากคำอธิบายด้านบน"},
    {"wizard_prompt_action_or_number", "เลือกการดำเนินการหรือตัวเลข"},
    {"wizard_prompt_action_or_number_retry", "พิมพ์ตัวเลขหรืออักขระของการดำเนินการจากคำอธิบายด้านบน"},
    {"wizard_prompt_number", "เลือกตัวเลขหนึ่งตัว"},
    {"wizard_prompt_number_retry", "พิมพ์ตัวเลขจากรายการด้านบนเพื่อเลือกรายการ"},
    {"yesno_retry", "พิมพ์ Y (ใช่) หรือ N (ไม่)"},
    {"message_press_enter", "(กด Enter เพื่อดำเนินการต่อ)"},
    {"retype_password", "พิมพ์รหัสผ่านอีกครั้ง: "},
    {"hello_page_hdr", "ตัวช่วยการติดตั้งและอัปเกรด Tavix จะแนะนำคุณตลอดขั้นตอนการติดตั้งหรืออัปเกรด"},
    {"hello_page_body",
     "------ สำคัญ ------\n"
     "\n"
     "* การติดตั้งผลิตภัณฑ์ใหม่ควรทำบนเซิร์ฟเวอร์ที่เพิ่งติดตั้งระบบใหม่เท่านั้น\n"
     "\n"
     "* ก่อนอัปเกรด Tavix โปรดสำรองข้อมูลของคุณ\n"
     "\n"
     "* การใช้ตัวช่วยนี้แสดงว่าคุณยอมรับข้อกำหนดและเงื่อนไขที่อธิบายไว้ที่\n"
     "  " OM_LEGAL_TERMS_URL " และข้อกำหนดของ\n"
     "  ข้อตกลงสิทธิ์การใช้งานสำหรับผู้ใช้ปลายทางของ Tavix\n"},
    {"settings_page_hdr", "การตั้งค่าขั้นสูง"},
    {"wizard_current_settings", "การตั้งค่าปัจจุบัน:"},
    {"source_product_source", " ติดตั้งผลิตภัณฑ์จาก: "},
    {"source_from_tavix", "เซิร์ฟเวอร์การอัปเดตอย่างเป็นทางการของ Tavix"},
    {"source_from_local", "สื่อในเครื่อง"},
    {"source_from_network", "ไซต์เครือข่ายอื่น"},
    {"source_target_dir", " จัดเก็บไฟล์ที่ดาวน์โหลดไว้ใน: "},
    {"proxy_proxy_host", " ใช้พร็อกซีที่ (host:port) "},
    {"proxy_auth", " ตรวจสอบสิทธิ์ที่พร็อกซีในฐานะผู้ใช้ "},
    {"proxy_no_auth", " ไม่ใช้การตรวจสอบสิทธิ์ของพร็อกซี"},
    {"proxy_no_proxy", " ไม่ใช้พร็อกซี"},
    {"settings_download_retries", " จำนวนครั้งสูงสุดในการลองใหม่ระหว่างการดาวน์โหลด: "},
    // No line end at the end: the configuration-file line follows directly.
    {"settings_page_body",
     "การตั้งค่าเหล่านี้ (ตำแหน่งของแพ็กเกจการแจกจ่ายผลิตภัณฑ์ ที่จัดเก็บไฟล์ที่ดาวน์โหลด\n"
     "การตั้งค่าพร็อกซี การตั้งค่าการดาวน์โหลด) สามารถระบุได้ผ่านอาร์กิวเมนต์บรรทัดคำสั่ง\n"
     "หรือไฟล์การกำหนดค่า\n"
     "\n"
     " บรรทัดคำสั่ง                  | ไฟล์การกำหนดค่า              | สรุป\n"
     " ---------------------------+----------------------------+---------------------\n"
     " --source <URL or path>     | SOURCE = <URL or path>     | แหล่งที่มาสำหรับการติดตั้ง\n"
     " --target <dir>             | TARGET = <dir>             | ไดเรกทอรีดาวน์โหลด\n"
     " --proxy-host <host>        | PROXY_HOST = <host>        | โดเมนหรือ IP ของพร็อกซี\n"
     " --proxy-port <port>        | PROXY_PORT = <port>        | หมายเลขพอร์ตของพร็อกซี\n"
     " --proxy-user <user>        | PROXY_USER = <user>        | ผู้ใช้พร็อกซี\n"
     " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | รหัสผ่านผู้ใช้พร็อกซี\n"
     " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | จำนวนครั้งสูงสุดที่ลองใหม่\n"
     "\n"
     "หากต้องการเปลี่ยนการตั้งค่าเหล่านี้ คุณต้องออกจากตัวติดตั้งแล้วเริ่มใหม่ด้วยการตั้งค่าใหม่\n"
     "สำหรับรายละเอียดเกี่ยวกับตัวเลือกบรรทัดคำสั่ง ให้เรียกใช้ตัวติดตั้งด้วยตัวเลือก\n"
     "'--help-options'\n"},
    {"settings_page_cfg", "ตำแหน่งไฟล์การกำหนดค่าของตัวติดตั้ง: "},
    {"releases_page_hdr", "เลือกผลิตภัณฑ์ที่จะติดตั้งและเวอร์ชันของผลิตภัณฑ์"},
    {"releases_page_body", "มีผลิตภัณฑ์เวอร์ชันต่อไปนี้ให้ใช้:"},
    {"releases_currently_installed", "ติดตั้งอยู่ในขณะนี้"},
    {"releases_no_avail",
     "การติดตั้งจะไม่ดำเนินการต่อเนื่องจากไม่รองรับระบบปฏิบัติการ\n"
     "\"%s\" ของคุณ\n"
     "\n"
     "ดูรายการระบบปฏิบัติการที่รองรับทั้งหมด\n"
     "ได้ในบันทึกประจำรีลีสของ Tavix\n"},
    {"releases_no_selected", "ไม่ได้เลือกเวอร์ชันผลิตภัณฑ์"},
    {"releases_upgrade_request1", "คุณมีผลิตภัณฑ์เวอร์ชัน "},
    {"releases_upgrade_request2", " ติดตั้งอยู่\nคุณต้องการอัปเกรดหรือไม่?"},
    {"ask_customer_feedback",
     "คุณต้องการช่วย Tavix สร้างผลิตภัณฑ์ที่ดีขึ้นโดยส่งข้อมูลเกี่ยวกับปัญหาที่เกิดขึ้น \n"
     "รวมถึงปัญหาการติดตั้งและการอัปเกรดหรือไม่?"},
    {"insttypes_page_hdr", "เลือกประเภทการติดตั้ง"},
    {"insttypes_page_hdr1", "เลือกประเภทการติดตั้งสำหรับ %s"},
    {"insttypes_page_body", "ประเภทการติดตั้งสำหรับผลิตภัณฑ์:"},
    {"components_page_hdr", "รายการคอมโพเนนต์หลัก"},
    {"components_page_hdr_group", "รายการคอมโพเนนต์หลัก / %s"},
    {"components_page_hdr1", "รายการคอมโพเนนต์หลักสำหรับ "},
    {"components_page_body1", "แสดงคอมโพเนนต์สำหรับผลิตภัณฑ์:"},
    {"components_page_num_selected", "%s จาก %s คอมโพเนนต์ถูกเลือกไว้"},
    {"components_page_body2", "โปรดเลือกคอมโพเนนต์ของ %s ที่คุณต้องการติดตั้ง:"},
    {"components_page_body3", "เลือกคอมโพเนนต์ที่คุณต้องการติดตั้ง:"},
    {"components_page_body2_change", "โปรดเลือกคอมโพเนนต์ของ %s ที่คุณต้องการติดตั้ง อัปเกรด หรือลบ:"},
    {"components_page_body3_change", "เลือกคอมโพเนนต์ที่คุณต้องการติดตั้ง อัปเกรด หรือลบ:"},
    {"components_page_bottom_toggle_components", "ป้อนตัวเลขเพื่อสลับคอมโพเนนต์ที่เกี่ยวข้อง"},
    {"components_page_bottom_toggle_groups", "ป้อนตัวเลขเพื่อสลับคอมโพเนนต์ที่เกี่ยวข้องหรือดูกลุ่ม (ที่มีเครื่องหมาย <+>)"},
    {"components_atleast_one", "หากต้องการดำเนินการต่อ คุณต้องเลือกคอมโพเนนต์อย่างน้อยหนึ่งรายการ"},
    {"components_toggle_also", "หากต้องการสลับสถานะของคอมโพเนนต์นี้ คุณต้อง"},
    {"components_group_toggle_also", "หากต้องการสลับสถานะของคอมโพเนนต์เหล่านี้ คุณต้อง"},
    {"components_install_also", "ติดตั้งหรืออัปเกรดคอมโพเนนต์ต่อไปนี้ด้วย: "},
    {"components_remove_also", "ลบคอมโพเนนต์ต่อไปนี้ออกด้วย: "},
    {"components_unmark_also", "ยกเลิกการเลือกคอมโพเนนต์ต่อไปนี้ด้วย: "},
    {"components_install_remove_them", "คุณต้องการดำเนินการนี้หรือไม่?"},
    {"components_group_deny_conflict",
     "ไม่สามารถสลับสถานะของคอมโพเนนต์เหล่านี้ได้เนื่องจากจะทำให้ความขึ้นต่อกันของคอมโพเนนต์ต่อไปนี้เสียหาย: "},
    {"components_group_deny_conflict_suggestion", "ลองสลับคอมโพเนนต์ทีละรายการแทน"},
    {"components_deny_implicit_remove",
     "หากต้องการลบคอมโพเนนต์หรือกลุ่มคอมโพเนนต์นี้ คุณต้องลบคอมโพเนนต์ที่ไม่สามารถลบโดยปริยายได้ออกก่อน: "},
    {"options_page_hdr", "การระบุพารามิเตอร์ของคอมโพเนนต์"},
    {"options_page_body1", " คอมโพเนนต์ที่เลือกไว้สำหรับการติดตั้งต้องการให้คุณระบุการตั้งค่าบางอย่าง\n"},
    {"options_page_body3", "ตอนนี้คุณต้องกำหนดพารามิเตอร์แต่ละตัวที่ระบบจะถาม\n"},
    {"options_page_body2", "ต้องระบุพารามิเตอร์ของคอมโพเนนต์ %s รายการ\n"},
    {"options_page_body4", "กำหนดพารามิเตอร์สำหรับคอมโพเนนต์ทั้งหมดแล้ว\n"},
    {"options_page_body5", "\nคอมโพเนนต์ '%s': กำหนดพารามิเตอร์ที่จำเป็นทั้งหมดแล้ว\n"},
    {"options_page_component", "%s) คอมโพเนนต์: %s"},
    {"packages_page_hdr", "การเตรียมระบบของคุณสำหรับการติดตั้งผลิตภัณฑ์"},
    {"packages_page_hdr_upgrade", "การเตรียมระบบของคุณสำหรับการอัปเกรดผลิตภัณฑ์"},
    {"packages_page_hdr_update", "การเตรียมระบบของคุณสำหรับการอัปเดตคอมโพเนนต์"},
    {"packages_page_hdr_add_remove", "การเตรียมระบบของคุณสำหรับการเพิ่มและลบคอมโพเนนต์"},
    {"packages_page_hdr_removal", "การเตรียมระบบของคุณสำหรับการลบคอมโพเนนต์"},
    {"packages_page_body_install", "ไม่พบแพ็กเกจ %s รายการที่จำเป็นสำหรับการทำงานที่ถูกต้องของผลิตภัณฑ์ในระบบของคุณ\n"},
    {"packages_page_body_upgrade", "มีแพ็กเกจ %s รายการที่จะถูกอัปเกรด\n"},
    {"packages_page_body_update", "มีแพ็กเกจ %s รายการที่จะถูกอัปเดต\n"},
    {"packages_page_body_remove", "มีแพ็กเกจ %s รายการที่ติดตั้งอยู่แต่จะถูกลบ\n"},
    {"packages_no_reqpackages", "ไม่ต้องใช้แพ็กเกจเพิ่มเติมสำหรับการติดตั้งคอมโพเนนต์ที่เลือก"},
    {"err_no_pagers", "คำเตือน: ไม่พบทั้งยูทิลิตี 'less' และ 'more'"},
    {"question_continue", "คุณต้องการดำเนินการต่อหรือไม่?"},
    {"examine_skip_yesno",
     "การดำเนินการติดตั้งหรืออัปเกรดต่อโดยไม่แก้ไขปัญหา\n"
     "ที่พบอาจทำให้ข้อมูลของคุณเสียหาย\n"},
    {"question_show_settings",
     "สาเหตุอาจมาจากปัญหาของแหล่งที่มาสำหรับการติดตั้ง การเชื่อมต่อ หรือการตั้งค่าตัวติดตั้ง\n"
     "คุณต้องการดูการตั้งค่าตัวติดตั้งปัจจุบันและวิธีเปลี่ยนหรือไม่?"},
    {"need_also_message", "คอมโพเนนต์ที่คุณเลือกจะต้องติดตั้งแพ็กเกจจากคอมโพเนนต์ต่อไปนี้: \n"},
    {"need_also_remove_message", "คอมโพเนนต์ที่คุณเลือกจะต้องลบแพ็กเกจจากคอมโพเนนต์ต่อไปนี้: \n"},
    {"install_again",
     "โปรดทราบ: มีการเผยแพร่บิลด์ใหม่ของผลิตภัณฑ์ขณะที่ Tavix Installer กำลังติดตั้งแพ็กเกจ\n"
     "คุณต้องการติดตั้งบิลด์นี้หรือไม่?"},
    {"press_enter_to_exit", "กด ENTER เพื่อออก ..."},
    {"added_comps_by_deps", "คอมโพเนนต์ต่อไปนี้จะถูกติดตั้งเนื่องจากคอมโพเนนต์ที่คุณเลือกต้องใช้:%s"},
    {"removed_comps_by_deps",
     "คอมโพเนนต์ต่อไปนี้จะถูกลบเนื่องจากขัดแย้งกับคอมโพเนนต์ที่คุณเลือกติดตั้ง "
     "หรือต้องใช้คอมโพเนนต์ที่คุณเลือกลบ:%s"},
    {"comps_no_options", "ไม่มีคอมโพเนนต์ใดที่มีการตั้งค่าการติดตั้ง"},
    {"options_select_all_IPs", "ใช้ที่อยู่ IP ทั้งหมด"},
    {"confirm_uninstallation", "คุณแน่ใจหรือไม่ว่าต้องการลบ %s?"},
    {"confirm_uninstallation_title", "การลบ %s"},
    {"cancel_uninstallation", "ผู้ใช้ยกเลิกการลบแล้ว"},

    // Progress, status, notice and error-report texts.
    {"download_file", "กำลังดาวน์โหลดไฟล์ "},
    {"download_file_line", "กำลังดาวน์โหลดไฟล์ %s: %s"},
    {"download_total_progress", "(%s จาก %s) "},
    {"download_retry_progress", " (ลองใหม่ครั้งที่ %s จาก %s)"},
    {"download_completed", "เสร็จสมบูรณ์"},
    {"download_done", "เสร็จสิ้นแล้ว"},
    {"download_retry", "%s จะลองใหม่ใน %s วินาที..."},
    {"download_waiting_host", "กำลังรอคำตอบจาก %s อีกไม่เกิน %s วินาที..."},
    {"download_unknown_address", "ที่อยู่ที่ไม่รู้จัก"},
    {"download_all_done", "ดาวน์โหลดไฟล์ทั้งหมดแล้ว"},
    {"download_ext_catalog_feed", "กำลังดาวน์โหลดฟีดแคตตาล็อกส่วนขยาย..."},
    {"progress_stage_init", "เริ่ม Tavix Installer แล้ว"},
    {"progress_stage_prep", "กำลังเตรียมระบบ"},
    {"progress_stage_resolv", "กำลังตรวจสอบการขึ้นต่อกันของแพ็กเกจ"},
    {"progress_stage_download", "กำลังดาวน์โหลดแพ็กเกจ"},
    {"install_start", "การนำการเปลี่ยนแปลงไปใช้งานกับระบบ"},
    {"dpkg_register_new_arch", "กำลังลงทะเบียนการรองรับสถาปัตยกรรม %s"},
    {"process_apt_get_update", "กำลังซิงโครไนซ์ไฟล์ดัชนีแพ็กเกจ Debian APT..."},
    {"checking_deps", "กำลังตรวจสอบว่าความขึ้นต่อกันของแพ็กเกจได้รับการแก้ไขแล้วหรือไม่"},
    {"still_working", "ยังคงทำงานอยู่ ผ่านไป %s วินาที..."},
    {"installling_pkgs", "กำลังติดตั้งแพ็กเกจ"},
    {"upgrading_pkgs", "กำลังอัปเกรดแพ็กเกจ"},
    {"updating_pkgs", "กำลังอัปเดตแพ็กเกจ"},
    {"changing_pkgs", "กำลังติดตั้งและลบแพ็กเกจ"},
    {"removing_pkgs", "กำลังลบแพ็กเกจ"},
    {"run_started_install", "เริ่มการติดตั้งในเบื้องหลังแล้ว"},
    {"run_started_upgrade", "เริ่มการอัปเกรดในเบื้องหลังแล้ว"},
    {"run_started_update", "เริ่มการอัปเดตคอมโพเนนต์ในเบื้องหลังแล้ว"},
    {"run_started_add_remove", "เริ่มการเพิ่มและลบคอมโพเนนต์ในเบื้องหลังแล้ว"},
    {"run_started_removal", "เริ่มการลบคอมโพเนนต์ในเบื้องหลังแล้ว"},
    {"run_time_install", "เวลาในการติดตั้ง %s วินาที"},
    {"run_time_upgrade", "เวลาในการอัปเกรด %s วินาที"},
    {"run_time_update", "เวลาในการอัปเดต %s วินาที"},
    {"run_time_add_remove", "เวลาในการเพิ่มและลบคอมโพเนนต์ %s วินาที"},
    {"run_time_removal", "เวลาในการลบ %s วินาที"},
    {"install_remove", "กำลังลบแพ็กเกจ %s"},
    {"install_install_package", "กำลังติดตั้งแพ็กเกจ %s"},
    {"warn_apt_cdrom_in_source",
     "คำเตือน: ตรวจพบแหล่งที่มาจาก CD/DVD ในรายการแหล่งที่มาของ APT\n"
     "ซึ่งอาจทำให้ Tavix Installer ค้างเมื่อ APT พยายามติดตั้งบางอย่างจาก CD/DVD"},
    {"warn_apt_sections_missing",
     "คำเตือน: แหล่งที่มาของ APT สำหรับรีลีสของระบบนี้ (%s) ไม่มีส่วน %s "
     "ไม่สามารถติดตั้งคอมโพเนนต์ที่ต้องใช้แพ็กเกจจากส่วนเหล่านี้ได้ "
     "โปรดเพิ่มส่วนเหล่านี้ลงในบรรทัดนั้นของแหล่งที่มาของ APT"},
    {"err_set_proxyvar", "คำเตือน: การตั้งค่าตัวแปรสภาพแวดล้อม http_proxy ล้มเหลว"},
    {"install_ok", "นำการเปลี่ยนแปลงมาใช้งานเรียบร้อยแล้ว"},
    {"changes_products", "ผลิตภัณฑ์ที่เปลี่ยนแปลง:"},
    {"changes_components", "คอมโพเนนต์ที่เปลี่ยนแปลง:"},
    {"log_started", "%s %s (รีวิชัน %s) เริ่มทำงานเมื่อ (เขตเวลา %s) %s"},
    {"log_arguments", "อาร์กิวเมนต์บรรทัดคำสั่ง: %s"},
    {"changes_installed", "ติดตั้งแล้ว"},
    {"changes_upgraded", "อัปเกรดแล้ว"},
    {"changes_updated", "อัปเดตแล้ว"},
    {"changes_removed", "ลบแล้ว"},
    {"err_send_mail", "คำเตือน: การส่งรายงานการติดตั้งทางอีเมลล้มเหลว"},
    {"examine_perform", "กำลังเริ่มตัวตรวจสอบคอมโพเนนต์และผลิตภัณฑ์..."},
    {"examine_unpassed", "การตรวจสอบความถูกต้องของคอมโพเนนต์และผลิตภัณฑ์พบปัญหาสำคัญอย่างน้อยหนึ่งรายการ:"},
    {"examine_post_results", "ผลการตรวจสอบคอมโพเนนต์และผลิตภัณฑ์:\n%s"},
    {"check_system_packages", "กำลังตรวจสอบแพ็กเกจที่ติดตั้ง... "},
    {"read_system_packages", "กำลังดึงข้อมูลเกี่ยวกับแพ็กเกจที่ติดตั้ง... "},
    {"checking_comps_status", "กำลังตรวจหาคอมโพเนนต์ของผลิตภัณฑ์ที่ติดตั้ง"},
    {"components_allready_installed", "คุณมีผลิตภัณฑ์เวอร์ชันล่าสุดและคอมโพเนนต์ที่เลือกทั้งหมดติดตั้งอยู่แล้ว การติดตั้งจะไม่ดำเนินการต่อ"},
    {"err_chk_md5", "คำนวณผลรวมตรวจสอบของไฟล์ %s ไม่สำเร็จ"},
    {"new_build_avail", "คำเตือน: มีบิลด์ผลิตภัณฑ์ใหม่ให้ใช้บนเซิร์ฟเวอร์"},
    {"err_read_prodsinfo", "การอ่านข้อมูลผลิตภัณฑ์จากไฟล์ %s ล้มเหลว: %s"},
    {"status_not_locked", "Tavix Installer ไม่ได้ทำงานอยู่"},
    {"status_locked_by_another", "การดำเนินการอัปเดตถูกล็อกโดยกระบวนการอัปเดตอื่น"},
    {"status_busy", "มี Tavix Installer อีกอินสแตนซ์หนึ่งทำงานอยู่แล้ว"},
    {"status_lock_holder", "กระบวนการ %s (%s) ถือล็อกไว้"},
    {"status_lock_advice", "รอจนกว่าจะเสร็จ หรือหยุดด้วย 'installer stop'"},
    {"status_daemon_launched", "เปิดดีมอนของ Tavix Installer แล้ว"},
    {"stop_already_stopped", "Tavix Installer ไม่ได้ทำงานอยู่"},
    {"stop_sent", "ร้องขอให้ปิด Tavix Installer แล้ว"},
    {"interrupted_nothing_changed", "ไม่มีการเปลี่ยนแปลงใด ๆ"},
    {"dry_run_nothing_installed", "ไม่มีการติดตั้งใด ๆ (การทดลองทำงาน)"},
    {"answer_sources_removed", "แหล่งที่มาของแพ็กเกจที่ลงทะเบียนไว้สำหรับคำตอบนี้ถูกนำออกแล้ว"},
    {"answer_sources_arch_removed", "แหล่งที่มาของแพ็กเกจและสถาปัตยกรรม %s ที่ลงทะเบียนไว้สำหรับคำตอบนี้ถูกนำออกแล้ว"},
    {"tries_count_note", "--tries 1 หมายถึงลองทั้งหมดสองครั้ง"},
    {"user_canceled", "ยับยั้งการทำงานโดยผู้ใช้"},
    {"error_sys_stable", "ติดตั้งแพ็กเกจไม่ครบทั้งหมด"},
    {"error_sys_unsure",
     "คำเตือน! ติดตั้งแพ็กเกจไม่ครบทั้งหมด\n"
     "โปรดตรวจสอบว่าบริการของระบบยังทำงานได้หรือไม่"},
    {"error_sys_broken", "โปรดทราบ! ซอฟต์แวร์ของคุณอาจทำงานไม่ได้"},
    {"error_rep_again", "โปรดลองติดตั้งแพ็กเกจอีกครั้งในภายหลัง"},
    {"error_supp_none", "โปรดแก้ไขปัญหานี้แล้วลองติดตั้งแพ็กเกจอีกครั้ง"},
    {"error_supp_maybe",
     "โปรดแก้ไขปัญหานี้แล้วลองติดตั้งแพ็กเกจอีกครั้ง\n"
     "ไปที่ " OM_SUPPORT_URL " เพื่อค้นหาวิธีแก้ไข"},
    {"error_supp_need", "ไปที่ " OM_SUPPORT_URL " เพื่อค้นหาวิธีแก้ไข"},
    // No value of the retry field selects this row; it stays empty in every language.
    {"error_rep_none", ""},
    {"releases_reporter_no_updates", "ไม่มีการอัปเดต คอมโพเนนต์ที่ติดตั้งเป็นเวอร์ชันล่าสุดแล้ว"},
    {"releases_reporter_list_empty", "ไม่มีเวอร์ชันผลิตภัณฑ์ที่เหมาะสม"},
    {"err_dep_from_pkg_unresolved", "%s: ไม่พบวิธีแก้ไขที่เหมาะสม\nสำหรับความขึ้นต่อกัน \"%s\"\n"},
    {"err_pkg_downgrade",
     "ไม่สามารถดาวน์เกรดแพ็กเกจ '%s' เป็นเวอร์ชัน %s ได้:\n"
     "  ขณะนี้ติดตั้งเวอร์ชัน %s อยู่"},
    {"err_pkg_clash", "ไม่สามารถติดตั้งแพ็กเกจ \"%s\" และ \"%s\" พร้อมกันได้"},
    {"err_pkg_clash_alone", "ไม่สามารถติดตั้งแพ็กเกจ \"%s\" และ \"%s\" พร้อมกันได้"},
    {"err_pkg_fileconfl", "เนื่องจากขัดแย้งกับไฟล์ \"%s\""},
    {"err_pkg_depconfl", "เนื่องจาก \"%s\" ขัดแย้งกับ \"%s\""},
    {"pkg_select_reason", "เลือกแพ็กเกจ \"%s\" เนื่องจากความขึ้นต่อกันต่อไปนี้:"},
    {"pkg_select_depend", "    \"%s\" จาก \"%s\""},
    {"goto_webinterface_url",
     "\nอินเทอร์เฟซเว็บเริ่มทำงานแล้ว\n"
     "  โปรดไปที่ %s ในเบราว์เซอร์ของคุณ\n\n"},
    {"webinterface_exit_by_timeout", " Tavix Installer ถูกปิดเนื่องจากไม่มีการใช้งานเป็นเวลานาน"},
    {"webinterface_stopped", "หยุดอินเทอร์เฟซเว็บแล้ว"},
    {"upgrade_from_not_supported_versions",
     "คุณสามารถอัปเกรด %s เป็น %s หรือเวอร์ชันก่อนหน้าเท่านั้น หากต้องการอัปเกรดเป็นเวอร์ชันล่าสุด "
     "โปรดดูบทความต่อไปนี้: %s"},
    {"os_win2003_not_supported",
     "Tavix ไม่รองรับ Windows Server 2003 อีกต่อไป เราขอแนะนำให้คุณใช้ระบบปฏิบัติการเวอร์ชันใหม่กว่า"
     "ตามนโยบายวงจรชีวิตของเรา (" OM_LIFECYCLE_POLICY_URL ")"},
    {"os_win2008_not_supported_product_installed",
     "Tavix ไม่รองรับ Windows Server 2008 อีกต่อไป เราขอแนะนำให้คุณใช้ระบบปฏิบัติการเวอร์ชันใหม่กว่า"
     "ตามนโยบายวงจรชีวิตของเรา (" OM_LIFECYCLE_POLICY_URL ") โปรดดูคู่มือการย้ายระบบ (" OM_MIGRATION_GUIDE_URL ")"},
    {"os_win2008_not_supported_product_not_installed",
     "Tavix ไม่รองรับ Windows Server 2008 อีกต่อไป เราขอแนะนำให้คุณใช้ระบบปฏิบัติการเวอร์ชันใหม่กว่า"
     "ตามนโยบายวงจรชีวิตของเรา (" OM_LIFECYCLE_POLICY_URL ")"},
    {"os_win2008r2_not_supported_product_installed",
     "Tavix ไม่รองรับ Windows Server 2008 R2 อีกต่อไป เราขอแนะนำให้คุณใช้ระบบปฏิบัติการเวอร์ชันใหม่กว่า"
     "ตามนโยบายวงจรชีวิตของเรา (" OM_LIFECYCLE_POLICY_URL ") โปรดดูคู่มือการย้ายระบบ (" OM_MIGRATION_GUIDE_URL ")"},
    {"os_win2008r2_not_supported_product_not_installed",
     "Tavix ไม่รองรับ Windows Server 2008 R2 อีกต่อไป เราขอแนะนำให้คุณใช้ระบบปฏิบัติการเวอร์ชันใหม่กว่า"
     "ตามนโยบายวงจรชีวิตของเรา (" OM_LIFECYCLE_POLICY_URL ")"},

    // Rows that no operation shows; every language still carries them.
    {"searching_need_pkgs", "กำลังกำหนดแพ็กเกจที่ต้องติดตั้ง"},
    {"installing_pkglist", "กำลังติดตั้งแพ็กเกจต่อไปนี้:"},
    {"err_no_librpm", "ข้อผิดพลาด: ไม่สามารถติดตั้งแพ็กเกจ RPM ได้หากไม่มี librpm"},
    {"deps_report_head", "สิ่งต่อไปนี้อาจทำให้การติดตั้งล้มเหลว:"},
    {"deps_long_report",
     "ยังพบปัญหาอื่นๆ ด้วย สำหรับรายละเอียด\n"
     "โปรดดูไฟล์บันทึก: %s\n"},
    {"examine_presetup", "การตรวจสอบคอมโพเนนต์ก่อนการอัปเดต"},
    {"examine_postsetup", "การตรวจสอบคอมโพเนนต์หลังการอัปเดต"},

    // Command-line usage: the extended option help, the command list and the help of
    // one command (whose rows are formatted with the product id, an example release
    // version and an example release id as %1%, %2% and %3%).
    // The synopsis names the program with the Thai word for installer.
    {"usage_cmd_prefix", "การใช้งาน: installer "},
    {"usage_cmd_version", "แสดงข้อมูลเวอร์ชันของ Tavix Installer"},
    {"usage_cmd_help", "แสดงความช่วยเหลือสำหรับคำสั่งที่ระบุหรือแสดงรายการคำสั่งทั้งหมด"},
    {"usage_cmd_list_all", "แสดงรายการผลิตภัณฑ์และรีลีสทั้งหมดที่มีอยู่ในแหล่งที่มาสำหรับการติดตั้ง"},
    {"usage_cmd_list",
     "แสดงรายการเอนทิตีที่ใช้ได้สำหรับระบบปฏิบัติการที่ติดตั้งอยู่:\n"
     "ผลิตภัณฑ์ รีลีส คอมโพเนนต์ หรือค่าที่ตั้งไว้ล่วงหน้า"},
    {"usage_cmd_list_tail",
     "ตัวอย่าง:\n"
     "  แสดงรายการผลิตภัณฑ์ที่มีอยู่:\n"
     "    list\n"
     "  แสดงรายการรีลีสล่าสุดของ Tavix ที่มีอยู่ในระดับเริ่มต้น:\n"
     "    list %1%\n"
     "  แสดงรายการรีลีสทั้งหมดของ Tavix ที่มีอยู่:\n"
     "    list %1% all\n"
     "  แสดงรีลีสทดลองล่าสุดของ Tavix ที่มีอยู่ (ระดับ 'testing'):\n"
     "    list %1% testing\n"
     "  แสดงรายการคอมโพเนนต์ใน Tavix %2% (เลือกตาม ID ผลิตภัณฑ์และเวอร์ชัน):\n"
     "    list %1% %2% --components\n"
     "  แสดงรายการค่าที่ตั้งไว้ล่วงหน้าสำหรับการติดตั้งใน Tavix %2%\n"
     "  (เลือกตาม ID รีลีส):\n"
     "    list %3% --presets\n"},
    {"usage_cmd_install", "ติดตั้งผลิตภัณฑ์โดยใช้ชุดคอมโพเนนต์ที่ระบุ"},
    {"usage_cmd_install_tail",
     "ตัวอย่าง:\n"
     "  ติดตั้งชุดคอมโพเนนต์ที่แนะนำของรีลีสล่าสุดของ Tavix ที่เผยแพร่ทั่วไป:\n"
     "    install\n"
     "  ติดตั้งรีลีสทดลองล่าสุดของ Tavix ที่มีอยู่:\n"
     "    install testing\n"
     "  ติดตั้ง Tavix %2% (เลือกตามเวอร์ชัน):\n"
     "    install %1% %2%\n"
     "  ติดตั้งชุดคอมโพเนนต์แบบเต็มของ Tavix %2% ยกเว้น 'java' และ 'horde'\n"
     "  (เลือกรีลีสตาม ID):\n"
     "    install %3% --preset Full --without java horde\n"},
    {"usage_cmd_upgrade", "อัปเกรดผลิตภัณฑ์ที่ติดตั้งแล้ว"},
    {"usage_cmd_upgrade_tail",
     "ตัวอย่าง:\n"
     "  อัปเกรดเป็น Tavix %2% (เลือกตาม ID ผลิตภัณฑ์และเวอร์ชัน):\n"
     "    upgrade %1% %2%\n"
     "  อัปเกรดเป็น Tavix %2% (เลือกตาม ID รีลีส):\n"
     "    upgrade %3%\n"
     "  อัปเกรดเป็นรีลีสเสถียรล่าสุดของ Tavix ที่มีอยู่:\n"
     "    upgrade %1% stable\n"},
    {"usage_cmd_update", "อัปเดตผลิตภัณฑ์ที่ติดตั้งแล้ว"},
    {"usage_cmd_update_tail",
     "ตัวอย่าง:\n"
     "  ติดตั้งการอัปเดตล่าสุดที่มีอยู่สำหรับผลิตภัณฑ์ที่ติดตั้งทั้งหมด:\n"
     "    update\n"
     "  อัปเดตการติดตั้ง Tavix:\n"
     "    update %1%\n"
     "  ติดตั้งเฉพาะการอัปเดตของ Tavix ไม่อัปเดตบริการอื่นที่ Tavix จัดการหากเป็นไปได้\n"
     "  (ใช้ได้กับผลิตภัณฑ์ '%1%' เท่านั้น):\n"
     "    update --panel-only\n"},
    {"usage_cmd_add", "เพิ่มคอมโพเนนต์ให้กับผลิตภัณฑ์ที่ติดตั้งแล้ว"},
    {"usage_cmd_remove", "ลบคอมโพเนนต์ออกจากผลิตภัณฑ์ที่ติดตั้งแล้ว"},
    {"usage_cmd_add_remove_tail", "ต้องระบุ PRODUCT เว้นแต่จะมีผลิตภัณฑ์ติดตั้งอยู่เพียงรายการเดียว\n"},
    {"usage_cmd_stop", "หยุด Tavix Installer ที่กำลังทำงานอยู่"},
    {"usage_selector",
     "SELECTOR แต่ละตัวเป็นอย่างใดอย่างหนึ่งต่อไปนี้:\n"
     "  ID ผลิตภัณฑ์ เช่น '%1%'\n"
     "  ระดับรีลีส เช่น 'stable' หรือ 'all' เพื่อไม่กรองตามระดับ\n"
     "  เวอร์ชันรีลีส เช่น '%2%'\n"
     "  ID รีลีส เช่น '%3%'\n"
     "\n"
     "ใช้คำสั่ง 'list' เพื่อตรวจสอบว่าตัวระบุการเลือกใดใช้ได้\n"},
    {"usage_components",
     "ตัวเลือกที่รับ COMPONENTS รับได้หลายค่า\n"
     "ตัวอย่างการใช้งานต่อไปนี้ใช้ได้ทั้งหมด:\n"
     "  --components java --components horde\n"
     "  --components java horde\n"
     "  --components java,horde\n"},
    {"usage_product",
     "PRODUCT คือตัวระบุการเลือก ID ผลิตภัณฑ์ เช่น '%1%'\n"
     "ใช้คำสั่ง 'list' เพื่อตรวจสอบว่า ID ผลิตภัณฑ์ใดใช้ได้\n"},
    {"usage_verbose", "หากต้องการดูรายการตัวเลือกทั้งหมดที่ใช้ได้ ให้เพิ่ม '--verbose' หรือ '-v' ในบรรทัดคำสั่ง"},
    {"usage_hdr_command_opts", "ตัวเลือกคำสั่ง"},
    {"usage_hdr_general_opts", "ตัวเลือกทั่วไป"},
    {"usage_hdr_download_opts", "ตัวเลือกการดาวน์โหลด"},
    {"usage_hdr_proxy_opts", "ตัวเลือกพร็อกซี"},
    {"usage_hdr_skip_opts", "ตัวเลือกสำหรับปิดลักษณะการทำงานบางอย่าง"},
    {"usage_hdr_env_opts", "ตัวเลือกสำหรับแทนที่สภาพแวดล้อมระบบปฏิบัติการที่ตรวจพบ"},
    {"usage_opt_source", "แหล่งที่มาสำหรับการติดตั้ง: URL ของมิเรอร์หรือพาธแบบเต็มไปยังไดเรกทอรีที่มีไฟล์ products.inf3 ระดับบนสุด"},
    {"usage_opt_target", "ไดเรกทอรีสำหรับจัดเก็บไฟล์ชั่วคราวที่ดาวน์โหลด"},
    {"usage_opt_tries", "จำนวนครั้งสูงสุดในการลองใหม่สำหรับการดาวน์โหลด"},
    {"usage_opt_ext", "URL ของปลายทางแคตตาล็อกส่วนขยายของ Tavix"},
    {"usage_opt_proxy_host", "ชื่อโดเมนหรือที่อยู่ IP ของพร็อกซีเซิร์ฟเวอร์ HTTP(S)"},
    {"usage_opt_proxy_port", "หมายเลขพอร์ตของพร็อกซีเซิร์ฟเวอร์"},
    {"usage_opt_proxy_user", "ชื่อผู้ใช้ของพร็อกซีเซิร์ฟเวอร์"},
    {"usage_opt_proxy_pass", "รหัสผ่านผู้ใช้ของพร็อกซีเซิร์ฟเวอร์"},
    {"usage_opt_skip_examine", "ไม่เรียกใช้สคริปต์ตรวจสอบความถูกต้องของสภาพแวดล้อมและสถานะผลิตภัณฑ์"},
    {"usage_opt_skip_gpg", "ไม่ตรวจสอบลายเซ็น GPG ของแพ็กเกจ"},
    {"usage_opt_skip_cleanup", "ไม่ล้างข้อมูลที่เก็บข้อมูลแพ็กเกจเมื่อออก"},
    {"usage_opt_no_self_upgrade", "ไม่อนุญาตให้ Tavix Installer อัปเกรดหรือดาวน์เกรดตัวเอง"},
    {"usage_opt_help", "แสดงข้อความความช่วยเหลือนี้"},
    {"usage_opt_xml", "จัดรูปแบบเอาต์พุตเป็น XML ในโหมดนี้รหัสการออกจะเป็นศูนย์เสมอ และรายงานข้อผิดพลาดทั้งหมดเป็นส่วนหนึ่งของ XML"},
    {"usage_opt_debug", "เพิ่มระดับรายละเอียดของไฟล์บันทึกให้สูงสุด"},
    {"usage_opt_truncate_log", "ล้างไฟล์บันทึกทุกครั้งที่เริ่ม Tavix Installer"},
    {"usage_opt_separate_log", "ใช้ไฟล์บันทึกใหม่ทุกครั้งที่เริ่ม Tavix Installer"},
    {"usage_opt_email", "ที่อยู่อีเมลสำหรับส่งรายงานหลังจาก Tavix Installer ทำงานเสร็จ"},
    {"usage_opt_verbose", "ทำให้ข้อความความช่วยเหลือมีรายละเอียดมากขึ้น"},
    {"usage_opt_completion", "แสดงรายการตัวเลือกที่เครื่องอ่านได้แทนข้อความความช่วยเหลือสำหรับคำสั่ง"},
    {"usage_opt_override_os_name", "แทนที่ชื่อระบบปฏิบัติการที่ตรวจพบ"},
    {"usage_opt_override_os_vendor", "แทนที่ผู้จำหน่ายระบบปฏิบัติการที่ตรวจพบ"},
    {"usage_opt_override_os_version", "แทนที่เวอร์ชันของระบบปฏิบัติการที่ตรวจพบ"},
    {"usage_opt_override_os_arch", "แทนที่สถาปัตยกรรมของระบบปฏิบัติการที่ตรวจพบ"},
    {"usage_opt_override_env", "แทนที่สภาพแวดล้อมที่ตรวจพบ (ค่าที่เป็นไปได้: 'dedicated', 'kq')"},
    {"usage_opt_list_presets", "แสดงชื่อค่าที่ตั้งไว้ล่วงหน้าสำหรับการติดตั้งที่ใช้ได้"},
    {"usage_opt_list_components", "แสดงคอมโพเนนต์ที่ใช้ได้และสถานะการติดตั้ง"},
    {"usage_opt_list_options", "แสดงการตั้งค่าการติดตั้งที่ใช้ได้สำหรับแต่ละคอมโพเนนต์"},
    {"usage_opt_dry_run", "ไม่ดำเนินการจริง แต่แสดงแพ็กเกจที่จะถูกติดตั้ง อัปเดต หรือลบ โดยมีเครื่องหมาย [I], [U] และ [R] ตามลำดับ"},
    {"usage_opt_install_preset",
     "ติดตั้งชุดคอมโพเนนต์ที่กำหนดไว้ล่วงหน้า ใช้คำสั่ง 'list' กับตัวเลือก '--presets' "
     "เพื่อตรวจสอบค่าที่ตั้งไว้ล่วงหน้าที่ใช้ได้"},
    {"usage_opt_install_with", "เพิ่มคอมโพเนนต์ในค่าที่ตั้งไว้ล่วงหน้าที่เลือก"},
    {"usage_opt_install_without", "นำคอมโพเนนต์ออกจากค่าที่ตั้งไว้ล่วงหน้าที่เลือก"},
    {"usage_opt_install_components", "ติดตั้งคอมโพเนนต์ที่ระบุ"},
    {"usage_opt_install_options",
     "เปลี่ยนการตั้งค่าของคอมโพเนนต์ผลิตภัณฑ์ ใช้คำสั่ง 'list' กับตัวเลือก '--options' เพื่อตรวจสอบการตั้งค่าที่ใช้ได้"},
    {"usage_opt_update_panel_only", "อัปเดตเฉพาะแพ็กเกจของ Tavix ไม่อัปเดตบริการของบุคคลที่สามหากเป็นไปได้"},
    {"usage_opt_addremove_components", "เพิ่มหรือลบคอมโพเนนต์ที่ระบุ"},
    {"usage_opt_stop_terminate",
     "ยุติ Tavix Installer ที่กำลังทำงานโดยเร็วที่สุด แม้ว่าการติดตั้ง การอัปเดต หรือการอัปเกรดกำลังดำเนินอยู่ "
     "(คำเตือน: อาจทำให้ระบบอยู่ในสถานะที่ไม่สอดคล้องกัน)"},

    // The extended option help: usage_header, the sections from usage_install to
    // usage_help and usage_end are printed back to back, so each section opens with
    // a blank before its title and closes with an empty line.
    {"usage_header",
     "การใช้งาน: installer [OPTIONS]\n"
     "\n"
     "เรียกใช้ Tavix Installer โดยไม่มีตัวเลือกเพื่อเริ่มเป็นตัวช่วยแบบโต้ตอบ\n"
     "\n"},
    {"usage_install",
     " ตัวเลือกการติดตั้งผลิตภัณฑ์และคอมโพเนนต์:\n"
     "    --installation-type <type name>\n"
     "                         ติดตั้งชุดคอมโพเนนต์ที่กำหนดไว้ล่วงหน้า (ประเภทการติดตั้ง)\n"
     "                         ใช้ตัวเลือกนี้ได้เฉพาะ เมื่อติดตั้งผลิตภัณฑ์\n"
     "                         ไม่ใช่เมื่อมีผลิตภัณฑ์เวอร์ชันใดติดตั้งอยู่แล้ว ตัวอย่าง:\n"
     "                         1) ติดตั้งชุดคอมโพเนนต์ที่แนะนำของรีลีสล่าสุดของ Tavix\n"
     "                         ที่เผยแพร่ทั่วไป:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-latest --installation-type Recommended\n"
     "                         2) ติดตั้งคอมโพเนนต์ทั้งหมดของรีลีสเสถียรล่าสุดของ\n"
     "                         Tavix:\n"
     "                           --select-product-id tavix --select-release-latest \\\n"
     "                           --tier stable --installation-type Full\n"
     "\n"
     "    --install-component <component id>\n"
     "                         ติดตั้งคอมโพเนนต์ที่มีตัวระบุที่กำหนด\n"
     "                         ใช้ตัวเลือกนี้ได้ทั้งในการติดตั้งผลิตภัณฑ์ครั้งแรก\n"
     "                         และการเพิ่มคอมโพเนนต์ให้กับผลิตภัณฑ์ที่ติดตั้งแล้ว ตัวอย่าง:\n"
     "                         1) ติดตั้ง Tavix 12.5.30 พร้อมคอมโพเนนต์ที่ระบุ\n"
     "                         (รายการคอมโพเนนต์ถูกย่อไว้):\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --install-component panel \\\n"
     "                           --install-component phpgroup \\\n"
     "                           --install-component web-hosting ...\n"
     "                         2) เพิ่มคอมโพเนนต์ 'java' ให้กับ Tavix ที่ติดตั้งแล้ว:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --install-component java\n"
     "\n"
     "    --set-option <setting_name>=<setting_value>\n"
     "                         เปลี่ยนค่าของการตั้งค่าคอมโพเนนต์\n"
     "                         หากต้องการดูรายการการตั้งค่าทั้งหมดที่ใช้ได้ ให้ใช้ตัวเลือก\n"
     "                         --show-options\n"
     "\n"},
    {"usage_remove",
     " ตัวเลือกการลบผลิตภัณฑ์และคอมโพเนนต์:\n"
     "    --remove-component <component id>\n"
     "                         ลบคอมโพเนนต์ที่มีตัวระบุที่กำหนด ตัวอย่าง:\n"
     "                         1) ลบคอมโพเนนต์เว็บเมล 'horde':\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component horde\n"
     "                         2) แทนที่เมลเซิร์ฟเวอร์ 'qmail' ด้วย 'postfix':\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component qmail --install-component postfix\n"
     "\n"
     "    --remove-everything  ลบคอมโพเนนต์ทั้งหมดของเวอร์ชันผลิตภัณฑ์ที่เลือก\n"
     "                         ซึ่งเท่ากับการถอนติดตั้งผลิตภัณฑ์ ตัวอย่าง:\n"
     "                           --select-product-id tavix --remove-everything\n"
     "\n"},
    {"usage_upgrade",
     " ตัวเลือกสำหรับการอัปเดตและอัปเกรดผลิตภัณฑ์:\n"
     "    --upgrade-installed-components\n"
     "                         อัปเดตหรืออัปเกรดคอมโพเนนต์ที่ติดตั้งทั้งหมด\n"
     "                         ของเวอร์ชันผลิตภัณฑ์ที่เลือก ตัวอย่าง:\n"
     "                         1) ติดตั้งการอัปเดตล่าสุดสำหรับ Tavix เวอร์ชันที่ติดตั้ง:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --upgrade-installed-components\n"
     "                         2) อัปเกรด Tavix เป็นเวอร์ชัน 12.5.30:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --upgrade-installed-components\n"
     "\n"},
    {"usage_selectors",
     " ตัวเลือกสำหรับการเลือกผลิตภัณฑ์และเวอร์ชัน:\n"
     "    --select-product-id <product id>\n"
     "                         เลือกผลิตภัณฑ์ตามตัวระบุ หากต้องการดูตัวระบุผลิตภัณฑ์ ให้ใช้\n"
     "                         --show-all-releases ตำแหน่งของตัวเลือกนี้ในบรรทัดคำสั่งมีผล\n"
     "                         ต้องระบุก่อนตัวเลือกที่เลือกรีลีส\n"
     "\n"
     "    --select-release-id <release id>\n"
     "                         เลือกรีลีสของผลิตภัณฑ์ตามตัวระบุ\n"
     "\n"
     "    --select-release-latest\n"
     "                         เลือกรีลีสล่าสุดที่มีอยู่สำหรับระบบปฏิบัติการนี้ภายในระดับที่เลือก\n"
     "\n"
     "    --select-release-current\n"
     "                         เลือกรีลีสที่ติดตั้งอยู่\n"
     "\n"
     "    --tier <tiers>       เลือกรีลีสของระดับที่ระบุ\n"
     "                         คั่นหลายระดับด้วยเครื่องหมายจุลภาค\n"
     "                         ตัวอย่าง: --tier stable,release,testing\n"
     "\n"
     "    --all-versions       ไม่กรองรีลีสตามระดับ ตั้งแต่ Tavix Installer เวอร์ชัน\n"
     "                         3.11 ผลิตภัณฑ์ทุกเวอร์ชันอยู่ในระดับอย่างน้อยหนึ่งระดับ\n"
     "                         และโดยค่าเริ่มต้นจะแสดงเฉพาะ เวอร์ชันล่าสุดของระดับ\n"
     "                         'stable,release,current' และเวอร์ชันที่ติดตั้งอยู่\n"
     "\n"},
    {"usage_list",
     " ตัวเลือกสำหรับแสดงรายการเอนทิตีที่มีอยู่ในแหล่งที่มาสำหรับการติดตั้ง:\n"
     "    --show-releases      แสดงรีลีสที่มีอยู่สำหรับระบบปฏิบัติการนี้พร้อมตัวระบุ\n"
     "                         คำอธิบาย และระดับ คอลัมน์แรกคือตัวระบุผลิตภัณฑ์\n"
     "                         และคอลัมน์ที่สองคือตัวระบุรีลีส เพื่อใช้กับตัวเลือก\n"
     "                         --select-product-id,\n"
     "                         --select-release-id และ --tier\n"
     "\n"
     "    --show-all-releases  แสดงรีลีสทั้งหมดที่มีอยู่ในแหล่งที่มาสำหรับการติดตั้ง\n"
     "                         ในรูปแบบเดียวกัน\n"
     "\n"
     "    --show-os-list       แสดงระบบปฏิบัติการที่เวอร์ชันผลิตภัณฑ์ที่เลือกรองรับ\n"
     "\n"
     "    --show-installation-types\n"
     "                         แสดงชื่อของชุดคอมโพเนนต์ที่กำหนดไว้ล่วงหน้า (ประเภทการติดตั้ง)\n"
     "                         ของเวอร์ชันผลิตภัณฑ์ที่เลือก\n"
     "\n"
     "    --show-components    แสดงคอมโพเนนต์ของเวอร์ชันผลิตภัณฑ์ที่เลือก\n"
     "                         พร้อมสถานะการติดตั้งและคำอธิบาย\n"
     "\n"
     "    --show-upgradable-components\n"
     "                         แสดงคอมโพเนนต์ที่ติดตั้งแล้วซึ่งมีการอัปเดต\n"
     "\n"
     "    --show-options       แสดงการตั้งค่าของคอมโพเนนต์ ใช้ตัวเลือกนี้ได้ร่วมกับ\n"
     "                         --show-components หรือ --show-upgradable-components\n"
     "                         เท่านั้น\n"
     "\n"
     "    --show-packages      ไม่ติดตั้ง อัปเดต หรือลบสิ่งใด แต่แสดงแพ็กเกจที่จะถูกติดตั้ง\n"
     "                         อัปเดต หรือลบ โดยมีเครื่องหมาย [I], [U] และ [R] ตามลำดับ\n"
     "\n"},
    {"usage_feedback",
     " ตัวเลือกการควบคุมคำติชม:\n"
     "    --enable-feedback    เริ่มการส่งรายงานเกี่ยวกับปัญหาการติดตั้งและการอัปเกรดไปยัง\n"
     "                         Tavix โดยอัตโนมัติ สำคัญ:\n"
     "                         ตัวเลือกนี้มีผลกับการดำเนินการทั้งหมดกับ Tavix หลังจากนี้\n"
     "\n"
     "    --disable-feedback   หยุดการส่งรายงานเกี่ยวกับปัญหาการติดตั้งและการอัปเกรดไปยัง\n"
     "                         Tavix โดยอัตโนมัติ สำคัญ:\n"
     "                         ตัวเลือกนี้มีผลกับการดำเนินการทั้งหมดกับ Tavix หลังจากนี้\n"
     "\n"},
    {"usage_download",
     " ตัวเลือกการดาวน์โหลด:\n"
     "    --source <URL or absolute path>\n"
     "                         แหล่งที่มาสำหรับการติดตั้ง: URL\n"
     "                         ของมิเรอร์หรือพาธแบบเต็มไปยังไดเรกทอรี ที่มีไฟล์\n"
     "                         products.inf3 ระดับบนสุด ค่าตัวอย่าง:\n"
     "                         " OM_UPDATE_SERVER_URL "\n"
     "                         /root/helvarine/\n"
     "                         " OM_UPDATE_SERVER_WINDOWS_URL "\n"
     "                         C:\\HelvarineInstaller\\helvarine\n"
     "\n"
     "    --target <dir>       ไดเรกทอรีสำหรับจัดเก็บไฟล์ชั่วคราวที่ดาวน์โหลด ค่าตัวอย่าง:\n"
     "                         /root/helvarine/\n"
     "\n"
     "    --download-retry-count <number>\n"
     "                         จำนวนครั้งสูงสุดในการลองใหม่สำหรับการดาวน์โหลด\n"
     "\n"},
    {"usage_proxy",
     " ตัวเลือกพร็อกซีเซิร์ฟเวอร์:\n"
     "    --proxy-host <host>  ชื่อโดเมนหรือที่อยู่ IP ของพร็อกซีเซิร์ฟเวอร์ HTTP(S)\n"
     "\n"
     "    --proxy-port <port>  หมายเลขพอร์ตของพร็อกซีเซิร์ฟเวอร์\n"
     "\n"
     "    --proxy-user <user>  ตั้งชื่อผู้ใช้สำหรับการอนุญาตที่พร็อกซีเซิร์ฟเวอร์\n"
     "\n"
     "    --proxy-password <password>\n"
     "                         ตั้งรหัสผ่านสำหรับการอนุญาตที่พร็อกซีเซิร์ฟเวอร์\n"
     "\n"},
    {"usage_override",
     " ตัวเลือกสำหรับแทนที่สภาพแวดล้อมระบบปฏิบัติการที่ตรวจพบ:\n"
     "    --override-os-name <arg>\n"
     "                         แทนที่ชื่อระบบปฏิบัติการที่ตรวจพบ\n"
     "\n"
     "    --override-os-vendor <arg>\n"
     "                         แทนที่ผู้จำหน่ายระบบปฏิบัติการที่ตรวจพบ\n"
     "\n"
     "    --override-os-version <arg>\n"
     "                         แทนที่เวอร์ชันของระบบปฏิบัติการที่ตรวจพบ\n"
     "\n"
     "    --override-os-arch <arg>\n"
     "                         แทนที่สถาปัตยกรรมของระบบปฏิบัติการที่ตรวจพบ\n"
     "\n"
     "    --override-environment <arg>\n"
     "                         แทนที่สภาพแวดล้อมที่ตรวจพบ (ค่าที่เป็นไปได้: 'dedicated',\n"
     "                         'kq')\n"
     "\n"},
    {"usage_no_warn",
     " ตัวเลือกสำหรับระงับคำเตือน:\n"
     "    --skip-components-check\n"
     "                         ไม่เรียกใช้สคริปต์ตรวจสอบความถูกต้องของสถานะสภาพแวดล้อม\n"
     "                         รวมถึงการตรวจสอบ ก่อนอัปเกรด\n"
     "                         ตัวเลือกนี้มีไว้สำหรับโหมดอัตโนมัติ\n"
     "                         และไม่แนะนำให้ใช้ในกรณีอื่น\n"
     "\n"},
    {"usage_automation",
     " ตัวเลือกสำหรับการโต้ตอบกับซอฟต์แวร์อื่นและการอัปเดตอัตโนมัติ:\n"
     "    --enable-xml-output  สร้างเอาต์พุตทั้งหมดในรูปแบบ XML รายงานข้อผิดพลาดเป็นส่วนหนึ่ง\n"
     "                         ของเอาต์พุต XML ในโหมดนี้รหัสการออกจะเป็นศูนย์เสมอ\n"
     "\n"
     "    --query-status       ตรวจสอบว่า Tavix Installer ทำงานอยู่หรือไม่ สถานะจะถูกส่งกลับ\n"
     "                         เป็นรหัสการออก (\n"
     "                         0 - Tavix Installer ว่าง,\n"
     "                         1 - Tavix Installer กำลังทำงานและไม่ว่าง)\n"
     "                         หรือเป็น XML เมื่อระบุ --enable-xml-output\n"
     "\n"
     "    --check-updates      แสดงรีลีสที่เวอร์ชันผลิตภัณฑ์ที่ติดตั้งสามารถอัปเดต\n"
     "                         หรืออัปเกรดไปได้\n"
     "                         ตัวอย่าง:\n"
     "                           --select-product-id tavix --check-updates\n"
     "\n"
     "    --no-daemon          ดำเนินการติดตั้งในเบื้องหน้า\n"
     "\n"},
    {"usage_web",
     " ตัวเลือกอินเทอร์เฟซเว็บ:\n"
     "    --web-interface      เปิดตัวช่วยการติดตั้งบนเว็บในเบราว์เซอร์\n"
     "\n"
     "    --ssl-cert <file.pem>\n"
     "                         ไฟล์ใบรับรองที่ใช้รักษาความปลอดภัยของการเชื่อมต่อกับ\n"
     "                         ตัวช่วยการติดตั้งบนเว็บ\n"
     "\n"
     "    --without-ssl        ไม่รักษาความปลอดภัยของการเชื่อมต่อกับตัวช่วยการติดตั้งบนเว็บ\n"
     "\n"},
    {"usage_console",
     " ตัวเลือกอินเทอร์เฟซผู้ใช้คอนโซลแบบโต้ตอบ:\n"
     "    --no-clear           ไม่ล้างหน้าจอเมื่อย้ายระหว่างหน้าของตัวช่วย\n"
     "\n"},
    {"usage_obsolete",
     " ตัวเลือกที่ล้าสมัย:\n"
     "    --disable-tavix-sys-updates\n"
     "                         ไม่ใช้การอัปเดตระบบปฏิบัติการที่มาพร้อมกับ Tavix\n"
     "                         และผลิตภัณฑ์อื่น\n"
     "\n"
     "    --install-everything\n"
     "                         ติดตั้งคอมโพเนนต์ทั้งหมดของเวอร์ชันผลิตภัณฑ์ที่เลือก ใช้\n"
     "                         '--installation-type Full'\n"
     "                         แทนหากผลิตภัณฑ์มีประเภทการติดตั้งนี้\n"
     "\n"},
    {"usage_deprecated",
     " ตัวเลือกที่เลิกใช้แล้วและจะถูกละเว้น:\n"
     "    --source-type        ตัวเลือกนี้เลิกใช้แล้วและจะถูกละเว้น\n"
     "                         ระบบจะตรวจหาประเภทแหล่งที่มาจากค่าของตัวเลือก --source\n"
     "\n"
     "    --no-space-check     ตัวเลือกนี้เลิกใช้แล้วและจะถูกละเว้น\n"
     "                         หากต้องการข้ามการตรวจสอบพื้นที่ดิสก์ ให้ใช้ตัวเลือก\n"
     "                         --skip-components-check\n"
     "\n"
     "    --add-source         ตัวเลือกนี้เลิกใช้แล้วและจะถูกละเว้น\n"
     "                         เพิ่มที่เก็บข้อมูลแพ็กเกจด้วยตัวจัดการแพ็กเกจของระบบ (apt\n"
     "                         หรือ yum)\n"
     "\n"
     "    --show-additional-source-types\n"
     "                         ตัวเลือกนี้เลิกใช้แล้วและจะถูกละเว้น\n"
     "\n"
     "    --show-additional-sources\n"
     "                         ตัวเลือกนี้เลิกใช้แล้วและจะถูกละเว้น\n"
     "\n"
     "    --allow-kernel-install\n"
     "                         ตัวเลือกนี้เลิกใช้แล้วและจะถูกละเว้น\n"
     "                         ผลิตภัณฑ์เวอร์ชันใหม่ไม่จำเป็นต้องอัปเดตเคอร์เนล\n"
     "\n"
     "    --install-system-only\n"
     "                         ตัวเลือกนี้เลิกใช้แล้วและจะถูกละเว้น\n"
     "                         แพ็กเกจผลิตภัณฑ์จะถูกติดตั้งเสมอ\n"
     "\n"
     "    --disable-major-updates\n"
     "                         ตัวเลือกนี้เลิกใช้แล้วและจะถูกละเว้น\n"
     "                         ไม่รองรับการอัปเดตที่มีเฉพาะแพตช์อีกต่อไป\n"
     "                         การอัปเดตทุกครั้งจะติดตั้งเป็นรีลีสทั้งชุด\n"
     "\n"
     "    --reinstall-patch    ตัวเลือกนี้เลิกใช้แล้วและจะถูกละเว้น ไม่มีการใช้แพตช์ตั้งแต่\n"
     "                         Glarvant\n"
     "\n"
     "    --repatch            ตัวเลือกนี้เลิกใช้แล้วและจะถูกละเว้น ไม่มีการใช้แพตช์ตั้งแต่\n"
     "                         Glarvant\n"
     "\n"
     "    --mirror-os          ตัวเลือกนี้เลิกใช้แล้วและจะถูกละเว้น\n"
     "\n"},
    {"usage_logging",
     " ตัวเลือกการควบคุมการบันทึก:\n"
     "    --notify-email <email>\n"
     "                         ที่อยู่อีเมลสำหรับส่งรายงานหลังจาก Tavix Installer\n"
     "                         ทำงานเสร็จ\n"
     "\n"
     "    --truncate-log       ล้างไฟล์บันทึกทุกครั้งที่เริ่ม Tavix Installer\n"
     "\n"
     "    --separate-log       ใช้ไฟล์บันทึกใหม่ทุกครั้งที่เริ่ม Tavix Installer\n"
     "\n"
     "    --debug              เพิ่มระดับรายละเอียดของไฟล์บันทึกให้สูงสุด\n"
     "\n"},
    {"usage_help",
     " ตัวเลือกสำหรับรับข้อมูลเกี่ยวกับ Tavix Installer:\n"
     "    --version            แสดงเวอร์ชันของ Tavix Installer\n"
     "\n"
     "    --usage,\n"
     "    --help               แสดงหน้าความช่วยเหลือหลัก\n"
     "\n"
     "    --help-options       แสดงหน้าความช่วยเหลือนี้\n"
     "\n"},
    // Ends with a blank: after the long usage the shell prompt follows on the same line.
    {"usage_end", "ดู 'installer help' สำหรับข้อมูลเกี่ยวกับอินเทอร์เฟซแบบใช้คำสั่ง\n"},

    {"usage_commands",
     "การใช้งาน: installer COMMAND [OPTIONS]\n"
     "\n"
     "ติดตั้ง อัปเดต หรืออัปเกรด Tavix\n"
     "หากไม่ได้ระบุคำสั่ง Tavix Installer จะเริ่มในโหมดโต้ตอบ\n"
     "\n"
     "คำสั่ง:\n"
     "    list      แสดงผลิตภัณฑ์ รีลีส คอมโพเนนต์ หรือค่าที่ตั้งไว้ล่วงหน้าที่ใช้ได้\n"
     "    list-all  แสดงผลิตภัณฑ์และรีลีสทั้งหมด\n"
     "    install   ติดตั้งผลิตภัณฑ์\n"
     "    update    อัปเดตผลิตภัณฑ์ที่ติดตั้งแล้ว\n"
     "    add       เพิ่มคอมโพเนนต์ให้กับผลิตภัณฑ์ที่ติดตั้งแล้ว\n"
     "    remove    ลบคอมโพเนนต์ออกจากผลิตภัณฑ์ที่ติดตั้งแล้ว\n"
     "    upgrade   อัปเกรดผลิตภัณฑ์ที่ติดตั้งแล้ว\n"
     "    stop      หยุด Tavix Installer ที่กำลังทำงานอยู่\n"
     "    version   แสดงข้อมูลเวอร์ชันของ Tavix Installer\n"
     "    help      แสดงความช่วยเหลือสำหรับคำสั่งที่ระบุหรือแสดงรายการคำสั่งทั้งหมด\n"
     "\n"
     "ดู 'installer help COMMAND' สำหรับข้อมูลเพิ่มเติมเกี่ยวกับคำสั่งเฉพาะ\n"
     "ดู 'installer --help-options' สำหรับอินเทอร์เฟซแบบใช้ตัวเลือกเพิ่มเติม\n"},

    {"wizard_cancelled", "ยกเลิกการติดตั้งแล้ว ไม่มีการเปลี่ยนแปลงใด ๆ"},
    {"wizard_cancelled_upgrade", "ยกเลิกการอัปเกรดแล้ว ไม่มีการเปลี่ยนแปลงใด ๆ"},
    {"wizard_cancelled_update", "ยกเลิกการอัปเดตแล้ว ไม่มีการเปลี่ยนแปลงใด ๆ"},
    {"wizard_cancelled_add_remove", "ยกเลิกการแก้ไขแล้ว ไม่มีการเปลี่ยนแปลงใด ๆ"},
    {"wizard_cancelled_removal", "ยกเลิกการลบแล้ว ไม่มีการเปลี่ยนแปลงใด ๆ"},

    {"warn_deprecated_option", "คำเตือน: ตัวเลือกบรรทัดคำสั่ง '%s' เลิกใช้แล้วและจะถูกละเว้น"},
    {"self_upgrade_getting", "กำลังดาวน์โหลด %s เวอร์ชันใหม่..."},
    {"self_upgrade_got", "ดาวน์โหลดเสร็จแล้ว %s พร้อมเริ่มใหม่"},
    {"self_upgrade_restart", "กำลังเริ่ม %s ใหม่..."},
};

// The macro is handed the array by name, so this line must stay below the complete uiTexts, whose
// length the compiler takes from its rows; adding or dropping a row needs no count changed here.
// The enclosing namespace keeps the plain names uiTexts and uiTable apart from equal names in
// other namespaces. A const object at namespace scope has internal linkage unless an earlier
// declaration marks it extern, so code in another source file can link to uiTable only if such a
// declaration, in this same namespace, is seen before this line.
const CatalogueTable uiTable = OM_CATALOGUE_TABLE(uiTexts);
}  // namespace catalogue_th_TH
