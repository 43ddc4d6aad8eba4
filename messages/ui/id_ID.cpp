/*
 * Supplies the Indonesian wording as constant data, with no logic of its own: uiTexts pairs a key
 * with its text, and uiTable wraps that array in the form the catalogue code works with. The keys
 * are the link to the rest of the program, so a translation changes the second string of a row and
 * leaves the first alone. Addresses enter as OM_..._URL macros standing between string literals,
 * which the compiler joins into one text; such a macro therefore has to expand to a string
 * literal. Some rows are fragments of a longer sentence, so their wording has to fit the
 * neighbouring fragments as well.
 */
#include "messages/Addresses.h"
#include "messages/CatalogueTable.h"

// The Indonesian console and usage texts, laid over the English ones under "id_ID.UTF-8".
// The seven English-only keys are not written here.
//
// The user is addressed formally as "Anda"; instructions are plain imperatives, progress
// lines verbs with the prefix me-. Quotation marks are the plain ASCII ones, but for the
// curly ones around the two package names of a clash. The installer is "Pemasang Tavix".
// Whatever the program reads or runs stays as in English: legend letters, the answers Y
// and N, option names, command words, sample command lines, configuration keys, file
// names, the value names in angle brackets and the words COMMAND, OPTIONS, PRODUCT,
// SELECTOR and COMPONENTS of the command help.

