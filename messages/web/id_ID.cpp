/*
 * Holds the web wizard's Indonesian wording as constant data: pairs of a key and its text, with no
 * functions of its own. The pairs are grouped by the page or log they serve, and the last
 * definition wraps the whole array in a single table object through a macro. A key is the fixed
 * half of a pair and stays as it is when the wording changes, since the text is found by it. Some
 * texts are finished sentences, while others are formats with fields to fill, fragments of a
 * longer sentence, or pieces of HTML or script, so an edit must respect where the text ends up.
 */
#include "messages/CatalogueTable.h"

// The Indonesian texts of the web wizard, laid over the English ones under "id_ID.UTF-8".
// The user is "Anda"; headings and several buttons are in title case, other labels in
// sentence case; buttons are cited by their labels, without quotation marks. The
// installer is "Pemasang Tavix". Texts that the page joins to others keep their blanks
// at either end.
namespace catalogue_id_ID {
// Neighbouring literals are joined with nothing between them, so the blank before a closing quote
// separates two words: without it, "hak untuk " and "memasang" would become "untukmemasang". The
// %s fields carry no names, so only their order tells the values apart: web_log_locked takes the
// number of failures, the address, then the seconds, and rewording must keep that sequence. The
// names in #{selected} and #{total} are not words to translate. Longer texts cite labels held in
// other entries: web_bestwith_outtro says "klik Lanjutkan", the label in web_continue, so changing
// a label means changing the texts that cite it.
const CatalogueEntry webTexts[] = {
    // Head and footer of every page
    {"web_caption", "Pemasang Tavix"},
    // The page writes "&copy; " before the copyright line and a blank after it.
    {"web_copyright", "2024 Helvarine."},
    {"web_copyright_notice", "Hak cipta dilindungi undang-undang."},
    {"web_omnisetup_using", "Dengan menggunakan Pemasang Tavix, Anda menyetujui"},
    {"web_terms_conditions", "Syarat dan Ketentuan"},

    // Login page (also shown after a failed login)
    {"web_intro1", "Pasang dan perbarui Tavix dengan"},
    {"web_intro2", "Pemasang Tavix"},
    {"web_language", "Bahasa"},
    {"web_user_notice",
     "Anda harus masuk ke akun pengguna di sistem operasi. Akun tersebut harus memiliki hak untuk "
     "memasang perangkat lunak."},
    {"web_login_link_refused",
     "Tautan masuk ini sudah digunakan atau tidak valid: satu tautan hanya dapat dipakai untuk "
     "masuk sekali. Masuk dengan kata sandi Anda, atau mulai ulang antarmuka web untuk mendapatkan tautan "
     "baru."},
    {"web_login", "Nama pengguna"},
    {"web_password", "Kata sandi"},
    {"web_submit_user", "Masuk"},
    {"web_wait_note", "Memuat konfigurasi sistem Anda... Proses ini mungkin memerlukan beberapa menit"},
    {"web_bad_login",
     "Anda tidak dapat masuk. Periksa apakah nama pengguna dan kata sandi yang Anda masukkan "
     "benar, dan apakah akun pengguna tersebut ada di sistem."},
    {"web_login_busy", "Upaya masuk lain sedang diperiksa; coba lagi sebentar lagi (%s detik)."},
    {"web_login_unfinished",
     "Pemeriksaan kata sandi tidak selesai tepat waktu. Coba lagi sebentar lagi."},
    {"web_login_not_answering", "Pemeriksaan kata sandi sistem tidak menjawab. Coba lagi nanti."},
    {"web_login_refused",
     "Terlalu banyak upaya masuk yang gagal dari alamat Anda: upaya masuk dari alamat tersebut "
     "ditolak selama %s detik ke depan."},
    {"web_login_form_expired", "Formulir masuk telah kedaluwarsa. Masuk lagi."},
    {"web_logged_out_by_another", "Browser lain telah masuk; masuk lagi untuk melanjutkan."},
    {"web_refused_bad_request", "Permintaan tidak dapat dipahami"},
    {"web_refused_bad_request_text",
     "Browser mengirim permintaan yang tidak dijawab oleh server ini. Kembali lalu coba lagi."},
    {"web_refused_forbidden", "Formulir tidak diterima"},
    {"web_refused_forbidden_text",
     "Formulir berasal dari halaman yang sudah usang atau dari situs lain. Tidak ada yang diubah. Kembali lalu coba lagi."},
    {"web_refused_not_found", "Halaman tidak ditemukan"},
    {"web_refused_not_found_text", "Tidak ada halaman di alamat ini."},
    {"web_refused_too_large", "Permintaan terlalu besar"},
    {"web_refused_too_large_text",
     "Browser mengirim lebih banyak data daripada yang diterima server ini. Tidak ada yang diubah."},
    {"web_refused_busy", "Server sedang sibuk"},
    {"web_refused_busy_text", "Saat ini terlalu banyak koneksi yang terbuka. Coba lagi dalam beberapa detik."},
    {"web_refused_internal", "Kesalahan internal"},
    {"web_refused_back", "Kembali ke Pemasang Tavix"},
    {"web_refused_method", "Jenis permintaan ini tidak dijawab di sini"},
    {"web_refused_length", "Permintaan tidak menyebutkan panjangnya"},
    {"web_installer_stopped", "Pemasang telah berhenti"},
    {"web_installer_stopped_text",
     "Pemasang telah berakhir atau tidak menjawab, sehingga halaman ini tidak dapat ditampilkan. "
     "Jalankan lagi pemasang di komputer tempat pemasang berjalan, lalu buka alamat yang "
     "ditampilkannya."},
    {"web_wizard_restarted",
     "Wisaya telah dimulai ulang setelah halaman ini dimuat: formulir tidak dikirim dan tidak ada yang "
     "diubah. Masuk lagi, lalu ulangi langkah tersebut."},

    // Summary page: template texts
    {"web_short_intro", "Pasang dan Perbarui Tavix"},
    {"web_summary_page", "Ringkasan"},
    {"web_preferences_page", "Sumber pembaruan dan pengaturan pemasangan"},
    {"web_ins_upg_product", "Pasang atau Perbarui Produk"},
    {"web_ins_upg_product_rem", "Pasang produk baru atau perbarui produk yang ada ke versi baru"},
    {"web_update_components", "Perbarui Komponen"},
    {"web_update_components_rem", "Perbarui komponen yang memiliki pembaruan"},

    // Summary page: texts built by the page code
    {"web_add_components", "Tambah Komponen"},
    {"web_add_components_rem", "Tambahkan komponen untuk produk yang terpasang"},
    {"web_add_remove_components", "Tambah/Hapus Komponen"},
    {"web_add_remove_components_rem", "Tambahkan/hapus komponen untuk produk yang terpasang"},
    {"web_products_summary", "Ringkasan produk:"},
    {"web_product_version", "Versi"},
    {"web_product_not_installed", "Tidak terpasang"},
    {"web_product_upgrade_avail", "Versi terbaru yang tersedia:"},
    {"web_prodversion_details", "Perincian"},
    {"web_product_update_avail", "Pembaruan komponen tersedia"},
    {"web_product_details", "Deskripsi produk"},
    // A format: its one field receives the description of the operating system.
    {"web_releases_no_avail",
     "Tidak ada produk untuk sistem operasi Anda<br>( %s ) yang tersedia<br> dari sumber yang "
     "dipilih.<br><br>Anda dapat mencoba <a href=\"preferences.html\">menggunakan sumber lain</a>.<br>"},
    {"web_warn_server",
     "Server Pembaruan tidak dapat diakses saat ini. Oleh karena itu, tidak ada informasi tentang "
     "produk dan pembaruan yang tersedia maupun yang sudah terpasang yang dapat ditampilkan, dan tidak "
     "ada operasi yang dapat dilakukan."},
    {"web_try_reconnect", "Coba hubungkan kembali"},
    {"web_warn_server_or", ", atau"},
    {"web_check_settings", "periksa pengaturan server Pembaruan"},
    {"web_warn_server_end", "."},

    // Self-upgrade notice (the summary page while the installer upgrades itself)
    {"web_selfupgrade_prepare", "Mengunduh versi baru Pemasang Tavix..."},
    {"web_selfupgrade_ready", "Pemasang Tavix telah diperbarui."},
    {"web_selfupgrade_autorefresh1",
     "Halaman ini akan dimuat ulang secara otomatis sebentar lagi.<br>Jika Anda mengalami kesulitan, "
     "ikuti "},
    {"web_selfupgrade_autorefresh2", "tautan ini"},
    {"web_selfupgrade_autorefresh3", "."},

    // Preferences page
    {"web_product_source", "Sumber Tavix dan pembaruan"},
    {"web_download_from", "Unduh file pemasangan dari"},
    {"web_official_server", "Server Pembaruan resmi Tavix"},
    {"web_mirror_server", "Server mirror"},
    {"web_local_media", "Media lokal"},
    {"web_field_locked_by_vendor", "Kolom ini dikunci oleh vendor."},
    {"web_enable_source_edit_hint", "Aktifkan dengan menghapus opsi SOURCE dari file konfigurasi Pemasang Tavix."},
    {"web_mirror_url", "URL ke direktori yang berisi file .inf3 "},
    {"web_local_path", "Jalur absolut ke file .inf3 "},
    {"web_source_change_hint",
     "Mengubah sumber pemasangan dan pembaruan tidak disarankan, kecuali jika Anda melakukan "
     "pemasangan bersih atau memperbarui produk ke versi lain."},
    {"web_storage_directory", "Simpan file pemasangan di direktori"},
    {"web_proxy_using", "Hubungkan melalui server proxy"},
    {"web_proxy_address", "Alamat dan port proxy"},
    {"web_proxy_auth", "Memerlukan autentikasi"},
    {"web_installer_settings", "Pengaturan pemasang"},
    {"web_interface_language", "Bahasa antarmuka"},
    {"web_required_preferences", " - kolom wajib diisi"},
    {"web_save_preferences", "Simpan"},
    {"web_discard_changes", "Buang perubahan"},
    {"web_bad_fields_values", "Beberapa kolom berisi nilai yang tidak tepat. Harap tentukan nilai yang tepat."},

    // Product selection and installation types pages ("iup.html" and "installation_types.html", one template)
    {"web_short_or_intro", "Pasang atau Perbarui Tavix"},
    {"web_select_products", "Pilih produk yang ingin Anda pasang atau perbarui:"},
    {"web_select_products_install", "Pilih produk yang ingin Anda pasang:"},
    {"web_select_products_upgrade", "Pilih produk yang ingin Anda tingkatkan:"},
    {"web_select_installation_types", "Pilih jenis pemasangan untuk produk:"},
    {"web_upgrade_to", "Tingkatkan ke:"},
    {"web_install_version", "Pasang versi:"},
    {"web_installation_type", "Jenis pemasangan:"},
    {"web_preview_components", "Pratinjau pilihan komponen"},
    {"web_bestwith_intro",
     "Versi produk yang Anda pilih tidak bekerja dengan baik bersama-sama. Kami menyarankan agar "
     "Anda memilih versi produk sebagai berikut:"},
    {"web_works_better", " bekerja lebih baik dengan "},
    {"web_instead_of", "Anda telah memilih: "},
    {"web_bestwith_outtro",
     "Pilih versi produk lain, atau klik Lanjutkan untuk melanjutkan dengan versi produk yang dipilih."},
    {"web_customer_feedback",
     "Saya ingin membantu Tavix membuat produk yang lebih baik lagi dengan mengirimkan informasi "
     "tentang masalah pemasangan dan pembaruan, serta masalah lain jika terjadi."},
    {"web_products_allready_installed", "Anda sudah memasang versi produk terbaru. Pemasangan tidak akan dilanjutkan."},
    {"web_continue", "Lanjutkan"},
    {"web_examining_choice", "Memeriksa pilihan Anda..."},
    {"web_saving_preferences", "Menyimpan pengaturan..."},
    {"web_cancel_installation", "Batalkan pemasangan"},
    // Shown by the browser's confirmation dialog from inside onclick="...": "\\n" is the
    // script's line-break escape, not a line break.
    {"web_iup_cancel_confirm", "Pemasangan produk belum selesai.\\nTetap batalkan?"},

    // Components page ("select_components.html", "update_components.html", "add_components.html")
    {"web_update_components_intro", "Perbarui Komponen Produk"},
    {"web_add_components_intro", "Tambah dan Hapus Komponen Produk"},
    {"web_components_intro",
     "Pilih tindakan untuk setiap komponen di menu Tindakan di samping tandanya. Jika produk "
     "menampilkan kotak centang sebagai gantinya, centang komponen yang akan dipasang. Dari komponen "
     "alternatif, pilih satu."},
    {"web_components_update",
     "Di bawah ini adalah daftar komponen yang memiliki pembaruan. Pilih komponen yang ingin Anda "
     "perbarui."},
    {"web_components_add",
     "Pilih komponen yang ingin Anda pasang atau hapus. Untuk membatalkan pemasangan atau "
     "penghapusan komponen, pilih status awalnya."},
    {"web_install_product_legend1", "Status komponen: "},
    {"web_install_product_legend2", "terpasang"},
    {"web_install_product_legend3", "pembaruan tersedia"},
    {"web_install_product_legend4", "tidak terpasang"},
    {"web_components_deps_intro1", "Pemasangan komponen yang dipilih mengharuskan komponen berikut juga dipasang:"},
    {"web_components_deps_outtro",
     "Komponen ini telah dipilih untuk dipasang di bawah. Untuk mengonfirmasi pemasangan semua "
     "komponen tambahan, klik Lanjutkan. Untuk membatalkan pemasangan komponen, hapus centang pada "
     "kotak yang sesuai atau pilih opsi yang sesuai dari daftar tindakan."},
    {"web_components_deps_remove_intro1",
     "Komponen berikut bergantung pada komponen yang akan Anda hapus atau berkonflik dengan "
     "komponen yang akan Anda pasang:"},
    {"web_components_deps_remove_outtro",
     "Komponen ini telah dipilih untuk dihapus di bawah. Untuk mengonfirmasi penghapusan semua "
     "komponen tambahan, klik Lanjutkan. Untuk membatalkan penghapusan atau pemasangan komponen "
     "tertentu, pilih opsi yang sesuai dari daftar tindakan."},
    {"web_components_deps_deselect_intro",
     "Karena pilihan Anda, komponen berikut tidak akan dipasang atau ditingkatkan:"},
    {"web_components_deps_deselect_outro",
     "Pilihan komponen ini telah dibatalkan di bawah. Untuk mengonfirmasi, klik Lanjutkan. Untuk "
     "mempertahankannya, ubah pilihan komponen yang menjadi dependensinya."},
    {"web_components_deps_denied_remove_intro",
     "Komponen berikut bergantung pada komponen yang akan Anda hapus atau berkonflik dengan "
     "komponen yang akan Anda pasang, tetapi tidak dapat dihapus secara implisit:"},
    {"web_components_deps_denied_remove_outro",
     "Konfirmasikan bahwa Anda mengizinkan penghapusan komponen ini dengan memilih opsi yang sesuai "
     "dari daftar tindakan, atau pastikan komponen lain yang menjadi dependensinya tidak dihapus dan "
     "komponen yang berkonflik tidak dipasang, lalu klik Lanjutkan. Untuk membatalkan penghapusan "
     "komponen, klik Batalkan perubahan."},
    {"web_components_deps_conflict_intro",
     "Permintaan pemasangan atau penghapusan untuk komponen berikut saling berkonflik:"},
    {"web_components_deps_conflict_outro",
     "Semua konflik harus diselesaikan sebelum melanjutkan pembaruan. Untuk menyelesaikan konflik, "
     "batalkan pilihan satu atau beberapa komponen yang tercantum. Konflik lain mungkin terdeteksi "
     "setelah Anda menyelesaikan konflik ini dan mengklik Lanjutkan."},
    {"web_back", "Kembali"},
    {"web_cancel_updating", "Batalkan pembaruan"},
    {"web_cancel_modifying", "Batalkan perubahan"},
    {"web_uc_cancel_confirm", "Pembaruan komponen belum selesai.\\nTetap batalkan?"},
    {"web_ac_cancel_confirm", "Penambahan atau penghapusan komponen belum selesai.\\nTetap batalkan?"},

    // Components page script. These texts, like the confirmation questions above, stand
    // between single quotes in the page's script: an apostrophe only as \' and a line
    // break only as the two characters \n.
    {"web_show_only_installed", "Tampilkan hanya komponen yang belum terpasang"},
    {"web_components_to_be_installed", "pasang"},
    {"web_components_to_be_removed", "hapus"},
    {"web_components_dropdown_to_install", "Pasang"},
    {"web_components_dropdown_delete", "Hapus"},
    {"web_components_dropdown_leave_installed", "Biarkan terpasang"},
    {"web_components_dropdown_do_not_install", "Jangan Pasang"},
    {"web_components_uninstall_not_supported", "Tidak dapat dihapus"},
    {"web_components_actions", "Tindakan"},
    {"web_components_group_hint_selected", "(#{selected} dari #{total} terpilih)"},

    // Component settings page ("cp.html")
    {"web_components_params",
     "Beberapa komponen yang dipilih untuk dipasang atau ditingkatkan mengharuskan Anda menentukan "
     "parameter tertentu. Semua kolom wajib diisi."},
    {"web_params_note", "Semua kolom wajib diisi"},
    {"web_install_cancel_confirm", "Pemasangan produk belum selesai.\\nTetap batalkan?"},
    {"web_err_pl_responce_no_prodname", "Respons buruk dari backend: nama produk tidak ada."},

    // Examine page ("examine.html")
    {"web_confirm_continue_setup_ignore_issues",
     "Saya mengonfirmasi bahwa saya ingin melanjutkan, terlepas dari masalah yang ditemukan."},
    {"web_select_checkbox_to_continue", "Centang kotak ini untuk melanjutkan pemasangan."},
    {"web_cancel_upgrade", "Batalkan pembaruan"},
    {"web_examine_before_installing", "Memeriksa Komponen Sebelum Pemasangan"},
    {"web_examine_before_changing", "Memeriksa Komponen Sebelum Mengubahnya"},
    {"web_examine_before_removing", "Memeriksa Komponen Sebelum Penghapusan"},
    {"web_install_heading", "Pasang Tavix"},
    {"web_upgrade_heading", "Tingkatkan Tavix"},
    {"web_remove_components_heading", "Hapus Komponen Produk"},
    {"web_cancel_product_upgrade", "Batalkan peningkatan"},
    {"web_cancel_removal", "Batalkan penghapusan"},
    {"web_upgrade_cancel_confirm", "Peningkatan produk belum selesai.\\nTetap batalkan?"},
    {"web_removal_cancel_confirm", "Penghapusan komponen belum selesai.\\nTetap batalkan?"},
    {"web_examine_before_upgrading", "Memeriksa Komponen Sebelum Peningkatan"},

    // Progress page ("install_progress.html")
    {"web_progress_caption", "Produk yang diproses:"},
    {"web_progress_waiting", "Menunggu..."},
    {"web_inprogress", "Sedang berlangsung..."},
    {"web_operations_log", "Log operasi:"},
    {"web_products_installed_success", "Semua operasi pada produk dan komponen telah berhasil diselesaikan."},
    {"web_install_errors", "Terjadi kesalahan selama pemasangan."},
    {"web_download_error_log", "Unduh log kesalahan"},
    {"web_progress_inactivity",
     "Catatan: Pemasang Tavix akan tertutup secara otomatis setelah 30 menit tanpa aktivitas. "
     "Dalam hal ini, untuk terus bekerja, Anda harus memulai Pemasang Tavix lagi."},

    // Errors of the page server's reply checks
    {"web_err_pl_responce_no_root", "Respons buruk dari backend: tidak ada elemen root."},
    {"web_err_pl_responce_wrong_root", "Respons buruk dari backend: elemen root salah."},
    {"web_err_pl_responce_no_status", "Respons buruk dari backend: atribut status tidak ada."},

    // Lines of the page server's log, read by the administrator: one line each.
    {"web_log_form_used", "Masuk web: formulir masuk yang sudah pernah dipakai, dikirim dari %s, ditolak."},
    {"web_log_no_token", "Masuk web: formulir masuk tanpa token, dikirim dari %s, ditolak."},
    {"web_log_wrong_password", "Masuk web: kata sandi salah dari %s."},
    {"web_log_check_unfinished", "Masuk web: pemeriksaan kata sandi untuk %s tidak selesai tepat waktu."},
    {"web_log_not_answering",
     "Masuk web: pemeriksaan kata sandi sistem tidak menjawab; upaya masuk dari %s tidak diperiksa."},
    {"web_log_locked", "Masuk web: %s upaya masuk gagal dari %s; upaya masuk dari alamat itu ditolak selama %s detik."},
    {"web_log_held_back",
     "Masuk web: %s baris lagi tentang upaya masuk tidak dicatat dalam %s detik terakhir."},
    {"web_log_connections_full",
     "Server halaman: %s memiliki %s koneksi terbuka, total %s; koneksi berikutnya ditolak."},
    {"web_log_accept_failed", "Server halaman: sebuah koneksi tidak dapat diterima: %s"},
    {"web_log_refused",
     "Masuk web: upaya masuk dari %s ditolak; upaya masuk dari alamat itu diperiksa lagi dalam %s detik."},
    {"web_log_busy",
     "Masuk web: tidak ada slot kosong untuk pemeriksaan kata sandi; %s diminta mencoba lagi dalam %s "
     "detik."},
};

// The macro is handed the array by name, so this definition has to follow webTexts. The array is
// declared without a bound and takes its length from its entries, so adding or removing a pair
// leaves no count to correct here. The namespace keeps webTexts and webTable apart from the same
// names in another namespace. A const object at namespace scope is local to its source file in C++
// unless a declaration seen earlier makes it extern; code elsewhere can name this table directly
// only if such a declaration exists, and it must match both the namespace and the name.
const CatalogueTable webTable = OM_CATALOGUE_TABLE(webTexts);
}  // namespace catalogue_id_ID
