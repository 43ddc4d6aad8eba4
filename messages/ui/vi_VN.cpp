/*
 * Supplies the console wizard, progress, error and command-line help texts in Vietnamese, as one
 * constant array of key and text pairs that is wrapped into a single table at the end. There is no
 * logic here: the keys are identifiers and stay untranslated, while the texts are whole sentences,
 * fragments to be joined with a value, or templates with placeholders. The OM_ address macros are
 * joined to the neighbouring quoted pieces when the program is compiled, so each must expand to a
 * string literal. Both objects are constants in a namespace of their own, which lets the same two
 * names be used for another language.
 */
#include "messages/Addresses.h"
#include "messages/CatalogueTable.h"

// The Vietnamese console and usage texts, laid over the English ones under "vi_VN.UTF-8".
// The seven English-only keys are not written here.
//
// Labels and headings are in sentence case; quotation marks are the straight ones of
// English. The installer is "Bộ cài Tavix", and the synopsis lines name the program as it
// is typed, "installer". Every text is in composed form (NFC). Whatever the program reads or runs stays as in English:
// legend letters, the answers Y and N, option names, command words, sample command
// lines, configuration keys, file names and the words COMMAND, OPTIONS, PRODUCT,
// SELECTOR and COMPONENTS. The usage texts keep the English columns.

