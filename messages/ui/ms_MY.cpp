/*
 * Supplies the Malay wording for the installer's console wizard, progress and error messages, and
 * command-line help as constant data; no function is defined here. Each row of uiTexts pairs a
 * language-neutral key with its text, and uiTable then wraps the whole array as one table, the
 * form in which the locale can be laid over the English texts. The keys tie a row to its English
 * counterpart, so a key altered here alone no longer overrides anything. Public addresses come in
 * as OM_ macros pasted between string literals, so each must expand to a literal itself, and a
 * changed address reaches these texts only by recompiling.
 */
#include "messages/Addresses.h"
#include "messages/CatalogueTable.h"

// The Malay console and usage texts, laid over the English ones under "ms_MY.UTF-8".
// The seven English-only keys are not written here.
//
// The user is "anda"; requests are plain imperatives, polite ones begin with "Sila";
// questions begin with "Adakah anda". Every text is plain ASCII. The installer is
// "Pemasang Tavix", and the usage lines name the program as it is typed, installer. Whatever the program
// reads or runs stays as in English: legend letters, the answers Y and N, option names,
// command words, sample command lines, configuration keys, file names and the value
// names in angle brackets; the upper-case words that stand for what the user chooses
// are Malay (PILIHAN, PRODUK, KOMPONEN, PEMILIH) but in the command list.