namespace catalogue_id_ID {
// Plain %s marks carry no number, so only their order tells them apart: with 3 and 12, "%s dari %s
// komponen terpilih" reads "3 dari 12 komponen terpilih", and rewording must not swap them.
// Numbered marks such as %1% may move or repeat. Blanks at the ends of fragments are part of the
// text: releases_upgrade_request1 ends in one and releases_upgrade_request2 opens with one,
// leaving room for the version between them. Layout counts too: in settings_page_body the first
// bar follows 28 characters, and descriptions in the extended option help start after 25. A comma
// between joined literals would split the text.
const CatalogueEntry uiTexts[] = {
    // The display name, used where the program names itself in a sentence it builds.
    {"Omnisetup", "Pemasang Tavix"},

    // Console wizard: page headers and bodies, legends, prompts, questions, and the
    // command line's notices about component dependencies.
    {"wizard_legend_header", "Tindakan yang tersedia:"},
    {"wizard_legend_f_forward", "(F) Teruskan"},
    {"wizard_legend_b_back", "(B) Kembali"},
    {"wizard_legend_q_quit", "(Q) Batalkan pemasangan"},
    {"wizard_legend_q_quit_upgrade", "(Q) Batalkan peningkatan"},
    {"wizard_legend_q_quit_update", "(Q) Batalkan pembaruan"},
    {"wizard_legend_q_quit_add_remove", "(Q) Batalkan perubahan"},
    {"wizard_legend_q_quit_removal", "(Q) Batalkan penghapusan"},
    {"wizard_legend_s_advanced_settings", "(S) Tampilkan pengaturan lanjutan"},
    {"wizard_legend_a_select_all", "(A) Pilih semua"},
    {"wizard_legend_d_deselect_all", "(D) Batalkan semua pilihan"},
    {"wizard_legend_f_forward_specify_params", "(F) Teruskan dan tentukan parameter untuk semua komponen"},
    {"wizard_legend_f_forward_skip_params", "(F) Teruskan dan lewati penentuan parameter"},
    {"wizard_legend_u_specify_undefined_params", "(U) Teruskan dan tentukan hanya parameter yang belum ditentukan"},
    {"wizard_legend_r_redefine_params_all", "(R) Tentukan ulang parameter untuk semua komponen"},
    {"wizard_legend_r_redefine_params_one", "(R) Tentukan ulang nilai yang baru saja saya masukkan"},
    {"wizard_legend_s_show_packages", "(S) Tampilkan daftar paket"},
    {"wizard_prompt_action", "Pilih tindakan"},
    {"wizard_prompt_action_retry", "Ketikkan salah satu karakter dari keterangan di atas"},
    {"wizard_prompt_action_or_number", "Pilih tindakan atau nomor"},
    {"wizard_prompt_action_or_number_retry", "Ketikkan nomor atau karakter tindakan dari keterangan di atas"},
    {"wizard_prompt_number", "Pilih nomor"},
    {"wizard_prompt_number_retry", "Ketikkan nomor dari daftar di atas untuk memilih item"},
    {"yesno_retry", "Ketik Y untuk ya dan N untuk tidak"},
    {"message_press_enter", "(tekan Enter untuk melanjutkan)"},
    {"retype_password", "Ketik ulang kata sandi: "},
    {"hello_page_hdr",
     "Wisaya Pemasangan dan Peningkatan Tavix akan memandu Anda melalui\n"
     "proses pemasangan atau peningkatan."},
    {"hello_page_body",
     "------ PENTING ------\n"
     "\n"
     "* Pemasangan baru produk hanya boleh dilakukan pada server yang bersih.\n"
     "\n"
     "* Sebelum meningkatkan Tavix, pastikan Anda telah mencadangkan data Anda.\n"
     "\n"
     "* Dengan menggunakan Wisaya ini, Anda menyetujui syarat dan ketentuan yang\n"
     "  dijelaskan di " OM_LEGAL_TERMS_URL " serta syarat dan ketentuan\n"
     "  Perjanjian Lisensi Pengguna Akhir Tavix.\n"},
    {"settings_page_hdr", "Pengaturan Lanjutan"},
    {"wizard_current_settings", "Pengaturan saat ini:"},
    {"source_product_source", " Pasang produk dari: "},
    {"source_from_tavix", "server pembaruan resmi Tavix"},
    {"source_from_local", "media lokal"},
    {"source_from_network", "situs jaringan lain"},
    {"source_target_dir", " Simpan file yang diunduh di: "},
    {"proxy_proxy_host", " Gunakan proxy di (host:port) "},
    {"proxy_auth", " Autentikasi di proxy sebagai pengguna "},
    {"proxy_no_auth", " Jangan gunakan autentikasi proxy"},
    {"proxy_no_proxy", " Jangan gunakan proxy."},
    {"settings_download_retries", " Jumlah maksimum percobaan ulang saat mengunduh: "},
    {"settings_page_body",
     "Pengaturan ini (lokasi paket distribusi produk, penyimpanan file yang diunduh,\n"
     "pengaturan proxy, pengaturan unduhan) dapat ditentukan melalui argumen baris\n"
     "perintah atau file konfigurasi.\n"
     "\n"
     " Baris perintah             | File konfigurasi           | Ringkasan\n"
     " ---------------------------+----------------------------+---------------------\n"
     " --source <URL or path>     | SOURCE = <URL or path>     | sumber pemasangan\n"
     " --target <dir>             | TARGET = <dir>             | direktori unduhan\n"
     " --proxy-host <host>        | PROXY_HOST = <host>        | domain atau IP proxy\n"
     " --proxy-port <port>        | PROXY_PORT = <port>        | nomor port proxy\n"
     " --proxy-user <user>        | PROXY_USER = <user>        | pengguna proxy\n"
     " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | kata sandi proxy\n"
     " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | maks. percobaan ulang\n"
     "\n"
     "Untuk mengubah pengaturan ini, Anda harus keluar dari pemasang dan memulainya\n"
     "kembali dengan pengaturan baru. Untuk perincian opsi baris perintah, jalankan\n"
     "pemasang dengan opsi '--help-options'.\n"},
    {"settings_page_cfg", "Lokasi file konfigurasi pemasang: "},
    {"releases_page_hdr", "Pilih produk yang akan dipasang beserta versinya"},
    {"releases_page_body", "Versi produk berikut tersedia:"},
    {"releases_currently_installed", "saat ini terpasang"},
    {"releases_no_avail",
     "Pemasangan tidak akan dilanjutkan karena sistem operasi Anda\n"
     "\"%s\" tidak didukung.\n"
     "\nLihat catatan rilis Tavix untuk daftar lengkap\n"
     "sistem operasi yang didukung.\n"},
    {"releases_no_selected", "Tidak ada versi produk yang dipilih."},
    {"releases_upgrade_request1", "Anda memiliki versi produk "},
    {"releases_upgrade_request2", " yang terpasang.\nApakah Anda ingin meningkatkannya?"},
    {"ask_customer_feedback",
     "Apakah Anda ingin membantu menyempurnakan Tavix dengan mengirimkan informasi \n"
     "tentang masalah yang terjadi, termasuk masalah pemasangan dan peningkatan?"},
    {"insttypes_page_hdr", "Pilih jenis pemasangan"},
    {"insttypes_page_hdr1", "Pilih jenis pemasangan untuk %s"},
    {"insttypes_page_body", "Jenis pemasangan untuk produk:"},
    {"components_page_hdr", "Daftar komponen utama"},
    {"components_page_hdr_group", "Daftar komponen utama / %s"},
    {"components_page_hdr1", "Daftar komponen utama untuk "},
    {"components_page_body1", "Tampilkan komponen untuk produk:"},
    {"components_page_num_selected", "%s dari %s komponen terpilih"},
    {"components_page_body2", "Harap pilih komponen %s yang ingin Anda pasang:"},
    {"components_page_body3", "Pilih komponen yang ingin Anda pasang:"},
    {"components_page_body2_change", "Harap pilih komponen %s yang ingin Anda pasang, tingkatkan, atau hapus:"},
    {"components_page_body3_change", "Pilih komponen yang ingin Anda pasang, tingkatkan, atau hapus:"},
    {"components_page_bottom_toggle_components", "Masukkan nomor untuk mengubah status komponen yang bersangkutan."},
    {"components_page_bottom_toggle_groups",
     "Masukkan nomor untuk mengubah status komponen yang bersangkutan atau melihat grupnya "
     "(ditandai dengan <+>)."},
    {"components_atleast_one", "Untuk melanjutkan, Anda harus memilih setidaknya satu komponen."},
    {"components_toggle_also", "Untuk mengubah status komponen ini, Anda juga harus"},
    {"components_group_toggle_also", "Untuk mengubah status komponen-komponen ini, Anda juga harus"},
    {"components_install_also", "memasang atau meningkatkan komponen berikut: "},
    {"components_remove_also", "menghapus komponen berikut: "},
    {"components_unmark_also", "membatalkan pilihan komponen berikut: "},
    {"components_install_remove_them", "Apakah Anda ingin melakukannya?"},
    {"components_group_deny_conflict",
     "Status komponen-komponen ini tidak dapat diubah karena akan merusak dependensi "
     "komponen berikut: "},
    {"components_group_deny_conflict_suggestion", "Sebagai gantinya, coba ubah status komponen satu per satu."},
    {"components_deny_implicit_remove",
     "Untuk menghapus komponen atau grup komponen ini, Anda harus terlebih dahulu menghapus "
     "komponen yang tidak dapat dihapus secara implisit: "},
    {"options_page_hdr", "Penentuan Parameter Komponen"},
    {"options_page_body1", " komponen yang dipilih untuk dipasang mengharuskan Anda menentukan pengaturan tertentu.\n"},
    {"options_page_body3", "Sekarang Anda perlu menentukan setiap parameter yang akan ditanyakan.\n"},
    {"options_page_body2", "Parameter untuk %s komponen perlu ditentukan.\n"},
    {"options_page_body4", "Parameter untuk semua komponen sudah ditentukan.\n"},
    {"options_page_body5", "\nKomponen '%s': semua parameter yang diperlukan telah ditentukan.\n"},
    {"options_page_component", "%s) Komponen: %s"},
    {"packages_page_hdr", "Menyiapkan Sistem Anda untuk Pemasangan Produk"},
    {"packages_page_hdr_upgrade", "Menyiapkan Sistem Anda untuk Peningkatan Produk"},
    {"packages_page_hdr_update", "Menyiapkan Sistem Anda untuk Pembaruan Komponen"},
    {"packages_page_hdr_add_remove", "Menyiapkan Sistem Anda untuk Penambahan dan Penghapusan Komponen"},
    {"packages_page_hdr_removal", "Menyiapkan Sistem Anda untuk Penghapusan Komponen"},
    {"packages_page_body_install",
     "Ada %s paket yang diperlukan agar produk berfungsi dengan baik, tetapi\n"
     "tidak ditemukan di sistem Anda.\n"},
    {"packages_page_body_upgrade", "Ada %s paket yang akan ditingkatkan.\n"},
    {"packages_page_body_update", "Ada %s paket yang akan diperbarui.\n"},
    {"packages_page_body_remove", "Ada %s paket yang terpasang, tetapi akan dihapus.\n"},
    {"packages_no_reqpackages", "Tidak ada paket tambahan yang diperlukan untuk pemasangan komponen yang dipilih."},
    {"err_no_pagers", "Peringatan: Tidak dapat menemukan utilitas 'less' maupun 'more'."},
    {"question_continue", "Apakah Anda ingin melanjutkan?"},
    {"examine_skip_yesno",
     "Melanjutkan pemasangan atau peningkatan tanpa menyelesaikan masalah\n"
     "yang ditemukan dapat merusak data Anda.\n"},
    {"question_show_settings",
     "Hal ini mungkin disebabkan oleh masalah pada sumber pemasangan, koneksi Anda, atau pengaturan pemasang.\n"
     "Apakah Anda ingin melihat pengaturan pemasang saat ini dan cara mengubahnya?"},
    {"need_also_message",
     "Komponen yang Anda pilih memerlukan pemasangan paket dari komponen "
     "berikut: \n"},
    {"need_also_remove_message",
     "Komponen yang Anda pilih memerlukan penghapusan paket dari komponen "
     "berikut: \n"},
    {"install_again",
     "Pemberitahuan: Build produk baru dirilis saat Pemasang Tavix sedang memasang "
     "paket.\nApakah Anda ingin memasangnya?"},
    {"press_enter_to_exit", "Tekan ENTER untuk keluar ..."},
    {"added_comps_by_deps", "Komponen berikut akan dipasang karena diperlukan oleh komponen yang Anda pilih:%s"},
    {"removed_comps_by_deps",
     "Komponen berikut akan dihapus karena berkonflik dengan komponen yang Anda pilih untuk "
     "dipasang atau memerlukan komponen yang Anda pilih untuk dihapus:%s"},
    {"comps_no_options", "Tidak ada komponen yang memiliki pengaturan pemasangan."},
    {"options_select_all_IPs", "Gunakan semua alamat IP"},
    {"confirm_uninstallation", "Apakah Anda yakin ingin menghapus %s?"},
    {"confirm_uninstallation_title", "Penghapusan %s"},
    {"cancel_uninstallation", "Penghapusan dibatalkan oleh pengguna."},

    // Progress, status, notice and error-report texts.
    {"download_file", "Mengunduh file "},
    {"download_file_line", "Mengunduh file %s: %s"},
    {"download_total_progress", "(%s dari %s) "},
    {"download_retry_progress", " (percobaan ulang %s dari %s)"},
    {"download_completed", "selesai."},
    {"download_done", "telah selesai."},
    {"download_retry", "%s. Akan mencoba ulang dalam %s detik..."},
    {"download_waiting_host", "menunggu jawaban dari %s, paling lama %s detik lagi..."},
    {"download_unknown_address", "alamat tidak dikenal"},
    {"download_all_done", "Semua file telah diunduh."},
    {"download_ext_catalog_feed", "Mengunduh feed Katalog Ekstensi..."},
    {"progress_stage_init", "Pemasang Tavix telah dimulai"},
    {"progress_stage_prep", "Menyiapkan sistem"},
    {"progress_stage_resolv", "Menyelesaikan dependensi paket"},
    {"progress_stage_download", "Mengunduh paket"},
    {"install_start", "Menerapkan perubahan ke sistem"},
    {"dpkg_register_new_arch", "Mendaftarkan dukungan arsitektur %s"},
    {"process_apt_get_update", "Menyinkronkan file indeks paket APT Debian..."},
    {"checking_deps", "Memeriksa apakah dependensi paket telah diselesaikan."},
    {"still_working", "masih berjalan, sudah %s detik..."},
    {"installling_pkgs", "Memasang paket"},
    {"upgrading_pkgs", "Meningkatkan paket"},
    {"updating_pkgs", "Memperbarui paket"},
    {"changing_pkgs", "Memasang dan menghapus paket"},
    {"removing_pkgs", "Menghapus paket"},
    {"run_started_install", "Pemasangan dimulai di latar belakang"},
    {"run_started_upgrade", "Peningkatan dimulai di latar belakang"},
    {"run_started_update", "Pembaruan komponen dimulai di latar belakang"},
    {"run_started_add_remove", "Penambahan dan penghapusan komponen dimulai di latar belakang"},
    {"run_started_removal", "Penghapusan komponen dimulai di latar belakang"},
    {"run_time_install", "waktu pemasangan %s dtk."},
    {"run_time_upgrade", "waktu peningkatan %s dtk."},
    {"run_time_update", "waktu pembaruan %s dtk."},
    {"run_time_add_remove", "waktu penambahan dan penghapusan komponen %s dtk."},
    {"run_time_removal", "waktu penghapusan %s dtk."},
    {"install_remove", "Menghapus paket %s"},
    {"install_install_package", "Memasang paket %s"},
    {"warn_apt_cdrom_in_source",
     "Peringatan: Sumber CD/DVD terdeteksi dalam daftar sumber APT.\n"
     "Hal ini dapat membuat Pemasang Tavix macet saat APT mencoba memasang sesuatu dari "
     "CD/DVD."},
    {"warn_apt_sections_missing",
     "Peringatan: Sumber APT untuk rilis sistem ini (%s) tidak memiliki bagian %s. Komponen yang "
     "memerlukan paket dari bagian tersebut tidak dapat dipasang: tambahkan bagian tersebut ke "
     "baris-baris sumber APT itu."},
    {"err_set_proxyvar", "Peringatan: Gagal mengatur variabel lingkungan http_proxy."},
    {"install_ok", "Perubahan berhasil diterapkan."},
    {"changes_products", "Produk yang berubah:"},
    {"changes_components", "Komponen yang berubah:"},
    {"log_started", "%s %s (revisi %s) dimulai pada (zona waktu %s) %s"},
    {"log_arguments", "Argumen baris perintah: %s"},
    {"changes_installed", "terpasang"},
    {"changes_upgraded", "ditingkatkan"},
    {"changes_updated", "diperbarui"},
    {"changes_removed", "dihapus"},
    {"err_send_mail", "Peringatan: Gagal mengirim laporan pemasangan melalui surel."},
    {"examine_perform", "Menjalankan pemeriksa komponen dan produk..."},
    {"examine_unpassed", "Validasi komponen dan produk mendeteksi setidaknya satu masalah penting:"},
    {"examine_post_results", "Hasil pemeriksaan komponen dan produk:\n%s"},
    {"check_system_packages", "Memeriksa paket yang terpasang... "},
    {"read_system_packages", "Mengambil informasi tentang paket yang terpasang... "},
    {"checking_comps_status", "Mendeteksi komponen produk yang terpasang."},
    {"components_allready_installed",
     "Anda sudah memiliki versi produk terbaru dan semua komponen yang dipilih "
     "terpasang. Pemasangan tidak akan dilanjutkan."},
    {"err_chk_md5", "Gagal menghitung checksum untuk file %s"},
    {"new_build_avail", "Peringatan: Build produk baru tersedia di server."},
    {"err_read_prodsinfo", "Gagal membaca informasi produk dari file %s: %s"},
    {"status_not_locked", "Pemasang Tavix tidak sedang berjalan."},
    {"status_locked_by_another", "Operasi pembaruan dikunci oleh proses pembaruan lain."},
    {"status_busy", "Instans lain Pemasang Tavix sudah berjalan."},
    {"status_lock_holder", "Dipegang oleh proses %s (%s)."},
    {"status_lock_advice", "Tunggu hingga selesai, atau hentikan dengan 'installer stop'."},
    {"status_daemon_launched", "Daemon Pemasang Tavix telah dijalankan."},
    {"stop_already_stopped", "Pemasang Tavix tidak sedang berjalan."},
    {"stop_sent", "Penghentian Pemasang Tavix telah diminta."},
    {"interrupted_nothing_changed", "Tidak ada yang diubah."},
    {"dry_run_nothing_installed", "Tidak ada yang dipasang (uji coba)."},
    {"answer_sources_removed", "Sumber paket yang didaftarkan untuk jawaban ini telah dihapus."},
    {"answer_sources_arch_removed",
     "Sumber paket dan arsitektur %s yang didaftarkan untuk jawaban ini telah dihapus."},
    {"tries_count_note", "--tries 1 berarti dua kali percobaan seluruhnya"},
    {"user_canceled", "Dihentikan oleh pengguna"},
    {"error_sys_stable", "Tidak semua paket terpasang."},
    {"error_sys_unsure",
     "Peringatan! Tidak semua paket terpasang.\n"
     "Harap periksa apakah layanan sistem Anda dapat beroperasi."},
    {"error_sys_broken", "Perhatian! Perangkat lunak Anda mungkin tidak dapat beroperasi."},
    {"error_rep_again", "Harap coba pasang paket lagi nanti."},
    {"error_supp_none", "Harap selesaikan masalah ini dan coba pasang paket lagi."},
    {"error_supp_maybe",
     "Harap selesaikan masalah ini dan coba pasang paket lagi.\n"
     "Kunjungi " OM_SUPPORT_URL " untuk mencari solusi."},
    {"error_supp_need", "Kunjungi " OM_SUPPORT_URL " untuk mencari solusi."},
    // No value of the retry field selects this row; it stays empty in every language.
    {"error_rep_none", ""},
    {"releases_reporter_no_updates", "Tidak ada pembaruan. Anda memiliki versi terkini dari komponen yang terpasang."},
    {"releases_reporter_list_empty", "Tidak ada versi produk yang sesuai."},
    {"err_dep_from_pkg_unresolved", "%s: Tidak ditemukan solusi yang sesuai\nuntuk dependensi \"%s\".\n"},
    {"err_pkg_downgrade",
     "Tidak dapat menurunkan versi paket '%s' ke versi %s:\n"
     "  versi %s saat ini terpasang."},
    {"err_pkg_clash", "Paket “%s” dan “%s” tidak dapat dipasang bersamaan"},
    {"err_pkg_clash_alone", "Paket “%s” dan “%s” tidak dapat dipasang bersamaan."},
    {"err_pkg_fileconfl", "karena konflik dengan file \"%s\""},
    {"err_pkg_depconfl", "karena \"%s\" berkonflik dengan \"%s\"."},
    {"pkg_select_reason", "Paket \"%s\" dipilih karena dependensi berikut:"},
    {"pkg_select_depend", "    \"%s\" dari \"%s\""},
    {"goto_webinterface_url", "\nAntarmuka web sekarang telah dimulai.\n  Harap kunjungi %s di browser Anda.\n\n"},
    {"webinterface_exit_by_timeout", " Pemasang Tavix ditutup karena tidak ada aktivitas dalam waktu lama."},
    {"webinterface_stopped", "Antarmuka web telah dihentikan."},
    {"upgrade_from_not_supported_versions",
     "Anda hanya dapat meningkatkan %s ke %s atau versi sebelumnya. Jika Anda ingin meningkatkan ke versi "
     "terbaru, lihat artikel berikut: %s"},
    {"os_win2003_not_supported",
     "Windows Server 2003 tidak lagi didukung oleh Tavix. Kami menyarankan agar Anda menggunakan versi sistem "
     "operasi yang lebih baru sesuai dengan kebijakan siklus hidup kami (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008_not_supported_product_installed",
     "Windows Server 2008 tidak lagi didukung oleh Tavix. Kami menyarankan agar Anda menggunakan versi sistem "
     "operasi yang lebih baru sesuai dengan kebijakan siklus hidup kami (" OM_LIFECYCLE_POLICY_URL
     "). Harap lihat Panduan Migrasi (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008_not_supported_product_not_installed",
     "Windows Server 2008 tidak lagi didukung oleh Tavix. Kami menyarankan agar Anda menggunakan versi sistem "
     "operasi yang lebih baru sesuai dengan kebijakan siklus hidup kami (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008r2_not_supported_product_installed",
     "Windows Server 2008 R2 tidak lagi didukung oleh Tavix. Kami menyarankan agar Anda menggunakan versi "
     "sistem operasi yang lebih baru sesuai dengan kebijakan siklus hidup kami (" OM_LIFECYCLE_POLICY_URL
     "). Harap lihat Panduan Migrasi (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008r2_not_supported_product_not_installed",
     "Windows Server 2008 R2 tidak lagi didukung oleh Tavix. Kami menyarankan agar Anda menggunakan versi "
     "sistem operasi yang lebih baru sesuai dengan kebijakan siklus hidup kami (" OM_LIFECYCLE_POLICY_URL ")."},

    // Rows that no operation shows; every language still carries them.
    {"searching_need_pkgs", "Menentukan paket yang perlu dipasang."},
    {"installing_pkglist", "Memasang paket berikut:"},
    {"err_no_librpm", "Kesalahan: Tidak dapat memasang paket RPM tanpa librpm."},
    {"deps_report_head", "Hal berikut dapat menyebabkan kegagalan pemasangan:"},
    {"deps_long_report", "Ada juga masalah lain yang ditemukan. Untuk perinciannya,\nlihat file log: %s.\n"},
    {"examine_presetup", "Memeriksa Komponen Sebelum Pembaruan"},
    {"examine_postsetup", "Memeriksa Komponen Setelah Pembaruan"},

    // Command-line usage: the extended option help, the command list and the help of one
    // command (%1% the product id, %2% an example version, %3% an example release id).
    {"usage_cmd_prefix", "Penggunaan: installer "},
    {"usage_cmd_version", "Menampilkan informasi versi Pemasang Tavix."},
    {"usage_cmd_help", "Menampilkan bantuan untuk perintah tertentu atau daftar semua perintah."},
    {"usage_cmd_list_all", "Menampilkan daftar semua produk dan rilis yang tersedia di sumber pemasangan."},
    {"usage_cmd_list",
     "Menampilkan daftar entitas yang tersedia untuk OS yang saat ini terpasang:\n"
     "produk, rilis, komponen, atau preset."},
    {"usage_cmd_list_tail",
     "Contoh:\n"
     "  Menampilkan daftar produk yang tersedia:\n"
     "    list\n"
     "  Menampilkan daftar rilis Tavix terbaru yang tersedia dalam tingkat bawaan:\n"
     "    list %1%\n"
     "  Menampilkan daftar semua rilis Tavix yang tersedia:\n"
     "    list %1% all\n"
     "  Menampilkan rilis pratinjau Tavix terbaru yang tersedia (tingkat 'testing'):\n"
     "    list %1% testing\n"
     "  Menampilkan daftar komponen Tavix %2% (dipilih dengan ID produk dan\n"
     "  versi):\n"
     "    list %1% %2% --components\n"
     "  Menampilkan daftar preset pemasangan Tavix %2% (dipilih dengan ID rilis):\n"
     "    list %3% --presets\n"},
    {"usage_cmd_install", "Memasang produk dengan kumpulan komponen tertentu."},
    {"usage_cmd_install_tail",
     "Contoh:\n"
     "  Memasang kumpulan komponen yang disarankan dari rilis Tavix terbaru yang\n"
     "  tersedia secara umum:\n"
     "    install\n"
     "  Memasang rilis pratinjau Tavix terbaru yang tersedia:\n"
     "    install testing\n"
     "  Memasang Tavix %2% (dipilih berdasarkan versi):\n"
     "    install %1% %2%\n"
     "  Memasang kumpulan lengkap komponen Tavix %2% kecuali 'java' dan 'horde'\n"
     "  (rilis dipilih berdasarkan ID):\n"
     "    install %3% --preset Full --without java horde\n"},
    {"usage_cmd_upgrade", "Meningkatkan produk yang terpasang."},
    {"usage_cmd_upgrade_tail",
     "Contoh:\n"
     "  Meningkatkan ke Tavix %2% (dipilih berdasarkan ID produk dan versi):\n"
     "    upgrade %1% %2%\n"
     "  Meningkatkan ke Tavix %2% (dipilih berdasarkan ID rilis):\n"
     "    upgrade %3%\n"
     "  Meningkatkan ke rilis Tavix stabil terbaru yang tersedia:\n"
     "    upgrade %1% stable\n"},
    {"usage_cmd_update", "Memperbarui produk yang terpasang."},
    {"usage_cmd_update_tail",
     "Contoh:\n"
     "  Memasang pembaruan terbaru yang tersedia untuk semua produk yang terpasang:\n"
     "    update\n"
     "  Memperbarui pemasangan Tavix:\n"
     "    update %1%\n"
     "  Hanya memasang pembaruan Tavix, tanpa memperbarui layanan lain yang dikelola\n"
     "  oleh Tavix jika memungkinkan (hanya berlaku untuk produk '%1%'):\n"
     "    update --panel-only\n"},
    {"usage_cmd_add", "Menambahkan komponen ke produk yang terpasang."},
    {"usage_cmd_remove", "Menghapus komponen dari produk yang terpasang."},
    {"usage_cmd_add_remove_tail", "PRODUCT harus ditentukan kecuali hanya ada satu produk yang terpasang.\n"},
    {"usage_cmd_stop", "Menghentikan Pemasang Tavix yang sedang berjalan."},
    // The selector lines stand at the first column, their examples aligned in one column.
    {"usage_selector",
     "Setiap SELECTOR adalah salah satu dari berikut ini:\n"
     "  ID produk,          mis. '%1%'\n"
     "  tingkat rilis,      mis. 'stable', atau 'all' tanpa filter tingkat\n"
     "  versi rilis,        mis. '%2%'\n"
     "  ID rilis,           mis. '%3%'\n"
     "\nGunakan perintah 'list' untuk memeriksa pemilih mana yang valid.\n"},
    {"usage_components",
     "Opsi yang menerima COMPONENTS dapat menerima banyak nilai.\n"
     "Semua contoh penggunaan berikut valid:\n"
     "  --components java --components horde\n"
     "  --components java horde\n"
     "  --components java,horde\n"},
    {"usage_product",
     "PRODUCT adalah pemilih ID produk, mis. '%1%'.\n"
     "Gunakan perintah 'list' untuk memeriksa ID produk mana yang valid.\n"},
    {"usage_verbose",
     "Untuk melihat daftar lengkap opsi yang tersedia, tambahkan '--verbose' atau '-v'\n"
     "ke baris perintah."},
    {"usage_hdr_command_opts", "Opsi perintah"},
    {"usage_hdr_general_opts", "Opsi umum"},
    {"usage_hdr_download_opts", "Opsi unduhan"},
    {"usage_hdr_proxy_opts", "Opsi proxy"},
    {"usage_hdr_skip_opts", "Opsi untuk menonaktifkan aspek perilaku"},
    {"usage_hdr_env_opts", "Opsi untuk menimpa lingkungan sistem operasi yang terdeteksi"},
    {"usage_opt_source",
     "Sumber pemasangan: URL mirror atau jalur absolut ke direktori yang berisi file "
     "products.inf3 tingkat atas"},
    {"usage_opt_target", "Direktori untuk menyimpan file unduhan sementara"},
    {"usage_opt_tries", "Jumlah maksimum percobaan ulang untuk operasi unduhan"},
    {"usage_opt_ext", "URL endpoint katalog ekstensi Tavix"},
    {"usage_opt_proxy_host", "Nama domain atau alamat IP server proxy HTTP(S)"},
    {"usage_opt_proxy_port", "Nomor port server proxy"},
    {"usage_opt_proxy_user", "Nama pengguna server proxy"},
    {"usage_opt_proxy_pass", "Kata sandi pengguna server proxy"},
    {"usage_opt_skip_examine", "Tidak menjalankan skrip validasi status lingkungan dan produk"},
    {"usage_opt_skip_gpg", "Tidak memverifikasi tanda tangan GPG paket"},
    {"usage_opt_skip_cleanup", "Tidak membersihkan repositori paket saat keluar"},
    {"usage_opt_no_self_upgrade", "Tidak mengizinkan Pemasang Tavix meningkatkan atau menurunkan versinya sendiri"},
    {"usage_opt_help", "Menampilkan pesan bantuan ini"},
    {"usage_opt_xml",
     "Memformat output sebagai XML. Dalam mode ini kode keluar selalu nol dan semua kesalahan "
     "dilaporkan sebagai bagian dari XML"},
    {"usage_opt_debug", "Memaksimalkan tingkat perincian file log"},
    {"usage_opt_truncate_log", "Mengosongkan file log setiap kali Pemasang Tavix dimulai"},
    {"usage_opt_separate_log", "Menggunakan file log baru setiap kali Pemasang Tavix dimulai"},
    {"usage_opt_email", "Alamat surel tujuan pengiriman laporan setelah Pemasang Tavix selesai"},
    {"usage_opt_verbose", "Membuat pesan bantuan lebih terperinci"},
    {"usage_opt_completion", "Menghasilkan daftar opsi yang dapat dibaca mesin, bukan pesan bantuan untuk perintah"},
    {"usage_opt_override_os_name", "Menimpa nama sistem operasi yang terdeteksi"},
    {"usage_opt_override_os_vendor", "Menimpa vendor sistem operasi yang terdeteksi"},
    {"usage_opt_override_os_version", "Menimpa versi sistem operasi yang terdeteksi"},
    {"usage_opt_override_os_arch", "Menimpa arsitektur sistem operasi yang terdeteksi"},
    {"usage_opt_override_env", "Menimpa lingkungan yang terdeteksi (nilai yang mungkin: 'dedicated', 'kq')"},
    {"usage_opt_list_presets", "Menampilkan nama preset pemasangan yang tersedia"},
    {"usage_opt_list_components", "Menampilkan komponen yang tersedia beserta status pemasangannya"},
    {"usage_opt_list_options", "Menampilkan pengaturan pemasangan yang tersedia untuk setiap komponen"},
    {"usage_opt_dry_run",
     "Tidak benar-benar menjalankan operasi. Sebagai gantinya, menampilkan paket yang akan dipasang, "
     "diperbarui, atau dihapus, yang masing-masing ditandai dengan [I], [U], dan [R]"},
    {"usage_opt_install_preset",
     "Memasang kumpulan komponen yang telah ditentukan. Gunakan perintah 'list' dengan opsi "
     "'--presets' untuk memeriksa preset yang tersedia"},
    {"usage_opt_install_with", "Menambahkan komponen ke preset yang dipilih"},
    {"usage_opt_install_without", "Mengurangi komponen dari preset yang dipilih"},
    {"usage_opt_install_components", "Memasang komponen yang ditentukan"},
    {"usage_opt_install_options",
     "Mengubah pengaturan komponen produk. Gunakan perintah 'list' dengan opsi '--options' "
     "untuk memeriksa pengaturan yang tersedia"},
    {"usage_opt_update_panel_only",
     "Hanya memperbarui paket Tavix, tanpa memperbarui layanan pihak ketiga jika memungkinkan"},
    {"usage_opt_addremove_components", "Menambahkan atau menghapus komponen yang ditentukan"},
    {"usage_opt_stop_terminate",
     "Menghentikan Pemasang Tavix yang sedang berjalan secepat mungkin, bahkan jika pemasangan, "
     "pembaruan, atau peningkatan sedang berlangsung (PERINGATAN: hal ini dapat membuat sistem "
     "berada dalam status yang tidak konsisten)"},

    // The extended option help: usage_header, the sections from usage_install to
    // usage_help and usage_end are printed back to back, so each section opens with
    // a blank before its title and closes with an empty line.
    {"usage_header",
     "Penggunaan: installer [OPTIONS]\n"
     "\n"
     "Jalankan Pemasang Tavix tanpa opsi untuk memulainya sebagai wisaya interaktif.\n"
     "\n"},
    {"usage_install",
     " Opsi pemasangan produk dan komponen:\n"
     "    --installation-type <type name>\n"
     "                         Memasang kumpulan komponen yang telah ditentukan\n"
     "                         (jenis pemasangan). Opsi ini hanya dapat digunakan\n"
     "                         untuk memasang produk, bukan saat salah satu versinya\n"
     "                         sudah terpasang.\n"
     "                         Contoh:\n"
     "                         1) Memasang kumpulan komponen yang disarankan dari\n"
     "                         rilis Tavix terbaru yang tersedia secara umum:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-latest --installation-type Recommended\n"
     "                         2) Memasang semua komponen dari rilis stabil terbaru\n"
     "                         Tavix:\n"
     "                           --select-product-id tavix --select-release-latest \\\n"
     "                           --tier stable --installation-type Full\n"
     "\n"
     "    --install-component <component id>\n"
     "                         Memasang komponen dengan pengenal yang ditentukan.\n"
     "                         Opsi ini dapat digunakan untuk pemasangan pertama\n"
     "                         suatu produk maupun untuk menambahkan komponen ke\n"
     "                         produk yang terpasang.\n"
     "                         Contoh:\n"
     "                         1) Memasang Tavix 12.5.30 dengan komponen yang\n"
     "                         ditentukan (daftar komponen dipersingkat):\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --install-component panel \\\n"
     "                           --install-component phpgroup \\\n"
     "                           --install-component web-hosting ...\n"
     "                         2) Menambahkan komponen 'java' ke Tavix yang terpasang:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --install-component java\n"
     "\n"
     "    --set-option <setting_name>=<setting_value>\n"
     "                         Mengubah nilai pengaturan komponen.\n"
     "                         Untuk melihat daftar semua pengaturan yang tersedia,\n"
     "                         gunakan opsi --show-options.\n"
     "\n"},
    {"usage_remove",
     " Opsi penghapusan produk dan komponen:\n"
     "    --remove-component <component id>\n"
     "                         Menghapus komponen dengan pengenal yang ditentukan.\n"
     "                         Contoh:\n"
     "                         1) Menghapus komponen webmail 'horde':\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component horde\n"
     "                         2) Mengganti server surel 'qmail' dengan 'postfix':\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component qmail --install-component postfix\n"
     "\n"
     "    --remove-everything  Menghapus semua komponen dari versi produk yang\n"
     "                         dipilih, yang berarti menghapus pemasangan produk.\n"
     "                         Contoh:\n"
     "                           --select-product-id tavix --remove-everything\n"
     "\n"},
    {"usage_upgrade",
     " Opsi untuk memperbarui dan meningkatkan produk:\n"
     "    --upgrade-installed-components\n"
     "                         Memperbarui atau meningkatkan semua komponen yang\n"
     "                         terpasang dari versi produk yang dipilih.\n"
     "                         Contoh:\n"
     "                         1) Memasang pembaruan terbaru untuk versi Tavix yang\n"
     "                         terpasang:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --upgrade-installed-components\n"
     "                         2) Meningkatkan Tavix ke versi 12.5.30:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --upgrade-installed-components\n"
     "\n"},
    // The continuation lines of the first paragraph stand one column further left.
    {"usage_selectors",
     " Opsi untuk memilih produk dan versinya:\n"
     "    --select-product-id <product id>\n"
     "                         Memilih produk berdasarkan pengenalnya. Untuk melihat\n"
     "                         pengenal produk, gunakan --show-all-releases.\n"
     "                         Opsi ini bergantung pada urutan: opsi ini harus\n"
     "                         ditentukan sebelum opsi yang memilih rilis.\n"
     "\n"
     "    --select-release-id <release id>\n"
     "                         Memilih rilis produk berdasarkan pengenalnya.\n"
     "\n"
     "    --select-release-latest\n"
     "                         Memilih rilis terbaru yang tersedia untuk sistem\n"
     "                         operasi ini dalam tingkat rilis yang dipilih.\n"
     "\n"
     "    --select-release-current\n"
     "                         Memilih rilis yang terpasang.\n"
     "\n"
     "    --tier <tiers>       Memilih rilis dari tingkat rilis yang ditentukan.\n"
     "                         Pisahkan beberapa tingkat dengan koma.\n"
     "                         Sebagai contoh: --tier stable,release,testing\n"
     "\n"
     "    --all-versions       Tidak menyaring rilis berdasarkan tingkat. Sejak\n"
     "                         Pemasang Tavix versi 3.11 setiap versi produk termasuk\n"
     "                         dalam satu atau beberapa tingkat rilis, dan secara\n"
     "                         bawaan hanya versi terbaru dari tingkat\n"
     "                         'stable,release,current' dan versi yang terpasang\n"
     "                         yang ditampilkan.\n"
     "\n"},
    {"usage_list",
     " Opsi untuk menampilkan entitas yang tersedia di sumber pemasangan:\n"
     "    --show-releases      Menampilkan rilis yang tersedia untuk sistem operasi\n"
     "                         ini beserta pengenal, deskripsi, dan tingkat rilisnya.\n"
     "                         Kolom pertama adalah pengenal produk dan kolom kedua\n"
     "                         adalah pengenal rilis, untuk digunakan dengan opsi\n"
     "                         --select-product-id, --select-release-id, dan\n"
     "                         --tier.\n"
     "\n"
     "    --show-all-releases  Menampilkan semua rilis yang tersedia di sumber\n"
     "                         pemasangan, dalam format yang sama.\n"
     "\n"
     "    --show-os-list       Menampilkan sistem operasi yang didukung oleh versi\n"
     "                         produk yang dipilih.\n"
     "\n"
     "    --show-installation-types\n"
     "                         Menampilkan nama kumpulan komponen yang telah\n"
     "                         ditentukan (jenis pemasangan) dari versi produk yang\n"
     "                         dipilih.\n"
     "\n"
     "    --show-components    Menampilkan komponen dari versi produk yang dipilih\n"
     "                         beserta status pemasangan dan deskripsinya.\n"
     "\n"
     "    --show-upgradable-components\n"
     "                         Menampilkan komponen terpasang yang memiliki pembaruan.\n"
     "\n"
     "    --show-options       Menampilkan pengaturan komponen. Opsi ini hanya dapat\n"
     "                         digunakan bersama --show-components atau\n"
     "                         --show-upgradable-components.\n"
     "\n"
     "    --show-packages      Tidak memasang, memperbarui, atau menghapus apa pun.\n"
     "                         Sebagai gantinya, menampilkan paket yang akan\n"
     "                         dipasang, diperbarui, atau dihapus, yang masing-masing\n"
     "                         ditandai dengan [I], [U], dan [R].\n"
     "\n"},
    {"usage_feedback",
     " Opsi kontrol umpan balik:\n"
     "    --enable-feedback    Memulai pengiriman otomatis laporan tentang masalah \n"
     "                         pemasangan dan peningkatan ke Tavix.\n"
     "                         Penting: Opsi ini berlaku untuk semua operasi\n"
     "                         selanjutnya dengan Tavix.\n"
     "\n"
     "    --disable-feedback   Menghentikan pengiriman otomatis laporan tentang\n"
     "                         masalah pemasangan dan peningkatan ke Tavix.\n"
     "                         Penting: Opsi ini berlaku untuk semua operasi\n"
     "                         selanjutnya dengan Tavix.\n"
     "\n"},
    {"usage_download",
     " Opsi unduhan:\n"
     "    --source <URL or absolute path>\n"
     "                         Sumber pemasangan: URL mirror atau jalur absolut ke\n"
     "                         direktori yang berisi file products.inf3 tingkat atas.\n"
     "                         Contoh nilai:\n"
     "                         " OM_UPDATE_SERVER_URL "\n"
     "                         /root/helvarine/\n"
     "                         " OM_UPDATE_SERVER_WINDOWS_URL "\n"
     "                         C:\\HelvarineInstaller\\helvarine\n"
     "\n"
     "    --target <dir>       Direktori untuk menyimpan file unduhan sementara.\n"
     "                         Contoh nilai:\n"
     "                         /root/helvarine/\n"
     "\n"
     "    --download-retry-count <number>\n"
     "                         Jumlah maksimum percobaan ulang untuk operasi unduhan.\n"
     "\n"},
    {"usage_proxy",
     " Opsi server proxy:\n"
     "    --proxy-host <host>  Nama domain atau alamat IP server proxy HTTP(S).\n"
     "\n"
     "    --proxy-port <port>  Nomor port server proxy.\n"
     "\n"
     "    --proxy-user <user>  Menetapkan nama pengguna untuk otorisasi di server\n"
     "                         proxy.\n"
     "\n"
     "    --proxy-password <password>\n"
     "                         Menetapkan kata sandi untuk otorisasi di server proxy.\n"
     "\n"},
    {"usage_override",
     " Opsi untuk menimpa lingkungan sistem operasi yang terdeteksi:\n"
     "    --override-os-name <arg>\n"
     "                         Menimpa nama sistem operasi yang terdeteksi.\n"
     "\n"
     "    --override-os-vendor <arg>\n"
     "                         Menimpa vendor sistem operasi yang terdeteksi.\n"
     "\n"
     "    --override-os-version <arg>\n"
     "                         Menimpa versi sistem operasi yang terdeteksi.\n"
     "\n"
     "    --override-os-arch <arg>\n"
     "                         Menimpa arsitektur sistem operasi yang terdeteksi.\n"
     "\n"
     "    --override-environment <arg>\n"
     "                         Menimpa lingkungan yang terdeteksi\n"
     "                         (nilai yang mungkin: 'dedicated', 'kq').\n"
     "\n"},
    {"usage_no_warn",
     " Opsi untuk menyembunyikan peringatan:\n"
     "    --skip-components-check\n"
     "                         Tidak menjalankan skrip validasi status lingkungan,\n"
     "                         termasuk pemeriksaan sebelum peningkatan. Opsi ini\n"
     "                         ditujukan untuk mode tanpa pengawasan dan tidak\n"
     "                         disarankan untuk keperluan lain.\n"
     "\n"},
    {"usage_automation",
     " Opsi untuk interaksi dengan perangkat lunak lain dan otomatisasi pembaruan:\n"
     "    --enable-xml-output  Menghasilkan semua output dalam format XML. Kesalahan\n"
     "                         dilaporkan sebagai bagian dari output XML. Dalam mode\n"
     "                         ini kode keluar selalu nol.\n"
     "\n"
     "    --query-status       Memeriksa apakah Pemasang Tavix aktif. Status\n"
     "                         dikembalikan sebagai kode keluar (\n"
     "                         0 - Pemasang Tavix tidak aktif,\n"
     "                         1 - Pemasang Tavix sedang berjalan dan sibuk),\n"
     "                         atau sebagai XML jika --enable-xml-output ditentukan.\n"
     "\n"
     "    --check-updates      Menampilkan rilis yang dapat menjadi tujuan pembaruan\n"
     "                         atau peningkatan versi produk yang terpasang.\n"
     "                         Contoh:\n"
     "                           --select-product-id tavix --check-updates\n"
     "\n"
     "    --no-daemon          Menjalankan proses pemasangan di latar depan.\n"
     "\n"},
    {"usage_web",
     " Opsi antarmuka web:\n"
     "    --web-interface      Membuka wisaya pemasangan web di browser.\n"
     "\n"
     "    --ssl-cert <file.pem>\n"
     "                         File sertifikat yang digunakan untuk mengamankan\n"
     "                         koneksi ke wisaya pemasangan web.\n"
     "\n"
     "    --without-ssl        Tidak mengamankan koneksi ke wisaya pemasangan web.\n"
     "\n"},
    {"usage_console",
     " Opsi antarmuka pengguna konsol interaktif:\n"
     "    --no-clear           Tidak membersihkan layar saat berpindah antarhalaman\n"
     "                         wisaya.\n"
     "\n"},
    {"usage_obsolete",
     " Opsi usang:\n"
     "    --disable-tavix-sys-updates\n"
     "                         Tidak menggunakan pembaruan sistem operasi yang\n"
     "                         disertakan bersama Tavix dan produk lain.\n"
     "\n"
     "    --install-everything\n"
     "                         Memasang semua komponen dari versi produk yang\n"
     "                         dipilih. Gunakan '--installation-type Full' sebagai\n"
     "                         gantinya jika produk menawarkan jenis pemasangan ini.\n"
     "\n"},
    {"usage_deprecated",
     " Opsi yang tidak digunakan lagi dan diabaikan:\n"
     "    --source-type        Opsi ini tidak digunakan lagi dan akan diabaikan.\n"
     "                         Tipe sumber dideteksi dari nilai opsi --source.\n"
     "\n"
     "    --no-space-check     Opsi ini tidak digunakan lagi dan akan diabaikan.\n"
     "                         Untuk melewati pemeriksaan ruang disk, gunakan opsi\n"
     "                         --skip-components-check.\n"
     "\n"
     "    --add-source         Opsi ini tidak digunakan lagi dan akan diabaikan.\n"
     "                         Tambahkan repositori paket dengan manajer paket\n"
     "                         sistem (apt atau yum).\n"
     "\n"
     "    --show-additional-source-types\n"
     "                         Opsi ini tidak digunakan lagi dan akan diabaikan.\n"
     "\n"
     "    --show-additional-sources\n"
     "                         Opsi ini tidak digunakan lagi dan akan diabaikan.\n"
     "\n"
     "    --allow-kernel-install\n"
     "                         Opsi ini tidak digunakan lagi dan akan diabaikan.\n"
     "                         Versi produk modern tidak memerlukan pembaruan kernel.\n"
     "\n"
     "    --install-system-only\n"
     "                         Opsi ini tidak digunakan lagi dan akan diabaikan.\n"
     "                         Paket produk selalu dipasang.\n"
     "\n"
     "    --disable-major-updates\n"
     "                         Opsi ini tidak digunakan lagi dan akan diabaikan.\n"
     "                         Pembaruan yang hanya berisi patch tidak lagi \n"
     "                         didukung; setiap pembaruan dipasang sebagai rilis \n"
     "                         utuh.\n"
     "\n"
     "    --reinstall-patch\n"
     "                         Opsi ini tidak digunakan lagi dan akan diabaikan.\n"
     "                         Patch tidak dipakai sejak Glarvant.\n"
     "\n"
     "    --repatch\n"
     "                         Opsi ini tidak digunakan lagi dan akan diabaikan.\n"
     "                         Patch tidak dipakai sejak Glarvant.\n"
     "\n"
     "    --mirror-os\n"
     "                         Opsi ini tidak digunakan lagi dan akan diabaikan.\n"
     "\n"},
    {"usage_logging",
     " Opsi kontrol pencatatan log:\n"
     "    --notify-email <email>\n"
     "                         Alamat surel tujuan pengiriman laporan setelah\n"
     "                         Pemasang Tavix menyelesaikan tugas.\n"
     "\n"
     "    --truncate-log       Mengosongkan file log setiap kali Pemasang Tavix\n"
     "                         dimulai.\n"
     "\n"
     "    --separate-log       Menggunakan file log baru setiap kali Pemasang Tavix\n"
     "                         dimulai.\n"
     "\n"
     "    --debug              Memaksimalkan tingkat perincian file log.\n"
     "\n"},
    {"usage_help",
     " Opsi untuk mendapatkan informasi tentang Pemasang Tavix:\n"
     "    --version            Menampilkan versi Pemasang Tavix.\n"
     "\n"
     "    --usage,\n"
     "    --help               Menampilkan halaman bantuan utama.\n"
     "\n"
     "    --help-options       Menampilkan halaman bantuan ini.\n"
     "\n"},
    {"usage_end", "Lihat 'installer help' untuk informasi tentang antarmuka berbasis perintah.\n"},

    {"usage_commands",
     "Penggunaan: installer COMMAND [OPTIONS]\n"
     "\n"
     "Memasang, memperbarui, atau meningkatkan Tavix.\n"
     "Jika tidak ada perintah yang ditentukan, Pemasang Tavix dimulai dalam mode\n"
     "interaktif.\n"
     "\n"
     "Perintah:\n"
     "    list      Menampilkan produk, rilis, komponen, atau preset yang tersedia\n"
     "    list-all  Menampilkan semua produk dan rilis\n"
     "    install   Memasang produk\n"
     "    update    Memperbarui produk yang terpasang\n"
     "    add       Menambahkan komponen ke produk yang terpasang\n"
     "    remove    Menghapus komponen dari produk yang terpasang\n"
     "    upgrade   Meningkatkan produk yang terpasang\n"
     "    stop      Menghentikan Pemasang Tavix yang sedang berjalan\n"
     "    version   Menampilkan informasi versi Pemasang Tavix\n"
     "    help      Menampilkan bantuan untuk perintah tertentu atau semua perintah\n"
     "\n"
     "Lihat 'installer help COMMAND' untuk informasi lebih lanjut tentang perintah.\n"
     "Lihat 'installer --help-options' untuk antarmuka berbasis opsi yang diperluas.\n"},

    {"wizard_cancelled", "Pemasangan dibatalkan. Tidak ada yang diubah."},
    {"wizard_cancelled_upgrade", "Peningkatan dibatalkan. Tidak ada yang diubah."},
    {"wizard_cancelled_update", "Pembaruan dibatalkan. Tidak ada yang diubah."},
    {"wizard_cancelled_add_remove", "Perubahan dibatalkan. Tidak ada yang diubah."},
    {"wizard_cancelled_removal", "Penghapusan dibatalkan. Tidak ada yang diubah."},

    {"warn_deprecated_option", "PERINGATAN: Opsi baris perintah '%s' tidak digunakan lagi dan akan diabaikan."},
    {"self_upgrade_getting", "Mengambil versi baru %s..."},
    {"self_upgrade_got", "Unduhan selesai, %s siap dimulai ulang."},
    {"self_upgrade_restart", "Memulai ulang %s..."},
};

// Has to follow uiTexts, because the macro is handed the array by name. The array is declared with
// empty brackets, so its length comes from the rows themselves, and no row count is written here
// that would need changing when a row is added or dropped. A const object at namespace scope is
// private to its source file unless an earlier declaration makes it extern, so code elsewhere can
// name uiTable only through such a declaration; renaming it or the namespace has to be matched
// there.
const CatalogueTable uiTable = OM_CATALOGUE_TABLE(uiTexts);
}  // namespace catalogue_id_ID