namespace catalogue_vi_VN {
// An unnumbered %s is tied to its value only by its place in the sentence, so rewording must keep
// the order: "Đã chọn %s/%s thành phần" with 3 and 12 gives "Đã chọn 3/12 thành phần". Numbered
// marks may move and repeat; usage_cmd_list_tail uses %1% four times. Spaces and newlines at the
// ends of a text belong to it, as in releases_upgrade_request1 and releases_upgrade_request2,
// which meet around a value. In the option help, descriptions start after 25 characters: "
// --remove-everything" takes 23 and two spaces follow. Count characters, not bytes, since accented
// letters take several bytes in UTF-8.
const CatalogueEntry uiTexts[] = {
    // The display name, used where the program names itself in a sentence it builds.
    {"Omnisetup", "Bộ cài Tavix"},

    // Console wizard: page headers and bodies, legends, prompts, questions, and the
    // command line's notices about component dependencies.
    {"wizard_legend_header", "Các thao tác có sẵn:"},
    {"wizard_legend_f_forward", "(F) Đi tiếp"},
    {"wizard_legend_b_back", "(B) Quay lại"},
    {"wizard_legend_q_quit", "(Q) Hủy cài đặt"},
    {"wizard_legend_q_quit_upgrade", "(Q) Hủy nâng cấp"},
    {"wizard_legend_q_quit_update", "(Q) Hủy cập nhật"},
    {"wizard_legend_q_quit_add_remove", "(Q) Hủy thay đổi"},
    {"wizard_legend_q_quit_removal", "(Q) Hủy gỡ bỏ"},
    {"wizard_legend_s_advanced_settings", "(S) Hiển thị các thiết lập nâng cao"},
    {"wizard_legend_a_select_all", "(A) Chọn tất cả"},
    {"wizard_legend_d_deselect_all", "(D) Bỏ chọn tất cả"},
    {"wizard_legend_f_forward_specify_params", "(F) Đi tiếp và nhập thông số cho tất cả các thành phần"},
    {"wizard_legend_f_forward_skip_params", "(F) Đi tiếp và bỏ qua việc nhập thông số"},
    {"wizard_legend_u_specify_undefined_params", "(U) Đi tiếp và chỉ nhập các thông số chưa được xác định"},
    {"wizard_legend_r_redefine_params_all", "(R) Xác định lại các thông số cho tất cả các thành phần"},
    {"wizard_legend_r_redefine_params_one", "(R) Xác định lại các giá trị tôi vừa nhập"},
    {"wizard_legend_s_show_packages", "(S) Hiển thị danh sách các gói"},
    {"wizard_prompt_action", "Chọn một thao tác"},
    {"wizard_prompt_action_retry", "Nhập một trong các ký tự của chú giải ở trên"},
    {"wizard_prompt_action_or_number", "Chọn một thao tác hoặc một số"},
    {"wizard_prompt_action_or_number_retry", "Nhập một số hoặc ký tự của thao tác từ chú giải ở trên"},
    {"wizard_prompt_number", "Chọn một số"},
    {"wizard_prompt_number_retry", "Nhập một số từ danh sách ở trên để chọn một mục"},
    {"yesno_retry", "Nhập Y (có) hoặc N (không)"},
    {"message_press_enter", "(nhấn Enter để tiếp tục)"},
    {"retype_password", "Nhập lại mật khẩu: "},
    {"hello_page_hdr",
     "Trình hướng dẫn cài đặt và nâng cấp Tavix sẽ hướng dẫn bạn\n"
     "qua quá trình cài đặt hoặc nâng cấp."},
    {"hello_page_body",
     "------ QUAN TRỌNG ------\n"
     "\n"
     "* Chỉ nên thực hiện cài đặt mới các sản phẩm trên các máy chủ sạch.\n"
     "\n"
     "* Trước khi nâng cấp Tavix, hãy nhớ sao lưu dữ liệu của bạn.\n"
     "\n"
     "* Khi dùng Trình hướng dẫn này, bạn đồng ý với các điều khoản và điều kiện\n"
     "  được mô tả tại " OM_LEGAL_TERMS_URL " và các điều khoản của\n"
     "  Thỏa thuận cấp phép người dùng cuối của Tavix.\n"},
    {"settings_page_hdr", "Các thiết lập nâng cao"},
    {"wizard_current_settings", "Các thiết lập hiện tại:"},
    {"source_product_source", " Cài đặt sản phẩm từ: "},
    {"source_from_tavix", "máy chủ cập nhật chính thức của Tavix"},
    {"source_from_local", "phương tiện cục bộ"},
    {"source_from_network", "trang mạng khác"},
    {"source_target_dir", " Lưu các tập tin đã tải về vào: "},
    {"proxy_proxy_host", " Dùng proxy tại (máy chủ:cổng) "},
    {"proxy_auth", " Xác thực tại proxy với người dùng "},
    {"proxy_no_auth", " Không dùng xác thực proxy"},
    {"proxy_no_proxy", " Không dùng proxy."},
    {"settings_download_retries", " Số lần thử lại tối đa khi tải về: "},
    // The translated value names push the columns of the table out of line.
    {"settings_page_body",
     "Các thiết lập này (vị trí các gói phân phối sản phẩm, nơi lưu các tập tin tải\n"
     "về, thiết lập proxy, thiết lập tải về) có thể được chỉ định qua các đối số\n"
     "dòng lệnh hoặc tập tin cấu hình.\n"
     "\n"
     " Dòng lệnh                   | Tập tin cấu hình            | Tóm tắt\n"
     " ----------------------------+-----------------------------+-------------------\n"
     " --source <URL/đường dẫn>    | SOURCE = <URL/đường dẫn>    | nguồn cài đặt\n"
     " --target <thư mục>          | TARGET = <thư mục>          | thư mục tải về\n"
     " --proxy-host <máy chủ>      | PROXY_HOST = <máy chủ>      | miền hoặc IP proxy\n"
     " --proxy-port <cổng>         | PROXY_PORT = <cổng>         | số cổng proxy\n"
     " --proxy-user <người dùng>   | PROXY_USER = <người dùng>   | người dùng proxy\n"
     " --proxy-password <mật khẩu> | PROXY_PASSWORD = <mật khẩu> | mật khẩu proxy\n"
     " --download-retry-count <N>  | DOWNLOAD_RETRY_COUNT = <N>  | số lần thử tải lại\n"
     "\n"
     "Để thay đổi các thiết lập này, hãy thoát bộ cài và khởi động lại với thiết lập\n"
     "mới. Chi tiết về các tùy chọn dòng lệnh: chạy bộ cài với '--help-options'.\n"},
    {"settings_page_cfg", "Vị trí tập tin cấu hình của bộ cài: "},
    {"releases_page_hdr", "Chọn các sản phẩm cần cài đặt và phiên bản của chúng"},
    {"releases_page_body", "Có sẵn các phiên bản sản phẩm sau:"},
    {"releases_currently_installed", "hiện đã cài đặt"},
    {"releases_no_avail",
     "Quá trình cài đặt sẽ không tiếp tục vì hệ điều hành của bạn\n"
     "\"%s\" không được hỗ trợ.\n"
     "\nTham khảo ghi chú phát hành của Tavix để biết danh sách đầy đủ\n"
     "các hệ điều hành được hỗ trợ.\n"},
    {"releases_no_selected", "Chưa chọn phiên bản sản phẩm nào."},
    {"releases_upgrade_request1", "Bạn đã cài đặt phiên bản sản phẩm "},
    {"releases_upgrade_request2", " trên hệ thống.\nBạn có muốn nâng cấp phiên bản này không?"},
    {"ask_customer_feedback",
     "Bạn có muốn giúp Tavix làm ra sản phẩm tốt hơn bằng cách gửi thông tin \n"
     "về các vấn đề đã xảy ra, bao gồm các vấn đề khi cài đặt và nâng cấp không?"},
    {"insttypes_page_hdr", "Chọn kiểu cài đặt"},
    {"insttypes_page_hdr1", "Chọn kiểu cài đặt cho %s"},
    {"insttypes_page_body", "Các kiểu cài đặt cho sản phẩm:"},
    {"components_page_hdr", "Danh sách thành phần chính"},
    {"components_page_hdr_group", "Danh sách thành phần chính / %s"},
    {"components_page_hdr1", "Danh sách thành phần chính của "},
    {"components_page_body1", "Hiển thị các thành phần của sản phẩm:"},
    {"components_page_num_selected", "Đã chọn %s/%s thành phần"},
    {"components_page_body2", "Vui lòng chọn các thành phần của %s mà bạn muốn cài đặt:"},
    {"components_page_body3", "Chọn các thành phần mà bạn muốn cài đặt:"},
    {"components_page_body2_change", "Chọn các thành phần của %s mà bạn muốn cài đặt, nâng cấp hoặc gỡ bỏ:"},
    {"components_page_body3_change", "Chọn các thành phần mà bạn muốn cài đặt, nâng cấp hoặc gỡ bỏ:"},
    {"components_page_bottom_toggle_components", "Nhập một số để bật hoặc tắt thành phần tương ứng."},
    {"components_page_bottom_toggle_groups",
     "Nhập một số để bật hoặc tắt thành phần tương ứng hoặc xem nhóm (được đánh dấu <+>)."},
    {"components_atleast_one", "Để tiếp tục, bạn phải chọn ít nhất một thành phần."},
    {"components_toggle_also", "Để chuyển trạng thái của thành phần này, bạn cũng cần"},
    {"components_group_toggle_also", "Để chuyển trạng thái của các thành phần này, bạn cũng cần"},
    {"components_install_also", "cài đặt hoặc nâng cấp các thành phần sau: "},
    {"components_remove_also", "gỡ bỏ các thành phần sau: "},
    {"components_unmark_also", "bỏ chọn các thành phần sau: "},
    {"components_install_remove_them", "Bạn có muốn thực hiện việc này không?"},
    {"components_group_deny_conflict",
     "Không thể chuyển trạng thái của các thành phần này vì sẽ làm hỏng quan hệ phụ thuộc của các thành "
     "phần sau: "},
    {"components_group_deny_conflict_suggestion", "Hãy thử chuyển trạng thái từng thành phần một."},
    {"components_deny_implicit_remove",
     "Để gỡ bỏ thành phần hoặc nhóm thành phần này, trước tiên bạn cần gỡ bỏ các thành phần không thể được gỡ "
     "bỏ ngầm định: "},
    {"options_page_hdr", "Nhập thông số cho các thành phần"},
    {"options_page_body1", " thành phần được chọn để cài đặt yêu cầu bạn nhập một số thiết lập.\n"},
    {"options_page_body3", "Bây giờ bạn cần xác định từng thông số sẽ được hỏi.\n"},
    {"options_page_body2", "Cần nhập thông số cho %s thành phần.\n"},
    {"options_page_body4", "Thông số cho tất cả các thành phần đã được xác định.\n"},
    {"options_page_body5", "\nThành phần '%s': tất cả các thông số bắt buộc đã được xác định.\n"},
    {"options_page_component", "%s) Thành phần: %s"},
    {"packages_page_hdr", "Chuẩn bị hệ thống của bạn để cài đặt sản phẩm"},
    {"packages_page_hdr_upgrade", "Chuẩn bị hệ thống của bạn để nâng cấp sản phẩm"},
    {"packages_page_hdr_update", "Chuẩn bị hệ thống của bạn để cập nhật các thành phần"},
    {"packages_page_hdr_add_remove", "Chuẩn bị hệ thống của bạn để thêm và gỡ bỏ các thành phần"},
    {"packages_page_hdr_removal", "Chuẩn bị hệ thống của bạn để gỡ bỏ các thành phần"},
    {"packages_page_body_install",
     "Có %s gói cần thiết để sản phẩm hoạt động đúng nhưng\n"
     "không tìm thấy trong hệ thống của bạn.\n"},
    // One line.
    {"packages_page_body_upgrade", "Có %s gói sẽ được nâng cấp.\n"},
    {"packages_page_body_update", "Có %s gói sẽ được cập nhật.\n"},
    {"packages_page_body_remove", "Có %s gói đã được cài đặt nhưng sẽ bị gỡ bỏ.\n"},
    {"packages_no_reqpackages", "Không cần thêm gói nào để cài đặt các thành phần đã chọn."},
    {"err_no_pagers", "Cảnh báo: Không tìm thấy trình tiện ích 'less' hay 'more'."},
    {"question_continue", "Bạn có muốn tiếp tục?"},
    {"examine_skip_yesno",
     "Tiếp tục cài đặt hoặc nâng cấp mà không giải quyết các vấn đề\n"
     "đã tìm thấy có thể làm hỏng dữ liệu của bạn.\n"},
    // The closing question stands on the line of the sentence before it.
    {"question_show_settings",
     "Điều này có thể do vấn đề với nguồn cài đặt, kết nối của bạn hoặc các thiết lập của bộ cài.\n"
     "Bạn có muốn xem các thiết lập hiện tại của bộ cài và cách thay đổi chúng không?"},
    {"need_also_message", "Các thành phần bạn đã chọn sẽ yêu cầu cài đặt các gói từ các thành phần sau: \n"},
    {"need_also_remove_message", "Các thành phần bạn đã chọn sẽ yêu cầu gỡ bỏ các gói từ các thành phần sau: \n"},
    {"install_again",
     "Thông báo: Một bản dựng mới của sản phẩm đã được phát hành trong khi Bộ cài Tavix đang cài đặt các gói.\n"
     "Bạn có muốn cài đặt bản dựng đó không?"},
    {"press_enter_to_exit", "Nhấn ENTER để thoát ..."},
    {"added_comps_by_deps", "Các thành phần sau sẽ được cài đặt vì chúng được yêu cầu bởi các thành phần bạn đã chọn:%s"},
    {"removed_comps_by_deps",
     "Các thành phần sau sẽ bị gỡ bỏ vì chúng xung đột với các thành phần bạn đã chọn để cài đặt hoặc yêu cầu "
     "các thành phần bạn đã chọn để gỡ bỏ:%s"},
    {"comps_no_options", "Không có thành phần nào có thiết lập cài đặt."},
    {"options_select_all_IPs", "Dùng tất cả các địa chỉ IP"},
    {"confirm_uninstallation", "Bạn có chắc chắn muốn gỡ bỏ %s không?"},
    {"confirm_uninstallation_title", "Gỡ bỏ %s"},
    {"cancel_uninstallation", "Người dùng đã hủy việc gỡ bỏ."},

    // Progress, status, notice and error-report texts.
    {"download_file", "Đang tải về tập tin "},
    {"download_file_line", "Đang tải về tập tin %s: %s"},
    {"download_total_progress", "(%s/%s) "},
    {"download_retry_progress", " (thử lại lần %s/%s)"},
    {"download_completed", "hoàn tất."},
    {"download_done", "đã xong."},
    {"download_retry", "%s. Sẽ thử lại sau %s giây..."},
    {"download_waiting_host", "đang chờ %s trả lời, tối đa %s giây nữa..."},
    {"download_unknown_address", "địa chỉ không xác định"},
    {"download_all_done", "Đã tải tất cả các tập tin."},
    {"download_ext_catalog_feed", "Đang tải về feed của Catalog phần mở rộng..."},
    {"progress_stage_init", "Bộ cài Tavix đã được khởi động"},
    {"progress_stage_prep", "Đang chuẩn bị hệ thống"},
    {"progress_stage_resolv", "Đang giải quyết quan hệ phụ thuộc của gói"},
    {"progress_stage_download", "Đang tải về các gói"},
    {"install_start", "Đang áp dụng các thay đổi với hệ thống"},
    {"dpkg_register_new_arch", "Đang đăng ký hỗ trợ kiến trúc %s"},
    {"process_apt_get_update", "Đang đồng bộ các tập tin chỉ mục gói APT của Debian..."},
    {"checking_deps", "Đang kiểm tra xem quan hệ phụ thuộc của các gói đã được giải quyết chưa."},
    {"still_working", "vẫn đang xử lý, đã %s giây..."},
    {"installling_pkgs", "Đang cài đặt các gói"},
    {"upgrading_pkgs", "Đang nâng cấp các gói"},
    {"updating_pkgs", "Đang cập nhật các gói"},
    {"changing_pkgs", "Đang cài đặt và gỡ bỏ các gói"},
    {"removing_pkgs", "Đang gỡ bỏ các gói"},
    {"run_started_install", "Đã bắt đầu cài đặt trong nền"},
    {"run_started_upgrade", "Đã bắt đầu nâng cấp trong nền"},
    {"run_started_update", "Đã bắt đầu cập nhật các thành phần trong nền"},
    {"run_started_add_remove", "Đã bắt đầu thêm và gỡ bỏ các thành phần trong nền"},
    {"run_started_removal", "Đã bắt đầu gỡ bỏ các thành phần trong nền"},
    {"run_time_install", "thời gian cài đặt %s giây."},
    {"run_time_upgrade", "thời gian nâng cấp %s giây."},
    {"run_time_update", "thời gian cập nhật %s giây."},
    {"run_time_add_remove", "thời gian thêm và gỡ bỏ các thành phần %s giây."},
    {"run_time_removal", "thời gian gỡ bỏ %s giây."},
    {"install_remove", "Đang gỡ bỏ gói %s"},
    {"install_install_package", "Đang cài đặt gói %s"},
    {"warn_apt_cdrom_in_source",
     "Cảnh báo: Phát hiện các nguồn CD/DVD trong danh sách nguồn của APT.\n"
     "Điều này có thể làm Bộ cài Tavix bị treo khi APT cố cài đặt thứ gì đó từ CD/DVD."},
    {"warn_apt_sections_missing",
     "Cảnh báo: Các nguồn APT của bản phát hành hệ thống này (%s) thiếu các phần %s. Không thể cài "
     "đặt các thành phần cần gói từ các phần này: hãy thêm các phần vào những dòng đó của nguồn APT."},
    {"err_set_proxyvar", "Cảnh báo: Không thiết lập được biến môi trường http_proxy."},
    {"install_ok", "Áp dụng các thay đổi thành công."},
    {"changes_products", "Sản phẩm đã thay đổi:"},
    {"changes_components", "Thành phần đã thay đổi:"},
    {"log_started", "%s %s (bản sửa đổi %s) khởi động lúc (múi giờ %s) %s"},
    {"log_arguments", "Đối số dòng lệnh: %s"},
    {"changes_installed", "đã cài đặt"},
    {"changes_upgraded", "đã nâng cấp"},
    {"changes_updated", "đã cập nhật"},
    {"changes_removed", "đã gỡ bỏ"},
    {"err_send_mail", "Cảnh báo: Không gửi được báo cáo cài đặt qua email."},
    {"examine_perform", "Đang khởi chạy các trình kiểm tra thành phần và sản phẩm..."},
    {"examine_unpassed", "Quá trình kiểm tra thành phần và sản phẩm đã phát hiện ít nhất một vấn đề quan trọng:"},
    {"examine_post_results", "Kết quả kiểm tra thành phần và sản phẩm:\n%s"},
    {"check_system_packages", "Đang kiểm tra các gói đã cài đặt... "},
    {"read_system_packages", "Đang lấy thông tin về các gói đã cài đặt... "},
    {"checking_comps_status", "Đang xác định các thành phần sản phẩm đã cài đặt."},
    {"components_allready_installed",
     "Bạn đã cài đặt phiên bản mới nhất của các sản phẩm và tất cả các thành phần đã chọn. Quá trình cài "
     "đặt sẽ không tiếp tục."},
    {"err_chk_md5", "Không tính được tổng kiểm tra cho tập tin %s"},
    {"new_build_avail", "Cảnh báo: Có bản dựng mới của sản phẩm trên máy chủ."},
    {"err_read_prodsinfo", "Không đọc được thông tin sản phẩm từ tập tin %s: %s"},
    {"status_not_locked", "Bộ cài Tavix không chạy."},
    {"status_locked_by_another", "Thao tác cập nhật đã bị một tiến trình cập nhật khác khóa."},
    {"status_busy", "Một tiến trình khác của Bộ cài Tavix đang chạy."},
    {"status_lock_holder", "Tiến trình %s (%s) đang giữ khóa."},
    {"status_lock_advice", "Hãy đợi đến khi nó kết thúc hoặc dừng nó bằng 'installer stop'."},
    {"status_daemon_launched", "Tiến trình nền của Bộ cài Tavix đã được khởi chạy."},
    {"stop_already_stopped", "Bộ cài Tavix không chạy."},
    {"stop_sent", "Đã yêu cầu tắt Bộ cài Tavix."},
    {"interrupted_nothing_changed", "Không có gì bị thay đổi."},
    {"dry_run_nothing_installed", "Không có gì được cài đặt (chạy thử)."},
    {"answer_sources_removed", "Các nguồn gói được đăng ký tạm thời cho câu trả lời này đã được gỡ bỏ."},
    {"answer_sources_arch_removed",
     "Các nguồn gói và kiến trúc %s được đăng ký tạm thời cho câu trả lời này đã được gỡ bỏ."},
    {"tries_count_note", "--tries 1 nghĩa là tổng cộng hai lần thử"},
    {"user_canceled", "Gián đoạn do người dùng"},
    {"error_sys_stable", "Không phải tất cả các gói đều đã được cài đặt."},
    {"error_sys_unsure",
     "Cảnh báo! Không phải tất cả các gói đều đã được cài đặt.\n"
     "Vui lòng kiểm tra xem các dịch vụ hệ thống của bạn có hoạt động không."},
    {"error_sys_broken", "Chú ý! Phần mềm của bạn có thể không hoạt động."},
    {"error_rep_again", "Vui lòng thử cài đặt lại các gói sau."},
    {"error_supp_none", "Vui lòng giải quyết vấn đề này và thử cài đặt lại các gói."},
    {"error_supp_maybe",
     "Vui lòng giải quyết vấn đề này và thử cài đặt lại các gói.\n"
     "Truy cập " OM_SUPPORT_URL " để tìm giải pháp."},
    {"error_supp_need", "Truy cập " OM_SUPPORT_URL " để tìm giải pháp."},
    // No value of the retry field selects this row; it stays empty in every language.
    {"error_rep_none", ""},
    {"releases_reporter_no_updates",
     "Không có bản cập nhật nào. Bạn đang có phiên bản mới nhất của các thành phần đã cài đặt."},
    {"releases_reporter_list_empty", "Không có phiên bản sản phẩm phù hợp."},
    {"err_dep_from_pkg_unresolved", "%s: Không tìm thấy giải pháp phù hợp\ncho quan hệ phụ thuộc \"%s\".\n"},
    {"err_pkg_downgrade",
     "Không thể hạ cấp gói '%s' xuống phiên bản %s:\n"
     "  phiên bản %s hiện đang được cài đặt."},
    {"err_pkg_clash", "Không thể cài đặt đồng thời các gói '%s' và '%s'"},
    {"err_pkg_clash_alone", "Không thể cài đặt đồng thời các gói '%s' và '%s'."},
    {"err_pkg_fileconfl", "do xung đột với tập tin \"%s\""},
    {"err_pkg_depconfl", "do \"%s\" xung đột với \"%s\"."},
    {"pkg_select_reason", "Gói \"%s\" được chọn do các quan hệ phụ thuộc sau:"},
    {"pkg_select_depend", "    \"%s\" từ \"%s\""},
    {"goto_webinterface_url",
     "\n"
     "Giao diện web đã được khởi động.\n"
     "  Vui lòng truy cập %s trong trình duyệt của bạn.\n"
     "\n"},
    {"webinterface_exit_by_timeout", " Bộ cài Tavix đã đóng do không hoạt động trong thời gian dài."},
    {"webinterface_stopped", "Giao diện web đã dừng."},
    {"upgrade_from_not_supported_versions",
     "Bạn chỉ có thể nâng cấp %s lên %s hoặc phiên bản cũ hơn. Nếu bạn muốn nâng cấp lên phiên bản mới nhất, "
     "hãy tham khảo bài viết sau: %s"},
    {"os_win2003_not_supported",
     "Tavix không còn hỗ trợ Windows Server 2003. Chúng tôi khuyên bạn nên dùng các phiên bản hệ điều hành mới "
     "hơn theo chính sách vòng đời của chúng tôi (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008_not_supported_product_installed",
     "Tavix không còn hỗ trợ Windows Server 2008. Chúng tôi khuyên bạn nên dùng các phiên bản hệ điều hành mới "
     "hơn theo chính sách vòng đời của chúng tôi (" OM_LIFECYCLE_POLICY_URL
     "). Vui lòng tham khảo Hướng dẫn di chuyển (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008_not_supported_product_not_installed",
     "Tavix không còn hỗ trợ Windows Server 2008. Chúng tôi khuyên bạn nên dùng các phiên bản hệ điều hành mới "
     "hơn theo chính sách vòng đời của chúng tôi (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008r2_not_supported_product_installed",
     "Tavix không còn hỗ trợ Windows Server 2008 R2. Chúng tôi khuyên bạn nên dùng các phiên bản hệ điều hành "
     "mới hơn theo chính sách vòng đời của chúng tôi (" OM_LIFECYCLE_POLICY_URL
     "). Vui lòng tham khảo Hướng dẫn di chuyển (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008r2_not_supported_product_not_installed",
     "Tavix không còn hỗ trợ Windows Server 2008 R2. Chúng tôi khuyên bạn nên dùng các phiên bản hệ điều hành "
     "mới hơn theo chính sách vòng đời của chúng tôi (" OM_LIFECYCLE_POLICY_URL ")."},

    // Rows that no operation shows; every language still carries them.
    {"searching_need_pkgs", "Đang xác định các gói cần cài đặt."},
    {"installing_pkglist", "Đang cài đặt các gói sau:"},
    {"err_no_librpm", "Lỗi: Không thể cài đặt các gói RPM khi không có librpm."},
    {"deps_report_head", "Những điều sau có thể gây ra lỗi cài đặt:"},
    {"deps_long_report", "Cũng đã gặp các vấn đề khác. Để biết chi tiết,\nhãy xem tập tin nhật ký: %s.\n"},
    {"examine_presetup", "Kiểm tra các thành phần trước khi cập nhật"},
    {"examine_postsetup", "Kiểm tra các thành phần sau khi cập nhật"},

    // Command-line usage: the extended option help, the command list and the help of one
    // command (%1% the product id, %2% an example version, %3% an example release id).
    {"usage_cmd_prefix", "Cách dùng: installer "},
    {"usage_cmd_version", "Hiển thị thông tin phiên bản của Bộ cài Tavix."},
    {"usage_cmd_help", "Hiển thị trợ giúp cho một lệnh cụ thể hoặc liệt kê tất cả các lệnh."},
    {"usage_cmd_list_all", "Liệt kê tất cả các sản phẩm và bản phát hành có sẵn tại nguồn cài đặt."},
    {"usage_cmd_list",
     "Liệt kê các thực thể có sẵn cho hệ điều hành đang cài đặt: sản phẩm,\n"
     "bản phát hành, thành phần hoặc thiết lập sẵn."},
    {"usage_cmd_list_tail",
     "Ví dụ:\n"
     "  Liệt kê các sản phẩm có sẵn:\n"
     "    list\n"
     "  Liệt kê các bản phát hành Tavix mới nhất có sẵn với các cấp mặc định:\n"
     "    list %1%\n"
     "  Liệt kê tất cả các bản phát hành Tavix có sẵn:\n"
     "    list %1% all\n"
     "  Hiển thị bản phát hành xem trước mới nhất có sẵn của Tavix (cấp 'testing'):\n"
     "    list %1% testing\n"
     "  Liệt kê các thành phần trong Tavix %2%\n"
     "  (chọn theo ID sản phẩm và phiên bản):\n"
     "    list %1% %2% --components\n"
     "  Liệt kê các thiết lập sẵn cài đặt trong Tavix %2%\n"
     "  (chọn theo ID bản phát hành):\n"
     "    list %3% --presets\n"},
    {"usage_cmd_install", "Cài đặt một sản phẩm với một tập hợp thành phần cụ thể."},
    {"usage_cmd_install_tail",
     "Ví dụ:\n"
     "  Cài đặt tập hợp thành phần được khuyên dùng của bản phát hành chính thức mới\n"
     "  nhất của Tavix:\n"
     "    install\n"
     "  Cài đặt bản phát hành xem trước mới nhất có sẵn của Tavix:\n"
     "    install testing\n"
     "  Cài đặt Tavix %2% (chọn theo phiên bản):\n"
     "    install %1% %2%\n"
     "  Cài đặt toàn bộ các thành phần của Tavix %2% trừ 'java' và 'horde'\n"
     "  (bản phát hành được chọn theo ID):\n"
     "    install %3% --preset Full --without java horde\n"},
    {"usage_cmd_upgrade", "Nâng cấp một sản phẩm đã cài đặt."},
    {"usage_cmd_upgrade_tail",
     "Ví dụ:\n"
     "  Nâng cấp lên Tavix %2% (chọn theo ID sản phẩm và phiên bản):\n"
     "    upgrade %1% %2%\n"
     "  Nâng cấp lên Tavix %2% (chọn theo ID bản phát hành):\n"
     "    upgrade %3%\n"
     "  Nâng cấp lên bản phát hành Tavix ổn định mới nhất có sẵn:\n"
     "    upgrade %1% stable\n"},
    {"usage_cmd_update", "Cập nhật một sản phẩm đã cài đặt."},
    {"usage_cmd_update_tail",
     "Ví dụ:\n"
     "  Cài đặt các bản cập nhật mới nhất có sẵn cho tất cả các sản phẩm đã cài đặt:\n"
     "    update\n"
     "  Cập nhật bản cài đặt Tavix:\n"
     "    update %1%\n"
     "  Chỉ cài đặt các bản cập nhật của Tavix, không cập nhật các dịch vụ khác\n"
     "  do Tavix quản lý nếu có thể (chỉ áp dụng cho sản phẩm '%1%'):\n"
     "    update --panel-only\n"},
    {"usage_cmd_add", "Thêm các thành phần vào một sản phẩm đã cài đặt."},
    {"usage_cmd_remove", "Gỡ bỏ các thành phần khỏi một sản phẩm đã cài đặt."},
    {"usage_cmd_add_remove_tail", "Phải chỉ định PRODUCT trừ khi chỉ có một sản phẩm được cài đặt.\n"},
    {"usage_cmd_stop", "Dừng Bộ cài Tavix đang chạy."},
    {"usage_selector",
     "Mỗi SELECTOR là một trong những giá trị sau:\n"
     "  ID sản phẩm,       vd. '%1%'\n"
     "  cấp phát hành,     vd. 'stable' hoặc 'all' (không lọc theo cấp)\n"
     "  phiên bản,         vd. '%2%'\n"
     "  ID bản phát hành,  vd. '%3%'\n"
     "\n"
     "Dùng lệnh 'list' để kiểm tra những bộ chọn nào hợp lệ.\n"},
    {"usage_components",
     "Các tùy chọn nhận COMPONENTS có thể nhận nhiều giá trị.\n"
     "Tất cả các ví dụ sau đều hợp lệ:\n"
     "  --components java --components horde\n"
     "  --components java horde\n"
     "  --components java,horde\n"},
    {"usage_product",
     "PRODUCT là bộ chọn ID sản phẩm, ví dụ '%1%'.\n"
     "Dùng lệnh 'list' để kiểm tra những ID sản phẩm nào hợp lệ.\n"},
    {"usage_verbose",
     "Để xem danh sách đầy đủ các tùy chọn có sẵn, thêm '--verbose' hoặc '-v'\n"
     "vào dòng lệnh."},
    {"usage_hdr_command_opts", "Tùy chọn của lệnh"},
    {"usage_hdr_general_opts", "Tùy chọn chung"},
    {"usage_hdr_download_opts", "Tùy chọn tải về"},
    {"usage_hdr_proxy_opts", "Tùy chọn proxy"},
    {"usage_hdr_skip_opts", "Tùy chọn để tắt một số hành vi"},
    {"usage_hdr_env_opts", "Tùy chọn để ghi đè môi trường hệ điều hành đã phát hiện"},
    {"usage_opt_source",
     "Nguồn cài đặt: URL của máy chủ gương hoặc đường dẫn tuyệt đối tới thư mục chứa tập tin products.inf3 "
     "cấp cao nhất"},
    {"usage_opt_target", "Thư mục lưu các tập tin tải về tạm thời"},
    {"usage_opt_tries", "Số lần thử lại tối đa cho các thao tác tải về"},
    {"usage_opt_ext", "URL điểm cuối của danh mục phần mở rộng Tavix"},
    {"usage_opt_proxy_host", "Tên miền hoặc địa chỉ IP của máy chủ proxy HTTP(S)"},
    {"usage_opt_proxy_port", "Số cổng của máy chủ proxy"},
    {"usage_opt_proxy_user", "Tên người dùng của máy chủ proxy"},
    {"usage_opt_proxy_pass", "Mật khẩu người dùng của máy chủ proxy"},
    {"usage_opt_skip_examine", "Không chạy các script kiểm tra trạng thái môi trường và sản phẩm"},
    {"usage_opt_skip_gpg", "Không xác minh chữ ký GPG của gói"},
    {"usage_opt_skip_cleanup", "Không dọn dẹp các kho lưu gói khi thoát"},
    {"usage_opt_no_self_upgrade", "Không cho phép Bộ cài Tavix tự nâng cấp hoặc tự hạ cấp"},
    {"usage_opt_help", "Hiển thị thông báo trợ giúp này"},
    {"usage_opt_xml",
     "Định dạng đầu ra dưới dạng XML. Trong chế độ này mã thoát luôn bằng không và mọi lỗi được báo cáo trong "
     "XML"},
    {"usage_opt_debug", "Ghi tập tin nhật ký ở mức chi tiết tối đa"},
    {"usage_opt_truncate_log", "Xóa tập tin nhật ký mỗi khi Bộ cài Tavix khởi động"},
    {"usage_opt_separate_log", "Dùng tập tin nhật ký mới mỗi khi Bộ cài Tavix khởi động"},
    {"usage_opt_email", "Địa chỉ email nhận báo cáo sau khi Bộ cài Tavix hoàn tất"},
    {"usage_opt_verbose", "Làm cho thông báo trợ giúp chi tiết hơn"},
    {"usage_opt_completion", "Xuất danh sách tùy chọn dạng máy đọc được thay vì thông báo trợ giúp cho một lệnh"},
    {"usage_opt_override_os_name", "Ghi đè tên hệ điều hành đã phát hiện"},
    {"usage_opt_override_os_vendor", "Ghi đè nhà cung cấp hệ điều hành đã phát hiện"},
    {"usage_opt_override_os_version", "Ghi đè phiên bản hệ điều hành đã phát hiện"},
    {"usage_opt_override_os_arch", "Ghi đè kiến trúc hệ điều hành đã phát hiện"},
    {"usage_opt_override_env", "Ghi đè môi trường đã phát hiện (các giá trị có thể: 'dedicated', 'kq')"},
    {"usage_opt_list_presets", "Hiển thị tên các thiết lập sẵn cài đặt hiện có"},
    {"usage_opt_list_components", "Hiển thị các thành phần có sẵn và trạng thái cài đặt của chúng"},
    {"usage_opt_list_options", "Hiển thị các thiết lập cài đặt có sẵn cho từng thành phần"},
    {"usage_opt_dry_run",
     "Không thực sự thực hiện thao tác. Thay vào đó hiển thị các gói sẽ được cài đặt, cập nhật hoặc gỡ bỏ, "
     "được đánh dấu lần lượt bằng [I], [U] và [R]"},
    {"usage_opt_install_preset",
     "Cài đặt một tập hợp thành phần định sẵn. Dùng lệnh 'list' với tùy chọn '--presets' để kiểm tra các "
     "thiết lập sẵn hiện có"},
    {"usage_opt_install_with", "Thêm các thành phần vào thiết lập sẵn đã chọn"},
    {"usage_opt_install_without", "Bớt các thành phần khỏi thiết lập sẵn đã chọn"},
    {"usage_opt_install_components", "Cài đặt các thành phần đã chỉ định"},
    {"usage_opt_install_options",
     "Thay đổi thiết lập của các thành phần sản phẩm. Dùng lệnh 'list' với tùy chọn '--options' để kiểm tra "
     "các thiết lập có sẵn"},
    {"usage_opt_update_panel_only", "Chỉ cập nhật các gói Tavix, không cập nhật dịch vụ bên thứ ba nếu có thể"},
    {"usage_opt_addremove_components", "Thêm hoặc gỡ bỏ các thành phần đã chỉ định"},
    {"usage_opt_stop_terminate",
     "Dừng Bộ cài Tavix đang chạy sớm nhất có thể, kể cả khi đang cài đặt, cập nhật hoặc nâng cấp (CẢNH BÁO: "
     "việc này có thể để hệ thống ở trạng thái không nhất quán)"},

    // The extended option help: usage_header, the sections from usage_install to
    // usage_help and usage_end are printed back to back, so each section opens with
    // a blank before its title and closes with an empty line.
    {"usage_header",
     "Cách dùng: installer [OPTIONS]\n"
     "\n"
     "Chạy Bộ cài Tavix không có tùy chọn để khởi động nó như một trình hướng dẫn\n"
     "tương tác.\n"
     "\n"},
    {"usage_install",
     " Tùy chọn cài đặt sản phẩm và thành phần:\n"
     "    --installation-type <tên kiểu>\n"
     "                         Cài đặt một tập hợp thành phần định sẵn (một kiểu cài\n"
     "                         đặt). Tùy chọn này chỉ dùng được khi cài đặt một sản\n"
     "                         phẩm, không dùng được khi đã cài một phiên bản của nó.\n"
     "                         Ví dụ:\n"
     "                         1) Cài đặt tập hợp thành phần được khuyên dùng của bản\n"
     "                         phát hành chính thức mới nhất của Tavix:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-latest --installation-type Recommended\n"
     "                         2) Cài đặt tất cả các thành phần của bản phát hành ổn\n"
     "                         định mới nhất của Tavix:\n"
     "                           --select-product-id tavix --select-release-latest \\\n"
     "                           --tier stable --installation-type Full\n"
     "\n"
     "    --install-component <id thành phần>\n"
     "                         Cài đặt thành phần có định danh đã chỉ định.\n"
     "                         Tùy chọn này dùng được cả khi cài đặt sản phẩm lần đầu\n"
     "                         và khi thêm thành phần vào một sản phẩm đã được cài\n"
     "                         đặt.\n"
     "                         Ví dụ:\n"
     "                         1) Cài đặt Tavix 12.5.30 với các thành phần đã chỉ định\n"
     "                         (danh sách thành phần được rút gọn):\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --install-component panel \\\n"
     "                           --install-component phpgroup \\\n"
     "                           --install-component web-hosting ...\n"
     "                         2) Thêm thành phần 'java' vào Tavix đã cài đặt:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --install-component java\n"
     "\n"
     "    --set-option <tên_thiết_lập>=<giá_trị_thiết_lập>\n"
     "                         Thay đổi giá trị một thiết lập của thành phần. Để xem\n"
     "                         danh sách tất cả các thiết lập có sẵn, dùng tùy chọn\n"
     "                         --show-options.\n"
     "\n"},
    {"usage_remove",
     " Tùy chọn gỡ bỏ sản phẩm và thành phần:\n"
     "    --remove-component <id thành phần>\n"
     "                         Gỡ bỏ thành phần có định danh đã chỉ định.\n"
     "                         Ví dụ:\n"
     "                         1) Gỡ bỏ thành phần webmail 'horde':\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component horde\n"
     "                         2) Thay máy chủ thư 'qmail' bằng 'postfix':\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component qmail --install-component postfix\n"
     "\n"
     "    --remove-everything  Gỡ bỏ tất cả các thành phần của phiên bản sản phẩm đã\n"
     "                         chọn, tức là gỡ bỏ sản phẩm.\n"
     "                         Ví dụ:\n"
     "                           --select-product-id tavix --remove-everything\n"
     "\n"},
    {"usage_upgrade",
     " Tùy chọn cập nhật và nâng cấp sản phẩm:\n"
     "    --upgrade-installed-components\n"
     "                         Cập nhật hoặc nâng cấp tất cả các thành phần đã cài đặt\n"
     "                         của phiên bản sản phẩm đã chọn.\n"
     "                         Ví dụ:\n"
     "                         1) Cài đặt các bản cập nhật mới nhất cho phiên bản\n"
     "                         Tavix đã cài đặt:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --upgrade-installed-components\n"
     "                         2) Nâng cấp Tavix lên phiên bản 12.5.30:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --upgrade-installed-components\n"
     "\n"},
    {"usage_selectors",
     " Tùy chọn chọn sản phẩm và phiên bản của nó:\n"
     "    --select-product-id <id sản phẩm>\n"
     "                         Chọn một sản phẩm theo định danh của nó. Để xem định\n"
     "                         danh các sản phẩm, dùng --show-all-releases. Tùy chọn\n"
     "                         này phụ thuộc thứ tự. Nó phải được chỉ định trước các\n"
     "                         tùy chọn chọn bản phát hành.\n"
     "\n"
     "    --select-release-id <id bản phát hành>\n"
     "                         Chọn một bản phát hành sản phẩm theo định danh của nó.\n"
     "\n"
     "    --select-release-latest\n"
     "                         Chọn bản phát hành mới nhất có sẵn cho hệ điều hành này\n"
     "                         trong các cấp đã chọn.\n"
     "\n"
     "    --select-release-current\n"
     "                         Chọn bản phát hành đã cài đặt.\n"
     "\n"
     "    --tier <các cấp>     Chọn các bản phát hành thuộc các cấp đã chỉ định. Phân\n"
     "                         tách nhiều cấp bằng dấu phẩy.\n"
     "                         Ví dụ: --tier stable,release,testing\n"
     "\n"
     "    --all-versions       Không lọc bản phát hành theo cấp. Kể từ Bộ cài Tavix\n"
     "                         phiên bản 3.11, mỗi phiên bản sản phẩm thuộc một hoặc\n"
     "                         nhiều cấp, và theo mặc định chỉ hiển thị các phiên bản\n"
     "                         mới nhất của các cấp 'stable,release,current' và phiên\n"
     "                         bản đã cài đặt.\n"
     "\n"},
    {"usage_list",
     " Tùy chọn liệt kê các thực thể có sẵn tại nguồn cài đặt:\n"
     "    --show-releases      Hiển thị các bản phát hành có sẵn cho hệ điều hành này\n"
     "                         cùng định danh, mô tả và cấp của chúng. Cột đầu tiên\n"
     "                         là định danh sản phẩm và cột thứ hai là định danh bản\n"
     "                         phát hành, để dùng với các tùy chọn\n"
     "                         --select-product-id, --select-release-id và\n"
     "                         --tier.\n"
     "\n"
     "    --show-all-releases  Hiển thị tất cả các bản phát hành có sẵn tại nguồn cài\n"
     "                         đặt, theo cùng định dạng.\n"
     "\n"
     "    --show-os-list       Hiển thị các hệ điều hành được phiên bản sản phẩm đã\n"
     "                         chọn hỗ trợ.\n"
     "\n"
     "    --show-installation-types\n"
     "                         Hiển thị tên các tập hợp thành phần định sẵn (các kiểu\n"
     "                         cài đặt) của phiên bản sản phẩm đã chọn.\n"
     "\n"
     "    --show-components    Hiển thị các thành phần của phiên bản sản phẩm đã chọn\n"
     "                         cùng trạng thái cài đặt và mô tả của chúng.\n"
     "\n"
     "    --show-upgradable-components\n"
     "                         Hiển thị các thành phần đã cài đặt có bản cập nhật.\n"
     "\n"
     "    --show-options       Hiển thị các thiết lập của thành phần. Tùy chọn này\n"
     "                         chỉ dùng được cùng với --show-components hoặc\n"
     "                         --show-upgradable-components.\n"
     "\n"
     "    --show-packages      Không cài đặt, cập nhật hay gỡ bỏ gì cả. Thay vào đó\n"
     "                         hiển thị các gói sẽ được cài đặt, cập nhật hoặc gỡ bỏ,\n"
     "                         được đánh dấu lần lượt bằng [I], [U] và [R].\n"
     "\n"},
    {"usage_feedback",
     " Tùy chọn kiểm soát phản hồi:\n"
     "    --enable-feedback    Bắt đầu tự động gửi cho Tavix các báo cáo về sự cố khi\n"
     "                         cài đặt và nâng cấp. Quan trọng: Tùy chọn này áp dụng\n"
     "                         cho mọi thao tác về sau với Tavix.\n"
     "\n"
     "    --disable-feedback   Ngừng tự động gửi cho Tavix các báo cáo về sự cố khi\n"
     "                         cài đặt và nâng cấp. Quan trọng: Tùy chọn này áp dụng\n"
     "                         cho mọi thao tác về sau với Tavix.\n"
     "\n"},
    {"usage_download",
     " Tùy chọn tải về:\n"
     "    --source <URL hoặc đường dẫn tuyệt đối>\n"
     "                         Nguồn cài đặt: URL của máy chủ gương hoặc đường dẫn\n"
     "                         tuyệt đối tới thư mục chứa tập tin products.inf3 cấp\n"
     "                         cao nhất. Giá trị mẫu:\n"
     "                         " OM_UPDATE_SERVER_URL "\n"
     "                         /root/helvarine/\n"
     "                         " OM_UPDATE_SERVER_WINDOWS_URL "\n"
     "                         C:\\HelvarineInstaller\\helvarine\n"
     "\n"
     "    --target <thư mục>   Thư mục lưu các tập tin tải về tạm thời. Giá trị mẫu:\n"
     "                         /root/helvarine/\n"
     "\n"
     "    --download-retry-count <số>\n"
     "                         Số lần thử lại tối đa cho các thao tác tải về.\n"
     "\n"},
    {"usage_proxy",
     " Tùy chọn máy chủ proxy:\n"
     "    --proxy-host <host>  Tên miền hoặc địa chỉ IP của máy chủ proxy HTTP(S).\n"
     "\n"
     "    --proxy-port <port>  Số cổng của máy chủ proxy.\n"
     "\n"
     "    --proxy-user <user>  Đặt tên người dùng để xác thực tại máy chủ proxy.\n"
     "\n"
     "    --proxy-password <password>\n"
     "                         Đặt mật khẩu để xác thực tại máy chủ proxy.\n"
     "\n"},
    {"usage_override",
     " Tùy chọn ghi đè môi trường hệ điều hành đã phát hiện:\n"
     "    --override-os-name <arg>\n"
     "                         Ghi đè tên hệ điều hành đã phát hiện.\n"
     "\n"
     "    --override-os-vendor <arg>\n"
     "                         Ghi đè nhà cung cấp hệ điều hành đã phát hiện.\n"
     "\n"
     "    --override-os-version <arg>\n"
     "                         Ghi đè phiên bản hệ điều hành đã phát hiện.\n"
     "\n"
     "    --override-os-arch <arg>\n"
     "                         Ghi đè kiến trúc hệ điều hành đã phát hiện.\n"
     "\n"
     "    --override-environment <arg>\n"
     "                         Ghi đè môi trường đã phát hiện (các giá trị có thể:\n"
     "                         'dedicated', 'kq').\n"
     "\n"},
    {"usage_no_warn",
     " Tùy chọn tắt cảnh báo:\n"
     "    --skip-components-check\n"
     "                         Không chạy các script kiểm tra trạng thái môi trường,\n"
     "                         kể cả bước kiểm tra trước khi nâng cấp. Tùy chọn này\n"
     "                         dành cho chế độ không giám sát và không được khuyên\n"
     "                         dùng trong các trường hợp khác.\n"
     "\n"},
    {"usage_automation",
     " Tùy chọn tương tác với phần mềm khác và tự động hóa cập nhật:\n"
     "    --enable-xml-output  Xuất mọi đầu ra ở định dạng XML. Lỗi được báo cáo trong\n"
     "                         đầu ra XML. Mã thoát luôn bằng không trong chế độ này.\n"
     "\n"
     "    --query-status       Kiểm tra xem Bộ cài Tavix có đang hoạt động không.\n"
     "                         Trạng thái được trả về dưới dạng mã thoát (\n"
     "                         0 - Bộ cài Tavix đang rảnh,\n"
     "                         1 - Bộ cài Tavix đang chạy và bận),\n"
     "                         hoặc dưới dạng XML khi có --enable-xml-output.\n"
     "\n"
     "    --check-updates      Hiển thị các bản phát hành mà phiên bản sản phẩm đã cài\n"
     "                         đặt có thể được cập nhật hoặc nâng cấp lên.\n"
     "                         Ví dụ:\n"
     "                           --select-product-id tavix --check-updates\n"
     "\n"
     "    --no-daemon          Thực hiện quá trình cài đặt ở tiền cảnh.\n"
     "\n"},
    {"usage_web",
     " Tùy chọn giao diện web:\n"
     "    --web-interface      Mở trình hướng dẫn cài đặt trên web trong trình duyệt.\n"
     "\n"
     "    --ssl-cert <file.pem>\n"
     "                         Tập tin chứng chỉ dùng để bảo mật các kết nối tới trình\n"
     "                         hướng dẫn cài đặt trên web.\n"
     "\n"
     "    --without-ssl        Không bảo mật các kết nối tới trình hướng dẫn cài đặt\n"
     "                         trên web.\n"
     "\n"},
    {"usage_console",
     " Tùy chọn giao diện người dùng dòng lệnh tương tác:\n"
     "    --no-clear           Không xóa màn hình khi chuyển giữa các trang của trình\n"
     "                         hướng dẫn.\n"
     "\n"},
    {"usage_obsolete",
     " Các tùy chọn đã lỗi thời:\n"
     "    --disable-tavix-sys-updates\n"
     "                         Không dùng các bản cập nhật hệ điều hành đi kèm Tavix\n"
     "                         và các sản phẩm khác.\n"
     "\n"
     "    --install-everything\n"
     "                         Cài đặt tất cả các thành phần của phiên bản sản phẩm đã\n"
     "                         chọn. Thay vào đó hãy dùng '--installation-type Full'\n"
     "                         nếu sản phẩm có kiểu cài đặt này.\n"
     "\n"},
    {"usage_deprecated",
     " Các tùy chọn không còn dùng và bị bỏ qua:\n"
     "    --source-type        Tùy chọn này không còn dùng và sẽ bị bỏ qua. Kiểu nguồn\n"
     "                         được xác định từ giá trị của tùy chọn --source.\n"
     "\n"
     "    --no-space-check     Tùy chọn này không còn dùng và sẽ bị bỏ qua. Để bỏ qua\n"
     "                         bước kiểm tra dung lượng đĩa, dùng tùy chọn\n"
     "                         --skip-components-check.\n"
     "\n"
     "    --add-source         Tùy chọn này không còn dùng và sẽ bị bỏ qua. Hãy thêm\n"
     "                         kho lưu gói bằng trình quản lý gói của hệ thống (apt\n"
     "                         hoặc yum).\n"
     "\n"
     "    --show-additional-source-types\n"
     "                         Tùy chọn này không còn dùng và sẽ bị bỏ qua.\n"
     "\n"
     "    --show-additional-sources\n"
     "                         Tùy chọn này không còn dùng và sẽ bị bỏ qua.\n"
     "\n"
     "    --allow-kernel-install\n"
     "                         Tùy chọn này không còn dùng và sẽ bị bỏ qua. Các phiên\n"
     "                         bản sản phẩm hiện đại không cần cập nhật nhân.\n"
     "\n"
     "    --install-system-only\n"
     "                         Tùy chọn này không còn dùng và sẽ bị bỏ qua. Các gói\n"
     "                         sản phẩm luôn được cài đặt.\n"
     "\n"
     "    --disable-major-updates\n"
     "                         Tùy chọn này không còn dùng và sẽ bị bỏ qua. Các bản\n"
     "                         cập nhật chỉ chứa bản vá không còn được hỗ trợ; mỗi bản\n"
     "                         cập nhật được cài đặt như một bản phát hành đầy đủ.\n"
     "\n"
     "    --reinstall-patch    Tùy chọn này không còn dùng và sẽ bị bỏ qua. Bản vá\n"
     "                         không được dùng kể từ Glarvant.\n"
     "\n"
     "    --repatch            Tùy chọn này không còn dùng và sẽ bị bỏ qua. Bản vá\n"
     "                         không được dùng kể từ Glarvant.\n"
     "\n"
     "    --mirror-os          Tùy chọn này không còn dùng và sẽ bị bỏ qua.\n"
     "\n"},
    {"usage_logging",
     " Tùy chọn kiểm soát nhật ký:\n"
     "    --notify-email <email>\n"
     "                         Địa chỉ email nhận báo cáo sau khi Bộ cài Tavix hoàn\n"
     "                         tất một tác vụ.\n"
     "\n"
     "    --truncate-log       Xóa tập tin nhật ký mỗi khi Bộ cài Tavix khởi động.\n"
     "\n"
     "    --separate-log       Dùng tập tin nhật ký mới mỗi khi Bộ cài Tavix khởi\n"
     "                         động.\n"
     "\n"
     "    --debug              Ghi tập tin nhật ký ở mức chi tiết tối đa.\n"
     "\n"},
    {"usage_help",
     " Tùy chọn xem thông tin về Bộ cài Tavix:\n"
     "    --version            Hiển thị phiên bản của Bộ cài Tavix.\n"
     "\n"
     "    --usage,\n"
     "    --help               Hiển thị trang trợ giúp chính.\n"
     "\n"
     "    --help-options       Hiển thị trang trợ giúp này.\n"
     "\n"},
    {"usage_end", "Xem 'installer help' để biết thông tin về giao diện dựa trên lệnh.\n"},

    {"usage_commands",
     "Cách dùng: installer COMMAND [OPTIONS]\n"
     "\n"
     "Cài đặt, cập nhật hoặc nâng cấp Tavix.\n"
     "Nếu không chỉ định lệnh nào, Bộ cài Tavix sẽ khởi động ở chế độ tương tác.\n"
     "\n"
     "Các lệnh:\n"
     "    list      Hiển thị sản phẩm, bản phát hành, thành phần hoặc thiết lập sẵn\n"
     "    list-all  Hiển thị tất cả các sản phẩm và bản phát hành\n"
     "    install   Cài đặt một sản phẩm\n"
     "    update    Cập nhật một sản phẩm đã cài đặt\n"
     "    add       Thêm thành phần vào một sản phẩm đã cài đặt\n"
     "    remove    Gỡ bỏ thành phần khỏi một sản phẩm đã cài đặt\n"
     "    upgrade   Nâng cấp một sản phẩm đã cài đặt\n"
     "    stop      Dừng Bộ cài Tavix đang chạy\n"
     "    version   Hiển thị thông tin phiên bản của Bộ cài Tavix\n"
     "    help      Hiển thị trợ giúp cho một lệnh cụ thể hoặc liệt kê tất cả các lệnh\n"
     "\n"
     "Xem 'installer help COMMAND' để biết thêm thông tin về một lệnh cụ thể.\n"
     "Xem 'installer --help-options' để dùng giao diện mở rộng dựa trên tùy chọn.\n"},

    {"wizard_cancelled", "Đã hủy cài đặt. Không có gì bị thay đổi."},
    {"wizard_cancelled_upgrade", "Đã hủy nâng cấp. Không có gì bị thay đổi."},
    {"wizard_cancelled_update", "Đã hủy cập nhật. Không có gì bị thay đổi."},
    {"wizard_cancelled_add_remove", "Đã hủy thay đổi. Không có gì bị thay đổi."},
    {"wizard_cancelled_removal", "Đã hủy gỡ bỏ. Không có gì bị thay đổi."},

    {"warn_deprecated_option", "CẢNH BÁO: Tùy chọn dòng lệnh '%s' không còn dùng và sẽ bị bỏ qua."},
    {"self_upgrade_getting", "Đang tải về phiên bản mới của %s..."},
    {"self_upgrade_got", "Đã tải về xong, %s sẵn sàng khởi động lại."},
    {"self_upgrade_restart", "Đang khởi động lại %s..."},
};

// Must stay below uiTexts, because the macro is given that array by name. No row count is written
// here, so adding or dropping a row needs no change on this line. The array has static storage
// duration, so its rows and the literals they use last until the program ends.
const CatalogueTable uiTable = OM_CATALOGUE_TABLE(uiTexts);
}  // namespace catalogue_vi_VN