namespace catalogue_ms_MY {
// The array bound comes from the initializer, so rows can be added without updating a count.
// Adjacent literals join with nothing between them: "mengalih " needs its final blank before
// "keluar". A %s carries no index, so translated wording must keep the values in order: "%s
// daripada %s" takes the selected count first, then the total. Edge blanks and newlines in
// fragments such as releases_upgrade_request1 and releases_upgrade_request2 are part of the
// sentence. In the option help, four blanks plus the 19 characters of --remove-everything plus two
// blanks fill 25 columns, so its description starts at 26; the 20-character --install-everything
// pushes its description to the next line.
const CatalogueEntry uiTexts[] = {
    // The display name, used where the program names itself in a sentence it builds.
    {"Omnisetup", "Pemasang Tavix"},

    // Console wizard: page headers and bodies, legends, prompts, questions, and the
    // command line's notices about component dependencies.
    {"wizard_legend_header", "Tindakan yang tersedia:"},
    {"wizard_legend_f_forward", "(F) Seterusnya"},
    {"wizard_legend_b_back", "(B) Kembali"},
    {"wizard_legend_q_quit", "(Q) Batalkan pemasangan"},
    {"wizard_legend_q_quit_upgrade", "(Q) Batalkan naik taraf"},
    {"wizard_legend_q_quit_update", "(Q) Batalkan kemas kini"},
    {"wizard_legend_q_quit_add_remove", "(Q) Batalkan pengubahsuaian"},
    {"wizard_legend_q_quit_removal", "(Q) Batalkan pengalihan keluar"},
    {"wizard_legend_s_advanced_settings", "(S) Tunjukkan tetapan lanjutan"},
    {"wizard_legend_a_select_all", "(A) Pilih semua"},
    {"wizard_legend_d_deselect_all", "(D) Nyahpilih semua"},
    {"wizard_legend_f_forward_specify_params", "(F) Teruskan dan tentukan parameter untuk semua komponen"},
    {"wizard_legend_f_forward_skip_params", "(F) Teruskan dan langkau penentuan parameter"},
    {"wizard_legend_u_specify_undefined_params",
     "(U) Teruskan dan tentukan parameter yang belum ditentukan sahaja"},
    {"wizard_legend_r_redefine_params_all", "(R) Tentukan semula parameter untuk semua komponen"},
    {"wizard_legend_r_redefine_params_one", "(R) Tentukan semula nilai yang baru saya masukkan"},
    {"wizard_legend_s_show_packages", "(S) Tunjukkan senarai pakej"},
    {"wizard_prompt_action", "Pilih satu tindakan"},
    {"wizard_prompt_action_retry", "Taip salah satu aksara daripada petunjuk di atas"},
    {"wizard_prompt_action_or_number", "Pilih satu tindakan atau nombor"},
    {"wizard_prompt_action_or_number_retry", "Taip nombor atau aksara tindakan daripada petunjuk di atas"},
    {"wizard_prompt_number", "Pilih satu nombor"},
    {"wizard_prompt_number_retry", "Taip nombor daripada senarai di atas untuk memilih item"},
    {"yesno_retry", "Taip Y untuk ya atau N untuk tidak"},
    {"message_press_enter", "(tekan Enter untuk meneruskan)"},
    {"retype_password", "Taip semula kata laluan: "},
    {"hello_page_hdr",
     "Bestari Pemasangan dan Naik Taraf Tavix akan membimbing anda melalui\n"
     "proses pemasangan atau naik taraf."},
    {"hello_page_body",
     "------ PENTING ------\n"
     "\n"
     "* Pemasangan baharu produk hendaklah dilakukan pada pelayan yang bersih sahaja.\n"
     "\n"
     "* Sebelum menaik taraf Tavix, pastikan anda membuat sandaran data anda.\n"
     "\n"
     "* Dengan menggunakan Bestari ini, anda bersetuju dengan terma dan syarat yang\n"
     "  diterangkan di " OM_LEGAL_TERMS_URL " dan terma serta syarat\n"
     "  Perjanjian Lesen Pengguna Akhir Tavix.\n"},
    {"settings_page_hdr", "Tetapan Lanjutan"},
    {"wizard_current_settings", "Tetapan semasa:"},
    {"source_product_source", " Pasang produk daripada: "},
    {"source_from_tavix", "pelayan kemas kini rasmi Tavix"},
    {"source_from_local", "media setempat"},
    {"source_from_network", "tapak rangkaian lain"},
    {"source_target_dir", " Simpan fail yang dimuat turun dalam: "},
    {"proxy_proxy_host", " Gunakan proksi di (hos:port) "},
    {"proxy_auth", " Sahkan pengenalan di proksi sebagai pengguna "},
    {"proxy_no_auth", " Jangan gunakan pengesahan proksi"},
    {"proxy_no_proxy", " Jangan gunakan proksi."},
    {"settings_download_retries", " Bilangan maksimum cubaan semula semasa memuat turun: "},
    // The translated cells keep the English blanks after them, so the columns do not line up.
    {"settings_page_body",
     "Tetapan ini (lokasi pakej pengedaran produk, storan untuk fail yang dimuat\n"
     "turun, tetapan proksi, tetapan muat turun) boleh ditentukan sama ada melalui\n"
     "argumen baris perintah atau fail konfigurasi.\n"
     "\n"
     " Baris perintah             | Fail konfigurasi           | Ringkasan\n"
     " ---------------------------+----------------------------+----------------------\n"
     " --source <URL or path>     | SOURCE = <URL or path>     | sumber pemasangan\n"
     " --target <dir>             | TARGET = <dir>             | direktori muat turun\n"
     " --proxy-host <host>        | PROXY_HOST = <host>        | domain atau IP proksi\n"
     " --proxy-port <port>        | PROXY_PORT = <port>        | nombor port proksi\n"
     " --proxy-user <user>        | PROXY_USER = <user>        | pengguna proksi\n"
     " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | kata laluan proksi\n"
     " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | maks. cubaan semula\n"
     "\n"
     "Untuk menukar tetapan ini, anda perlu keluar daripada pemasang dan memulakannya\n"
     "dengan tetapan baharu. Untuk butiran tentang pilihan baris perintah, jalankan\n"
     "pemasang dengan pilihan --help-options.\n"},
    {"settings_page_cfg", "Lokasi fail konfigurasi pemasang: "},
    {"releases_page_hdr", "Pilih produk untuk dipasang dan versinya"},
    {"releases_page_body", "Versi produk berikut tersedia:"},
    {"releases_currently_installed", "dipasang pada masa ini"},
    {"releases_no_avail",
     "Pemasangan tidak akan diteruskan kerana sistem pengendalian anda\n"
     "\"%s\" tidak disokong.\n"
     "\nRujuk nota keluaran Tavix untuk senarai lengkap\n"
     "sistem pengendalian yang disokong.\n"},
    {"releases_no_selected", "Tiada versi produk dipilih."},
    {"releases_upgrade_request1", "Anda mempunyai versi produk "},
    {"releases_upgrade_request2", " yang dipasang.\nAdakah anda mahu menaik tarafnya?"},
    {"ask_customer_feedback",
     "Adakah anda ingin membantu menambah baik produk Tavix dengan menghantar \n"
     "maklumat tentang isu yang berlaku, termasuk isu pemasangan dan naik taraf?"},
    {"insttypes_page_hdr", "Pilih jenis pemasangan"},
    {"insttypes_page_hdr1", "Pilih jenis pemasangan untuk %s"},
    {"insttypes_page_body", "Jenis pemasangan untuk produk:"},
    {"components_page_hdr", "Senarai komponen utama"},
    {"components_page_hdr_group", "Senarai komponen utama / %s"},
    {"components_page_hdr1", "Senarai komponen utama untuk "},
    {"components_page_body1", "Tunjukkan komponen untuk produk:"},
    {"components_page_num_selected", "%s daripada %s komponen dipilih"},
    {"components_page_body2", "Sila pilih komponen %s yang ingin dipasang:"},
    {"components_page_body3", "Pilih komponen yang ingin anda pasang:"},
    {"components_page_body2_change",
     "Sila pilih komponen %s yang ingin dipasang, dinaik taraf atau dialihkan keluar:"},
    {"components_page_body3_change", "Pilih komponen yang ingin anda pasang, naik taraf atau alih keluar:"},
    {"components_page_bottom_toggle_components", "Masukkan nombor untuk menogol komponen berkenaan."},
    {"components_page_bottom_toggle_groups",
     "Masukkan nombor untuk menogol komponen berkenaan atau melihat kumpulan (ditandai dengan <+>)."},
    {"components_atleast_one", "Untuk meneruskan, anda mesti memilih sekurang-kurangnya satu komponen."},
    {"components_toggle_also", "Untuk menogol keadaan komponen ini, anda juga perlu"},
    {"components_group_toggle_also", "Untuk menogol keadaan komponen-komponen ini, anda juga perlu"},
    {"components_install_also", "memasang atau menaik taraf komponen berikut: "},
    {"components_remove_also", "mengalih keluar komponen berikut: "},
    {"components_unmark_also", "menyahpilih komponen berikut: "},
    {"components_install_remove_them", "Adakah anda mahu melakukannya?"},
    {"components_group_deny_conflict",
     "Keadaan komponen-komponen ini tidak boleh ditogol kerana ia akan merosakkan kebergantungan "
     "bagi komponen berikut: "},
    {"components_group_deny_conflict_suggestion", "Cuba togol komponen satu demi satu."},
    {"components_deny_implicit_remove",
     "Untuk mengalih keluar komponen atau kumpulan komponen ini, anda perlu terlebih dahulu mengalih "
     "keluar komponen yang tidak boleh dialihkan keluar secara tersirat: "},
    {"options_page_hdr", "Penentuan Parameter Komponen"},
    {"options_page_body1", " komponen yang dipilih untuk pemasangan memerlukan anda menentukan tetapan tertentu.\n"},
    {"options_page_body3", "Sekarang anda perlu menentukan setiap parameter yang akan ditanya.\n"},
    {"options_page_body2", "Parameter untuk %s komponen perlu ditentukan.\n"},
    {"options_page_body4", "Parameter untuk semua komponen telah ditentukan.\n"},
    {"options_page_body5", "\nKomponen '%s': semua parameter yang diperlukan telah ditentukan.\n"},
    {"options_page_component", "%s) Komponen: %s"},
    {"packages_page_hdr", "Menyediakan Sistem Anda untuk Pemasangan Produk"},
    {"packages_page_hdr_upgrade", "Menyediakan Sistem Anda untuk Naik Taraf Produk"},
    {"packages_page_hdr_update", "Menyediakan Sistem Anda untuk Kemas Kini Komponen"},
    {"packages_page_hdr_add_remove", "Menyediakan Sistem Anda untuk Penambahan dan Pengalihan Keluar Komponen"},
    {"packages_page_hdr_removal", "Menyediakan Sistem Anda untuk Pengalihan Keluar Komponen"},
    {"packages_page_body_install",
     "Terdapat %s pakej yang diperlukan supaya produk berfungsi dengan betul, tetapi\n"
     "tidak dijumpai dalam sistem anda.\n"},
    {"packages_page_body_upgrade", "Terdapat %s pakej yang akan dinaik taraf.\n"},
    {"packages_page_body_update", "Terdapat %s pakej yang akan dikemas kini.\n"},
    {"packages_page_body_remove", "Terdapat %s pakej yang dipasang, tetapi akan dialihkan keluar.\n"},
    {"packages_no_reqpackages", "Tiada pakej tambahan diperlukan untuk pemasangan komponen yang dipilih."},
    {"err_no_pagers", "Amaran: Tidak dapat mencari utiliti 'less' mahupun 'more'."},
    {"question_continue", "Adakah anda mahu meneruskan?"},
    {"examine_skip_yesno",
     "Meneruskan pemasangan atau naik taraf tanpa menyelesaikan isu\n"
     "yang ditemui boleh merosakkan data anda.\n"},
    {"question_show_settings",
     "Ini mungkin disebabkan oleh masalah dengan sumber pemasangan, sambungan anda atau tetapan pemasang.\n"
     "Adakah anda mahu melihat tetapan pemasang semasa dan cara menukarnya?"},
    {"need_also_message",
     "Komponen yang anda pilih memerlukan pemasangan pakej daripada komponen "
     "berikut: \n"},
    {"need_also_remove_message",
     "Komponen yang anda pilih memerlukan pengalihan keluar pakej daripada komponen "
     "berikut: \n"},
    {"install_again",
     "Notis: Binaan produk baharu telah dikeluarkan semasa Pemasang Tavix sedang memasang "
     "pakej.\nAdakah anda mahu memasangnya?"},
    {"press_enter_to_exit", "Tekan ENTER untuk keluar ..."},
    {"added_comps_by_deps", "Komponen berikut akan dipasang kerana ia diperlukan oleh komponen yang anda pilih:%s"},
    {"removed_comps_by_deps",
     "Komponen berikut akan dialihkan keluar kerana ia bercanggah dengan komponen yang anda pilih "
     "untuk dipasang atau memerlukan komponen yang anda pilih untuk dialihkan keluar:%s"},
    {"comps_no_options", "Tiada komponen yang mempunyai tetapan pemasangan."},
    {"options_select_all_IPs", "Gunakan semua alamat IP"},
    {"confirm_uninstallation", "Adakah anda pasti mahu mengalih keluar %s?"},
    {"confirm_uninstallation_title", "Pengalihan keluar %s"},
    {"cancel_uninstallation", "Pengalihan keluar telah dibatalkan oleh pengguna."},

    // Progress, status, notice and error-report texts.
    {"download_file", "Memuat turun fail "},
    {"download_file_line", "Memuat turun fail %s: %s"},
    {"download_total_progress", "(%s daripada %s) "},
    {"download_retry_progress", " (cubaan semula %s daripada %s)"},
    {"download_completed", "selesai."},
    {"download_done", "telah selesai."},
    {"download_retry", "%s. Akan dicuba semula dalam %s saat..."},
    {"download_waiting_host", "menunggu jawapan daripada %s, paling lama %s saat lagi..."},
    {"download_unknown_address", "alamat tidak diketahui"},
    {"download_all_done", "Semua fail telah dimuat turun."},
    {"download_ext_catalog_feed", "Memuat turun suapan Katalog Sambungan..."},
    {"progress_stage_init", "Pemasang Tavix telah dimulakan"},
    {"progress_stage_prep", "Menyediakan sistem"},
    {"progress_stage_resolv", "Menyelesaikan kebergantungan pakej"},
    {"progress_stage_download", "Memuat turun pakej"},
    {"install_start", "Menggunakan perubahan pada sistem"},
    {"dpkg_register_new_arch", "Mendaftarkan sokongan seni bina %s"},
    {"process_apt_get_update", "Menyegerakkan fail indeks pakej APT Debian..."},
    {"checking_deps", "Menyemak sama ada kebergantungan pakej telah diselesaikan."},
    {"still_working", "masih berjalan, setakat ini %s saat..."},
    {"installling_pkgs", "Memasang pakej"},
    {"upgrading_pkgs", "Menaik taraf pakej"},
    {"updating_pkgs", "Mengemas kini pakej"},
    {"changing_pkgs", "Memasang dan mengalih keluar pakej"},
    {"removing_pkgs", "Mengalih keluar pakej"},
    {"run_started_install", "Pemasangan dimulakan di latar belakang"},
    {"run_started_upgrade", "Naik taraf dimulakan di latar belakang"},
    {"run_started_update", "Kemas kini komponen dimulakan di latar belakang"},
    {"run_started_add_remove", "Penambahan dan pengalihan keluar komponen dimulakan di latar belakang"},
    {"run_started_removal", "Pengalihan keluar komponen dimulakan di latar belakang"},
    {"run_time_install", "masa pemasangan %s saat."},
    {"run_time_upgrade", "masa naik taraf %s saat."},
    {"run_time_update", "masa kemas kini %s saat."},
    {"run_time_add_remove", "masa penambahan dan pengalihan keluar komponen %s saat."},
    {"run_time_removal", "masa pengalihan keluar %s saat."},
    {"install_remove", "Mengalih keluar pakej %s"},
    {"install_install_package", "Memasang pakej %s"},
    {"warn_apt_cdrom_in_source",
     "Amaran: Sumber CD/DVD dikesan dalam senarai sumber APT.\n"
     "Ini boleh menyebabkan Pemasang Tavix tergantung apabila APT cuba memasang sesuatu daripada "
     "CD/DVD."},
    {"warn_apt_sections_missing",
     "Amaran: Sumber APT bagi keluaran sistem ini (%s) tiada bahagian %s. Komponen yang memerlukan "
     "pakej daripada bahagian ini tidak boleh dipasang: tambahkan bahagian tersebut pada baris sumber "
     "APT itu."},
    {"err_set_proxyvar", "Amaran: Gagal menetapkan pemboleh ubah persekitaran http_proxy."},
    {"install_ok", "Perubahan berjaya digunakan."},
    {"changes_products", "Produk yang berubah:"},
    {"changes_components", "Komponen yang berubah:"},
    {"log_started", "%s %s (revisi %s) dimulakan pada (zon waktu %s) %s"},
    {"log_arguments", "Argumen baris perintah: %s"},
    {"changes_installed", "dipasang"},
    {"changes_upgraded", "dinaik taraf"},
    {"changes_updated", "dikemas kini"},
    {"changes_removed", "dialihkan keluar"},
    {"err_send_mail", "Amaran: Gagal menghantar laporan pemasangan melalui e-mel."},
    {"examine_perform", "Melancarkan penyemak komponen dan produk..."},
    {"examine_unpassed", "Pengesahan komponen dan produk mengesan sekurang-kurangnya satu isu penting:"},
    {"examine_post_results", "Keputusan semakan komponen dan produk:\n%s"},
    {"check_system_packages", "Menyemak pakej yang dipasang... "},
    {"read_system_packages", "Mendapatkan maklumat tentang pakej yang dipasang... "},
    {"checking_comps_status", "Mengesan komponen produk yang dipasang."},
    {"components_allready_installed",
     "Anda sudah mempunyai versi terkini produk dan semua komponen yang dipilih "
     "dipasang. Pemasangan tidak akan diteruskan."},
    {"err_chk_md5", "Gagal mengira hasil tambah semak untuk fail %s"},
    {"new_build_avail", "Amaran: Binaan produk baharu tersedia di pelayan."},
    {"err_read_prodsinfo", "Gagal membaca maklumat produk daripada fail %s: %s"},
    {"status_not_locked", "Pemasang Tavix tidak berjalan."},
    {"status_locked_by_another", "Operasi kemas kini telah dikunci oleh proses kemas kini yang lain."},
    {"status_busy", "Satu lagi tika Pemasang Tavix sedang berjalan."},
    {"status_lock_holder", "Ia dipegang oleh proses %s (%s)."},
    {"status_lock_advice", "Tunggu sehingga ia tamat, atau hentikannya dengan 'installer stop'."},
    {"status_daemon_launched", "Daemon Pemasang Tavix telah dilancarkan."},
    {"stop_already_stopped", "Pemasang Tavix tidak berjalan."},
    {"stop_sent", "Penutupan Pemasang Tavix telah diminta."},
    {"interrupted_nothing_changed", "Tiada apa-apa yang diubah."},
    {"dry_run_nothing_installed", "Tiada apa-apa yang dipasang (pelaksanaan cubaan)."},
    {"answer_sources_removed", "Sumber pakej yang didaftarkan untuk jawapan ini telah dialihkan keluar."},
    {"answer_sources_arch_removed",
     "Sumber pakej dan seni bina %s yang didaftarkan untuk jawapan ini telah dialihkan keluar."},
    {"tries_count_note", "--tries 1 bermaksud dua cubaan kesemuanya"},
    {"user_canceled", "Dihentikan oleh pengguna"},
    {"error_sys_stable", "Bukan semua pakej telah dipasang."},
    {"error_sys_unsure",
     "Amaran! Bukan semua pakej telah dipasang.\n"
     "Sila semak sama ada perkhidmatan sistem anda boleh beroperasi."},
    {"error_sys_broken", "Perhatian! Perisian anda mungkin tidak dapat beroperasi."},
    {"error_rep_again", "Sila cuba memasang pakej sekali lagi kemudian."},
    {"error_supp_none", "Sila selesaikan isu ini dan cuba memasang pakej sekali lagi."},
    {"error_supp_maybe",
     "Sila selesaikan isu ini dan cuba memasang pakej sekali lagi.\n"
     "Lawati " OM_SUPPORT_URL " untuk mencari penyelesaian."},
    {"error_supp_need", "Lawati " OM_SUPPORT_URL " untuk mencari penyelesaian."},
    // No value of the retry field selects this row; it stays empty in every language.
    {"error_rep_none", ""},
    {"releases_reporter_no_updates", "Tiada kemas kini. Anda mempunyai versi terkini komponen yang dipasang."},
    {"releases_reporter_list_empty", "Tiada versi produk yang sesuai."},
    {"err_dep_from_pkg_unresolved", "%s: Tiada penyelesaian yang sesuai ditemui\nuntuk kebergantungan \"%s\".\n"},
    // The second line starts at the margin.
    {"err_pkg_downgrade",
     "Tidak dapat menurunkan taraf pakej '%s' ke versi %s:\n"
     "  versi %s kini sudah dipasang."},
    {"err_pkg_clash", "Pakej \"%s\" dan \"%s\" tidak boleh dipasang pada masa yang sama"},
    {"err_pkg_clash_alone", "Pakej \"%s\" dan \"%s\" tidak boleh dipasang pada masa yang sama."},
    {"err_pkg_fileconfl", "kerana percanggahan dengan fail \"%s\""},
    {"err_pkg_depconfl", "kerana \"%s\" bercanggah dengan \"%s\"."},
    {"pkg_select_reason", "Pakej \"%s\" telah dipilih kerana kebergantungan berikut:"},
    {"pkg_select_depend", "    \"%s\" daripada \"%s\""},
    {"goto_webinterface_url", "\nAntara muka web kini telah dimulakan.\n  Sila lawati %s dalam pelayar anda.\n\n"},
    {"webinterface_exit_by_timeout", " Pemasang Tavix telah ditutup kerana tiada aktiviti untuk tempoh yang lama."},
    {"webinterface_stopped", "Antara muka web telah dihentikan."},
    {"upgrade_from_not_supported_versions",
     "Anda boleh menaik taraf %s hanya ke %s atau versi yang lebih awal. Jika anda mahu menaik taraf ke versi "
     "terkini, rujuk artikel berikut: %s"},
    {"os_win2003_not_supported",
     "Windows Server 2003 tidak lagi disokong oleh Tavix. Kami mengesyorkan agar anda menggunakan versi sistem "
     "pengendalian yang lebih baharu mengikut dasar kitaran hayat kami (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008_not_supported_product_installed",
     "Windows Server 2008 tidak lagi disokong oleh Tavix. Kami mengesyorkan agar anda menggunakan versi sistem "
     "pengendalian yang lebih baharu mengikut dasar kitaran hayat kami (" OM_LIFECYCLE_POLICY_URL
     "). Sila rujuk Panduan Migrasi (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008_not_supported_product_not_installed",
     "Windows Server 2008 tidak lagi disokong oleh Tavix. Kami mengesyorkan agar anda menggunakan versi sistem "
     "pengendalian yang lebih baharu mengikut dasar kitaran hayat kami (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008r2_not_supported_product_installed",
     "Windows Server 2008 R2 tidak lagi disokong oleh Tavix. Kami mengesyorkan agar anda menggunakan versi "
     "sistem pengendalian yang lebih baharu mengikut dasar kitaran hayat kami (" OM_LIFECYCLE_POLICY_URL
     "). Sila rujuk Panduan Migrasi (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008r2_not_supported_product_not_installed",
     "Windows Server 2008 R2 tidak lagi disokong oleh Tavix. Kami mengesyorkan agar anda menggunakan versi "
     "sistem pengendalian yang lebih baharu mengikut dasar kitaran hayat kami (" OM_LIFECYCLE_POLICY_URL ")."},

    // Rows that no operation shows; every language still carries them.
    {"searching_need_pkgs", "Menentukan pakej yang perlu dipasang."},
    {"installing_pkglist", "Memasang pakej berikut:"},
    {"err_no_librpm", "Ralat: Tidak dapat memasang pakej RPM tanpa librpm."},
    {"deps_report_head", "Perkara berikut boleh menyebabkan kegagalan pemasangan:"},
    {"deps_long_report", "Terdapat juga masalah lain yang ditemui. Untuk butiran,\nrujuk fail log: %s.\n"},
    {"examine_presetup", "Menyemak Komponen Sebelum Kemas Kini"},
    {"examine_postsetup", "Menyemak Komponen Selepas Kemas Kini"},

    // Command-line usage: the extended option help, the command list and the help of one
    // command (%1% the product id, %2% an example version, %3% an example release id).
    {"usage_cmd_prefix", "Penggunaan: installer "},
    {"usage_cmd_version", "Menunjukkan maklumat versi Pemasang Tavix."},
    {"usage_cmd_help", "Menunjukkan bantuan untuk perintah tertentu atau menyenaraikan semua perintah."},
    {"usage_cmd_list_all", "Menyenaraikan semua produk dan keluaran yang tersedia di sumber pemasangan."},
    {"usage_cmd_list",
     "Menyenaraikan entiti yang tersedia untuk OS yang dipasang sekarang: produk,\n"
     "keluaran, komponen atau praset."},
    {"usage_cmd_list_tail",
     "Contoh:\n"
     "  Senaraikan produk yang tersedia:\n"
     "    list\n"
     "  Senaraikan keluaran Tavix terkini yang tersedia dengan peringkat lalai:\n"
     "    list %1%\n"
     "  Senaraikan semua keluaran Tavix yang tersedia:\n"
     "    list %1% all\n"
     "  Tunjukkan keluaran pratonton Tavix terkini yang tersedia (peringkat\n"
     "  'testing'):\n"
     "    list %1% testing\n"
     "  Senaraikan komponen dalam Tavix %2% (dipilih mengikut ID produk dan\n"
     "  versi):\n"
     "    list %1% %2% --components\n"
     "  Senaraikan praset pemasangan dalam Tavix %2% (dipilih mengikut ID\n"
     "  keluaran):\n"
     "    list %3% --presets\n"},
    {"usage_cmd_install", "Memasang produk menggunakan set komponen tertentu."},
    {"usage_cmd_install_tail",
     "Contoh:\n"
     "  Pasang set komponen yang disyorkan bagi keluaran Tavix terkini yang tersedia\n"
     "  secara umum:\n"
     "    install\n"
     "  Pasang keluaran pratonton Tavix terkini yang tersedia:\n"
     "    install testing\n"
     "  Pasang Tavix %2% (dipilih mengikut versi):\n"
     "    install %1% %2%\n"
     "  Pasang set penuh komponen Tavix %2% kecuali 'java' dan 'horde'\n"
     "  (keluaran dipilih mengikut ID):\n"
     "    install %3% --preset Full --without java horde\n"},
    {"usage_cmd_upgrade", "Menaik taraf produk yang dipasang."},
    {"usage_cmd_upgrade_tail",
     "Contoh:\n"
     "  Naik taraf ke Tavix %2% (dipilih mengikut ID produk dan versi):\n"
     "    upgrade %1% %2%\n"
     "  Naik taraf ke Tavix %2% (dipilih mengikut ID keluaran):\n"
     "    upgrade %3%\n"
     "  Naik taraf ke keluaran Tavix stabil terkini yang tersedia:\n"
     "    upgrade %1% stable\n"},
    {"usage_cmd_update", "Mengemas kini produk yang dipasang."},
    {"usage_cmd_update_tail",
     "Contoh:\n"
     "  Pasang kemas kini terkini yang tersedia untuk semua produk yang dipasang:\n"
     "    update\n"
     "  Kemas kini pemasangan Tavix:\n"
     "    update %1%\n"
     "  Pasang kemas kini Tavix sahaja, jangan kemas kini perkhidmatan lain yang\n"
     "  diurus oleh Tavix jika boleh (hanya untuk produk '%1%'):\n"
     "    update --panel-only\n"},
    {"usage_cmd_add", "Menambah komponen pada produk yang dipasang."},
    {"usage_cmd_remove", "Mengalih keluar komponen daripada produk yang dipasang."},
    {"usage_cmd_add_remove_tail", "PRODUCT mesti ditentukan melainkan hanya satu produk yang dipasang.\n"},
    {"usage_cmd_stop", "Menghentikan Pemasang Tavix yang sedang berjalan."},
    {"usage_selector",
     "Setiap SELECTOR ialah salah satu daripada yang berikut:\n"
     "  ID produk,           cth. '%1%'\n"
     "  peringkat keluaran,  cth. 'stable', atau 'all' tanpa penapis peringkat\n"
     "  versi keluaran,      cth. '%2%'\n"
     "  ID keluaran,         cth. '%3%'\n"
     "\n"
     "Gunakan perintah 'list' untuk menyemak pemilih yang sah.\n"},
    {"usage_components",
     "Pilihan yang menerima COMPONENTS boleh menerima berbilang nilai.\n"
     "Semua yang berikut ialah contoh penggunaan yang sah:\n"
     "  --components java --components horde\n"
     "  --components java horde\n"
     "  --components java,horde\n"},
    {"usage_product",
     "PRODUCT ialah pemilih ID produk, cth. '%1%'.\n"
     "Gunakan perintah 'list' untuk menyemak ID produk yang sah.\n"},
    {"usage_verbose",
     "Untuk melihat senarai penuh pilihan yang tersedia, tambah '--verbose' atau '-v'\n"
     "pada baris perintah."},
    {"usage_hdr_command_opts", "Pilihan perintah"},
    {"usage_hdr_general_opts", "Pilihan umum"},
    {"usage_hdr_download_opts", "Pilihan muat turun"},
    {"usage_hdr_proxy_opts", "Pilihan proksi"},
    {"usage_hdr_skip_opts", "Pilihan untuk melumpuhkan aspek tingkah laku"},
    {"usage_hdr_env_opts", "Pilihan untuk mengatasi persekitaran sistem pengendalian yang dikesan"},
    {"usage_opt_source",
     "Sumber pemasangan: URL cermin atau laluan mutlak ke direktori yang mengandungi fail "
     "products.inf3 peringkat atas"},
    {"usage_opt_target", "Direktori untuk menyimpan fail muat turun sementara"},
    {"usage_opt_tries", "Bilangan maksimum cubaan semula untuk operasi muat turun"},
    {"usage_opt_ext", "URL titik akhir katalog sambungan Tavix"},
    {"usage_opt_proxy_host", "Nama domain atau alamat IP pelayan proksi HTTP(S)"},
    {"usage_opt_proxy_port", "Nombor port pelayan proksi"},
    {"usage_opt_proxy_user", "Nama pengguna pelayan proksi"},
    {"usage_opt_proxy_pass", "Kata laluan pengguna pelayan proksi"},
    {"usage_opt_skip_examine", "Tidak menjalankan skrip pengesahan keadaan persekitaran dan produk"},
    {"usage_opt_skip_gpg", "Tidak mengesahkan tandatangan GPG pakej"},
    {"usage_opt_skip_cleanup", "Tidak membersihkan repositori pakej semasa keluar"},
    {"usage_opt_no_self_upgrade", "Tidak membenarkan Pemasang Tavix menaik taraf atau menurunkan taraf dirinya"},
    {"usage_opt_help", "Menunjukkan mesej bantuan ini"},
    {"usage_opt_xml",
     "Memformat output sebagai XML. Dalam mod ini kod keluar sentiasa sifar dan semua ralat "
     "dilaporkan sebagai sebahagian daripada XML"},
    {"usage_opt_debug", "Memaksimumkan keterperincian fail log"},
    {"usage_opt_truncate_log", "Mengosongkan fail log setiap kali Pemasang Tavix dimulakan"},
    {"usage_opt_separate_log", "Menggunakan fail log baharu setiap kali Pemasang Tavix dimulakan"},
    {"usage_opt_email", "Alamat e-mel untuk menghantar laporan selepas Pemasang Tavix selesai"},
    {"usage_opt_verbose", "Menjadikan mesej bantuan lebih terperinci"},
    {"usage_opt_completion",
     "Mengeluarkan senarai pilihan yang boleh dibaca mesin dan bukannya mesej bantuan untuk perintah"},
    {"usage_opt_override_os_name", "Mengatasi nama sistem pengendalian yang dikesan"},
    {"usage_opt_override_os_vendor", "Mengatasi vendor sistem pengendalian yang dikesan"},
    {"usage_opt_override_os_version", "Mengatasi versi sistem pengendalian yang dikesan"},
    {"usage_opt_override_os_arch", "Mengatasi seni bina sistem pengendalian yang dikesan"},
    {"usage_opt_override_env", "Mengatasi persekitaran yang dikesan (nilai yang mungkin: 'dedicated', 'kq')"},
    {"usage_opt_list_presets", "Menunjukkan nama praset pemasangan yang tersedia"},
    {"usage_opt_list_components", "Menunjukkan komponen yang tersedia dan status pemasangannya"},
    {"usage_opt_list_options", "Menunjukkan tetapan pemasangan yang tersedia untuk setiap komponen"},
    {"usage_opt_dry_run",
     "Tidak benar-benar melaksanakan operasi. Sebaliknya menunjukkan pakej yang akan dipasang, "
     "dikemas kini atau dialihkan keluar, masing-masing ditandai dengan [I], [U] dan [R]"},
    {"usage_opt_install_preset",
     "Memasang set komponen yang dipratentukan. Gunakan perintah 'list' dengan pilihan '--presets' "
     "untuk menyemak praset yang tersedia"},
    {"usage_opt_install_with", "Menambah komponen pada praset yang dipilih"},
    {"usage_opt_install_without", "Menolak komponen daripada praset yang dipilih"},
    {"usage_opt_install_components", "Memasang komponen yang ditentukan"},
    {"usage_opt_install_options",
     "Menukar tetapan komponen produk. Gunakan perintah 'list' dengan pilihan '--options' "
     "untuk menyemak tetapan yang tersedia"},
    {"usage_opt_update_panel_only",
     "Mengemas kini pakej Tavix sahaja, tidak mengemas kini perkhidmatan pihak ketiga jika boleh"},
    {"usage_opt_addremove_components", "Menambah atau mengalih keluar komponen yang ditentukan"},
    {"usage_opt_stop_terminate",
     "Menamatkan Pemasang Tavix yang sedang berjalan secepat mungkin, walaupun pemasangan, kemas kini "
     "atau naik taraf sedang berjalan (AMARAN: ini boleh meninggalkan sistem dalam keadaan yang tidak "
     "konsisten)"},

    // The extended option help: usage_header, the sections from usage_install to
    // usage_help and usage_end are printed back to back, so each section opens with
    // a blank before its title and closes with an empty line. Option names stand
    // four blanks in; descriptions and examples start at column 26.
    {"usage_header",
     "Penggunaan: installer [OPTIONS]\n"
     "\n"
     "Jalankan Pemasang Tavix tanpa pilihan untuk memulakannya sebagai bestari\n"
     "interaktif.\n"
     "\n"},
    {"usage_install",
     " Pilihan pemasangan produk dan komponen:\n"
     "    --installation-type <type name>\n"
     "                         Memasang set komponen yang dipratentukan (jenis\n"
     "                         pemasangan). Pilihan ini hanya boleh digunakan untuk\n"
     "                         memasang produk, bukan apabila satu versinya sudah\n"
     "                         dipasang.\n"
     "                         Contoh:\n"
     "                         1) Pasang set komponen yang disyorkan bagi keluaran\n"
     "                         Tavix terkini yang tersedia secara umum:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-latest --installation-type Recommended\n"
     "                         2) Pasang semua komponen keluaran stabil terkini Tavix:\n"
     "                           --select-product-id tavix --select-release-latest \\\n"
     "                           --tier stable --installation-type Full\n"
     "\n"
     "    --install-component <component id>\n"
     "                         Memasang komponen dengan pengecam yang ditentukan.\n"
     "                         Pilihan ini boleh digunakan untuk pemasangan pertama\n"
     "                         produk dan juga untuk menambah komponen pada produk\n"
     "                         yang dipasang.\n"
     "                         Contoh:\n"
     "                         1) Pasang Tavix 12.5.30 dengan komponen yang ditentukan\n"
     "                         (senarai komponen dipendekkan):\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --install-component panel \\\n"
     "                           --install-component phpgroup \\\n"
     "                           --install-component web-hosting ...\n"
     "                         2) Tambah komponen 'java' pada Tavix yang dipasang:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --install-component java\n"
     "\n"
     "    --set-option <setting_name>=<setting_value>\n"
     "                         Menukar nilai tetapan komponen. Untuk melihat senarai\n"
     "                         semua tetapan yang tersedia, gunakan pilihan\n"
     "                         --show-options.\n"
     "\n"},
    {"usage_remove",
     " Pilihan pengalihan keluar produk dan komponen:\n"
     "    --remove-component <component id>\n"
     "                         Mengalih keluar komponen dengan pengecam yang\n"
     "                         ditentukan.\n"
     "                         Contoh:\n"
     "                         1) Alih keluar komponen mel web 'horde':\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component horde\n"
     "                         2) Gantikan pelayan mel 'qmail' dengan 'postfix':\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component qmail --install-component postfix\n"
     "\n"
     "    --remove-everything  Mengalih keluar semua komponen versi produk yang\n"
     "                         dipilih, iaitu mengalih keluar produk.\n"
     "                         Contoh:\n"
     "                           --select-product-id tavix --remove-everything\n"
     "\n"},
    {"usage_upgrade",
     " Pilihan untuk mengemas kini dan menaik taraf produk:\n"
     "    --upgrade-installed-components\n"
     "                         Mengemas kini atau menaik taraf semua komponen yang\n"
     "                         dipasang bagi versi produk yang dipilih.\n"
     "                         Contoh:\n"
     "                         1) Pasang kemas kini terkini untuk versi Tavix yang\n"
     "                         dipasang:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --upgrade-installed-components\n"
     "                         2) Naik taraf Tavix ke versi 12.5.30:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --upgrade-installed-components\n"
     "\n"},
    {"usage_selectors",
     " Pilihan untuk memilih produk dan versinya:\n"
     "    --select-product-id <product id>\n"
     "                         Memilih produk mengikut pengecamnya. Untuk melihat\n"
     "                         pengecam produk, gunakan --show-all-releases. Pilihan\n"
     "                         ini bergantung pada susunan. Ia mesti ditentukan\n"
     "                         sebelum pilihan yang memilih keluaran.\n"
     "\n"
     "    --select-release-id <release id>\n"
     "                         Memilih keluaran produk mengikut pengecamnya.\n"
     "\n"
     "    --select-release-latest\n"
     "                         Memilih keluaran terkini yang tersedia untuk sistem\n"
     "                         pengendalian ini dalam peringkat yang dipilih.\n"
     "\n"
     "    --select-release-current\n"
     "                         Memilih keluaran yang dipasang.\n"
     "\n"
     "    --tier <tiers>       Memilih keluaran daripada peringkat yang ditentukan.\n"
     "                         Pisahkan beberapa peringkat dengan koma.\n"
     "                         Contohnya: --tier stable,release,testing\n"
     "\n"
     "    --all-versions       Tidak menapis keluaran mengikut peringkat. Sejak\n"
     "                         Pemasang Tavix versi 3.11 setiap versi produk tergolong\n"
     "                         dalam satu atau lebih peringkat, dan secara lalai hanya\n"
     "                         versi terkini bagi peringkat 'stable,release,current'\n"
     "                         dan versi yang dipasang ditunjukkan.\n"
     "\n"},
    {"usage_list",
     " Pilihan untuk menyenaraikan entiti yang tersedia di sumber pemasangan:\n"
     "    --show-releases      Menunjukkan keluaran yang tersedia untuk sistem\n"
     "                         pengendalian ini dengan pengecam, huraian dan\n"
     "                         peringkatnya. Lajur pertama ialah pengecam produk dan\n"
     "                         lajur kedua ialah pengecam keluaran, untuk digunakan\n"
     "                         dengan pilihan --select-product-id, --select-release-id\n"
     "                         dan --tier.\n"
     "\n"
     "    --show-all-releases  Menunjukkan semua keluaran yang tersedia di sumber\n"
     "                         pemasangan, dalam format yang sama.\n"
     "\n"
     "    --show-os-list       Menunjukkan sistem pengendalian yang disokong oleh\n"
     "                         versi produk yang dipilih.\n"
     "\n"
     "    --show-installation-types\n"
     "                         Menunjukkan nama set komponen yang dipratentukan (jenis\n"
     "                         pemasangan) bagi versi produk yang dipilih.\n"
     "\n"
     "    --show-components    Menunjukkan komponen versi produk yang dipilih dengan\n"
     "                         status pemasangan dan huraiannya.\n"
     "\n"
     "    --show-upgradable-components\n"
     "                         Menunjukkan komponen dipasang yang mempunyai kemas\n"
     "                         kini.\n"
     "\n"
     "    --show-options       Menunjukkan tetapan komponen. Pilihan ini hanya boleh\n"
     "                         digunakan bersama --show-components atau\n"
     "                         --show-upgradable-components.\n"
     "\n"
     "    --show-packages      Tidak memasang, mengemas kini atau mengalih keluar\n"
     "                         apa-apa. Sebaliknya menunjukkan pakej yang akan\n"
     "                         dipasang, dikemas kini atau dialihkan keluar,\n"
     "                         masing-masing ditandai dengan [I], [U] dan [R].\n"
     "\n"},
    {"usage_feedback",
     " Pilihan kawalan maklum balas:\n"
     "    --enable-feedback    Memulakan penghantaran automatik laporan tentang\n"
     "                         masalah pemasangan dan naik taraf kepada Tavix.\n"
     "                         Penting: Pilihan ini terpakai untuk semua operasi\n"
     "                         seterusnya dengan Tavix.\n"
     "\n"
     "    --disable-feedback   Menghentikan penghantaran automatik laporan tentang\n"
     "                         masalah pemasangan dan naik taraf kepada Tavix.\n"
     "                         Penting: Pilihan ini terpakai untuk semua operasi\n"
     "                         seterusnya dengan Tavix.\n"
     "\n"},
    {"usage_download",
     " Pilihan muat turun:\n"
     "    --source <URL or absolute path>\n"
     "                         Sumber pemasangan: URL cermin atau laluan mutlak ke\n"
     "                         direktori yang mengandungi fail products.inf3 peringkat\n"
     "                         atas.\n"
     "                         Contoh nilai:\n"
     "                         " OM_UPDATE_SERVER_URL "\n"
     "                         /root/helvarine/\n"
     "                         " OM_UPDATE_SERVER_WINDOWS_URL "\n"
     "                         C:\\HelvarineInstaller\\helvarine\n"
     "\n"
     "    --target <dir>       Direktori untuk menyimpan fail muat turun sementara.\n"
     "                         Contoh nilai:\n"
     "                         /root/helvarine/\n"
     "\n"
     "    --download-retry-count <number>\n"
     "                         Bilangan maksimum cubaan semula untuk operasi muat\n"
     "                         turun.\n"
     "\n"},
    {"usage_proxy",
     " Pilihan pelayan proksi:\n"
     "    --proxy-host <host>  Nama domain atau alamat IP pelayan proksi HTTP(S).\n"
     "\n"
     "    --proxy-port <port>  Nombor port pelayan proksi.\n"
     "\n"
     "    --proxy-user <user>  Menetapkan nama pengguna untuk kebenaran di pelayan\n"
     "                         proksi.\n"
     "\n"
     "    --proxy-password <password>\n"
     "                         Menetapkan kata laluan untuk kebenaran di pelayan\n"
     "                         proksi.\n"
     "\n"},
    {"usage_override",
     " Pilihan untuk mengatasi persekitaran sistem pengendalian yang dikesan:\n"
     "    --override-os-name <arg>\n"
     "                         Mengatasi nama sistem pengendalian yang dikesan.\n"
     "\n"
     "    --override-os-vendor <arg>\n"
     "                         Mengatasi vendor sistem pengendalian yang dikesan.\n"
     "\n"
     "    --override-os-version <arg>\n"
     "                         Mengatasi versi sistem pengendalian yang dikesan.\n"
     "\n"
     "    --override-os-arch <arg>\n"
     "                         Mengatasi seni bina sistem pengendalian yang dikesan.\n"
     "\n"
     "    --override-environment <arg>\n"
     "                         Mengatasi persekitaran yang dikesan (nilai yang\n"
     "                         mungkin: 'dedicated', 'kq').\n"
     "\n"},
    {"usage_no_warn",
     " Pilihan untuk menyekat amaran:\n"
     "    --skip-components-check\n"
     "                         Tidak menjalankan skrip pengesahan keadaan\n"
     "                         persekitaran, termasuk semakan pra-naik taraf. Pilihan\n"
     "                         ini bertujuan untuk mod tanpa pengawasan dan tidak\n"
     "                         disyorkan dalam keadaan lain.\n"
     "\n"},
    {"usage_automation",
     " Pilihan untuk interaksi dengan perisian lain dan pengautomatan kemas kini:\n"
     "    --enable-xml-output  Menghasilkan semua output dalam format XML. Ralat\n"
     "                         dilaporkan sebagai sebahagian daripada output XML. Kod\n"
     "                         keluar sentiasa sifar dalam mod ini.\n"
     "\n"
     "    --query-status       Menyemak sama ada Pemasang Tavix aktif. Status\n"
     "                         dikembalikan sebagai kod keluar (\n"
     "                         0 - Pemasang Tavix melahu,\n"
     "                         1 - Pemasang Tavix sedang berjalan dan sibuk),\n"
     "                         atau sebagai XML apabila --enable-xml-output\n"
     "                         ditentukan.\n"
     "\n"
     "    --check-updates      Menunjukkan keluaran yang boleh menjadi sasaran kemas\n"
     "                         kini atau naik taraf bagi versi produk yang dipasang.\n"
     "                         Contoh:\n"
     "                           --select-product-id tavix --check-updates\n"
     "\n"
     "    --no-daemon          Melaksanakan proses pemasangan di latar depan.\n"
     "\n"},
    {"usage_web",
     " Pilihan antara muka web:\n"
     "    --web-interface      Membuka bestari pemasangan web dalam pelayar.\n"
     "\n"
     "    --ssl-cert <file.pem>\n"
     "                         Fail sijil yang digunakan untuk melindungi sambungan ke\n"
     "                         bestari pemasangan web.\n"
     "\n"
     "    --without-ssl        Tidak melindungi sambungan ke bestari pemasangan web.\n"
     "\n"},
    {"usage_console",
     " Pilihan antara muka pengguna konsol interaktif:\n"
     "    --no-clear           Tidak mengosongkan skrin semasa beralih antara halaman\n"
     "                         bestari.\n"
     "\n"},
    {"usage_obsolete",
     " Pilihan usang:\n"
     "    --disable-tavix-sys-updates\n"
     "                         Tidak menggunakan kemas kini sistem pengendalian yang\n"
     "                         disertakan dengan Tavix dan produk lain.\n"
     "\n"
     "    --install-everything\n"
     "                         Memasang semua komponen versi produk yang dipilih.\n"
     "                         Gunakan '--installation-type Full' sebagai gantinya\n"
     "                         jika produk menawarkan jenis pemasangan ini.\n"
     "\n"},
    {"usage_deprecated",
     " Pilihan lapuk dan diabaikan:\n"
     "    --source-type        Pilihan ini lapuk dan akan diabaikan. Jenis sumber\n"
     "                         dikesan daripada nilai pilihan --source.\n"
     "\n"
     "    --no-space-check     Pilihan ini lapuk dan akan diabaikan. Untuk melangkau\n"
     "                         semakan ruang cakera, gunakan pilihan\n"
     "                         --skip-components-check.\n"
     "\n"
     "    --add-source         Pilihan ini lapuk dan akan diabaikan. Tambah repositori\n"
     "                         pakej dengan pengurus pakej sistem (apt atau yum).\n"
     "\n"
     "    --show-additional-source-types\n"
     "                         Pilihan ini lapuk dan akan diabaikan.\n"
     "\n"
     "    --show-additional-sources\n"
     "                         Pilihan ini lapuk dan akan diabaikan.\n"
     "\n"
     "    --allow-kernel-install\n"
     "                         Pilihan ini lapuk dan akan diabaikan. Versi produk\n"
     "                         moden tidak memerlukan kemas kini kernel.\n"
     "\n"
     "    --install-system-only\n"
     "                         Pilihan ini lapuk dan akan diabaikan. Pakej produk\n"
     "                         sentiasa dipasang.\n"
     "\n"
     "    --disable-major-updates\n"
     "                         Pilihan ini lapuk dan akan diabaikan. Kemas kini yang\n"
     "                         hanya mengandungi tampung tidak lagi disokong; setiap\n"
     "                         kemas kini dipasang sebagai keluaran penuh.\n"
     "\n"
     "    --reinstall-patch    Pilihan ini lapuk dan akan diabaikan. Tampung tidak\n"
     "                         digunakan sejak Glarvant.\n"
     "\n"
     "    --repatch            Pilihan ini lapuk dan akan diabaikan. Tampung tidak\n"
     "                         digunakan sejak Glarvant.\n"
     "\n"
     "    --mirror-os          Pilihan ini lapuk dan akan diabaikan.\n"
     "\n"},
    {"usage_logging",
     " Pilihan kawalan pengelogan:\n"
     "    --notify-email <email>\n"
     "                         Alamat e-mel untuk menghantar laporan selepas Pemasang\n"
     "                         Tavix menyelesaikan tugas.\n"
     "\n"
     "    --truncate-log       Mengosongkan fail log setiap kali Pemasang Tavix\n"
     "                         dimulakan.\n"
     "\n"
     "    --separate-log       Menggunakan fail log baharu setiap kali Pemasang Tavix\n"
     "                         dimulakan.\n"
     "\n"
     "    --debug              Memaksimumkan keterperincian fail log.\n"
     "\n"},
    {"usage_help",
     " Pilihan untuk mendapatkan maklumat tentang Pemasang Tavix:\n"
     "    --version            Menunjukkan versi Pemasang Tavix.\n"
     "\n"
     "    --usage,\n"
     "    --help               Menunjukkan halaman bantuan utama.\n"
     "\n"
     "    --help-options       Menunjukkan halaman bantuan ini.\n"
     "\n"},
    {"usage_end", "Lihat 'installer help' untuk maklumat tentang antara muka berasaskan perintah.\n"},

    {"usage_commands",
     "Penggunaan: installer COMMAND [OPTIONS]\n"
     "\n"
     "Memasang, mengemas kini atau menaik taraf Tavix.\n"
     "Jika tiada perintah ditentukan, Pemasang Tavix bermula dalam mod interaktif.\n"
     "\n"
     "Perintah:\n"
     "    list      Menunjukkan produk, keluaran, komponen atau praset yang tersedia\n"
     "    list-all  Menunjukkan semua produk dan keluaran\n"
     "    install   Memasang produk\n"
     "    update    Mengemas kini produk yang dipasang\n"
     "    add       Menambah komponen pada produk yang dipasang\n"
     "    remove    Mengalih keluar komponen daripada produk yang dipasang\n"
     "    upgrade   Menaik taraf produk yang dipasang\n"
     "    stop      Menghentikan Pemasang Tavix yang sedang berjalan\n"
     "    version   Menunjukkan maklumat versi Pemasang Tavix\n"
     "    help      Menunjukkan bantuan untuk perintah tertentu atau semua perintah\n"
     "\n"
     "Lihat 'installer help COMMAND' untuk maklumat lanjut tentang sesuatu perintah.\n"
     "Lihat 'installer --help-options' untuk antara muka lanjutan berasaskan pilihan.\n"},

    {"wizard_cancelled", "Pemasangan telah dibatalkan. Tiada apa-apa yang diubah."},
    {"wizard_cancelled_upgrade", "Naik taraf telah dibatalkan. Tiada apa-apa yang diubah."},
    {"wizard_cancelled_update", "Kemas kini telah dibatalkan. Tiada apa-apa yang diubah."},
    {"wizard_cancelled_add_remove", "Pengubahsuaian telah dibatalkan. Tiada apa-apa yang diubah."},
    {"wizard_cancelled_removal", "Pengalihan keluar telah dibatalkan. Tiada apa-apa yang diubah."},

    {"warn_deprecated_option", "AMARAN: Pilihan baris perintah '%s' lapuk dan akan diabaikan."},
    {"self_upgrade_getting", "Mendapatkan versi baharu %s..."},
    {"self_upgrade_got", "Muat turun selesai, %s sedia untuk dimulakan semula."},
    {"self_upgrade_restart", "Memulakan semula %s..."},
};

// Must follow uiTexts, because the macro is given the array by name and needs its complete type if
// it is to derive the row count from it. The table and the rows have static storage duration, so
// the key and text literals stay valid for the whole run and need no release. A const object at
// namespace scope has internal linkage in C++ unless an extern declaration is already visible, so
// code in another source file can link to uiTable only if an included header declares it extern
// inside this same namespace; renaming either the namespace or the table means changing that
// declaration too.
const CatalogueTable uiTable = OM_CATALOGUE_TABLE(uiTexts);
}  // namespace catalogue_ms_MY
