/*
 * Holds constant data and no functions: an array that pairs text keys with Malay wording, and a
 * table object made from that array through a macro of the included header. The keys are the link
 * to the rest of the program, so a translation changes the second string of a pair and leaves the
 * first alone. The array has to come first, because the table names it. Both objects bear the same
 * names as their Korean counterparts, and the enclosing namespace is what tells the two languages
 * apart.
 */
#include "messages/CatalogueTable.h"

// The Malay texts of the web wizard, laid over the English ones under "ms_MY.UTF-8".
// Headings and some buttons are in title case, other labels in sentence case; buttons
// are cited by their labels, without quotation marks. The installer is "Pemasang Tavix",
// in running text also "Pemasang". Texts that the page joins to others keep their blanks
// at either end.
namespace catalogue_ms_MY {
// Each %s carries neither name nor number, so rewording must keep their count and order:
// web_log_locked takes the number of failures, the address, then the seconds. The #{selected} and
// #{total} marks are named, so a language may swap them, as the Korean text does. Adjacent
// literals join without a blank, so a piece that breaks between words ends in one: "Log " and
// "masuk" give "Log masuk". A renamed button must also be changed where it is cited:
// web_components_deps_denied_remove_outro names the labels of web_continue and
// web_cancel_modifying.
const CatalogueEntry webTexts[] = {
    // Head and footer of every page
    {"web_caption", "Pemasang Tavix"},
    // The page writes "&copy; " before the copyright line and a blank after it.
    {"web_copyright", "2024 Helvarine."},
    {"web_copyright_notice", "Hak cipta terpelihara."},
    {"web_omnisetup_using", "Dengan menggunakan Pemasang Tavix, anda bersetuju dengan"},
    {"web_terms_conditions", "Terma dan Syarat"},

    // Login page (also shown after a failed login)
    {"web_intro1", "Pasang dan kemas kini Tavix dengan"},
    {"web_intro2", "Pemasang Tavix"},
    {"web_language", "Bahasa"},
    {"web_user_notice",
     "Anda mesti log masuk ke akaun pengguna dalam sistem pengendalian. Akaun tersebut mesti "
     "diberikan hak untuk memasang perisian."},
    {"web_login_link_refused",
     "Pautan log masuk ini telah digunakan atau tidak sah: setiap pautan hanya boleh digunakan sekali untuk log masuk. Log "
     "masuk dengan kata laluan anda, atau mulakan semula antara muka web untuk mendapatkan pautan "
     "baharu."},
    {"web_login", "Nama log masuk"},
    {"web_password", "Kata laluan"},
    {"web_submit_user", "Log Masuk"},
    {"web_wait_note", "Memuatkan konfigurasi sistem anda... Ini mungkin mengambil masa beberapa minit"},
    {"web_bad_login",
     "Anda tidak dapat log masuk. Semak sama ada anda memasukkan nama log masuk dan kata laluan yang betul, dan sama "
     "ada akaun pengguna itu wujud dalam sistem."},
    {"web_login_busy", "Log masuk lain sedang disemak; cuba lagi sebentar lagi (%s saat)."},
    {"web_login_unfinished",
     "Semakan kata laluan tidak selesai tepat pada masanya. Cuba lagi sebentar lagi."},
    {"web_login_not_answering", "Semakan kata laluan sistem tidak menjawab. Cuba lagi kemudian."},
    {"web_login_refused",
     "Terlalu banyak log masuk yang gagal dari alamat anda: log masuk dari alamat itu ditolak "
     "untuk %s saat yang berikutnya."},
    {"web_login_form_expired", "Borang log masuk telah tamat tempoh. Log masuk semula."},
    {"web_logged_out_by_another", "Pelayar lain telah log masuk; log masuk semula untuk meneruskan."},
    {"web_refused_bad_request", "Permintaan tidak difahami"},
    {"web_refused_bad_request_text",
     "Pelayar menghantar permintaan yang tidak dijawab oleh pelayan ini. Kembali dan cuba lagi."},
    {"web_refused_forbidden", "Borang tidak diterima"},
    {"web_refused_forbidden_text",
     "Borang ini datang daripada halaman yang sudah lapuk atau daripada tapak lain. Tiada apa-apa yang diubah. Kembali dan cuba lagi."},
    {"web_refused_not_found", "Halaman tidak ditemui"},
    {"web_refused_not_found_text", "Tiada halaman di alamat ini."},
    {"web_refused_too_large", "Permintaan terlalu besar"},
    {"web_refused_too_large_text",
     "Pelayar menghantar lebih banyak data daripada yang diterima oleh pelayan ini. Tiada apa-apa yang diubah."},
    {"web_refused_busy", "Pelayan sedang sibuk"},
    {"web_refused_busy_text", "Terlalu banyak sambungan dibuka pada masa ini. Cuba lagi dalam beberapa saat."},
    {"web_refused_internal", "Ralat dalaman"},
    {"web_refused_back", "Kembali ke Pemasang Tavix"},
    {"web_refused_method", "Jenis permintaan ini tidak dijawab di sini"},
    {"web_refused_length", "Permintaan tidak menyatakan panjangnya"},
    {"web_installer_stopped", "Pemasang telah berhenti"},
    {"web_installer_stopped_text",
     "Pemasang telah tamat atau tidak menjawab, jadi halaman ini tidak dapat dipaparkan. Mulakan "
     "semula pemasang pada komputer tempat ia dijalankan, kemudian buka alamat yang dipaparkannya."},
    {"web_wizard_restarted",
     "Bestari telah dimulakan semula selepas halaman ini dimuatkan: borang tidak dihantar dan tiada "
     "apa-apa yang diubah. Log masuk semula, kemudian ulangi langkah tersebut."},

    // Summary page: template texts
    {"web_short_intro", "Pasang dan Kemas Kini Tavix"},
    {"web_summary_page", "Ringkasan"},
    {"web_preferences_page", "Sumber kemas kini dan tetapan pemasangan"},
    {"web_ins_upg_product", "Pasang atau Kemas Kini Produk"},
    {"web_ins_upg_product_rem", "Pasang produk baharu atau kemas kini produk sedia ada ke versi baharu"},
    {"web_update_components", "Kemas Kini Komponen"},
    {"web_update_components_rem", "Kemas kini komponen yang mempunyai kemas kini tersedia"},

    // Summary page: texts built by the page code
    {"web_add_components", "Tambah Komponen"},
    {"web_add_components_rem", "Tambah komponen untuk produk yang dipasang"},
    {"web_add_remove_components", "Tambah/Alih Keluar Komponen"},
    {"web_add_remove_components_rem", "Tambah/alih keluar komponen untuk produk yang dipasang"},
    {"web_products_summary", "Ringkasan produk:"},
    {"web_product_version", "Versi"},
    {"web_product_not_installed", "Tidak dipasang"},
    {"web_product_upgrade_avail", "Versi terkini yang tersedia:"},
    {"web_prodversion_details", "Butiran"},
    {"web_product_update_avail", "Kemas kini komponen tersedia"},
    {"web_product_details", "Huraian produk"},
    // A format: its one field receives the description of the operating system.
    {"web_releases_no_avail",
     "Tiada produk untuk sistem pengendalian anda<br>( %s ) yang tersedia<br> daripada sumber yang "
     "dipilih.<br><br>Anda boleh cuba <a href=\"preferences.html\">gunakan sumber lain</a>.<br>"},
    {"web_warn_server",
     "Pelayan Kemas Kini tidak boleh diakses pada masa ini. Oleh itu, tiada maklumat tentang produk "
     "dan kemas kini yang tersedia dan yang sudah dipasang boleh ditunjukkan, dan tiada operasi boleh "
     "dilakukan."},
    {"web_try_reconnect", "Cuba sambung semula"},
    {"web_warn_server_or", ", atau"},
    {"web_check_settings", "semak tetapan pelayan Kemas Kini"},
    {"web_warn_server_end", "."},

    // Self-upgrade notice (the summary page while the installer upgrades itself)
    {"web_selfupgrade_prepare", "Memuat turun versi baharu Pemasang Tavix..."},
    {"web_selfupgrade_ready", "Pemasang Tavix telah dikemas kini."},
    {"web_selfupgrade_autorefresh1",
     "Halaman ini akan dimuat semula secara automatik sebentar lagi.<br>Jika anda menghadapi sebarang "
     "kesukaran, ikuti "},
    {"web_selfupgrade_autorefresh2", "pautan ini"},
    {"web_selfupgrade_autorefresh3", "."},

    // Preferences page
    {"web_product_source", "Sumber Tavix dan kemas kini"},
    {"web_download_from", "Muat turun fail pemasangan daripada"},
    {"web_official_server", "Pelayan Kemas Kini rasmi Tavix"},
    {"web_mirror_server", "Pelayan cermin"},
    {"web_local_media", "Media setempat"},
    {"web_field_locked_by_vendor", "Medan ini telah dikunci oleh vendor."},
    {"web_enable_source_edit_hint",
     "Dayakan medan ini dengan mengalih keluar pilihan SOURCE daripada fail konfigurasi Pemasang Tavix."},
    {"web_mirror_url", "URL ke direktori dengan fail .inf3 "},
    {"web_local_path", "Laluan mutlak ke fail .inf3 "},
    {"web_source_change_hint",
     "Menukar sumber pemasangan dan kemas kini tidak disyorkan melainkan anda melakukan pemasangan "
     "bersih atau mengemas kini produk ke versi lain."},
    {"web_storage_directory", "Simpan fail pemasangan dalam direktori"},
    {"web_proxy_using", "Sambung menggunakan pelayan proksi"},
    {"web_proxy_address", "Alamat dan port proksi"},
    {"web_proxy_auth", "Memerlukan pengesahan"},
    {"web_installer_settings", "Tetapan pemasang"},
    {"web_interface_language", "Bahasa antara muka"},
    {"web_required_preferences", " - medan wajib"},
    {"web_save_preferences", "Simpan"},
    {"web_discard_changes", "Buang perubahan"},
    {"web_bad_fields_values", "Sesetengah medan mengandungi nilai yang tidak betul. Sila tentukan nilai yang betul."},

    // Product selection and installation types pages ("iup.html" and "installation_types.html", one template)
    {"web_short_or_intro", "Pasang atau Kemas Kini Tavix"},
    {"web_select_products", "Pilih produk yang anda ingin pasang atau kemas kini:"},
    {"web_select_products_install", "Pilih produk yang ingin anda pasang:"},
    {"web_select_products_upgrade", "Pilih produk yang ingin anda naik tarafkan:"},
    {"web_select_installation_types", "Pilih jenis pemasangan untuk produk:"},
    {"web_upgrade_to", "Naik taraf ke:"},
    {"web_install_version", "Pasang versi:"},
    {"web_installation_type", "Jenis pemasangan:"},
    {"web_preview_components", "Pratonton pemilihan komponen"},
    {"web_bestwith_intro",
     "Versi produk yang anda pilih tidak berfungsi dengan baik bersama-sama. Kami mengesyorkan agar "
     "anda memilih versi produk seperti berikut:"},
    {"web_works_better", " berfungsi lebih baik dengan "},
    {"web_instead_of", "Anda telah memilih: "},
    {"web_bestwith_outtro",
     "Pilih versi produk lain, atau klik Teruskan untuk meneruskan dengan versi produk yang dipilih."},
    {"web_customer_feedback",
     "Saya ingin membantu Tavix menghasilkan produk yang lebih baik lagi dengan menghantar maklumat tentang "
     "isu pemasangan dan kemas kini, serta isu lain jika berlaku."},
    {"web_products_allready_installed", "Anda sudah memasang versi produk terkini. Pemasangan tidak akan diteruskan."},
    {"web_continue", "Teruskan"},
    {"web_examining_choice", "Memeriksa pilihan anda..."},
    {"web_saving_preferences", "Menyimpan tetapan..."},
    {"web_cancel_installation", "Batalkan pemasangan"},
    // Shown by the browser's confirmation dialog from inside onclick="...": "\\n" is the
    // script's line-break escape, not a line break.
    {"web_iup_cancel_confirm", "Pemasangan produk belum selesai.\\nBatalkan juga?"},

    // Components page ("select_components.html", "update_components.html", "add_components.html")
    {"web_update_components_intro", "Kemas Kini Komponen Produk"},
    {"web_add_components_intro", "Tambah dan Alih Keluar Komponen Produk"},
    {"web_components_intro",
     "Pilih perkara yang hendak dilakukan pada setiap komponen dalam menu Tindakan di sebelah "
     "tandanya. Jika produk memaparkan kotak semak sebagai gantinya, tandakan komponen yang hendak "
     "dipasang. Daripada komponen alternatif, pilih satu."},
    {"web_components_update",
     "Di bawah ialah senarai komponen yang mempunyai kemas kini tersedia. Pilih komponen yang anda "
     "ingin kemas kini."},
    {"web_components_add",
     "Pilih komponen yang anda ingin pasang atau alih keluar. Untuk membatalkan pemasangan atau "
     "pengalihan keluar komponen, pilih keadaan asalnya."},
    {"web_install_product_legend1", "Status komponen: "},
    {"web_install_product_legend2", "dipasang"},
    {"web_install_product_legend3", "kemas kini tersedia"},
    {"web_install_product_legend4", "tidak dipasang"},
    {"web_components_deps_intro1", "Pemasangan komponen yang dipilih memerlukan komponen berikut turut dipasang:"},
    {"web_components_deps_outtro",
     "Komponen ini telah dipilih untuk pemasangan di bawah. Untuk mengesahkan pemasangan semua "
     "komponen tambahan, klik Teruskan. Untuk membatalkan pemasangan komponen, kosongkan kotak semak "
     "yang berkenaan atau pilih pilihan yang berkenaan daripada senarai tindakan."},
    {"web_components_deps_remove_intro1",
     "Komponen berikut bergantung pada komponen yang akan anda alih keluar atau bercanggah dengan "
     "komponen yang akan anda pasang:"},
    {"web_components_deps_remove_outtro",
     "Komponen ini telah dipilih untuk pengalihan keluar di bawah. Untuk mengesahkan pengalihan keluar "
     "semua komponen tambahan, klik Teruskan. Untuk membatalkan pengalihan keluar atau pemasangan "
     "komponen tertentu, pilih pilihan yang berkenaan daripada senarai tindakan."},
    {"web_components_deps_deselect_intro",
     "Disebabkan pilihan anda, komponen berikut tidak akan dipasang atau dinaik taraf:"},
    {"web_components_deps_deselect_outro",
     "Komponen ini telah dinyahpilih di bawah. Untuk mengesahkan, klik Teruskan. Untuk mengekalkannya, "
     "ubah pilihan anda bagi komponen yang menjadi kebergantungannya."},
    {"web_components_deps_denied_remove_intro",
     "Komponen berikut bergantung pada komponen yang akan anda alih keluar atau bercanggah dengan "
     "komponen yang akan anda pasang, tetapi tidak boleh dialihkan keluar secara tersirat:"},
    {"web_components_deps_denied_remove_outro",
     "Sama ada sahkan bahawa anda membenarkan pengalihan keluar komponen ini dengan memilih pilihan yang berkenaan "
     "daripada senarai tindakan, atau pastikan komponen lain yang menjadi sandaran komponen ini tidak dialihkan keluar "
     "dan komponen yang bercanggah tidak dipasang, kemudian klik Teruskan. Untuk membatalkan pengalihan keluar "
     "komponen, klik Batalkan pengubahsuaian."},
    {"web_components_deps_conflict_intro",
     "Permintaan pemasangan atau pengalihan keluar untuk komponen berikut bercanggah antara satu sama lain:"},
    {"web_components_deps_conflict_outro",
     "Semua percanggahan hendaklah diselesaikan sebelum meneruskan kemas kini. Untuk menyelesaikan "
     "percanggahan, nyahpilih satu atau lebih komponen yang disenaraikan. Lebih banyak percanggahan "
     "mungkin dikesan selepas anda menyelesaikan yang ini dan klik Teruskan."},
    {"web_back", "Kembali"},
    {"web_cancel_updating", "Batalkan kemas kini"},
    {"web_cancel_modifying", "Batalkan pengubahsuaian"},
    {"web_uc_cancel_confirm", "Kemas kini komponen belum selesai.\\nBatalkan juga?"},
    {"web_ac_cancel_confirm", "Penambahan atau pengalihan keluar komponen belum selesai.\\nBatalkan juga?"},

    // Components page script. These texts, like the confirmation questions above, stand
    // between single quotes in the page's script: an apostrophe only as \' and a line
    // break only as the two characters \n.
    {"web_show_only_installed", "Tunjukkan komponen yang belum dipasang sahaja"},
    {"web_components_to_be_installed", "pasang"},
    {"web_components_to_be_removed", "alih keluar"},
    {"web_components_dropdown_to_install", "Pasang"},
    {"web_components_dropdown_delete", "Alih keluar"},
    {"web_components_dropdown_leave_installed", "Biarkan Dipasang"},
    {"web_components_dropdown_do_not_install", "Jangan Pasang"},
    {"web_components_uninstall_not_supported", "Tidak boleh dialihkan keluar"},
    {"web_components_actions", "Tindakan"},
    {"web_components_group_hint_selected", "(#{selected} daripada #{total} dipilih)"},

    // Component settings page ("cp.html")
    {"web_components_params",
     "Sesetengah komponen yang dipilih untuk pemasangan atau naik taraf memerlukan anda menentukan "
     "parameter tertentu. Semua medan adalah wajib."},
    {"web_params_note", "Semua medan adalah wajib"},
    {"web_install_cancel_confirm", "Pemasangan produk belum selesai.\\nBatalkan juga?"},
    {"web_err_pl_responce_no_prodname", "Respons buruk daripada bahagian belakang: nama produk tiada."},

    // Examine page ("examine.html")
    {"web_confirm_continue_setup_ignore_issues",
     "Saya mengesahkan bahawa saya mahu meneruskan, tanpa mengira isu yang ditemui."},
    {"web_select_checkbox_to_continue", "Tandakan kotak semak untuk meneruskan pemasangan."},
    {"web_cancel_upgrade", "Batalkan kemas kini"},
    {"web_examine_before_installing", "Menyemak Komponen Sebelum Pemasangan"},
    {"web_examine_before_changing", "Menyemak Komponen Sebelum Mengubahnya"},
    {"web_examine_before_removing", "Menyemak Komponen Sebelum Pengalihan Keluar"},
    {"web_install_heading", "Pasang Tavix"},
    {"web_upgrade_heading", "Naik Taraf Tavix"},
    {"web_remove_components_heading", "Alih Keluar Komponen Produk"},
    {"web_cancel_product_upgrade", "Batalkan naik taraf"},
    {"web_cancel_removal", "Batalkan pengalihan keluar"},
    {"web_upgrade_cancel_confirm", "Naik taraf produk belum selesai.\\nBatalkan juga?"},
    {"web_removal_cancel_confirm", "Pengalihan keluar komponen belum selesai.\\nBatalkan juga?"},
    {"web_examine_before_upgrading", "Menyemak Komponen Sebelum Naik Taraf"},

    // Progress page ("install_progress.html")
    {"web_progress_caption", "Produk yang diproses:"},
    {"web_progress_waiting", "Menunggu..."},
    {"web_inprogress", "Sedang dijalankan..."},
    {"web_operations_log", "Log operasi:"},
    {"web_products_installed_success", "Semua operasi dengan produk dan komponen telah berjaya diselesaikan."},
    {"web_install_errors", "Ralat berlaku semasa pemasangan."},
    {"web_download_error_log", "Muat turun log ralat"},
    {"web_progress_inactivity",
     "Nota: Pemasang Tavix ditutup secara automatik selepas 30 minit tanpa aktiviti. Dalam keadaan "
     "sedemikian, untuk terus bekerja dengan Pemasang, anda perlu memulakan Pemasang semula."},

    // Errors of the page server's reply checks
    {"web_err_pl_responce_no_root", "Respons buruk daripada bahagian belakang: tiada elemen akar."},
    {"web_err_pl_responce_wrong_root", "Respons buruk daripada bahagian belakang: elemen akar salah."},
    {"web_err_pl_responce_no_status", "Respons buruk daripada bahagian belakang: atribut status tiada."},

    // Lines of the page server's log, read by the administrator: one line each.
    {"web_log_form_used", "Log masuk web: borang log masuk yang telah digunakan, dihantar dari %s, ditolak."},
    {"web_log_no_token", "Log masuk web: borang log masuk tanpa token yang dihantar dari %s telah ditolak."},
    {"web_log_wrong_password", "Log masuk web: kata laluan salah dari %s."},
    {"web_log_check_unfinished",
     "Log masuk web: semakan kata laluan untuk %s tidak selesai tepat pada masanya."},
    {"web_log_not_answering",
     "Log masuk web: semakan kata laluan sistem tidak menjawab; log masuk dari %s tidak disemak."},
    {"web_log_locked", "Log masuk web: %s log masuk gagal dari %s; log masuk dari alamat itu ditolak selama %s saat."},
    {"web_log_held_back", "Log masuk web: %s baris lagi tentang log masuk tidak direkodkan dalam %s saat yang lalu."},
    {"web_log_connections_full",
     "Pelayan halaman: %s mempunyai %s sambungan terbuka, %s kesemuanya; sambungan baharu ditolak."},
    {"web_log_accept_failed", "Pelayan halaman: sambungan tidak dapat diterima: %s"},
    {"web_log_refused",
     "Log masuk web: log masuk dari %s ditolak; log masuk dari alamat itu akan disemak semula dalam %s "
     "saat."},
    {"web_log_busy",
     "Log masuk web: tiada slot kosong untuk semakan kata laluan; %s diminta mencuba lagi dalam %s saat."},
};

// The macro receives the array by name, so this line has to follow the array in the same
// namespace. No number of entries is written here, so adding or removing a pair above needs no
// edit on this line. The array is a namespace-level constant with static storage and its texts are
// string literals, so both last for the whole run of the program, and a table that refers to them
// does not outlive them.
const CatalogueTable webTable = OM_CATALOGUE_TABLE(webTexts);
}  // namespace catalogue_ms_MY
