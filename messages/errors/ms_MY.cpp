/*
 * Supplies the Malay wording for the installer's error, warning and log messages as constant key
 * and text pairs, then wraps the pairs in one table. It is data only: the key selects a row, and
 * the values of the moment fill the "%s" fields in the order in which they stand. The rows are
 * grouped by the area of the program that the messages speak of, which helps a reader but does not
 * enter the data, as the group headings are mere comments. A key left out falls back to the
 * English sentence, so the set of rows may differ from that of another language.
 */
#include "messages/CatalogueTable.h"

// The Malay error texts, laid over the English ones under "ms_MY.UTF-8". Each keeps the
// "%s" fields of its English twin in number and order, and the blanks and line breaks
// at either end where a raiser joins it to another text. Every text is plain ASCII; the
// reader is "anda", capitalised only at the start of a sentence; the program is
// "Pemasang Tavix". A blank stands before every line break but the leading one of the
// text that follows a stopped installation. The rows kept for compatibility, which
// nothing raises, are not written: they read in English.
namespace catalogue_ms_MY {
// Adjacent string literals are joined with nothing between them, so a long text needs its blank
// inside the quotes at each split. In err_dpkg_arch_register the first literal ends in
// "--add-architecture " and the next begins with "%s": without that last blank, the value i386
// would print as "--add-architecturei386", a command that fails when copied. The same text has two
// fields for one value, so the architecture has to be supplied twice. Trailing blanks, as in
// err_opt_selector_ambigous, keep a following sentence apart, and the final line break of
// err_unkn_arg starts a new line for the arguments found.
const CatalogueEntry errorTexts[] = {
    // Foundation: commands, locks, regular expressions, files
    {"err_exec_cmd", " Perintah penuh ialah: %s"},
    {"err_iface_socket", "Tidak dapat mencipta soket:%s"},
    {"err_iface_query", "Tidak dapat menanya SIOCGIFCONF: %s"},
    {"err_iface_alloc", "Tidak dapat memperuntukkan penimbal ifaceinfo untuk %s unsur"},
    {"err_iface_mac", "Tidak dapat mendapatkan alamat MAC dengan SIOCGIFHWADDR"},
    {"err_sockaddr_null", "Alamat soket ialah NULL"},
    {"err_sockaddr_family", "Keluarga protokol yang tidak dijangka: %s"},
    {"err_addrinfo_family", "Keluarga protokol yang tidak diketahui %s"},
    {"err_pipe_create", "Saluran: Tidak dapat mencipta saluran: %s"},
    {"err_pipe_closed", "Saluran: Hujung %s sudah ditutup"},
    {"err_pipe_close", "Saluran: %s Tidak dapat menutup hujung %s (deskriptor %s):%s"},
    {"err_exec_eventfd", "SystemCmd: Tidak dapat mencipta deskriptor peristiwa: %s"},
    {"err_exec_fdopen", "SystemCmd: Tidak dapat mencipta FILE daripada deskriptor: %s"},
    {"err_exec_code", "Ralat %s semasa melaksanakan %s"},
    {"err_exec_poll", "Tidak dapat menunggu output arahan: %s"},
    {"err_exec_popen", "Tidak dapat melaksanakan '%s'"},
    {"err_exec_error", "Ralat semasa melaksanakan '%s'"},
    {"err_devnull_read", "Tidak dapat membaca daripada '/dev/null'"},
    {"err_shm_access", "Tidak dapat mengakses segmen memori kongsi: %s"},
    {"err_shm_owner", "Tidak dapat mengakses segmen memori kongsi: pemiliknya bukan root (UID pemilik %s)"},
    {"err_dpkg_query_read", "Tidak dapat membaca output dpkg-query: %s"},
    {"err_dpkg_query_failed", "Arahan dpkg-query gagal"},
    {"err_pkg_object", "Tidak dapat mencipta objek pakej daripada fail %s"},
    {"err_md5_get", "Tidak dapat mendapatkan hasil tambah semak MD5 bagi fail %s."},
    {"err_md5_size", "Rentetan MD5 tidak mempunyai 32 aksara tetapi %s: %s"},
    {"err_md5_symbol", "Rentetan MD5 mengandungi aksara yang bukan digit perenambelasan: %s (%s)"},
    {"err_user_info", "Tidak dapat mendapatkan maklumat pengguna bagi UID %s"},
    {"err_pam_start", "Tidak dapat memulakan perkhidmatan PAM %s: %s - %s"},
    {"err_opt_invalid_arg", "Argumen tidak sah bagi pilihan --%s=%s"},
    {"err_options_ini_order", "Fail options.ini komponen rosak: [prod_id] mesti mendahului semua baris name=val"},
    {"err_daemon_pipe", "Tidak dapat mencipta saluran ke proses latar belakang: %s"},
    {"err_daemon_fork", "Tidak dapat mencipta proses latar belakang (fork): %s"},
    {"err_web_library", "Tidak dapat memulakan pelayan web terbina dalam: pelayan ini memerlukan %s"},
    {"err_port_in_use",
     "Antara muka web tidak dapat bermula: port %s sedang digunakan oleh %s. Hentikan program itu, kemudian mulakan Pemasang Tavix semula."},
    {"err_port_in_use_unknown",
     "Antara muka web tidak dapat bermula: port %s sedang digunakan oleh program lain. Hentikan program itu, kemudian mulakan Pemasang Tavix semula."},
    {"err_addon_compat", "Maklumat keserasian tambahan yang salah: %s  dari %s hingga %s"},
    {"err_exec_pipefail", "Tidak dapat mencipta saluran untuk komunikasi dalaman antara proses."},
    {"err_exec_forkfail", "Gagal melaksanakan perintah luaran: operasi fork() gagal."},
    {"err_exec_execfail", "Gagal melaksanakan perintah luaran: operasi exec() gagal."},
    {"err_exec_signal",
     "Proses yang dilaksanakan telah ditamatkan kerana menerima isyarat daripada sistem yang tidak dikendalikan."},
    {"err_exec_cmd_not_found", "Gagal melaksanakan perintah luaran '%s': perintah tidak dijumpai."},
    {"err_exec_non_zero", "Perintah luaran '%s' keluar dengan status bukan sifar %s."},
    {"err_empty_output", "Tiada data diterima daripada utiliti %s."},
    {"err_lock_get", "Gagal mengunci fail &lt;file name&gt; disebabkan ralat sistem."},
    {"err_lock_locked", "Pemasang Tavix sudah berjalan."},
    {"err_lock_file", "Gagal mengunci fail %s disebabkan ralat sistem: %s"},
    {"err_lock_shutdown", "Tidak dapat membuka kunci fail %s"},
    {"err_bad_semnum", "Ralat berlaku semasa cubaan mengunci fail. Ralat dalam Lock, baris .."},
    {"err_lock_failed", "Tidak dapat mengunci fail %s: %s"},
    {"err_unlock_failed", "Tidak dapat membuka kunci fail %s: %s"},
    {"err_lock_test", "Tidak dapat menyemak sama ada fail %s dikunci: %s"},
    {"err_non_digit", "Format nombor tidak sah."},
    {"err_bad_regexp", "Tidak dapat mengkompil ungkapan biasa '%s': %s"},
    {"err_bad_match_arg",
     "Ralat dalaman pemasang: argumen NOL ditentukan dan bukannya rentetan teks "
     "(Regexp:match(), baris 31)."},
    {"err_regexp_nomem", "Semasa carian menggunakan ungkapan biasa, sistem kehabisan memori."},
    {"err_bad_subexpr",
     "Gagal memanggil fungsi getNumSubexpr: Fungsi ini hanya menerima ungkapan biasa yang "
     "mengandungi subungkapan."},
    {"err_bad_subexpr2",
     "Gagal memanggil fungsi matchSub: Fungsi ini hanya menerima ungkapan biasa yang mengandungi "
     "subungkapan."},
    {"err_regexp_nomem2", "Semasa menjalankan carian menggunakan ungkapan biasa, sistem kehabisan memori."},
    {"err_bad_submatch",
     "Gagal memanggil fungsi getMatch: Fungsi ini hanya menerima ungkapan biasa yang menyokong "
     "padanan kecil."},
    {"err_badmatch",
     "Gagal memanggil fungsi getMatch: Fungsi ini tidak menyokong subungkapan. Subungkapan "
     "memerlukan fungsi matchSub."},
    {"err_spsepval",
     "Terdapat ralat sintaks dalam baris '%s':\n"
     "anda perlu memisahkan nilai dengan ruang kosong."},
    {"err_mkdir", "Gagal mencipta direktori %s: %s"},
    {"err_rmfile2", "Tidak dapat memadam fail %s: %s"},
    {"err_copy1", "Tidak dapat menyalin fail %s kerana fail tersebut tidak wujud."},
    {"err_copy2", "Tidak dapat menyalin fail %s kerana yang wujud ialah direktori %s, bukan fail."},
    {"err_copy3", "Tidak dapat menyalin fail %s ke %s kerana fail dengan nama tersebut sudah wujud."},
    {"err_fileread1", "Gagal membuka fail %s: %s."},
    {"err_filewrite1", "Gagal membuka fail %s untuk penulisan: %s."},
    {"err_fileread2", "Gagal membaca fail %s: %s."},
    {"err_filewrite2", "Gagal menulis ke fail %s: %s."},
    {"err_misfile", "Fail %s tidak dijumpai."},
    {"err_rcfile_open", "Tidak dapat membaca fail konfigurasi pemasang %s."},
    {"err_unkn_option",
     "Pilihan yang tidak diketahui telah ditentukan. Jalankan Pemasang Tavix dengan pilihan --help-options "
     "untuk melihat pilihan yang tersedia dalam antara muka berasaskan pilihan yang anda gunakan."},
    {"err_unkn_arg",
     "Ralat huraian baris perintah: Tidak perlu argumen lagi selepas pilihan.\n"
     "Argumen berikut telah dijumpai selepas pilihan terakhir:\n"},
    {"err_cmd_override",
     "Kombinasi pilihan yang salah telah ditentukan.\n"
     "Pilihan %s dan %s tidak boleh digunakan bersama-sama.\n"
     "Sila rujuk halaman bantuan pemasang untuk butiran lanjut (jalankan Pemasang Tavix dengan "
     "pilihan --help-options)."},
    {"err_bool_val",
     "Nilai yang salah '%s' telah ditentukan untuk parameter '%s'.\n"
     "Anda hanya boleh menggunakan nilai 'yes' atau 'no' dengan parameter ini."},
    {"err_rc_syntax", "Ralat sintaks dalam fail konfigurasi Pemasang Tavix:"},
    {"err_rc_param", "AMARAN: Parameter yang tidak diketahui dalam fail konfigurasi Pemasang Tavix: %s"},
    {"err_rc_ignored", "AMARAN: Parameter lapuk yang diabaikan dalam fail konfigurasi Pemasang Tavix: %s"},
    {"err_rc_line",
     "'%s'\n"
     "Semua baris hendaklah dalam format 'nama_parameter=nilai_parameter'."},
    {"err_rc_eqsign",
     "'%s'.\n"
     "Tanda sama dengan (=) tiada.\n"
     "Semua baris hendaklah dalam format 'parameter_name=parameter_value'."},
    {"err_rc_value",
     "'%s' - nilai parameter tiada.\n"
     "Semua baris hendaklah dalam format 'parameter_nama=parameter_nilai'."},
    {"err_noquote_closed", "Tanda petikan penutup tidak dijumpai."},
    {"err_file_create", "Tidak dapat mencipta fail %s"},
    {"err_unsafe_file_path", "Katalog menamakan fail di luar direktori muat turun"},
    // Ten lines of at most 79 characters; the example command closes the fourth line, its
    // path opens the fifth, and the second command fills the tenth.
    {"err_ssl_strong_recomended",
     "Amaran: Kami mengesyorkan agar anda menyambung ke bestari pemasangan\n"
     "berasaskan Web melalui sambungan selamat untuk mengelakkan kata laluan\n"
     "pentadbiran anda dipintas oleh pihak ketiga. Untuk itu, jalankan perintah\n"
     "installer_file_name --web-interface --ssl-cert\n"
     "/root/my_server_cert.pem, dengan /root/my_server_cert.pem ialah laluan ke fail\n"
     "sijil SSL yang akan anda gunakan untuk melindungi sambungan ke Tavix. Sijil\n"
     "ini hendaklah sama ada sijil SSL sah yang dibeli daripada pihak berkuasa\n"
     "sijil, atau sijil SSL yang ditandatangani sendiri. Jika anda memahami risiko\n"
     "keselamatan dan tidak mahu menggunakan sambungan selamat, jalankan perintah\n"
     "installer_file_name --web-interface --without-ssl.\n"},
    {"err_param_invalid", "Tidak dapat menggunakan tetapan '%s' kerana nilai yang salah ('%s')"},
    {"param_path_not_valid", "Laluan yang ditentukan tidak sah."},
    {"param_path_not_full", "Laluan yang ditentukan tidak lengkap. Sila tentukan laluan penuh."},
    {"param_path_not_directory", "Laluan yang ditentukan bukan direktori."},
    {"param_path_contains_invalid_characters",
     "Laluan yang ditentukan mengandungi aksara yang tidak disokong. Hanya aksara abjad Latin yang disokong."},
    {"param_path_not_exists", "Laluan yang ditentukan tidak wujud."},
    {"param_password_too_short",
     "Kata laluan yang ditentukan terlalu pendek. Kata laluan hendaklah sekurang-kurangnya %s aksara."},
    {"param_password_too_long",
     "Kata laluan yang ditentukan terlalu panjang. Kata laluan hendaklah tidak melebihi %s aksara."},
    {"param_password_contains_invalid_characters",
     "Kata laluan yang ditentukan mengandungi simbol yang tidak disokong."},
    {"param_password_validation_failed",
     "Kata laluan yang ditentukan tidak dapat disahkan atas sebab yang tidak diketahui."},
    {"err_retry_arg", "Argumen yang salah untuk pilihan %s: argumen mestilah integer positif."},
    {"err_opt_conflict", "Pilihan '--%s' dan '--%s' tidak boleh ditentukan bersama-sama"},
    {"err_opt_requires", "Pilihan '--%s' memerlukan pilihan '--%s' ditentukan"},
    {"err_opt_list_requires_exact_release",
     "Pilihan --presets, --components dan --options memerlukan keluaran yang tepat ditentukan, sama ada "
     "sebagai ID keluaran atau sebagai ID produk dan versi"},
    {"err_opt_list_option_requires_release",
     "Pilihan '--%s' memerlukan keluaran yang tepat: ID keluaran, atau ID produk dan versi. ID "
     "keluaran: %s."},
    {"err_opt_version_requires_prod_id", "ID produk mesti ditentukan bersama versi '%s' untuk menentukan keluaran"},
    {"err_opt_no_rel_for_version_in_prod_id", "Tidak dapat mencari keluaran dengan versi '%s' dalam produk '%s'"},
    {"err_opt_no_rel_id", "Tidak dapat mencari keluaran dengan ID '%s'"},
    {"err_opt_only_prod_id_selector", "Hanya pemilih ID produk dibenarkan untuk perintah '%s'."},
    {"err_opt_no_installed_prods",
     "Belum ada produk yang dipasang. Gunakan perintah 'install' untuk memasang satu produk dahulu."},
    {"err_opt_panel_only_requires_tavix",
     "Pilihan --panel-only memerlukan pemilih ID produk '%s', yang ditentukan: '%s'"},
    {"err_opt_need_prod_id",
     "Tentukan produk yang hendak diubah dengan menambah pemilih ID produk pada baris perintah. "
     "Produk yang kini dipasang: %s."},
    {"err_opt_unknown_command",
     "Perintah tidak diketahui: %s\n"
     "Gunakan perintah 'help' tanpa argumen untuk senarai perintah yang tersedia."},
    {"err_opt_selector_no_match",
     "Pemilih '%s' tidak sepadan dengan mana-mana ID produk, ID keluaran, peringkat keluaran atau versi keluaran. "},
    {"err_opt_selector_ambigous", "Pemilih '%s' taksa. "},
    {"err_opt_selector_use_list",
     "Gunakan sama ada perintah 'list' atau 'list-all' untuk menyenaraikan entiti yang diketahui."},
    {"err_opt_selector_multiple_prod_ids", "Tidak boleh memilih berbilang produk sekali gus: %s. "},
    {"err_opt_selector_multiple_rel_ids", "Tidak boleh memilih berbilang ID keluaran sekali gus: %s. "},
    {"err_opt_selector_multiple_versions", "Tidak boleh memilih berbilang versi sekali gus: %s. "},
    {"err_opt_selector_rel_id_and_version", "Tidak boleh memilih ID keluaran '%s' dan versi '%s' sekali gus. "},
    {"err_opt_selector_only_one", "Sila nyatakan hanya satu daripadanya pada baris perintah."},
    {"err_opt_show_options_wo_components", "Pilihan --show-options hanya digunakan bersama --show-components"},
    {"err_opt_int_uninst_wo_rm_everything",
     "Pilihan --interactive-uninstall hanya digunakan bersama --remove-everything"},

    // Package model, versions, package cache and installed packages
    {"err_no_debpartver", "Ralat dalaman berlaku dalam DebVersion, baris &lt;line number&gt;"},
    {"err_bad_pkgtag", "Terdapat ralat dalam fail konfigurasi Pemasang Tavix."},
    {"err_basepkg_noread", "Ralat dalaman: kaedah readInfo() tidak disokong oleh kelas Package"},
    {"err_cache_pkgvers", "Nombor versi tiada dalam huraian pakej."},
    {"err_cache_semicolon", "Entri dalam huraian pakej tidak sempurna: aksara kedua bukan titik bertindih."},
    {"err_cache_shortline",
     "Huraian pakej tidak sempurna:\n"
     "salah satu baris terlalu pendek untuk menjadi huraian."},
    {"err_cache_multitag", "Entri pendua dalam huraian pakej."},
    {"err_cache_descend", "Huraian pakej tidak sempurna."},
    {"err_cache_unexpend", "Fail tidak lengkap"},
    {"err_deps_nochance", "Tidak dapat memasang komponen yang dipilih kerana masalah kebergantungan pakej."},
    {"err_bad_deps", "Tidak dapat memasang komponen yang dipilih kerana terdapat masalah kebergantungan pakej."},
    {"err_deps_badpkg", "Tidak dapat meneruskan pemasangan sehingga pakej %s dialihkan keluar daripada sistem."},
    {"err_deps_resolve_build", "Tidak dapat memasang pakej \"%s\"."},
    // The line breaks before "diperlukan" ("required"), where English breaks after it.
    {"err_deps_install_build",
     "Kebergantungan untuk \"%s\" yang\n"
     "diperlukan oleh pakej \"%s\" tidak dapat diselesaikan."},
    {"err_rpm_read_config", "Gagal memulakan pustaka RPM."},
    {"err_deb_info_brief",
     "Tidak dapat mendapatkan maklumat tentang pakej yang dipasang dalam sistem:\n"
     "Gagal membaca output daripada utiliti dpkg-query."},
    {"err_rpm_info_brief",
     "Tidak dapat mendapatkan maklumat tentang pakej yang dipasang dalam sistem:\n"
     "Gagal membaca output daripada utiliti rpm."},
    {"err_rpm_info_full", "Tidak dapat mendapatkan maklumat terperinci tentang pakej yang dipasang dalam sistem:"},
    {"err_rpm_info_full_read",
     "Tidak dapat mendapatkan maklumat terperinci tentang pakej yang dipasang dalam sistem:\n"
     "Gagal membuka output utiliti rpm."},
    {"err_rpm_info_full_read_done",
     "Tidak dapat mendapatkan maklumat terperinci tentang pakej yang dipasang dalam sistem:\n"
     "Gagal membaca output daripada utiliti rpm."},
    {"err_empty_version", "Versi tidak ditentukan. Ralat dalam Version."},
    {"err_pkgread", "Gagal membaca fail pakej %s."},

    // Product catalogue files and downloads
    {"err_inf3_parse",
     "Ralat sintaks dalam fail %s:\n"
     "%s"},
    {"err_inf3_root", "Elemen akar XML tidak dijumpai dalam fail %s"},
    {"err_inf3_nonprod",
     "Ralat sintaks dalam fail %s:\n"
     "elemen akar dinamakan dengan salah."},
    {"err_inf3_noid", "Atribut 'id' bagi elemen akar tidak dijumpai dalam fail %s"},
    {"err_prod_keypkg", "Senarai pakej utama produk tidak dijumpai dalam fail %s"},
    {"err_inf3_norel", "Tiada senarai versi keluaran produk dalam fail %s"},
    {"err_inf3_relid", "Atribut versi keluaran 'id' tidak dijumpai dalam fail %s, di %s"},
    {"err_inf3_relname", "Atribut versi keluaran 'name' tidak dijumpai dalam fail %s, di %s"},
    {"err_inf3_relver", "Atribut versi keluaran 'version' tidak dijumpai dalam fail %s, di %s"},
    {"err_inf3_upgalw", "Atribut versi keluaran 'upgrade_allowed_from' tidak dijumpai dalam fail %s, di %s"},
    {"err_inf3_vndr", "Atribut binaan 'os_vendor' tidak dijumpai dalam fail %s, di %s"},
    {"err_inf3_osname", "Atribut binaan 'os_name' tidak dijumpai dalam fail %s, di %s"},
    {"err_inf3_osver", "Atribut binaan 'os_version' tidak dijumpai dalam fail %s, di %s"},
    {"err_inf3_osarch", "Atribut binaan 'os_arch' tidak dijumpai dalam fail %s di %s"},
    {"err_inf3_bcfg", "Atribut binaan 'config' tidak dijumpai dalam fail %s, di %s"},
    {"err_missing_attr", "Atribut %s tidak dijumpai."},
    {"err_inf_fname", "Atribut binaan 'config' kosong."},
    {"err_config_parse",
     "Ralat sintaks dalam fail %s:\n"
     "%s"},
    {"err_binf3_build", "Elemen akar dinamakan dengan salah dalam fail %s"},
    {"err_binf3_comps", "Senarai komponen produk tidak dijumpai dalam fail %s"},
    {"err_binf3_compkey", "Senarai pakej utama komponen %s kosong."},
    {"err_incompatible_products", "Produk '%s' dan '%s' tidak boleh dipasang pada pelayan yang sama."},
    {"err_build_incomp", "Versi binaan yang anda cuba pasang tidak sesuai dengan sistem pengendalian anda."},
    {"err_curl_init", "Gagal memulakan pustaka 'curl'."},
    {"err_srcs_empty", "Tidak dapat mendapatkan pakej kerana anda tidak menentukan lokasi untuk memuat turun pakej."},
    {"err_curl_setup", "Gagal menyediakan pustaka 'curl'."},
    {"err_pkg_dwnld",
     "Gagal memuat turun fail %s:\n"
     "%s"},
    {"err_source_unreachable",
     "Sumber pemasangan %s tidak dapat dibaca. Semak alamatnya dan sama ada ia menjawab, tentukan "
     "sumber lain dengan --source, atau tambah bilangan cubaan semula bagi setiap fail dengan %s."},
    {"err_source_no_answer", "Sumber pemasangan %s tidak menjawab (sambungan ditolak, atau hos tidak dikenali atau tidak dapat dicapai). Semak alamatnya, atau tentukan sumber lain dengan --source."},
    {"err_source_too_slow",
     "Sumber pemasangan %s tidak menjawab tepat pada masanya. Tambah bilangan cubaan semula bagi "
     "setiap fail dengan %s."},
    {"err_source_silent", "Sumber pemasangan %s tidak menghantar sebarang jawapan sebelum tamat masa. Semak alamatnya dan sama ada proksi atau tembok api di sepanjang laluan menahan sambungan, atau tentukan sumber lain dengan --source."},
    {"err_redirect_silent", "Sumber pemasangan %s memajukan permintaan kepada hos %s, yang tidak menghantar sebarang jawapan sebelum tamat masa. Semak sama ada proksi atau tembok api di sepanjang laluan menahan sambungan ke hos itu, atau tentukan sumber lain dengan --source."},
    {"err_host_not_asked_again",
     "Hos %s tidak menjawab lebih awal semasa pelaksanaan ini dan tidak dihubungi lagi."},
    {"err_transfer_resolve_host", "Nama hos %s tidak dapat dileraikan."},
    {"err_transfer_resolve_proxy", "Nama proksi %s tidak dapat dileraikan."},
    {"err_transfer_connect", "Sambungan ke hos %s, port %s, tidak dapat dibuat."},
    {"err_transfer_timed_out", "Hos %s, port %s, tidak menghantar jawapan dalam had masa %s saat."},
    {"err_transfer_too_slow", "Hos %s menghantar terlalu sedikit data selama %s saat berturut-turut."},
    {"err_transfer_tls", "Sambungan selamat ke hos %s, port %s, tidak dapat diwujudkan."},
    {"err_transfer_certificate", "Sijil hos %s tidak dapat disahkan."},
    {"err_transfer_http_status", "Hos %s menjawab dengan status HTTP %s."},
    {"err_transfer_write", "Data yang diterima tidak dapat ditulis."},
    {"err_transfer_broken", "Sambungan ke hos %s terputus sebelum keseluruhan jawapan diterima."},
    {"err_transfer_redirects", "Hos %s menghantar semula permintaan terlalu banyak kali."},
    {"err_transfer_aborted", "Pemindahan daripada hos %s telah dihentikan."},
    {"err_transfer_other", "Pemindahan daripada hos %s gagal (ralat pemindahan %s)."},
    {"err_transfer_protocol", "Alamat %s, atau alamat yang dituju olehnya, menggunakan protokol yang tidak dibenarkan di sini."},
    {"err_transfer_shorter", "Fail yang diterima daripada hos %s lebih pendek berbanding cubaan sebelumnya."},
    {"err_source_dir_missing",
     "Direktori %s bagi sumber pemasangan tidak ditemui. Tentukan direktori yang wujud dengan --source."},
    {"err_mk5check",
     "Hasil tambah semak MD5 fail %s tidak sepadan dengan nilai yang ditentukan dalam fail konfigurasi. Dijangkakan: "
     "%s, sebenar: %s."},
    {"err_rel_notsupp", "Versi keluaran yang anda pilih tidak tersedia untuk sistem pengendalian anda."},
    {"err_no_prod_rel_id_advice",
     "Jalankan Pemasang Tavix dengan pilihan --show-releases atau perintah 'list' untuk mendapatkan "
     "senarai produk dan keluaran terkini yang tersedia untuk pemasangan. Gunakan pilihan "
     "--show-all-releases atau perintah 'list-all' untuk mendapatkan senarai semua produk dan "
     "keluarannya daripada sumber pemasangan."},
    {"err_no_product_id", "Tiada produk dengan ID '%s' di sumber pemasangan."},
    {"err_no_release_id", "Tiada keluaran dengan ID '%s' bagi produk '%s' di sumber pemasangan."},
    {"err_no_space2", "Fail tidak dapat dimuat turun, mungkin disebabkan ruang cakera kosong yang tidak mencukupi.\n"},
    {"err_md5_pre", "Tidak dapat mengira hasil tambah semak MD5 untuk fail %s."},
    {"err_bad_keypackages", "Gagal menyusun senarai pakej utama bagi komponen produk '%s'."},
    {"err_download_mkdir", "Tidak dapat mencipta direktori %s."},
    {"err_ext_catalog_feed_parse", "Gagal menghurai suapan Katalog Sambungan: %s."},
    {"err_ext_catalog_feed_parse_item", "Gagal menghurai item suapan Katalog Sambungan: %s."},
    {"err_ext_catalog_collect_packages", "Gagal mengumpulkan pakej Katalog Sambungan: %s."},

    // Component trees and selection
    {"err_bad_component", "Anda tidak menentukan nama komponen dalam huraian komponen."},
    {"err_unkn_comp_status", "kod yang tidak diketahui telah diberikan kepada komponen produk."},
    {"err_binf3_nocomps2", "Senarai komponen produk kosong."},
    {"err_comp_notavail", "Komponen %s tidak tersedia."},
    {"err_comp_required",
     "Tidak dapat mengecualikan komponen %s:\n"
     "ia ialah komponen yang diperlukan."},
    {"err_comprem_required",
     "Tidak dapat mengalih keluar komponen %s:\n"
     "ia ialah komponen yang diperlukan."},
    {"err_misheaders", "Fail konfigurasi Pemasang Tavix %s dan %s mengandungi senarai pakej yang tidak sepadan."},
    {"err_mispkg",
     "Pakej %s tidak dapat dijumpai dalam mana-mana repositori pakej, oleh itu pakej tersebut tidak "
     "boleh dipasang."},
    {"err_empty_comp", "Tiada pakej dalam komponen %s."},
    {"err_examine_launch_failed", "Gagal melancarkan skrip semakan '%s'."},
    {"err_comps_not_found", "Komponen produk berikut tidak dijumpai: %s. "},
    {"err_comps_not_found_in_prod", "Komponen berikut tidak dijumpai dalam produk '%s': %s. "},
    {"err_comps_not_found_use_list", "Gunakan perintah 'list' untuk menyemak nama komponen yang tersedia."},
    {"err_deb_info_apt_cache", "Gagal mendapatkan maklumat tentang pakej %s daripada repositori apt."},
    {"err_exec_dpkg_arch_register", "Tidak dapat melaksanakan perintah `/usr/bin/dpkg --add-architecture %s`"},
    {"err_dpkg_arch_register",
     "Tidak dapat menambah seni bina %s. Sila jalankan perintah `/usr/bin/dpkg --add-architecture "
     "%s` secara manual dan mulakan semula pemasangan atau naik taraf."},
    {"err_aptget_update_exec", "Gagal mengemas kini cache apt."},
    {"err_no_apt", "Utiliti 'apt' tidak dijumpai dalam sistem."},
    {"err_debinstall", "Ralat berlaku semasa cubaan memasang pakej."},
    {"err_deb_inst_exec", "Gagal melaksanakan perintah pemasangan pakej."},
    {"err_downgrade",
     "Anda mempunyai versi pakej %s yang lebih baharu dipasang pada sistem anda.\n"
     "Pemasangan tidak akan diteruskan."},
    {"err_unkn_pkgtype", "Ralat dalaman dalam Installer, baris 251: jenis pakej tidak diketahui."},
    {"err_prep_group", "Tidak dapat memasang pakej yang diminta kerana terdapat masalah kebergantungan pakej."},
    {"err_syscache_open", "Gagal membuka fail %s."},
    {"err_syscache_read", "Gagal membaca huraian pakej daripada fail %s."},
    {"err_no_cm", "Ralat dalaman dalam SourceSysStd, baris 36: objek ComponentManager tiada."},
    {"err_deb_initobj", "Ralat dalaman: jenis pengkonfigurasi sistem tidak serasi."},
    {"err_yum_not_found", "Utiliti Yum tidak dipasang dalam sistem anda."},
    {"err_yum_no_repos", "Tiada repositori Yum yang didayakan. Pemasangan tidak dapat dilakukan."},
    {"err_pkginst_yum", "Utiliti Yum gagal memasang pakej yang diperlukan."},
    {"err_installation_stopped", "Pemasangan tidak akan diteruskan"},
    // The raiser appends nothing: the package manager's output stands in the log, above the error.
    {"err_installation_stopped_apt_error", "Utiliti 'apt' gagal memasang pakej yang diperlukan."},
    {"err_prodpkg_read", "Gagal membaca maklumat tentang pakej produk."},
    {"err_sysconf_init", "Ralat dalaman: urutan fungsi yang dipanggil tidak betul."},
    {"err_prep_actions_failed",
     "Ralat berlaku semasa melaksanakan tindakan PREP pemasangan (lihat log untuk butiran). "
     "Pemasangan telah digulung balik."},
    {"err_post_actions_failed",
     "Ralat berlaku semasa melaksanakan tindakan POST pemasangan (lihat log untuk butiran)."},
    {"err_ext_package_install",
     "Gagal memasang sambungan '%s' (pakej: %s):\n"
     "%s"},
    {"err_ext_package_remove", "Gagal membuang pemasangan sambungan '%s' (pakej: %s):\n%s"},

    // Start-up, run control and self-upgrade
    {"err_self_upgrade_no_md5sum",
     "Tidak dapat memuat turun hasil tambah semak MD5 untuk perduaan Pemasang Tavix baharu."},
    {"err_selfupg_avail_ver_too_low",
     "Versi %s yang dimuat turun tidak sesuai untuk pemasangan produk yang anda pilih."},
    {"err_unable_to_satisfy_version",
     "Versi '%s' yang diperlukan tidak dijumpai pada pelayan.\n"
     "Ini mungkin berlaku kerana ralat konfigurasi di sumber pemasangan."},
    {"err_self_upgrade_failed", "Tidak dapat memperoleh versi Pemasang Tavix yang diperlukan: "},
    {"err_deps_conflict",
     "Permintaan pemasangan atau pengalihan keluar untuk komponen berikut bercanggah antara satu sama lain: "},
    {"err_deps_deny_implicit_remove",
     "Untuk mengalih keluar sebahagian komponen yang diminta, anda juga perlu mengalih keluar secara "
     "eksplisit komponen berikut: "},
    {"err_no_inst_types", "Anda tidak boleh memilih jenis pemasangan untuk produk yang sudah dipasang."},
    {"err_undef_wmode", "Ralat dalaman dalam main, baris 348: mod operasi tidak diketahui."},
    {"err_rel_nocurrent",
     "Versi produk dengan ID '%s' yang dipasang sekarang tidak lagi tersedia daripada sumber "
     "pemasangan.\n"
     "Sila naik taraf ke versi produk seterusnya yang tersedia untuk menerima kemas kini perisian."},
    {"err_prod_nocurrent", "Produk '%s' belum dipasang."},
    {"err_no_command",
     "Tiada pilihan perintah dinyatakan.\n"
     "Untuk senarai pilihan perintah, jalankan utiliti Pemasang Tavix dengan pilihan --help-options."},
    {"err_stopped_by_user", "Pemasangan telah dihentikan atas permintaan pengguna. "},
    {"err_chk_exclusive", "Gagal menyemak sama ada Pemasang Tavix sudah berjalan."},
    {"err_examine_stopped",
     "\n"
     " Selesaikan semua isu yang ditemui dan jalankan Pemasang Tavix semula."},
    {"err_custom_installation_in_non_interactive_mode",
     "--installation-type Custom tidak dibenarkan dalam mod bukan interaktif. Untuk melaksanakan "
     "pemasangan tersuai, gunakan pilihan --install-component."},
    {"err_not_root", "Pemasang Tavix hendaklah dilaksanakan dengan keistimewaan akar."},
    {"err_not_root_hint", "Jalankannya sebagai root, contohnya dengan sudo."},
    {"err_opt_parse_add",
     "Jalankan Pemasang Tavix dengan pilihan 'help %s -v' untuk butiran tentang pilihan yang "
     "tersedia dengan perintah ini."},
    {"err_prod_ver_already_installed",
     "Versi %s bagi produk '%s' sudah dipasang. Gunakan perintah 'update' untuk mengemas kininya "
     "atau perintah 'add' untuk memasang komponen tambahan."},

    // Console pages and reports
    {"err_comp_instalr", "Komponen %s sudah dipasang."},
    {"err_comp_uninstall_not_supported", "Komponen %s tidak boleh dialihkan keluar."},
    {"err_src_xmlblist", "Pilihan --enable-xml-output dan --show-os-list tidak boleh digunakan serentak."},
    {"err_user_lost", "Anda baru sahaja menamatkan sesi anda dengan menekan Ctrl + D."},
    {"err_show_pkglist", "Tidak dapat menunjukkan senarai pakej."},
    {"err_passwds_missmatch", "Kata laluan yang ditentukan tidak sepadan"},
    {"err_cmd_upgrade_no_smth", "Perintah 'upgrade' memerlukan keluaran ditentukan secara eksplisit. "},
    {"err_cmd_upgrade_no_product",
     "Mulakan dengan menambah pada baris perintah ID produk yang ingin anda naik tarafkan, "
     "daripada jadual di atas atau daripada output perintah 'list'."},
    {"err_cmd_upgrade_no_release",
     "Pastikan sama ada ID produk dan versi keluaran, atau ID keluaran, terdapat pada baris perintah. "
     "Rujuk jadual di atas atau output perintah 'list' untuk nilai yang mungkin."},
    {"err_no_such_inst_type", "Tiada jenis pemasangan '%s' bagi produk '%s'. Jenis pemasangan: %s."},
    {"err_pm_stopped_unchanged", "Pengurus pakej telah dihentikan sebelum ia mengubah sebarang pakej."},
    {"err_pm_let_finish_succeeded",
     "Pengurus pakej telah mula mengubah pakej dan dibiarkan selesai: "
     "transaksinya berjaya. Tindakan selepas pemasangan tidak dijalankan."},
    {"err_pm_let_finish_failed",
     "Pengurus pakej telah mula mengubah pakej dan dibiarkan "
     "selesai: transaksinya gagal (status keluar %s)."},
    {"err_apt_policy_empty", "(apt-cache policy tidak mencetak apa-apa; status keluar %s)"},
    {"log_termination_waits", "Penamatan menunggu sehingga '%s' selesai membuat perubahan yang telah dimulakannya."},
    {"log_termination_signal",
     "Proses %s telah menerima isyarat penamatan dan akan berhenti berfungsi (nombor isyarat %s)."},
    {"log_termination", "Proses %s telah menerima isyarat penamatan dan akan berhenti berfungsi."},
    {"warn_works_better_with", "%s berfungsi lebih baik dengan %s %s, tetapi %s telah dipilih."},
    {"warn_sources_not_removed", "Sumber pakej sementara tidak dapat dialih keluar."},
    {"warn_config_not_rolled_back", "Konfigurasi pengurus pakej tidak dapat dipulihkan."},
    {"err_catalogue_file_failed", "Tidak dapat memproses %s: %s"},
    {"err_files_or", "%s atau %s"},
};

// The array above has no written size: its bound comes from the rows between the braces, so adding
// or removing a row needs no count to be changed by hand. The bound is known only once the closing
// brace is passed, which is one more reason for this definition to stay below the array. The
// unqualified name errorTexts resolves to the Malay array because both stand in the same
// namespace; moved outside it, the line would no longer find the array.
const CatalogueTable errorTable = OM_CATALOGUE_TABLE(errorTexts);
}  // namespace catalogue_ms_MY
