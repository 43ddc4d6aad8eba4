#include "messages/Catalogues.h"

// The Indonesian texts of the web wizard, laid over the English ones under "id_ID.UTF-8".
// The user is "Anda"; headings and several buttons are in title case, other labels in
// sentence case; buttons are cited by their labels, without quotation marks. The
// installer is "Pemasang Tavix". Texts that the page joins to others keep their blanks
// at either end.
namespace catalogue_id_ID {
void fillWebCatalogue(MessageMap& m) {
    // Head and footer of every page
    m["web_caption"] = "Pemasang Tavix";
    // The page writes "&copy; " before the copyright line and a blank after it.
    m["web_copyright"] = "2024 Helvarine.";
    m["web_copyright_notice"] = "Hak cipta dilindungi undang-undang.";
    m["web_omnisetup_using"] = "Dengan menggunakan Pemasang Tavix, Anda menyetujui";
    m["web_terms_conditions"] = "Syarat dan Ketentuan";

    // Login page (also shown after a failed login)
    m["web_intro1"] = "Pasang dan perbarui Tavix dengan";
    m["web_intro2"] = "Pemasang Tavix";
    m["web_language"] = "Bahasa";
    m["web_user_notice"] =
        "Anda harus login ke akun pengguna di sistem operasi. Akun tersebut harus memiliki hak "
        "untuk memasang perangkat lunak.";
    m["web_login"] = "Nama login";
    m["web_password"] = "Kata sandi";
    m["web_submit_user"] = "Log Masuk";
    m["web_wait_note"] = "Memuat konfigurasi sistem Anda... Proses ini mungkin memerlukan beberapa menit";
    m["web_bad_login"] =
        "Anda tidak dapat login. Periksa apakah Anda memasukkan nama login dan kata sandi yang benar, "
        "dan apakah akun pengguna tersebut ada di sistem.";

    // Summary page: template texts
    m["web_short_intro"] = "Pasang dan Perbarui Tavix";
    m["web_summary_page"] = "Ringkasan";
    m["web_preferences_page"] = "Sumber pembaruan dan pengaturan pemasangan";
    m["web_ins_upg_product"] = "Pasang atau Perbarui Produk";
    m["web_ins_upg_product_rem"] = "Pasang produk baru atau perbarui produk yang ada ke versi baru";
    m["web_update_components"] = "Perbarui Komponen";
    m["web_update_components_rem"] = "Perbarui komponen yang memiliki pembaruan";

    // Summary page: texts built by the page code
    m["web_add_components"] = "Tambah Komponen";
    m["web_add_components_rem"] = "Tambahkan komponen untuk produk yang terpasang";
    m["web_add_remove_components"] = "Tambah/Hapus Komponen";
    m["web_add_remove_components_rem"] = "Tambahkan/hapus komponen untuk produk yang terpasang";
    m["web_products_summary"] = "Ringkasan produk:";
    m["web_product_version"] = "Versi";
    m["web_product_not_installed"] = "Tidak terpasang";
    m["web_product_upgrade_avail"] = "Versi terbaru yang tersedia:";
    m["web_prodversion_details"] = "Perincian";
    m["web_product_update_avail"] = "Pembaruan komponen tersedia";
    m["web_product_details"] = "Deskripsi produk";
    // A format: its one field receives the description of the operating system.
    m["web_releases_no_avail"] =
        "Tidak ada produk untuk sistem operasi Anda<br>( %s ) yang tersedia<br> dari sumber yang "
        "dipilih.<br><br>Anda dapat mencoba <a href=\"preferences.html\">menggunakan sumber lain</a>.<br>";
    m["web_warn_server"] =
        "Server Pembaruan tidak dapat diakses saat ini. Oleh karena itu, tidak ada informasi tentang "
        "produk dan pembaruan yang tersedia maupun yang sudah terpasang yang dapat ditampilkan, dan tidak "
        "ada operasi yang dapat dilakukan.";
    m["web_try_reconnect"] = "Coba sambungkan kembali";
    m["web_warn_server_or"] = ", atau";
    m["web_check_settings"] = "periksa pengaturan server Pembaruan";
    m["web_warn_server_end"] = ".";

    // Self-upgrade notice (the summary page while the installer upgrades itself)
    m["web_selfupgrade_prepare"] = "Mengunduh versi baru Pemasang Tavix...";
    m["web_selfupgrade_ready"] = "Pemasang Tavix telah diperbarui.";
    m["web_selfupgrade_autorefresh1"] =
        "Halaman ini akan dimuat ulang secara otomatis sebentar lagi.<br>Jika Anda mengalami kesulitan, "
        "ikuti ";
    m["web_selfupgrade_autorefresh2"] = "tautan ini";
    m["web_selfupgrade_autorefresh3"] = ".";

    // Preferences page
    m["web_product_source"] = "Sumber Tavix dan pembaruan";
    m["web_download_from"] = "Unduh file pemasangan dari";
    m["web_official_server"] = "Server Pembaruan resmi Tavix";
    m["web_mirror_server"] = "Server mirror";
    m["web_local_media"] = "Media lokal";
    m["web_field_locked_by_vendor"] = "Kolom ini dikunci oleh vendor.";
    m["web_enable_source_edit_hint"] = "Aktifkan dengan menghapus opsi SOURCE dari file konfigurasi Pemasang Tavix.";
    m["web_mirror_url"] = "URL ke direktori yang berisi file .inf3 ";
    m["web_local_path"] = "Jalur absolut ke file .inf3 ";
    m["web_source_change_hint"] =
        "Mengubah sumber pemasangan dan pembaruan tidak disarankan, kecuali jika Anda melakukan "
        "pemasangan bersih atau memperbarui produk ke versi lain.";
    m["web_storage_directory"] = "Simpan file pemasangan di direktori";
    m["web_proxy_using"] = "Hubungkan melalui server proxy";
    m["web_proxy_address"] = "Alamat dan port proxy";
    m["web_proxy_auth"] = "Memerlukan autentikasi";
    m["web_installer_settings"] = "Pengaturan pemasang";
    m["web_interface_language"] = "Bahasa antarmuka";
    m["web_required_preferences"] = " - kolom wajib diisi";
    m["web_save_preferences"] = "Simpan";
    m["web_discard_changes"] = "Buang perubahan";
    m["web_bad_fields_values"] = "Beberapa kolom berisi nilai yang tidak tepat. Harap tentukan nilai yang tepat.";

    // Product selection and installation types pages ("iup.html" and "installation_types.html", one template)
    m["web_short_or_intro"] = "Pasang atau Perbarui Tavix";
    m["web_select_products"] = "Pilih produk yang ingin Anda pasang atau perbarui:";
    m["web_select_installation_types"] = "Pilih tipe pemasangan untuk produk:";
    m["web_upgrade_to"] = "Perbarui ke:";
    m["web_install_version"] = "Pasang versi:";
    m["web_installation_type"] = "Tipe pemasangan:";
    m["web_preview_components"] = "Pratinjau pilihan komponen";
    m["web_bestwith_intro"] =
        "Versi produk yang Anda pilih tidak bekerja dengan baik bersama-sama. Kami menyarankan agar "
        "Anda memilih versi produk sebagai berikut:";
    m["web_works_better"] = " bekerja lebih baik dengan ";
    m["web_instead_of"] = "Anda telah memilih: ";
    m["web_bestwith_outtro"] =
        "Pilih versi produk lain, atau klik Lanjutkan untuk melanjutkan dengan versi produk yang dipilih.";
    m["web_customer_feedback"] =
        "Saya ingin membantu Tavix membuat produk yang lebih baik lagi dengan mengirimkan informasi "
        "tentang masalah pemasangan dan pembaruan, serta masalah lain jika terjadi.";
    m["web_products_allready_installed"] =
        "Anda sudah memasang versi produk terbaru. Pemasangan tidak akan dilanjutkan.";
    m["web_continue"] = "Lanjutkan";
    m["web_cancel_installation"] = "Batalkan pemasangan";
    // Shown by the browser's confirmation dialog from inside onclick="...": "\\n" is the
    // script's line-break escape, not a line break.
    m["web_iup_cancel_confirm"] = "Pemasangan produk belum selesai.\\nTetap batalkan?";

    // Components page ("select_components.html", "update_components.html", "add_components.html")
    m["web_update_components_intro"] = "Perbarui Komponen Produk";
    m["web_add_components_intro"] = "Tambah dan Hapus Komponen Produk";
    m["web_components_intro"] =
        "Pilih komponen yang ingin Anda pasang atau perbarui. Hapus centang pada kotak yang sesuai "
        "dengan komponen yang tidak ingin Anda pasang atau perbarui. Jika versi produk baru berisi "
        "komponen alternatif, komponen yang saat ini digunakan ditandai dengan tanda bintang (*).";
    m["web_components_update"] =
        "Di bawah ini adalah daftar komponen yang memiliki pembaruan. Pilih komponen yang ingin Anda "
        "perbarui.";
    m["web_components_add"] =
        "Pilih komponen yang ingin Anda pasang atau hapus. Untuk membatalkan pemasangan atau "
        "penghapusan komponen, pilih status awalnya.";
    m["web_install_product_legend1"] = "Status komponen: ";
    m["web_install_product_legend2"] = "terpasang";
    m["web_install_product_legend3"] = "pembaruan tersedia";
    m["web_install_product_legend4"] = "tidak terpasang";
    m["web_components_deps_intro1"] = "Pemasangan komponen yang dipilih mengharuskan komponen berikut juga dipasang:";
    m["web_components_deps_outtro"] =
        "Komponen ini telah dipilih untuk dipasang di bawah. Untuk mengonfirmasi pemasangan semua "
        "komponen tambahan, klik Lanjutkan. Untuk membatalkan pemasangan komponen, hapus centang pada "
        "kotak yang sesuai atau pilih opsi yang sesuai dari daftar tindakan.";
    m["web_components_deps_remove_intro1"] =
        "Komponen berikut bergantung pada komponen yang akan Anda hapus atau berkonflik dengan "
        "komponen yang akan Anda pasang:";
    m["web_components_deps_remove_outtro"] =
        "Komponen ini telah dipilih untuk dihapus di bawah. Untuk mengonfirmasi penghapusan semua "
        "komponen tambahan, klik Lanjutkan. Untuk membatalkan penghapusan atau pemasangan komponen "
        "tertentu, pilih opsi yang sesuai dari daftar tindakan.";
    m["web_components_deps_denied_remove_intro"] =
        "Komponen berikut bergantung pada komponen yang akan Anda hapus atau berkonflik dengan "
        "komponen yang akan Anda pasang, tetapi tidak dapat dihapus secara implisit:";
    m["web_components_deps_denied_remove_outro"] =
        "Konfirmasikan bahwa Anda mengizinkan penghapusan komponen ini dengan memilih opsi yang sesuai "
        "dari daftar tindakan, atau pastikan komponen lain yang menjadi dependensinya tidak dihapus dan "
        "komponen yang berkonflik tidak dipasang, lalu klik Lanjutkan. Untuk membatalkan penghapusan "
        "komponen, klik Batalkan perubahan.";
    m["web_components_deps_conflict_intro"] =
        "Permintaan pemasangan atau penghapusan untuk komponen berikut saling berkonflik:";
    m["web_components_deps_conflict_outro"] =
        "Semua konflik harus diselesaikan sebelum melanjutkan pembaruan. Untuk menyelesaikan konflik, "
        "batalkan pilihan satu atau beberapa komponen yang tercantum. Konflik lain mungkin terdeteksi "
        "setelah Anda menyelesaikan konflik ini dan mengklik Lanjutkan.";
    m["web_back"] = "Kembali";
    m["web_cancel_updating"] = "Batalkan pembaruan";
    m["web_cancel_modifying"] = "Batalkan perubahan";
    m["web_uc_cancel_confirm"] = "Pembaruan komponen belum selesai.\\nTetap batalkan?";
    m["web_ac_cancel_confirm"] = "Penambahan atau penghapusan komponen belum selesai.\\nTetap batalkan?";

    // Components page script. These texts, like the confirmation questions above, stand
    // between single quotes in the page's script: an apostrophe only as \' and a line
    // break only as the two characters \n.
    m["web_show_only_installed"] = "Tampilkan hanya komponen yang belum terpasang";
    m["web_components_to_be_installed"] = "pasang";
    m["web_components_to_be_removed"] = "hapus";
    m["web_components_dropdown_to_install"] = "Pasang";
    m["web_components_dropdown_delete"] = "Hapus";
    m["web_components_dropdown_leave_installed"] = "Biarkan terpasang";
    m["web_components_dropdown_do_not_install"] = "Jangan Pasang";
    m["web_components_uninstall_not_supported"] = "Tidak dapat dihapus";
    m["web_components_group_hint_selected"] = "(#{selected} dari #{total} terpilih)";

    // Component settings page ("cp.html")
    m["web_components_params"] =
        "Beberapa komponen yang dipilih untuk dipasang atau ditingkatkan mengharuskan Anda menentukan "
        "parameter tertentu. Semua kolom wajib diisi.";
    m["web_params_note"] = "Semua kolom wajib diisi";
    m["web_install_cancel_confirm"] = "Pemasangan produk belum selesai.\\nTetap batalkan?";
    m["web_err_pl_responce_no_prodname"] = "Respons buruk dari backend: nama produk tidak ada.";

    // Examine page ("examine.html")
    m["web_confirm_continue_setup_ignore_issues"] =
        "Saya mengonfirmasi bahwa saya ingin melanjutkan, terlepas dari masalah yang ditemukan.";
    m["web_select_checkbox_to_continue"] = "Centang kotak ini untuk melanjutkan pemasangan.";
    m["web_cancel_upgrade"] = "Batalkan pembaruan";

    // Progress page ("install_progress.html")
    m["web_progress_caption"] = "Produk yang diproses:";
    m["web_progress_waiting"] = "Menunggu...";
    m["web_inprogress"] = "Sedang berlangsung...";
    m["web_operations_log"] = "Log operasi:";
    m["web_products_installed_success"] = "Semua operasi pada produk dan komponen telah berhasil diselesaikan.";
    m["web_progress_inactivity"] =
        "Catatan: Pemasang Tavix akan tertutup secara otomatis setelah 30 menit tanpa aktivitas. Dalam "
        "hal ini, untuk terus bekerja dengan Pemasang, Anda harus memulai Pemasang lagi.";

    // Errors of the page server's reply checks
    m["web_err_pl_responce_no_root"] = "Respons buruk dari backend: tidak ada elemen root.";
    m["web_err_pl_responce_wrong_root"] = "Respons buruk dari backend: elemen root salah.";
    m["web_err_pl_responce_no_status"] = "Respons buruk dari backend: atribut status tidak ada.";
}
}  // namespace catalogue_id_ID
