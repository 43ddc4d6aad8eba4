/*
 * Holds the installer's Vietnamese messages as constant data: an array pairs each message key with
 * its text, and a table object built from that array at the end is the form meant for the rest of
 * the program. There is no logic here, so a change to a row changes only what is displayed or
 * logged. The texts are templates: values known only at run time, such as paths, hosts, package
 * names and exit codes, go into their "%s" fields. Some rows are whole messages, while others are
 * fragments that read properly only once joined to another text.
 */
#include "messages/CatalogueTable.h"

// The Vietnamese error texts, laid over the English ones under "vi_VN.UTF-8". Each keeps
// the "%s" fields of its English twin in number and order, and the blanks and line
// breaks at either end where a raiser joins it to another text. The program is
// "Bộ cài Tavix". No line ends in a blank where English's does not.
//
// Every text is in composed form (NFC), so a letter has the same bytes wherever it stands
// and a search for a word finds it. The rows kept for compatibility, which nothing raises, are not written: they read in
// English.
namespace catalogue_vi_VN {
// Rows stand in groups by subject, not sorted by key. The fields carry no numbers, so a reworded
// sentence must still take its values in the same order: err_transfer_timed_out given a host, 443
// and 30 reads "cổng 443" and then "30 giây", and swapping the two phrases would show the port as
// the time limit. Adjacent literals in one row are joined by the compiler with nothing between
// them, so the blank before a closing quote in a split text separates two words. Option names,
// commands, attribute names and paths stay untranslated because users type or search for them
// literally.
const CatalogueEntry errorTexts[] = {
    // Foundation: commands, locks, regular expressions, files
    {"err_exec_cmd", " Lệnh đầy đủ là: %s"},
    {"err_internal_at", "Đã xảy ra lỗi nội bộ trong Bộ cài Tavix %s, bản sửa đổi %s, %s, dòng %s."},
    {"err_webui_request_too_large", "Yêu cầu lớn hơn %s byte mà bộ cài đọc từ một trang."},
    {"err_webui_request_too_dense", "Yêu cầu chứa nhiều hơn %s phần tử và thuộc tính mà bộ cài đọc từ một trang."},
    {"err_webui_poll", "Giao diện web không thể chờ yêu cầu: %s"},
    {"err_rpm_header", "Tiêu đề của tập tin gói %s thiếu một giá trị mà bộ cài cần."},
    {"err_resolver_empty_start", "Bộ giải phụ thuộc không nhận được gói nào để bắt đầu."},
    {"err_dep_no_solution", "Không tìm thấy giải pháp cho phụ thuộc '%s' của %s."},
    {"err_gpg_not_armoured", "Văn bản không phải là khóa công khai dạng ASCII armor mà rpm có thể đọc."},
    {"err_gpg_import", "Không thể nhập khóa GPG."},
    {"err_gpg_export", "Không thể xuất chùm khóa GPG."},
    {"err_gpg_no_program", "Có vẻ như không có gnupg, gnupg2 và gnupg1 nào được cài đặt: không thể nhập khóa GPG."},
    {"err_gpg_temp_home", "Không thể tạo thư mục chính tạm thời cho gpg: %s"},
    {"err_gpg_temp_key", "Không thể tạo tập tin tạm thời để lưu khóa công khai GPG: %s"},
    {"err_gpg_os_unsupported", "Bộ cài Tavix không thể quản lý khóa GPG trên hệ điều hành này."},
    {"err_apt_source_no_folder",
     "Nguồn APT '%s' của mô tả bản dựng %s không nêu thư mục nào, nên không thể đặt nó dưới tập tin danh mục %s."},
    {"err_build_control_char",
     "Giá trị '%s' của mô tả bản dựng %s chứa một ký tự điều khiển mà tập tin kho không thể chứa."},
    {"err_os_template_twice", "Tên mẫu HĐH đã được đặt là %s; không thể đặt thêm là %s."},
    {"err_apt_sources_dir_missing", "Không thể cấu hình các nguồn APT: không tìm thấy %s."},
    {"err_apt_no_release_source",
     "Không tìm thấy nguồn cho các gói của hệ thống (bản phát hành %s) trong cấu hình nguồn phần mềm APT:\n%s"},
    {"err_exec_pipefail", "Không thể tạo đường ống để giao tiếp nội bộ giữa các tiến trình."},
    {"err_exec_forkfail", "Không thực thi được lệnh bên ngoài: thao tác fork() thất bại."},
    {"err_exec_execfail", "Không thực thi được lệnh bên ngoài: thao tác exec() thất bại."},
    {"err_exec_signal", "Tiến trình đang thực thi đã bị dừng do nhận được tín hiệu chưa được xử lý từ hệ thống."},
    {"err_exec_cmd_not_found", "Không thực thi được lệnh bên ngoài '%s': không tìm thấy lệnh."},
    {"err_exec_non_zero", "Lệnh bên ngoài '%s' đã thoát với trạng thái khác không %s."},
    {"err_empty_output", "Không nhận được dữ liệu nào từ trình tiện ích %s."},
    {"err_lock_get", "Không khóa được tập tin &lt;file name&gt; do lỗi hệ thống."},
    {"err_lock_locked", "Bộ cài Tavix đang chạy."},
    {"err_lock_file", "Không khóa được tập tin %s do lỗi hệ thống: %s"},
    {"err_lock_shutdown", "Không thể mở khóa tập tin %s"},
    {"err_bad_semnum", "Xảy ra lỗi khi cố gắng khóa một tập tin. Lỗi trong Lock, dòng ..."},
    {"err_lock_failed", "Không thể khóa tập tin %s %s"},
    {"err_unlock_failed", "Không thể mở khóa tập tin %s: %s"},
    {"err_lock_test", "Không thể kiểm tra xem tập tin %s có bị khóa không: %s"},
    {"err_non_digit", "Định dạng số không hợp lệ."},
    {"err_bad_regexp", "Không thể biên dịch biểu thức chính quy '%s': %s"},
    {"err_bad_match_arg",
     "Lỗi nội bộ của bộ cài: đối số NULL được truyền vào thay vì chuỗi ký tự (Regexp:match(), dòng 31)."},
    {"err_regexp_nomem", "Trong khi tìm kiếm bằng biểu thức chính quy, hệ thống đã hết bộ nhớ."},
    {"err_bad_subexpr",
     "Không gọi được hàm getNumSubexpr. Hàm này chỉ chấp nhận các biểu thức chính quy có chứa biểu thức con."},
    {"err_bad_subexpr2",
     "Không gọi được hàm matchSub. Hàm này chỉ chấp nhận các biểu thức chính quy có chứa biểu thức con."},
    {"err_regexp_nomem2", "Khi chạy tìm kiếm bằng biểu thức chính quy, hệ thống đã hết bộ nhớ."},
    {"err_bad_submatch", "Không gọi được hàm getMatch. Hàm này chỉ chấp nhận các biểu thức chính quy hỗ trợ khớp con."},
    {"err_badmatch",
     "Không gọi được hàm getMatch. Hàm này không hỗ trợ biểu thức con. Biểu thức con cần dùng hàm matchSub."},
    {"err_spsepval",
     "Có lỗi cú pháp trong dòng '%s':\n"
     "bạn cần phân tách các giá trị bằng khoảng trắng."},
    {"err_mkdir", "Không tạo được thư mục %s: %s"},
    {"err_rmfile2", "Không thể xóa tập tin %s: %s"},
    {"err_copy1", "Không thể sao chép tập tin %s vì không có tập tin như vậy."},
    {"err_copy2", "Không thể sao chép tập tin %s vì %s là thư mục, không phải tập tin."},
    {"err_copy3", "Không thể sao chép tập tin %s sang %s vì đã có tập tin cùng tên."},
    {"err_fileread1", "Không mở được tập tin %s: %s."},
    {"err_filewrite1", "Không mở được tập tin %s để ghi: %s."},
    {"err_fileread2", "Không đọc được tập tin %s: %s."},
    {"err_filewrite2", "Không ghi được vào tập tin %s: %s."},
    {"err_misfile", "Không tìm thấy tập tin %s."},
    {"err_rcfile_open", "Không thể đọc tập tin cấu hình %s của bộ cài."},
    {"err_unkn_option",
     "Đã chỉ định một tùy chọn không xác định. Chạy Bộ cài Tavix với tùy chọn --help-options để xem các tùy chọn có "
     "sẵn trong giao diện dựa trên tùy chọn mà bạn đang dùng."},
    {"err_unkn_arg",
     "Lỗi phân tích cú pháp dòng lệnh: không được có đối số nào sau các tùy chọn.\n"
     "Đã tìm thấy những đối số sau đây phía sau tùy chọn cuối cùng:\n"},
    {"err_cmd_override",
     "Kết hợp sai các tùy chọn đã chỉ định. Không thể dùng đồng thời tùy chọn %s và %s.\n"
     "Xem trang trợ giúp của bộ cài để biết chi tiết (chạy Bộ cài Tavix với tùy chọn --help-options)."},
    {"err_bool_val",
     "Đã chỉ định giá trị sai '%s' cho thông số '%s'.\n"
     "Bạn chỉ có thể dùng giá trị \"yes\" hoặc \"no\" với thông số này."},
    {"err_rc_syntax", "Lỗi cú pháp trong tập tin cấu hình của Bộ cài Tavix:"},
    {"err_rc_param", "CẢNH BÁO: Thông số không xác định trong tập tin cấu hình của Bộ cài Tavix: "},
    {"err_rc_ignored", "CẢNH BÁO: Đã bỏ qua thông số không còn dùng trong tập tin cấu hình của Bộ cài Tavix: "},
    {"err_rc_line",
     "'%s'\n"
     "Tất cả các dòng cần theo định dạng 'parameter_name=parameter_value'."},
    {"err_rc_eqsign",
     "'%s'.\n"
     "Thiếu dấu bằng (=).\n"
     "Tất cả các dòng cần theo định dạng 'parameter_name=parameter_value'."},
    {"err_rc_value",
     "'%s' - giá trị thông số bị thiếu.\n"
     "Tất cả các dòng cần theo định dạng 'parameter_name=parameter_value'."},
    {"err_noquote_closed", "Không tìm thấy dấu ngoặc kép đóng."},
    {"err_file_create", "Không thể tạo tập tin %s"},
    {"err_unsafe_file_path", "Danh mục trỏ tới một tập tin nằm ngoài thư mục tải về"},
    // English's ten lines, no blank before a break; each sample command stands whole on a
    // line of its own, so it can be copied.
    {"err_ssl_strong_recomended",
     "Cảnh báo: Chúng tôi khuyên bạn nên kết nối với trình hướng dẫn cài đặt\n"
     "trên web qua kết nối an toàn để tránh mật khẩu quản trị bị bên thứ ba\n"
     "đánh cắp. Để làm điều này, hãy chạy lệnh\n"
     "installer_file_name --web-interface --ssl-cert /root/my_server_cert.pem,\n"
     "trong đó /root/my_server_cert.pem là đường dẫn tới tập tin chứng chỉ SSL\n"
     "mà bạn sẽ dùng để bảo mật các kết nối tới Tavix. Đây phải là chứng chỉ SSL\n"
     "hợp lệ mua từ một tổ chức cấp chứng chỉ, hoặc chứng chỉ SSL tự ký.\n"
     "Nếu bạn hiểu các rủi ro bảo mật và không muốn dùng kết nối an toàn,\n"
     "hãy chạy lệnh\n"
     "installer_file_name --web-interface --without-ssl.\n"},
    {"err_param_invalid", "Không thể áp dụng thiết lập '%s' vì giá trị không đúng ('%s')"},
    {"param_path_not_valid", "Đường dẫn đã chỉ định không hợp lệ."},
    {"param_path_not_full", "Đường dẫn đã chỉ định không đầy đủ. Vui lòng chỉ định đường dẫn đầy đủ."},
    {"param_path_not_directory", "Đường dẫn đã chỉ định không phải là thư mục."},
    {"param_path_contains_invalid_characters",
     "Đường dẫn đã chỉ định chứa các ký tự không được hỗ trợ. Chỉ hỗ trợ các ký tự trong bảng chữ cái Latin."},
    {"param_path_not_exists", "Đường dẫn đã chỉ định không tồn tại."},
    {"param_password_too_short", "Mật khẩu đã nhập quá ngắn. Mật khẩu phải dài ít nhất %s ký tự."},
    {"param_password_too_long", "Mật khẩu đã nhập quá dài. Mật khẩu không được dài quá %s ký tự."},
    {"param_password_contains_invalid_characters", "Mật khẩu đã nhập chứa các ký hiệu không được hỗ trợ."},
    {"param_password_validation_failed", "Không thể xác thực mật khẩu đã nhập vì một lý do không xác định."},
    {"err_retry_arg", "Đối số không đúng cho tùy chọn %s: đối số phải là một số nguyên dương."},
    {"err_opt_conflict", "Không thể chỉ định đồng thời các tùy chọn '--%s' và '--%s'."},
    {"err_opt_requires", "Tùy chọn '--%s' yêu cầu phải chỉ định tùy chọn '--%s'"},
    {"err_opt_list_requires_exact_release",
     "Các tùy chọn --presets, --components và --options yêu cầu chỉ định chính xác bản phát hành, bằng ID bản phát "
     "hành hoặc bằng ID sản phẩm và phiên bản"},
    {"err_opt_list_option_requires_release",
     "Tùy chọn '--%s' yêu cầu chỉ định chính xác bản phát hành: ID bản phát hành, hoặc ID sản phẩm và phiên bản. ID "
     "bản phát hành: %s."},
    {"err_opt_version_requires_prod_id",
     "Phải chỉ định ID sản phẩm cùng với phiên bản '%s' để xác định một bản phát hành"},
    {"err_opt_no_rel_for_version_in_prod_id", "Không tìm thấy bản phát hành có phiên bản '%s' trong sản phẩm '%s'"},
    {"err_opt_no_rel_id", "Không tìm thấy bản phát hành có ID '%s'"},
    {"err_opt_only_prod_id_selector", "Chỉ cho phép bộ chọn ID sản phẩm với lệnh '%s'."},
    {"err_opt_no_installed_prods",
     "Chưa có sản phẩm nào được cài đặt. Hãy dùng lệnh 'install' để cài đặt một sản phẩm trước."},
    {"err_opt_panel_only_requires_tavix",
     "Tùy chọn --panel-only yêu cầu bộ chọn ID sản phẩm là '%s', đã chỉ định: '%s'"},
    {"err_opt_need_prod_id",
     "Hãy chỉ định sản phẩm cần thay đổi bằng cách thêm bộ chọn ID sản phẩm vào dòng lệnh. Các sản phẩm sau hiện "
     "đang được cài đặt: %s."},
    {"err_opt_unknown_command",
     "Lệnh không xác định: %s\n"
     "Dùng lệnh 'help' không có đối số để xem danh sách các lệnh có sẵn."},
    {"err_opt_selector_no_match",
     "Bộ chọn '%s' không khớp với ID sản phẩm, ID bản phát hành, cấp phát hành hay phiên bản phát hành nào. "},
    {"err_opt_selector_ambigous", "Bộ chọn '%s' không rõ ràng. "},
    {"err_opt_selector_use_list", "Dùng lệnh 'list' hoặc 'list-all' để liệt kê các thực thể đã biết."},
    {"err_opt_selector_multiple_prod_ids", "Không thể chọn nhiều sản phẩm cùng lúc: %s. "},
    {"err_opt_selector_multiple_rel_ids", "Không thể chọn nhiều ID bản phát hành cùng lúc: %s. "},
    {"err_opt_selector_multiple_versions", "Không thể chọn nhiều phiên bản cùng lúc: %s. "},
    {"err_opt_selector_rel_id_and_version", "Không thể chọn cùng lúc ID bản phát hành '%s' và phiên bản '%s'. "},
    {"err_opt_selector_only_one", "Vui lòng chỉ chỉ định một trong số đó trên dòng lệnh."},
    {"err_opt_show_options_wo_components", "Tùy chọn --show-options chỉ được dùng cùng với --show-components"},
    {"err_opt_int_uninst_wo_rm_everything",
     "Tùy chọn --interactive-uninstall chỉ được dùng cùng với --remove-everything"},

    // Package model, versions, package cache and installed packages
    {"err_no_debpartver", "Xảy ra một lỗi nội bộ trong DebVersion, dòng &lt;số dòng&gt;"},
    {"err_bad_pkgtag", "Có lỗi trong tập tin cấu hình của Bộ cài Tavix."},
    {"err_basepkg_noread", "Lỗi nội bộ: lớp Package không hỗ trợ phương thức readInfo()"},
    {"err_cache_pkgvers", "Thiếu số phiên bản trong mô tả gói."},
    {"err_cache_semicolon", "Mục trong mô tả gói bị sai dạng: ký tự thứ hai không phải là dấu hai chấm."},
    {"err_cache_shortline",
     "Mô tả gói bị sai dạng:\n"
     "một trong các dòng quá ngắn để làm mô tả."},
    {"err_cache_multitag", "Các mục trùng lặp trong mô tả gói."},
    {"err_cache_descend", "Mô tả gói bị sai dạng."},
    {"err_cache_unexpend", "Tập tin không đầy đủ"},
    {"err_deps_nochance", "Không thể cài đặt các thành phần đã chọn do vấn đề phụ thuộc giữa các gói."},
    {"err_bad_deps", "Không thể cài đặt các thành phần đã chọn do các vấn đề về quan hệ phụ thuộc của gói."},
    {"err_deps_badpkg", "Không thể tiếp tục cài đặt cho đến khi gói %s được gỡ bỏ khỏi hệ thống."},
    {"err_deps_resolve_build", "Không thể cài đặt gói \"%s\"."},
    // The line breaks after "required by", before the package, where English breaks after "required".
    {"err_deps_install_build",
     "Không thể giải quyết phụ thuộc \"%s\"\n"
     "mà gói \"%s\" yêu cầu."},
    {"err_rpm_read_config", "Không khởi tạo được thư viện RPM."},
    {"err_deb_info_brief",
     "Không thể lấy thông tin về các gói đã cài đặt trong hệ thống:\n"
     "Không đọc được kết quả từ trình tiện ích dpkg-query."},
    {"err_rpm_info_brief",
     "Không thể lấy thông tin về các gói đã cài đặt trong hệ thống:\n"
     "Không đọc được kết quả từ trình tiện ích rpm."},
    {"err_rpm_info_full", "Không thể lấy thông tin chi tiết về các gói đã cài đặt trong hệ thống:"},
    {"err_rpm_info_full_read",
     "Không thể lấy thông tin chi tiết về các gói đã cài đặt trong hệ thống:\n"
     "Không mở được kết quả của trình tiện ích rpm."},
    {"err_rpm_info_full_read_done",
     "Không thể lấy thông tin chi tiết về các gói đã cài đặt trong hệ thống:\n"
     "Không đọc được kết quả từ trình tiện ích rpm."},
    {"err_empty_version", "Chưa chỉ định phiên bản. Lỗi trong Version."},
    {"err_pkgread", "Không đọc được tập tin gói %s."},

    // Product catalogue files and downloads
    {"err_inf3_parse",
     "Lỗi cú pháp trong tập tin %s:\n"
     "%s"},
    {"err_inf3_root", "Không tìm thấy phần tử gốc XML trong tập tin %s"},
    {"err_inf3_nonprod",
     "Lỗi cú pháp trong tập tin %s:\n"
     "phần tử gốc bị đặt tên sai."},
    {"err_inf3_noid", "Không tìm thấy thuộc tính 'id' của phần tử gốc trong tập tin %s"},
    {"err_prod_keypkg", "Không tìm thấy danh sách các gói chính của sản phẩm trong tập tin %s"},
    {"err_inf3_norel", "Không có danh sách phiên bản phát hành của sản phẩm trong tập tin %s"},
    {"err_inf3_relid", "Không tìm thấy thuộc tính 'id' của phiên bản phát hành trong tập tin %s, tại %s"},
    {"err_inf3_relname", "Không tìm thấy thuộc tính 'name' của phiên bản phát hành trong tập tin %s, tại %s"},
    {"err_inf3_relver", "Không tìm thấy thuộc tính 'version' của phiên bản phát hành trong tập tin %s, tại %s"},
    {"err_inf3_upgalw",
     "Không tìm thấy thuộc tính 'upgrade_allowed_from' của phiên bản phát hành trong tập tin %s, tại %s"},
    {"err_inf3_vndr", "Không tìm thấy thuộc tính 'os_vendor' của bản dựng trong tập tin %s, tại %s"},
    {"err_inf3_osname", "Không tìm thấy thuộc tính 'os_name' của bản dựng trong tập tin %s, tại %s"},
    {"err_inf3_osver", "Không tìm thấy thuộc tính 'os_version' của bản dựng trong tập tin %s, tại %s"},
    {"err_inf3_osarch", "Không tìm thấy thuộc tính 'os_arch' của bản dựng trong tập tin %s tại %s"},
    {"err_inf3_bcfg", "Không tìm thấy thuộc tính 'config' của bản dựng trong tập tin %s, tại %s"},
    {"err_missing_attr", "Không tìm thấy thuộc tính %s."},
    {"err_inf_fname", "Thuộc tính 'config' của bản dựng để trống."},
    {"err_config_parse",
     "Lỗi cú pháp trong tập tin %s:\n"
     "%s"},
    {"err_binf3_build", "Phần tử gốc bị đặt tên sai trong tập tin %s"},
    {"err_binf3_comps", "Không tìm thấy danh sách các thành phần sản phẩm trong tập tin %s"},
    {"err_binf3_compkey", "Danh sách các gói chính của thành phần %s trống."},
    {"err_incompatible_products", "Không thể cài đặt các sản phẩm '%s' và '%s' trên cùng một máy chủ."},
    {"err_build_incomp", "Bản dựng mà bạn đã cố cài đặt không phù hợp với hệ điều hành của bạn."},
    {"err_curl_init", "Không khởi tạo được thư viện 'curl'."},
    {"err_srcs_empty", "Không thể lấy các gói vì bạn chưa chỉ định nơi tải gói về."},
    {"err_curl_setup", "Không thiết lập được thư viện 'curl'."},
    {"err_pkg_dwnld",
     "Không tải về được tập tin %s:\n"
     "%s"},
    {"err_source_unreachable",
     "Không đọc được nguồn cài đặt %s. Hãy kiểm tra địa chỉ và xem nguồn có phản hồi không, chỉ định nguồn khác "
     "bằng --source, hoặc cho phép thử mỗi tập tin nhiều lần hơn bằng %s."},
    {"err_source_no_answer",
     "Nguồn cài đặt %s không phản hồi (kết nối bị từ chối, hoặc máy chủ không xác định hay không truy cập được). "
     "Hãy kiểm tra địa chỉ, hoặc chỉ định nguồn khác bằng --source."},
    {"err_source_too_slow", "Nguồn cài đặt %s không phản hồi kịp thời. Hãy cho phép thử lại mỗi tập tin nhiều lần hơn bằng %s."},
    {"err_source_silent", "Nguồn cài đặt %s không gửi phản hồi nào trước khi hết thời gian chờ. Hãy kiểm tra địa chỉ và xem proxy hay tường lửa trên đường có đang giữ kết nối không, hoặc chỉ định nguồn khác bằng --source."},
    {"err_redirect_silent", "Nguồn cài đặt %s đã chuyển tiếp yêu cầu đến máy chủ %s, nhưng máy chủ này không gửi phản hồi nào trước khi hết thời gian chờ. Hãy kiểm tra xem proxy hay tường lửa trên đường có đang giữ kết nối đến máy chủ đó không, hoặc chỉ định nguồn khác bằng --source."},
    {"err_host_not_asked_again", "Máy chủ %s đã không phản hồi trước đó trong lần chạy này và sẽ không được hỏi lại."},
    {"err_transfer_resolve_host", "Không thể phân giải tên của máy chủ %s."},
    {"err_transfer_resolve_proxy", "Không thể phân giải tên của proxy %s."},
    {"err_transfer_connect", "Không thể kết nối tới máy chủ %s, cổng %s."},
    {"err_transfer_timed_out", "Máy chủ %s, cổng %s, không gửi phản hồi nào trong giới hạn thời gian %s giây."},
    {"err_transfer_too_slow", "Máy chủ %s đã gửi quá ít dữ liệu trong %s giây liên tiếp."},
    {"err_transfer_tls", "Không thể thiết lập kết nối bảo mật tới máy chủ %s, cổng %s."},
    {"err_transfer_certificate", "Không thể xác minh chứng chỉ của máy chủ %s."},
    {"err_transfer_http_status", "Máy chủ %s đã phản hồi với trạng thái HTTP %s."},
    {"err_transfer_write", "Không thể ghi dữ liệu đã nhận."},
    {"err_transfer_broken", "Kết nối tới máy chủ %s đã bị ngắt trước khi nhận được toàn bộ phản hồi."},
    {"err_transfer_redirects", "Máy chủ %s đã chuyển tiếp yêu cầu quá nhiều lần."},
    {"err_transfer_aborted", "Quá trình truyền từ máy chủ %s đã bị dừng."},
    {"err_transfer_other", "Quá trình truyền từ máy chủ %s đã thất bại (lỗi truyền %s)."},
    {"err_transfer_protocol", "Địa chỉ %s, hoặc một địa chỉ mà nó chuyển hướng tới, dùng một giao thức không được phép ở đây."},
    {"err_transfer_shorter", "Tệp nhận được từ máy chủ %s ngắn hơn so với lần thử trước."},
    {"err_source_dir_missing",
     "Không tìm thấy thư mục %s của nguồn cài đặt. Hãy chỉ định một thư mục có sẵn bằng --source."},
    {"err_mk5check",
     "Tổng kiểm tra MD5 của tập tin %s không khớp với giá trị ghi trong tập tin cấu hình. Dự kiến: %s, thực tế: %s."},
    {"err_rel_notsupp", "Phiên bản phát hành mà bạn đã chọn không có sẵn cho hệ điều hành của bạn."},
    {"err_no_prod_rel_id_advice",
     "Chạy Bộ cài Tavix với tùy chọn --show-releases hoặc lệnh 'list' để xem danh sách các sản phẩm và "
     "các bản phát hành mới nhất của chúng có sẵn để cài đặt. Dùng tùy chọn --show-all-releases hoặc lệnh "
     "'list-all' để xem danh sách tất cả các sản phẩm và bản phát hành của chúng từ nguồn cài đặt."},
    {"err_no_product_id", "Không có sản phẩm nào có ID '%s' tại nguồn cài đặt."},
    {"err_no_release_id", "Không có bản phát hành nào có ID '%s' của sản phẩm '%s' tại nguồn cài đặt."},
    {"err_no_space2", "Không tải về được tập tin, có thể do không đủ dung lượng đĩa trống.\n"},
    {"err_md5_pre", "Không thể tính tổng kiểm tra MD5 cho tập tin %s."},
    {"err_bad_keypackages", "Không lập được danh sách các gói chính của thành phần sản phẩm '%s'."},
    {"err_download_mkdir", "Không thể tạo thư mục %s."},
    {"err_ext_catalog_feed_parse", "Không phân tích được feed của Catalog phần mở rộng: %s."},
    {"err_ext_catalog_feed_parse_item", "Không phân tích được mục feed của Catalog phần mở rộng: %s."},
    {"err_ext_catalog_collect_packages", "Không thu thập được các gói của Catalog phần mở rộng: %s."},

    // Component trees and selection
    {"err_bad_component", "Bạn chưa chỉ định tên thành phần trong mô tả của một thành phần."},
    {"err_unkn_comp_status", "mã không xác định đã được gán cho thành phần sản phẩm."},
    {"err_binf3_nocomps2", "Danh sách các thành phần sản phẩm trống."},
    {"err_comp_notavail", "Thành phần %s không có sẵn."},
    {"err_comp_required",
     "Không thể loại trừ thành phần %s:\n"
     "đây là thành phần bắt buộc."},
    {"err_comprem_required",
     "Không thể gỡ bỏ thành phần %s:\n"
     "đây là thành phần bắt buộc."},
    {"err_misheaders", "Các tập tin cấu hình %s và %s của Bộ cài Tavix chứa các danh sách gói không khớp nhau."},
    {"err_mispkg", "Không tìm thấy gói %s trong bất kỳ ổ chứa gói nào, do đó không thể cài đặt gói này."},
    {"err_empty_comp", "Không có gói nào trong thành phần %s."},
    {"err_examine_launch_failed", "Không khởi chạy được script kiểm tra '%s'."},
    {"err_comps_not_found", "Không tìm thấy (các) thành phần sản phẩm sau: %s. "},
    {"err_comps_not_found_in_prod", "Không tìm thấy (các) thành phần sau trong sản phẩm '%s': %s. "},
    {"err_comps_not_found_use_list", "Dùng lệnh 'list' để kiểm tra tên các thành phần có sẵn."},
    {"err_deb_info_apt_cache", "Không lấy được thông tin về gói %s từ kho lưu apt."},
    {"err_exec_dpkg_arch_register", "Không thể thực thi lệnh `/usr/bin/dpkg --add-architecture %s`"},
    {"err_dpkg_arch_register",
     "Không thể thêm kiến trúc %s. Vui lòng chạy thủ công lệnh `/usr/bin/dpkg --add-architecture %s` rồi "
     "khởi động lại quá trình cài đặt hoặc nâng cấp."},
    {"err_aptget_update_exec", "Không cập nhật được bộ nhớ đệm apt."},
    {"err_no_apt", "Không tìm thấy trình tiện ích 'apt' trong hệ thống."},
    {"err_debinstall", "Xảy ra lỗi khi cố gắng cài đặt các gói."},
    {"err_deb_inst_exec", "Không thực thi được lệnh cài đặt gói."},
    {"err_downgrade",
     "Hệ thống của bạn đã cài đặt phiên bản mới hơn của gói %s.\n"
     "Quá trình cài đặt sẽ không tiếp tục."},
    {"err_unkn_pkgtype", "Lỗi nội bộ trong Installer, dòng 251: kiểu gói không xác định."},
    {"err_prep_group", "Không thể cài đặt các gói được yêu cầu vì có vấn đề phụ thuộc giữa các gói."},
    {"err_syscache_open", "Không mở được tập tin %s."},
    {"err_syscache_read", "Không đọc được mô tả các gói từ tập tin %s."},
    {"err_no_cm", "Lỗi nội bộ trong SourceSysStd, dòng 36: thiếu đối tượng ComponentManager."},
    {"err_deb_initobj", "Lỗi nội bộ: kiểu trình cấu hình hệ thống không tương thích."},
    {"err_yum_not_found", "Trình tiện ích Yum chưa được cài đặt trong hệ thống của bạn."},
    {"err_yum_no_repos", "Không có kho lưu Yum nào được bật. Không thể cài đặt."},
    {"err_pkginst_yum", "Trình tiện ích Yum không cài đặt được các gói cần thiết."},
    {"err_installation_stopped", "Quá trình cài đặt sẽ không tiếp tục"},
    // The raiser appends nothing: the package manager's output stands in the log, above the error.
    {"err_installation_stopped_apt_error", "apt-get thất bại với thông báo sau:"},
    {"err_prodpkg_read", "Không đọc được thông tin về các gói của sản phẩm."},
    {"err_sysconf_init", "Lỗi nội bộ: trình tự gọi hàm không đúng."},
    {"err_prep_actions_failed",
     "Xảy ra lỗi khi thực hiện các thao tác CHUẨN BỊ cài đặt (xem chi tiết ở nhật ký). Cài đặt bị thu hồi."},
    {"err_post_actions_failed", "Xảy ra lỗi khi thực hiện các thao tác SAU cài đặt (xem chi tiết ở nhật ký)."},
    {"err_ext_package_install", "Không thể cài đặt phần mở rộng '%s' (gói: %s): %s"},
    {"err_ext_package_remove", "Không thể gỡ bỏ phần mở rộng '%s' (gói: %s): %s"},

    // Start-up, run control and self-upgrade
    {"err_self_upgrade_no_md5sum", "Không thể tải về tổng kiểm tra MD5 cho tập tin chạy mới của Bộ cài Tavix."},
    {"err_selfupg_avail_ver_too_low", "Phiên bản %s đã tải về không phù hợp để cài đặt sản phẩm mà bạn đã chọn."},
    {"err_unable_to_satisfy_version",
     "Không tìm thấy phiên bản '%s' được yêu cầu trên máy chủ.\n"
     "Điều này có thể xảy ra do lỗi cấu hình tại nguồn cài đặt."},
    {"err_self_upgrade_failed", "Không thể lấy phiên bản cần thiết của Bộ cài Tavix: "},
    {"err_deps_conflict", "Các yêu cầu cài đặt hoặc gỡ bỏ cho các thành phần sau đây xung đột lẫn nhau: "},
    {"err_deps_deny_implicit_remove",
     "Để gỡ bỏ một số thành phần được yêu cầu, bạn cũng cần gỡ bỏ rõ ràng các thành phần sau: "},
    {"err_no_inst_types", "Bạn không thể chọn kiểu cài đặt cho các sản phẩm đã được cài đặt."},
    {"err_undef_wmode", "Lỗi nội bộ trong main, dòng 348: chế độ hoạt động không xác định."},
    {"err_rel_nocurrent",
     "Phiên bản hiện đã cài đặt của sản phẩm có ID '%s' không còn có sẵn tại nguồn cài đặt.\n"
     "Vui lòng nâng cấp lên phiên bản sản phẩm có sẵn tiếp theo để nhận các bản cập nhật phần mềm."},
    {"err_prod_nocurrent", "Sản phẩm '%s' chưa được cài đặt."},
    {"err_no_command",
     "Chưa chỉ định tùy chọn lệnh nào.\n"
     "Để xem danh sách các tùy chọn lệnh, hãy chạy Bộ cài Tavix với tùy chọn --help-options."},
    {"err_stopped_by_user", "Quá trình cài đặt đã bị dừng theo yêu cầu của người dùng. "},
    {"err_chk_exclusive", "Không kiểm tra được Bộ cài Tavix có đang chạy hay không."},
    {"err_examine_stopped",
     "\n"
     " Hãy giải quyết tất cả các vấn đề đã tìm thấy và chạy lại Bộ cài Tavix."},
    {"err_custom_installation_in_non_interactive_mode",
     "--installation-type Custom không được phép trong chế độ không tương tác. Để thực hiện cài đặt tùy chỉnh, hãy "
     "dùng tùy chọn --install-component."},
    {"err_not_root", "Bộ cài Tavix cần được chạy với quyền root."},
    {"err_not_root_hint", "Hãy chạy với quyền root, ví dụ bằng sudo."},
    {"err_opt_parse_add",
     "Chạy Bộ cài Tavix với tùy chọn 'help %s -v' để biết chi tiết về các tùy chọn có sẵn với lệnh "
     "này."},
    {"err_prod_ver_already_installed",
     "Phiên bản %s của sản phẩm '%s' đã được cài đặt. Dùng lệnh 'update' để cập nhật hoặc lệnh 'add' để cài "
     "đặt thêm các thành phần."},

    // Console pages and reports
    {"err_comp_instalr", "Thành phần %s đã được cài đặt."},
    {"err_comp_uninstall_not_supported", "Không thể gỡ bỏ thành phần %s."},
    {"err_src_xmlblist", "Không thể dùng đồng thời các tùy chọn --enable-xml-output và --show-os-list."},
    {"err_user_lost", "Bạn vừa kết thúc phiên làm việc bằng cách nhấn Ctrl+D."},
    {"err_show_pkglist", "Không thể hiển thị danh sách các gói."},
    {"err_passwds_missmatch", "Các mật khẩu đã nhập không khớp nhau"},
    {"err_cmd_upgrade_no_smth", "Lệnh 'upgrade' yêu cầu chỉ định rõ ràng bản phát hành. "},
    {"err_cmd_upgrade_no_product",
     "Hãy bắt đầu bằng cách thêm vào dòng lệnh ID của sản phẩm mà bạn muốn nâng cấp lên, từ bảng ở trên hoặc "
     "từ kết quả của lệnh \"list\"."},
    {"err_cmd_upgrade_no_release",
     "Hãy đảm bảo rằng trên dòng lệnh có cả ID sản phẩm và phiên bản phát hành, hoặc có ID bản phát hành. Tham "
     "khảo bảng ở trên hoặc kết quả của lệnh \"list\" để biết các giá trị có thể dùng."},
    {"err_no_such_inst_type", "Không có kiểu cài đặt '%s' của sản phẩm '%s'. Các kiểu cài đặt: %s."},
    {"err_pm_stopped_unchanged", "Trình quản lý gói đã bị dừng trước khi thay đổi bất kỳ gói nào."},
    {"err_pm_let_finish_succeeded",
     "Trình quản lý gói đã bắt đầu thay đổi các gói nên được để chạy xong: giao dịch của "
     "nó đã thành công. Các hành động sau khi cài đặt không được chạy."},
    {"err_pm_let_finish_failed",
     "Trình quản lý gói đã bắt đầu thay đổi các gói nên được để chạy "
     "xong: giao dịch của nó đã thất bại (mã thoát %s)."},
    {"err_apt_policy_empty", "(apt-cache policy không in ra gì; mã thoát %s)"},
    {"log_termination_waits", "Việc kết thúc chờ cho đến khi '%s' hoàn tất các thay đổi đã bắt đầu."},
    {"log_termination_signal", "Tiến trình %s đã nhận tín hiệu kết thúc và sẽ ngừng hoạt động (số tín hiệu %s)."},
    {"log_termination", "Tiến trình %s đã nhận tín hiệu kết thúc và sẽ ngừng hoạt động."},
    {"warn_works_better_with", "%s hoạt động tốt hơn với %s %s, nhưng %s đã được chọn."},
    {"warn_sources_not_removed", "Không thể xóa các nguồn gói tạm thời."},
    {"warn_config_not_rolled_back", "Không thể khôi phục cấu hình của trình quản lý gói."},
    {"err_catalogue_file_failed", "Không thể xử lý %s: %s"},
    {"err_files_or", "%s hoặc %s"},
};

// Has to follow the array, since it is built from that name. No row count is written here, so
// adding or removing a row needs no edit to this line. The enclosing namespace carries the
// locale's name, which lets another namespace use the same two identifiers without a clash.
const CatalogueTable errorTable = OM_CATALOGUE_TABLE(errorTexts);
}  // namespace catalogue_vi_VN
