/*
 * Supplies the Vietnamese wording of the web pages, of their scripts and of the page server's log
 * as constant data; no function is defined here. Each text is paired with a key in one array, and
 * a table object built from that array at the end is what the catalogue code works with. The keys
 * are identifiers and stay untranslated, while the texts beside them may be reworded. A text can
 * be plain words, HTML, a piece of a script string or a format with fields to fill, so a rewording
 * has to keep the markup, escapes and fields it finds.
 */
#include "messages/CatalogueTable.h"

// The Vietnamese texts of the web wizard, laid over the English ones under "vi_VN.UTF-8".
// Labels and buttons are in sentence case, some headings capitalise their words; buttons
// are cited by their labels, without quotation marks. The installer is "Bộ cài Tavix" in
// every text. Texts that the page joins
// to others keep their blanks at either end.
namespace catalogue_vi_VN {
// Adjacent literals are joined with nothing between them, so a wrapped text needs its blank before
// the closing quote: "cài " and "đặt" give "cài đặt", without it "càiđặt". The %s fields carry no
// position, so their number and order must stay as they are: web_log_locked takes the count of
// failures, the address, then the seconds, and a wording that puts the address first would show
// the count in its place. The named fields #{selected} and #{total} may change places in the
// sentence, but their spelling must stay. Quotes inside HTML attributes are written \" so that
// they don't end the literal.
const CatalogueEntry webTexts[] = {
    // Head and footer of every page
    {"web_caption", "Bộ cài Tavix"},
    // The page writes "&copy; " before the copyright line and a blank after it.
    {"web_copyright", "2024 Helvarine."},
    {"web_copyright_notice", "Bảo lưu mọi quyền."},
    {"web_omnisetup_using", "Khi sử dụng Bộ cài Tavix, bạn đồng ý với"},
    {"web_terms_conditions", "Điều khoản và Điều kiện"},

    // Login page (also shown after a failed login)
    {"web_intro1", "Cài đặt và cập nhật Tavix với"},
    {"web_intro2", "Bộ cài Tavix"},
    {"web_language", "Ngôn ngữ"},
    {"web_user_notice",
     "Bạn phải đăng nhập vào tài khoản người dùng trong hệ điều hành. Tài khoản này phải được cấp quyền cài "
     "đặt phần mềm."},
    {"web_login_link_refused",
     "Liên kết đăng nhập này đã được sử dụng hoặc không hợp lệ: mỗi liên kết chỉ dùng được một lần. Hãy "
     "đăng nhập bằng mật khẩu của bạn, hoặc khởi động lại giao diện web để nhận liên kết mới."},
    {"web_login", "Tên đăng nhập"},
    {"web_password", "Mật khẩu"},
    {"web_submit_user", "Đăng nhập"},
    {"web_wait_note", "Đang tải cấu hình hệ thống của bạn... Việc này có thể mất vài phút"},
    {"web_bad_login",
     "Không thể đăng nhập. Hãy kiểm tra xem bạn đã nhập đúng tên đăng nhập và mật khẩu chưa, và tài khoản "
     "người dùng có tồn tại trong hệ thống không."},
    {"web_login_busy",
     "Đang kiểm tra một lần đăng nhập khác; hãy thử lại sau giây lát (%s giây)."},
    {"web_login_unfinished",
     "Việc kiểm tra mật khẩu không hoàn tất kịp thời. Hãy thử lại sau giây lát."},
    {"web_login_not_answering", "Việc kiểm tra mật khẩu của hệ thống không phản hồi. Hãy thử lại sau."},
    {"web_login_refused",
     "Có quá nhiều lần đăng nhập không thành công từ địa chỉ của bạn: các lần đăng nhập từ địa "
     "chỉ này sẽ bị từ chối trong %s giây tới."},
    {"web_login_form_expired", "Biểu mẫu đăng nhập đã hết hạn. Hãy đăng nhập lại."},
    {"web_logged_out_by_another", "Một trình duyệt khác đã đăng nhập; hãy đăng nhập lại để tiếp tục."},
    {"web_refused_bad_request", "Không hiểu được yêu cầu"},
    {"web_refused_bad_request_text",
     "Trình duyệt đã gửi một yêu cầu mà máy chủ này không trả lời. Hãy quay lại và thử lại."},
    {"web_refused_forbidden", "Biểu mẫu không được chấp nhận"},
    {"web_refused_forbidden_text",
     "Biểu mẫu đến từ một trang đã cũ hoặc từ một trang web khác. Không có gì bị thay đổi. Hãy quay lại và thử lại."},
    {"web_refused_not_found", "Không tìm thấy trang"},
    {"web_refused_not_found_text", "Không có trang nào ở địa chỉ này."},
    {"web_refused_too_large", "Yêu cầu quá lớn"},
    {"web_refused_too_large_text",
     "Trình duyệt đã gửi nhiều dữ liệu hơn mức máy chủ này chấp nhận. Không có gì bị thay đổi."},
    {"web_refused_busy", "Máy chủ đang bận"},
    {"web_refused_busy_text", "Hiện có quá nhiều kết nối đang mở. Hãy thử lại sau vài giây."},
    {"web_refused_internal", "Lỗi nội bộ"},
    {"web_refused_back", "Quay lại Bộ cài Tavix"},
    {"web_refused_method", "Loại yêu cầu này không được trả lời ở đây"},
    {"web_refused_length", "Yêu cầu không cho biết độ dài của nó"},
    {"web_installer_stopped", "Bộ cài đã dừng"},
    {"web_installer_stopped_text",
     "Bộ cài đã kết thúc hoặc không phản hồi, nên không thể hiển thị trang này. Hãy khởi động lại bộ "
     "cài trên máy tính mà nó đã chạy, rồi mở địa chỉ mà nó hiển thị."},
    {"web_wizard_restarted",
     "Trình hướng dẫn đã được khởi động lại sau khi trang này được tải: biểu mẫu chưa được gửi và "
     "không có gì bị thay đổi. Hãy đăng nhập lại, rồi lặp lại bước đó."},

    // Summary page: template texts
    {"web_short_intro", "Cài đặt và Cập nhật Tavix"},
    {"web_summary_page", "Tóm tắt"},
    {"web_preferences_page", "Nguồn cập nhật và thiết lập cài đặt"},
    {"web_ins_upg_product", "Cài đặt hoặc cập nhật sản phẩm"},
    {"web_ins_upg_product_rem", "Cài đặt sản phẩm mới hoặc cập nhật sản phẩm hiện có lên phiên bản mới"},
    {"web_update_components", "Cập nhật thành phần"},
    {"web_update_components_rem", "Cập nhật các thành phần đang có bản cập nhật"},

    // Summary page: texts built by the page code
    {"web_add_components", "Thêm thành phần"},
    {"web_add_components_rem", "Thêm thành phần cho một sản phẩm đã cài đặt"},
    {"web_add_remove_components", "Thêm/gỡ bỏ thành phần"},
    {"web_add_remove_components_rem", "Thêm/gỡ bỏ thành phần cho một sản phẩm đã cài đặt"},
    {"web_products_summary", "Tóm tắt sản phẩm:"},
    {"web_product_version", "Phiên bản"},
    {"web_product_not_installed", "Chưa cài đặt"},
    {"web_product_upgrade_avail", "Phiên bản mới nhất có sẵn:"},
    {"web_prodversion_details", "Chi tiết"},
    {"web_product_update_avail", "Có bản cập nhật thành phần"},
    {"web_product_details", "Mô tả sản phẩm"},
    // A format: its one field receives the description of the operating system.
    {"web_releases_no_avail",
     "Không có sản phẩm nào cho hệ điều hành của bạn<br>( %s ) có sẵn<br> từ nguồn đã "
     "chọn.<br><br>Bạn có thể thử <a href=\"preferences.html\">dùng một nguồn khác</a>.<br>"},
    {"web_warn_server",
     "Hiện không thể truy cập máy chủ Cập nhật. Vì vậy, không thể hiển thị thông tin về các sản phẩm và bản "
     "cập nhật có sẵn hoặc đã cài đặt, và không thể thực hiện thao tác nào."},
    {"web_try_reconnect", "Thử kết nối lại"},
    {"web_warn_server_or", ", hoặc"},
    {"web_check_settings", "kiểm tra thiết lập máy chủ Cập nhật"},
    {"web_warn_server_end", "."},

    // Self-upgrade notice (the summary page while the installer upgrades itself)
    {"web_selfupgrade_prepare", "Đang tải về phiên bản mới của Bộ cài Tavix..."},
    {"web_selfupgrade_ready", "Bộ cài Tavix đã được cập nhật."},
    {"web_selfupgrade_autorefresh1",
     "Trang này sẽ tự động làm mới sau giây lát.<br>Nếu bạn gặp bất kỳ khó khăn nào, hãy nhấp vào "},
    {"web_selfupgrade_autorefresh2", "liên kết này"},
    {"web_selfupgrade_autorefresh3", "."},

    // Preferences page
    {"web_product_source", "Nguồn Tavix và bản cập nhật"},
    {"web_download_from", "Tải các tập tin cài đặt từ"},
    {"web_official_server", "Máy chủ Cập nhật chính thức của Tavix"},
    {"web_mirror_server", "Máy chủ gương"},
    {"web_local_media", "Phương tiện cục bộ"},
    {"web_field_locked_by_vendor", "Trường này đã bị nhà cung cấp khóa."},
    {"web_enable_source_edit_hint",
     "Hãy bật trường này bằng cách xóa tùy chọn SOURCE khỏi tập tin cấu hình của Bộ cài Tavix."},
    {"web_mirror_url", "URL tới thư mục chứa tập tin .inf3 "},
    {"web_local_path", "Đường dẫn tuyệt đối tới tập tin .inf3 "},
    {"web_source_change_hint",
     "Không nên thay đổi nguồn cài đặt và cập nhật, trừ khi bạn đang cài đặt mới hoàn toàn hoặc cập nhật "
     "một sản phẩm lên phiên bản khác."},
    {"web_storage_directory", "Lưu tập tin cài đặt vào thư mục"},
    {"web_proxy_using", "Kết nối qua máy chủ proxy"},
    {"web_proxy_address", "Địa chỉ và cổng proxy"},
    {"web_proxy_auth", "Yêu cầu xác thực"},
    {"web_installer_settings", "Thiết lập bộ cài"},
    {"web_interface_language", "Ngôn ngữ giao diện"},
    {"web_required_preferences", " - trường bắt buộc"},
    {"web_save_preferences", "Lưu"},
    {"web_discard_changes", "Hủy các thay đổi"},
    {"web_bad_fields_values", "Một số trường chứa giá trị không phù hợp. Vui lòng nhập giá trị phù hợp."},

    // Product selection and installation types pages ("iup.html" and "installation_types.html", one template)
    {"web_short_or_intro", "Cài đặt hoặc Cập nhật Tavix"},
    {"web_select_products", "Chọn các sản phẩm bạn muốn cài đặt hoặc cập nhật:"},
    {"web_select_products_install", "Chọn các sản phẩm bạn muốn cài đặt:"},
    {"web_select_products_upgrade", "Chọn các sản phẩm bạn muốn nâng cấp:"},
    {"web_select_installation_types", "Chọn kiểu cài đặt cho các sản phẩm:"},
    {"web_upgrade_to", "Nâng cấp lên:"},
    {"web_install_version", "Cài đặt phiên bản:"},
    {"web_installation_type", "Kiểu cài đặt:"},
    {"web_preview_components", "Xem trước lựa chọn thành phần"},
    {"web_bestwith_intro",
     "Các phiên bản sản phẩm bạn đã chọn không hoạt động tốt với nhau. Chúng tôi khuyên bạn nên chọn các "
     "phiên bản sản phẩm như sau:"},
    {"web_works_better", " hoạt động tốt hơn với "},
    {"web_instead_of", "Bạn đã chọn: "},
    {"web_bestwith_outtro",
     "Hãy chọn các phiên bản sản phẩm khác, hoặc nhấp Tiếp tục để tiếp tục với các phiên bản sản phẩm đã chọn."},
    {"web_customer_feedback",
     "Tôi muốn giúp Tavix làm ra sản phẩm tốt hơn nữa bằng cách gửi thông tin về các vấn đề khi cài đặt và "
     "cập nhật, và các vấn đề khác nếu có."},
    {"web_products_allready_installed",
     "Bạn đã cài đặt các phiên bản sản phẩm mới nhất. Quá trình cài đặt sẽ không tiếp tục."},
    {"web_continue", "Tiếp tục"},
    {"web_examining_choice", "Đang kiểm tra lựa chọn của bạn..."},
    {"web_saving_preferences", "Đang lưu thiết lập..."},
    {"web_cancel_installation", "Hủy cài đặt"},
    // Shown by the browser's confirmation dialog from inside onclick="...": "\\n" is the
    // script's line-break escape, not a line break.
    {"web_iup_cancel_confirm", "Việc cài đặt sản phẩm chưa hoàn tất.\\nVẫn hủy?"},

    // Components page ("select_components.html", "update_components.html", "add_components.html")
    {"web_update_components_intro", "Cập nhật thành phần sản phẩm"},
    {"web_add_components_intro", "Thêm và gỡ bỏ thành phần sản phẩm"},
    {"web_components_intro",
     "Chọn thao tác cho từng thành phần trong menu Thao tác bên cạnh dấu của thành phần đó. Nếu sản "
     "phẩm hiển thị hộp kiểm thay cho menu, hãy đánh dấu các thành phần cần cài đặt. Trong các thành "
     "phần thay thế, hãy chọn một."},
    {"web_components_update",
     "Dưới đây là danh sách các thành phần có bản cập nhật. Hãy chọn các thành phần bạn muốn cập nhật."},
    {"web_components_add",
     "Chọn các thành phần bạn muốn cài đặt hoặc gỡ bỏ. Để hủy việc cài đặt hoặc gỡ bỏ một thành phần, hãy "
     "chọn trạng thái ban đầu của nó."},
    {"web_install_product_legend1", "Trạng thái thành phần: "},
    {"web_install_product_legend2", "đã cài đặt"},
    {"web_install_product_legend3", "có bản cập nhật"},
    {"web_install_product_legend4", "chưa cài đặt"},
    {"web_components_deps_intro1", "Việc cài đặt các thành phần đã chọn yêu cầu cài đặt thêm các thành phần sau:"},
    {"web_components_deps_outtro",
     "Các thành phần này đã được chọn để cài đặt ở bên dưới. Để xác nhận cài đặt tất cả các thành phần bổ "
     "sung, hãy nhấp Tiếp tục. Để hủy cài đặt các thành phần, hãy bỏ chọn các hộp kiểm tương ứng hoặc chọn "
     "tùy chọn tương ứng trong danh sách thao tác."},
    {"web_components_deps_remove_intro1",
     "Các thành phần sau phụ thuộc vào các thành phần bạn sắp gỡ bỏ hoặc xung đột với các thành phần bạn sắp "
     "cài đặt:"},
    {"web_components_deps_remove_outtro",
     "Các thành phần này đã được chọn để gỡ bỏ ở bên dưới. Để xác nhận gỡ bỏ tất cả các thành phần bổ sung, "
     "hãy nhấp Tiếp tục. Để hủy việc gỡ bỏ hoặc cài đặt một số thành phần, hãy chọn tùy chọn tương ứng trong "
     "danh sách thao tác."},
    {"web_components_deps_deselect_intro",
     "Do lựa chọn của bạn, các thành phần sau sẽ không được cài đặt hoặc nâng cấp:"},
    {"web_components_deps_deselect_outro",
     "Các thành phần này đã được bỏ chọn ở bên dưới. Để xác nhận, hãy nhấp Tiếp tục. Để giữ lại chúng, "
     "hãy thay đổi lựa chọn các thành phần mà chúng phụ thuộc vào."},
    {"web_components_deps_denied_remove_intro",
     "Các thành phần sau phụ thuộc vào các thành phần bạn sắp gỡ bỏ hoặc xung đột với các thành phần bạn sắp "
     "cài đặt, nhưng không thể được gỡ bỏ ngầm định:"},
    {"web_components_deps_denied_remove_outro",
     "Hãy xác nhận rằng bạn cho phép gỡ bỏ các thành phần này bằng cách chọn tùy chọn tương ứng trong danh "
     "sách thao tác, hoặc đảm bảo rằng các thành phần mà chúng phụ thuộc không bị gỡ bỏ và các thành phần "
     "xung đột không được cài đặt, sau đó nhấp Tiếp tục. Để bỏ việc gỡ bỏ thành phần, hãy nhấp Hủy thay đổi."},
    {"web_components_deps_conflict_intro",
     "Các yêu cầu cài đặt hoặc gỡ bỏ cho các thành phần sau đây xung đột lẫn nhau:"},
    {"web_components_deps_conflict_outro",
     "Cần giải quyết tất cả các xung đột trước khi tiếp tục cập nhật. Để giải quyết xung đột, hãy bỏ chọn một "
     "hoặc nhiều thành phần trong danh sách. Có thể phát hiện thêm xung đột sau khi bạn giải quyết xung đột "
     "này và nhấp Tiếp tục."},
    {"web_back", "Quay lại"},
    {"web_cancel_updating", "Hủy cập nhật"},
    {"web_cancel_modifying", "Hủy thay đổi"},
    {"web_uc_cancel_confirm", "Việc cập nhật thành phần chưa hoàn tất.\\nVẫn hủy?"},
    {"web_ac_cancel_confirm", "Việc thêm hoặc gỡ bỏ thành phần chưa hoàn tất.\\nVẫn hủy?"},

    // Components page script. These texts, like the confirmation questions above, stand
    // between single quotes in the page's script: an apostrophe only as \' and a line
    // break only as the two characters \n.
    {"web_show_only_installed", "Chỉ hiển thị các thành phần chưa cài đặt"},
    {"web_components_to_be_installed", "cài đặt"},
    {"web_components_to_be_removed", "gỡ bỏ"},
    {"web_components_dropdown_to_install", "Cài đặt"},
    {"web_components_dropdown_delete", "Xóa"},
    {"web_components_dropdown_leave_installed", "Vẫn giữ cài đặt"},
    {"web_components_dropdown_do_not_install", "Không cài đặt"},
    {"web_components_uninstall_not_supported", "Không thể gỡ bỏ"},
    {"web_components_actions", "Thao tác"},
    {"web_components_group_hint_selected", "(đã chọn #{selected} trong số #{total})"},

    // Component settings page ("cp.html")
    {"web_components_params",
     "Một số thành phần được chọn để cài đặt hoặc nâng cấp yêu cầu bạn nhập một số thông số. Tất cả các trường đều "
     "bắt buộc."},
    {"web_params_note", "Tất cả các trường đều bắt buộc"},
    {"web_install_cancel_confirm", "Việc cài đặt sản phẩm chưa hoàn tất.\\nVẫn hủy?"},
    {"web_err_pl_responce_no_prodname", "Phản hồi sai từ phần phụ trợ: thiếu tên sản phẩm."},

    // Examine page ("examine.html")
    {"web_confirm_continue_setup_ignore_issues", "Tôi xác nhận rằng tôi muốn tiếp tục, bất kể các vấn đề đã tìm thấy."},
    {"web_select_checkbox_to_continue", "Hãy đánh dấu hộp kiểm để tiếp tục cài đặt."},
    {"web_cancel_upgrade", "Hủy cập nhật"},
    {"web_examine_before_installing", "Kiểm tra các thành phần trước khi cài đặt"},
    {"web_examine_before_changing", "Kiểm tra các thành phần trước khi thay đổi"},
    {"web_examine_before_removing", "Kiểm tra các thành phần trước khi gỡ bỏ"},
    {"web_install_heading", "Cài đặt Tavix"},
    {"web_upgrade_heading", "Nâng cấp Tavix"},
    {"web_remove_components_heading", "Gỡ bỏ thành phần sản phẩm"},
    {"web_cancel_product_upgrade", "Hủy nâng cấp"},
    {"web_cancel_removal", "Hủy gỡ bỏ"},
    {"web_upgrade_cancel_confirm", "Việc nâng cấp sản phẩm chưa hoàn tất.\\nVẫn hủy?"},
    {"web_removal_cancel_confirm", "Việc gỡ bỏ thành phần chưa hoàn tất.\\nVẫn hủy?"},
    {"web_examine_before_upgrading", "Kiểm tra các thành phần trước khi nâng cấp"},

    // Progress page ("install_progress.html")
    {"web_progress_caption", "Các sản phẩm đã xử lý:"},
    {"web_progress_waiting", "Đang chờ..."},
    {"web_inprogress", "Đang tiến hành..."},
    {"web_operations_log", "Nhật ký thao tác:"},
    {"web_products_installed_success", "Tất cả các thao tác với sản phẩm và thành phần đã hoàn tất thành công."},
    {"web_install_errors", "Đã xảy ra lỗi trong khi cài đặt."},
    {"web_download_error_log", "Tải về nhật ký lỗi"},
    {"web_progress_inactivity",
     "Lưu ý: Bộ cài Tavix tự động đóng sau 30 phút không hoạt động. Khi đó, để tiếp tục làm việc với bộ cài, "
     "bạn cần khởi động lại bộ cài."},

    // Errors of the page server's reply checks
    {"web_err_pl_responce_no_root", "Phản hồi sai từ phần phụ trợ: không có phần tử gốc."},
    {"web_err_pl_responce_wrong_root", "Phản hồi sai từ phần phụ trợ: phần tử gốc sai."},
    {"web_err_pl_responce_no_status", "Phản hồi sai từ phần phụ trợ: thiếu thuộc tính status."},

    // Lines of the page server's log, read by the administrator: one line each.
    {"web_log_form_used", "Đăng nhập web: đã từ chối một biểu mẫu đăng nhập đã được dùng, gửi từ %s."},
    {"web_log_no_token", "Đăng nhập web: đã từ chối một biểu mẫu đăng nhập thiếu mã thông báo, gửi từ %s."},
    {"web_log_wrong_password", "Đăng nhập web: sai mật khẩu từ %s."},
    {"web_log_check_unfinished", "Đăng nhập web: việc kiểm tra mật khẩu cho %s không hoàn tất kịp thời."},
    {"web_log_not_answering",
     "Đăng nhập web: việc kiểm tra mật khẩu của hệ thống không phản hồi; một lần đăng nhập từ %s chưa được kiểm tra."},
    {"web_log_locked",
     "Đăng nhập web: %s lần đăng nhập thất bại từ %s; các lần đăng nhập từ địa chỉ này bị từ chối trong "
     "%s giây."},
    {"web_log_held_back", "Đăng nhập web: thêm %s dòng về đăng nhập đã không được ghi trong %s giây qua."},
    {"web_log_connections_full", "Máy chủ trang: %s có %s kết nối đang mở, tổng cộng %s; các kết nối mới bị từ chối."},
    {"web_log_accept_failed", "Máy chủ trang: không thể chấp nhận một kết nối: %s"},
    {"web_log_refused",
     "Đăng nhập web: một lần đăng nhập từ %s bị từ chối; các lần đăng nhập từ địa chỉ này sẽ được kiểm "
     "tra lại sau %s giây."},
    {"web_log_busy", "Đăng nhập web: không còn chỗ trống để kiểm tra mật khẩu; %s được yêu cầu thử lại sau %s giây."},
};

// Must follow the array, since the initializer names it. The array takes its length from its own
// entries and no count is written here, so a text can be added or removed above without changing
// this line. The entries have static storage duration and last until the program ends, so a table
// that refers to them doesn't outlive them. The enclosing namespace carries the locale's name,
// which lets another language use the same two names, webTexts and webTable, without a clash.
const CatalogueTable webTable = OM_CATALOGUE_TABLE(webTexts);
}  // namespace catalogue_vi_VN
