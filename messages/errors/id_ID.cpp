/*
 * Supplies Indonesian wording for the installer's messages as constant data, with no logic of its
 * own. Each row pairs a message key with its text, and the rows are gathered in one array that is
 * then wrapped into a single table object under this language's namespace. Besides errors, the
 * rows cover parameter checks, warnings and a few log lines, grouped by the area of the program
 * they concern. The key ties a row to its message, so a text can be reworded freely while its key
 * has to stay as it is, odd spellings included.
 */
#include "messages/CatalogueTable.h"

// The Indonesian error texts, laid over the English ones under "id_ID.UTF-8". Each keeps
// the "%s" fields of its English twin in number and order, and the blanks and line
// breaks at either end where a raiser joins it to another text. Punctuation and
// quotation marks are ASCII but for the curly quotes of one package name; the reader
// is "Anda"; the program is "Pemasang Tavix". Where a line breaks, a blank stands
// before the break in the texts that the console shows over several lines. The rows
// kept for compatibility, which nothing raises, are not written: they read in English.
namespace catalogue_id_ID {
// The "%s" fields carry no numbers, so values can only be told apart by position, and a sentence
// has to be phrased around that order. In "err_exec_code" the code comes first and the command
// second: 127 and rpm give "Kesalahan 127 saat menjalankan rpm", and swapping the fields would
// swap the values. Ports, UIDs and seconds take "%s" too. Literals split over several source lines
// are joined with nothing between them, so the blank closing a piece is part of the text: without
// it "teks " and "(Regexp:match()" would run together. Only a written "\n" breaks the line for the
// reader.
const CatalogueEntry errorTexts[] = {
    // Foundation: commands, locks, regular expressions, files
    {"err_exec_cmd", " Perintah lengkapnya: %s"},
    {"err_iface_socket", "Tidak dapat membuat soket:%s"},
    {"err_iface_query", "Tidak dapat mengkueri SIOCGIFCONF: %s"},
    {"err_iface_alloc", "Tidak dapat mengalokasikan buffer ifaceinfo untuk %s elemen"},
    {"err_iface_mac", "Tidak dapat memperoleh alamat MAC dengan SIOCGIFHWADDR"},
    {"err_sockaddr_null", "Alamat soket adalah NULL"},
    {"err_sockaddr_family", "Keluarga protokol tidak terduga: %s"},
    {"err_addrinfo_family", "Keluarga protokol tidak dikenal %s"},
    {"err_pipe_create", "Pipe: Tidak dapat membuat pipe: %s"},
    {"err_pipe_closed", "Pipe: Ujung %s sudah ditutup"},
    {"err_pipe_close", "Pipe: %s Tidak dapat menutup ujung %s (deskriptor %s):%s"},
    {"err_exec_eventfd", "SystemCmd: Tidak dapat membuat deskriptor peristiwa: %s"},
    {"err_exec_fdopen", "SystemCmd: Tidak dapat membuat FILE dari deskriptor: %s"},
    {"err_exec_code", "Kesalahan %s saat menjalankan %s"},
    {"err_exec_poll", "Tidak dapat menunggu keluaran perintah: %s"},
    {"err_exec_popen", "Tidak dapat menjalankan '%s'"},
    {"err_exec_error", "Kesalahan saat menjalankan '%s'"},
    {"err_devnull_read", "Tidak dapat membaca dari '/dev/null'"},
    {"err_shm_access", "Tidak dapat mengakses segmen memori bersama: %s"},
    {"err_shm_owner", "Tidak dapat mengakses segmen memori bersama: pemiliknya bukan root (UID pemilik %s)"},
    {"err_dpkg_query_read", "Tidak dapat membaca keluaran dpkg-query: %s"},
    {"err_dpkg_query_failed", "Perintah dpkg-query gagal"},
    {"err_pkg_object", "Tidak dapat membuat objek paket dari file %s"},
    {"err_md5_get", "Tidak dapat memperoleh checksum MD5 file %s."},
    {"err_md5_size", "String MD5 tidak terdiri dari 32 karakter, melainkan %s: %s"},
    {"err_md5_symbol", "String MD5 berisi karakter yang bukan digit heksadesimal: %s (%s)"},
    {"err_user_info", "Tidak dapat memperoleh informasi pengguna untuk UID %s"},
    {"err_pam_start", "Tidak dapat memulai layanan PAM %s: %s - %s"},
    {"err_opt_invalid_arg", "Argumen tidak valid untuk opsi --%s=%s"},
    {"err_options_ini_order", "File options.ini komponen rusak: [prod_id] harus mendahului semua baris name=val"},
    {"err_daemon_pipe", "Tidak dapat membuat pipe ke proses latar belakang: %s"},
    {"err_daemon_fork", "Tidak dapat membuat proses latar belakang (fork): %s"},
    {"err_web_library", "Tidak dapat memulai server web bawaan: server ini memerlukan %s"},
    {"err_port_in_use",
     "Antarmuka web tidak dapat dimulai: port %s sedang digunakan oleh %s. Hentikan program itu, lalu mulai ulang Pemasang Tavix."},
    {"err_port_in_use_unknown",
     "Antarmuka web tidak dapat dimulai: port %s sedang digunakan oleh program lain. Hentikan program itu, lalu mulai ulang Pemasang Tavix."},
    {"err_addon_compat", "Informasi kompatibilitas add-on salah: %s  dari %s hingga %s"},
    {"err_exec_pipefail", "Tidak dapat membuat pipe untuk komunikasi internal antarproses."},
    {"err_exec_forkfail", "Gagal menjalankan perintah eksternal: operasi fork() gagal."},
    {"err_exec_execfail", "Gagal menjalankan perintah eksternal: operasi exec() gagal."},
    {"err_exec_signal", "Proses yang dijalankan dihentikan karena menerima sinyal dari sistem yang tidak ditangani."},
    {"err_exec_cmd_not_found", "Gagal menjalankan perintah eksternal '%s': perintah tidak ditemukan."},
    {"err_exec_non_zero", "Perintah eksternal '%s' keluar dengan status bukan nol %s."},
    {"err_empty_output", "Tidak ada data yang diterima dari utilitas %s."},
    {"err_lock_get", "Gagal mengunci file &lt;file name&gt; karena kesalahan sistem."},
    {"err_lock_locked", "Pemasang Tavix sudah berjalan."},
    {"err_lock_file", "Gagal mengunci file %s karena kesalahan sistem: %s"},
    {"err_lock_shutdown", "Tidak dapat membuka kunci file %s"},
    {"err_bad_semnum", "Terjadi kesalahan saat mencoba mengunci file. Kesalahan pada Lock, baris .."},
    {"err_lock_failed", "Tidak dapat mengunci file %s: %s"},
    {"err_unlock_failed", "Tidak dapat membuka kunci file %s: %s"},
    {"err_lock_test", "Tidak dapat memeriksa apakah file %s terkunci: %s"},
    {"err_non_digit", "Format angka tidak valid."},
    {"err_bad_regexp", "Tidak dapat melakukan compile ekspresi reguler '%s': %s"},
    {"err_bad_match_arg",
     "Kesalahan internal pemasang: argumen NULL ditentukan sebagai pengganti string teks "
     "(Regexp:match(), baris 31)."},
    {"err_regexp_nomem", "Selama pencarian dengan ekspresi reguler, memori sistem habis."},
    {"err_bad_subexpr",
     "Gagal memanggil fungsi getNumSubexpr: Fungsi ini hanya menerima ekspresi reguler "
     "yang berisi subekspresi."},
    {"err_bad_subexpr2",
     "Gagal memanggil fungsi matchSub: Fungsi ini hanya menerima ekspresi reguler yang berisi "
     "subekspresi."},
    {"err_regexp_nomem2", "Saat menjalankan pencarian dengan ekspresi reguler, memori sistem habis."},
    {"err_bad_submatch",
     "Gagal memanggil fungsi getMatch: Fungsi ini hanya menerima ekspresi reguler yang "
     "mendukung submatch."},
    {"err_badmatch",
     "Gagal memanggil fungsi getMatch: Fungsi ini tidak mendukung subekspresi. "
     "Subekspresi memerlukan fungsi matchSub."},
    {"err_spsepval",
     "Terdapat kesalahan sintaks pada baris '%s':\n"
     "Anda harus memisahkan nilai-nilai dengan spasi."},
    {"err_mkdir", "Gagal membuat direktori %s: %s"},
    {"err_rmfile2", "Tidak dapat menghapus file %s: %s"},
    {"err_copy1", "Tidak dapat menyalin file %s karena file tersebut tidak ada."},
    {"err_copy2", "Tidak dapat menyalin file %s karena yang ada adalah direktori %s, bukan file."},
    {"err_copy3", "Tidak dapat menyalin file %s ke %s karena file dengan nama tersebut sudah ada."},
    {"err_fileread1", "Gagal membuka file %s: %s."},
    {"err_filewrite1", "Gagal membuka file %s untuk ditulis: %s."},
    {"err_fileread2", "Gagal membaca file %s: %s."},
    {"err_filewrite2", "Gagal menulis ke file %s: %s."},
    {"err_misfile", "File %s tidak ditemukan."},
    {"err_rcfile_open", "Tidak dapat membaca file konfigurasi pemasang %s."},
    {"err_unkn_option",
     "Opsi yang tidak dikenal ditentukan. Jalankan Pemasang Tavix dengan opsi --help-options "
     "untuk melihat opsi yang tersedia dalam antarmuka berbasis opsi yang Anda gunakan."},
    {"err_unkn_arg",
     "Kesalahan parse baris perintah: Seharusnya tidak ada argumen lagi setelah opsi.\n"
     "Argumen berikut ditemukan setelah opsi terakhir:\n"},
    {"err_cmd_override",
     "Kombinasi opsi yang salah ditentukan.\n"
     "Opsi %s dan %s tidak dapat digunakan bersama.\n"
     "Lihat halaman bantuan pemasang untuk perinciannya (jalankan Pemasang Tavix dengan opsi --help-options)."},
    {"err_bool_val",
     "Nilai '%s' yang salah ditentukan untuk parameter '%s'.\n"
     "Anda hanya dapat menggunakan nilai 'yes' atau 'no' untuk parameter ini."},
    {"err_rc_syntax", "Kesalahan sintaks dalam file konfigurasi Pemasang Tavix:"},
    {"err_rc_param", "PERINGATAN: Parameter tidak dikenal dalam file konfigurasi Pemasang Tavix: %s"},
    {"err_rc_ignored",
     "PERINGATAN: Parameter yang tidak digunakan lagi diabaikan dalam file konfigurasi Pemasang Tavix: %s"},
    {"err_rc_line",
     "'%s'\n"
     "Semua baris harus dalam format 'parameter_name=parameter_value'."},
    {"err_rc_eqsign",
     "'%s'.\n"
     "Tanda sama dengan (=) tidak ada.\n"
     "Semua baris harus dalam format 'parameter_name=parameter_value'."},
    {"err_rc_value",
     "'%s' - nilai parameter tidak ada.\n"
     "Semua baris harus dalam format 'parameter_name=parameter_value'."},
    {"err_noquote_closed", "Tanda kutip penutup tidak ditemukan."},
    {"err_file_create", "Tidak dapat membuat file %s"},
    {"err_unsafe_file_path", "Katalog menyebutkan file di luar direktori unduhan"},
    // Ten lines of at most 75 characters; the example command closes the fourth line and
    // its path opens the fifth, as in English.
    {"err_ssl_strong_recomended",
     "Peringatan: Kami menyarankan agar Anda terhubung ke wisaya pemasangan\n"
     "berbasis Web melalui koneksi aman untuk mencegah kata sandi administratif\n"
     "Anda disadap oleh pihak ketiga. Untuk melakukannya, jalankan perintah\n"
     "installer_file_name --web-interface --ssl-cert\n"
     "/root/my_server_cert.pem, dengan /root/my_server_cert.pem adalah jalur\n"
     "ke file sertifikat SSL yang akan Anda gunakan untuk mengamankan koneksi\n"
     "ke Tavix. Sertifikat ini harus berupa sertifikat SSL valid yang dibeli\n"
     "dari otoritas sertifikat, atau sertifikat SSL yang ditandatangani sendiri.\n"
     "Jika Anda memahami risiko keamanan dan tidak ingin memakai koneksi aman,\n"
     "jalankan perintah installer_file_name --web-interface --without-ssl.\n"},
    {"err_param_invalid", "Tidak dapat menerapkan pengaturan '%s' karena nilainya salah ('%s')"},
    {"param_path_not_valid", "Jalur yang ditentukan tidak valid."},
    {"param_path_not_full", "Jalur yang ditentukan bukan jalur lengkap. Harap tentukan jalur lengkap."},
    {"param_path_not_directory", "Jalur yang ditentukan bukan direktori."},
    {"param_path_contains_invalid_characters",
     "Jalur yang ditentukan berisi karakter yang tidak didukung. Hanya karakter alfabet Latin yang didukung."},
    {"param_path_not_exists", "Jalur yang ditentukan tidak ada."},
    {"param_password_too_short",
     "Kata sandi yang ditentukan terlalu pendek. Kata sandi harus terdiri dari sedikitnya %s karakter."},
    {"param_password_too_long",
     "Kata sandi yang ditentukan terlalu panjang. Kata sandi tidak boleh lebih dari %s karakter."},
    {"param_password_contains_invalid_characters", "Kata sandi yang ditentukan berisi simbol yang tidak didukung."},
    {"param_password_validation_failed",
     "Kata sandi yang ditentukan tidak dapat divalidasi karena alasan yang tidak diketahui."},
    {"err_retry_arg", "Argumen untuk opsi %s salah: argumen harus berupa bilangan bulat positif."},
    // Its values are option names without their dashes; they stand bare.
    {"err_opt_conflict", "Opsi %s dan %s tidak dapat digunakan bersama"},
    {"err_opt_requires", "Opsi '--%s' memerlukan opsi '--%s' untuk ditentukan"},
    {"err_opt_list_requires_exact_release",
     "Opsi --presets, --components, dan --options memerlukan rilis yang tepat, ditentukan "
     "sebagai ID rilis atau sebagai ID produk dan versi"},
    {"err_opt_list_option_requires_release",
     "Opsi '--%s' memerlukan rilis yang tepat: ID rilis, atau ID produk dan versi. ID rilis: %s."},
    {"err_opt_version_requires_prod_id", "ID produk harus ditentukan bersama versi '%s' untuk menentukan rilis"},
    {"err_opt_no_rel_for_version_in_prod_id", "Tidak dapat menemukan rilis dengan versi '%s' dalam produk '%s'"},
    {"err_opt_no_rel_id", "Tidak dapat menemukan rilis dengan ID '%s'"},
    {"err_opt_only_prod_id_selector", "Hanya pemilih ID produk yang diizinkan untuk perintah '%s'."},
    {"err_opt_no_installed_prods",
     "Belum ada produk yang terpasang. Gunakan perintah 'install' untuk memasang produk terlebih dahulu."},
    {"err_opt_panel_only_requires_tavix", "Opsi --panel-only memerlukan pemilih ID produk '%s', yang ditentukan: '%s'"},
    {"err_opt_need_prod_id",
     "Tentukan produk yang akan diubah dengan menambahkan pemilih ID produk ke baris perintah. "
     "Produk berikut saat ini terpasang: %s."},
    {"err_opt_unknown_command",
     "Perintah tidak dikenal: %s\n"
     "Gunakan perintah 'help' tanpa argumen untuk daftar perintah yang tersedia."},
    {"err_opt_selector_no_match",
     "Pemilih '%s' tidak cocok dengan ID produk, ID rilis, tingkat rilis, atau versi rilis mana pun. "},
    {"err_opt_selector_ambigous", "Pemilih '%s' ambigu. "},
    {"err_opt_selector_use_list",
     "Gunakan perintah 'list' atau 'list-all' untuk menampilkan daftar entitas yang dikenal."},
    {"err_opt_selector_multiple_prod_ids", "Tidak dapat memilih beberapa produk sekaligus: %s. "},
    {"err_opt_selector_multiple_rel_ids", "Tidak dapat memilih beberapa ID rilis sekaligus: %s. "},
    {"err_opt_selector_multiple_versions", "Tidak dapat memilih beberapa versi sekaligus: %s. "},
    {"err_opt_selector_rel_id_and_version", "Tidak dapat memilih ID rilis '%s' dan versi '%s' sekaligus. "},
    {"err_opt_selector_only_one", "Harap tentukan hanya salah satunya di baris perintah."},
    {"err_opt_show_options_wo_components", "Opsi --show-options hanya digunakan bersama --show-components"},
    {"err_opt_int_uninst_wo_rm_everything", "Opsi --interactive-uninstall hanya digunakan bersama --remove-everything"},

    // Package model, versions, package cache and installed packages
    {"err_no_debpartver", "Kesalahan internal terjadi pada DebVersion, baris &lt;line number&gt;"},
    {"err_bad_pkgtag", "Terdapat kesalahan dalam file konfigurasi Pemasang Tavix."},
    {"err_basepkg_noread", "Kesalahan internal: metode readInfo() tidak didukung oleh kelas Package"},
    {"err_cache_pkgvers", "Nomor versi tidak ada dalam deskripsi paket."},
    {"err_cache_semicolon", "Entri dalam deskripsi paket salah bentuk: karakter kedua bukan titik dua."},
    {"err_cache_shortline",
     "Deskripsi paket salah bentuk:\n"
     "salah satu baris terlalu pendek untuk menjadi deskripsi."},
    {"err_cache_multitag", "Entri ganda dalam deskripsi paket."},
    {"err_cache_descend", "Deskripsi paket salah bentuk."},
    {"err_cache_unexpend", "File tidak lengkap"},
    {"err_deps_nochance", "Tidak dapat memasang komponen yang dipilih karena masalah dependensi paket."},
    {"err_bad_deps", "Tidak dapat memasang komponen yang dipilih karena ada masalah dependensi paket."},
    {"err_deps_badpkg", "Tidak dapat melanjutkan pemasangan sampai paket %s dihapus dari sistem."},
    {"err_deps_resolve_build", "Tidak dapat memasang paket “%s”."},
    {"err_deps_install_build",
     "Dependensi untuk \"%s\" yang diperlukan\n"
     "oleh paket \"%s\" tidak dapat diselesaikan."},
    {"err_rpm_read_config", "Gagal menginisialisasi pustaka RPM."},
    {"err_deb_info_brief",
     "Tidak dapat mengambil informasi tentang paket yang terpasang di sistem:\n"
     "Gagal membaca output dari utilitas dpkg-query."},
    {"err_rpm_info_brief",
     "Tidak dapat mengambil informasi tentang paket yang terpasang di sistem:\n"
     "Gagal membaca output dari utilitas rpm."},
    {"err_rpm_info_full", "Tidak dapat mengambil informasi terperinci tentang paket yang terpasang di sistem:"},
    {"err_rpm_info_full_read",
     "Tidak dapat mengambil informasi terperinci tentang paket yang terpasang di sistem:\n"
     "Gagal membuka output utilitas rpm."},
    {"err_rpm_info_full_read_done",
     "Tidak dapat mengambil informasi terperinci tentang paket yang terpasang di sistem:\n"
     "Gagal membaca output dari utilitas rpm."},
    {"err_empty_version", "Versi tidak ditentukan. Kesalahan pada Version."},
    {"err_pkgread", "Gagal membaca file paket %s."},

    // Product catalogue files and downloads
    {"err_inf3_parse",
     "Kesalahan sintaks dalam file %s:\n"
     "%s"},
    {"err_inf3_root", "Elemen root XML tidak ditemukan dalam file %s"},
    {"err_inf3_nonprod",
     "Kesalahan sintaks dalam file %s:\n"
     "elemen root salah nama."},
    {"err_inf3_noid", "Atribut 'id' dari elemen root tidak ditemukan dalam file %s"},
    {"err_prod_keypkg", "Daftar paket utama produk tidak ditemukan dalam file %s"},
    {"err_inf3_norel", "Tidak ada daftar versi rilis produk dalam file %s"},
    {"err_inf3_relid", "Atribut versi rilis 'id' tidak ditemukan dalam file %s, pada %s"},
    {"err_inf3_relname", "Atribut versi rilis 'name' tidak ditemukan dalam file %s, pada %s"},
    {"err_inf3_relver", "Atribut versi rilis 'version' tidak ditemukan dalam file %s, pada %s"},
    {"err_inf3_upgalw", "Atribut versi rilis 'upgrade_allowed_from' tidak ditemukan dalam file %s, pada %s"},
    {"err_inf3_vndr", "Atribut build 'os_vendor' tidak ditemukan dalam file %s, pada %s"},
    {"err_inf3_osname", "Atribut build 'os_name' tidak ditemukan dalam file %s, pada %s"},
    {"err_inf3_osver", "Atribut build 'os_version' tidak ditemukan dalam file %s, pada %s"},
    {"err_inf3_osarch", "Atribut build 'os_arch' tidak ditemukan dalam file %s pada %s"},
    {"err_inf3_bcfg", "Atribut build 'config' tidak ditemukan dalam file %s, pada %s"},
    {"err_missing_attr", "Atribut %s tidak ditemukan."},
    {"err_inf_fname", "Atribut build 'config' kosong."},
    {"err_config_parse",
     "Kesalahan sintaks dalam file %s:\n"
     "%s"},
    {"err_binf3_build", "Elemen root salah nama dalam file %s"},
    {"err_binf3_comps", "Daftar komponen produk tidak ditemukan dalam file %s"},
    {"err_binf3_compkey", "Daftar paket utama komponen %s kosong."},
    {"err_incompatible_products", "Produk '%s' dan '%s' tidak dapat dipasang di server yang sama."},
    {"err_build_incomp", "Versi build yang coba Anda pasang tidak sesuai dengan sistem operasi Anda."},
    {"err_curl_init", "Gagal menginisialisasi pustaka 'curl'."},
    {"err_srcs_empty", "Tidak dapat mengambil paket karena Anda tidak menentukan lokasi untuk mengunduh paket."},
    {"err_curl_setup", "Gagal menyiapkan pustaka 'curl'."},
    {"err_pkg_dwnld",
     "Gagal mengunduh file %s:\n"
     "%s"},
    {"err_source_unreachable",
     "Sumber pemasangan %s tidak dapat dibaca. Periksa alamatnya dan apakah sumber itu merespons, "
     "tentukan sumber lain dengan --source, atau tambah jumlah percobaan ulang untuk setiap file "
     "dengan %s."},
    {"err_source_no_answer", "Sumber pemasangan %s tidak merespons (koneksi ditolak, atau host tidak dikenal atau tidak terjangkau). Periksa alamatnya, atau tentukan sumber lain dengan --source."},
    {"err_source_too_slow",
     "Sumber pemasangan %s tidak merespons tepat waktu. Tambah jumlah percobaan ulang untuk setiap "
     "file dengan %s."},
    {"err_source_silent", "Sumber pemasangan %s tidak mengirim jawaban apa pun sebelum batas waktu habis. Periksa alamatnya dan apakah proxy atau firewall di tengah jalan menahan koneksi, atau tentukan sumber lain dengan --source."},
    {"err_redirect_silent", "Sumber pemasangan %s meneruskan permintaan ke host %s, yang tidak mengirim jawaban apa pun sebelum batas waktu habis. Periksa apakah proxy atau firewall di tengah jalan menahan koneksi ke host itu, atau tentukan sumber lain dengan --source."},
    {"err_host_not_asked_again", "Host %s tidak merespons sebelumnya dalam proses ini dan tidak dihubungi lagi."},
    {"err_transfer_resolve_host", "Nama host %s tidak dapat diuraikan."},
    {"err_transfer_resolve_proxy", "Nama proxy %s tidak dapat diuraikan."},
    {"err_transfer_connect", "Tidak dapat tersambung ke host %s, port %s."},
    {"err_transfer_timed_out", "Host %s, port %s, tidak mengirim jawaban dalam batas waktu %s detik."},
    {"err_transfer_too_slow", "Host %s mengirim terlalu sedikit data selama %s detik berturut-turut."},
    {"err_transfer_tls", "Koneksi aman ke host %s, port %s, tidak dapat dibuat."},
    {"err_transfer_certificate", "Sertifikat host %s tidak dapat diverifikasi."},
    {"err_transfer_http_status", "Host %s menjawab dengan status HTTP %s."},
    {"err_transfer_write", "Data yang diterima tidak dapat ditulis."},
    {"err_transfer_broken", "Koneksi ke host %s terputus sebelum seluruh jawaban diterima."},
    {"err_transfer_redirects", "Host %s meneruskan permintaan terlalu banyak kali."},
    {"err_transfer_aborted", "Transfer dari host %s dihentikan."},
    {"err_transfer_other", "Transfer dari host %s gagal (kesalahan transfer %s)."},
    {"err_transfer_protocol", "Alamat %s, atau alamat yang dituju olehnya, memakai protokol yang tidak diizinkan di sini."},
    {"err_transfer_shorter", "Berkas yang diterima dari host %s lebih pendek daripada pada percobaan sebelumnya."},
    {"err_source_dir_missing",
     "Direktori %s dari sumber pemasangan tidak ditemukan. Tentukan direktori yang ada dengan --source."},
    {"err_mk5check",
     "Checksum MD5 dari file %s tidak cocok dengan nilai yang ditentukan dalam file konfigurasi. "
     "Diharapkan: %s, aktual: %s."},
    {"err_rel_notsupp", "Versi rilis yang Anda pilih tidak tersedia untuk sistem operasi Anda."},
    {"err_no_prod_rel_id_advice",
     "Jalankan Pemasang Tavix dengan opsi --show-releases atau perintah 'list' untuk mendapatkan "
     "daftar produk dan rilis terbarunya yang tersedia untuk dipasang. Gunakan opsi "
     "--show-all-releases atau perintah 'list-all' untuk mendapatkan daftar semua produk dan "
     "rilisnya dari sumber pemasangan."},
    {"err_no_product_id", "Tidak ada produk dengan ID '%s' di sumber pemasangan."},
    {"err_no_release_id", "Tidak ada rilis dengan ID '%s' dari produk '%s' di sumber pemasangan."},
    {"err_no_space2", "File tidak dapat diunduh, mungkin karena ruang disk yang kosong tidak mencukupi.\n"},
    {"err_md5_pre", "Tidak dapat menghitung checksum MD5 untuk file %s."},
    {"err_bad_keypackages", "Gagal menyusun daftar paket utama dari komponen produk '%s'."},
    {"err_download_mkdir", "Tidak dapat membuat direktori %s."},
    {"err_ext_catalog_feed_parse", "Gagal melakukan parse feed Katalog Ekstensi: %s."},
    {"err_ext_catalog_feed_parse_item", "Gagal melakukan parse item feed Katalog Ekstensi: %s."},
    {"err_ext_catalog_collect_packages", "Gagal mengumpulkan paket Katalog Ekstensi: %s."},

    // Component trees and selection
    {"err_bad_component", "Anda tidak menentukan nama komponen dalam deskripsi komponen."},
    {"err_unkn_comp_status", "kode yang tidak dikenal diberikan ke komponen produk."},
    {"err_binf3_nocomps2", "Daftar komponen produk kosong."},
    {"err_comp_notavail", "Komponen %s tidak tersedia."},
    {"err_comp_required",
     "Tidak dapat mengecualikan komponen %s:\n"
     "ini komponen yang diperlukan."},
    {"err_comprem_required",
     "Tidak dapat menghapus komponen %s:\n"
     "ini komponen yang diperlukan."},
    {"err_misheaders", "File konfigurasi Pemasang Tavix %s dan %s berisi daftar paket yang tidak cocok."},
    {"err_mispkg",
     "Paket %s tidak dapat ditemukan di repositori paket mana pun, sehingga paket tersebut tidak "
     "dapat dipasang."},
    {"err_empty_comp", "Tidak ada paket dalam komponen %s."},
    {"err_examine_launch_failed", "Gagal menjalankan skrip pemeriksaan '%s'."},
    {"err_comps_not_found", "Komponen produk berikut tidak ditemukan: %s. "},
    {"err_comps_not_found_in_prod", "Komponen berikut tidak ditemukan dalam produk '%s': %s. "},
    {"err_comps_not_found_use_list", "Gunakan perintah 'list' untuk memeriksa nama komponen yang tersedia."},
    {"err_deb_info_apt_cache", "Gagal mengambil informasi tentang paket %s dari repositori apt."},
    {"err_exec_dpkg_arch_register", "Tidak dapat menjalankan perintah `/usr/bin/dpkg --add-architecture %s`"},
    {"err_dpkg_arch_register",
     "Tidak dapat menambahkan arsitektur %s. Harap jalankan perintah `/usr/bin/dpkg "
     "--add-architecture %s` secara manual dan mulai ulang pemasangan atau peningkatan."},
    {"err_aptget_update_exec", "Gagal memperbarui cache apt."},
    {"err_no_apt", "Utilitas 'apt' tidak ditemukan di sistem."},
    {"err_debinstall", "Terjadi kesalahan saat mencoba memasang paket."},
    {"err_deb_inst_exec", "Gagal menjalankan perintah pemasangan paket."},
    {"err_downgrade",
     "Versi paket %s yang lebih baru sudah terpasang di sistem Anda.\n"
     "Pemasangan tidak akan dilanjutkan."},
    {"err_unkn_pkgtype", "Kesalahan internal pada Installer, baris 251: jenis paket tidak dikenal."},
    {"err_prep_group", "Tidak dapat memasang paket yang diminta karena ada masalah dependensi paket."},
    {"err_syscache_open", "Gagal membuka file %s."},
    {"err_syscache_read", "Gagal membaca deskripsi paket dari file %s."},
    {"err_no_cm", "Kesalahan internal pada SourceSysStd, baris 36: objek ComponentManager tidak ada."},
    {"err_deb_initobj", "Kesalahan internal: jenis konfigurator sistem tidak kompatibel."},
    {"err_yum_not_found", "Utilitas Yum tidak terpasang di sistem Anda."},
    {"err_yum_no_repos", "Tidak ada repositori Yum yang diaktifkan. Pemasangan tidak dapat dilakukan."},
    {"err_pkginst_yum", "Utilitas Yum gagal memasang paket yang diperlukan."},
    {"err_installation_stopped", "Pemasangan tidak akan dilanjutkan"},
    // The raiser appends nothing: the package manager's output stands in the log, above the error.
    {"err_installation_stopped_apt_error", "Utilitas 'apt' gagal memasang paket yang diperlukan."},
    {"err_prodpkg_read", "Gagal membaca informasi tentang paket produk."},
    {"err_sysconf_init", "Kesalahan internal: urutan pemanggilan fungsi tidak tepat."},
    {"err_prep_actions_failed",
     "Terjadi kesalahan saat menjalankan tindakan PREP pemasangan (lihat log untuk perinciannya). "
     "Pemasangan telah di-roll-back."},
    {"err_post_actions_failed",
     "Terjadi kesalahan saat menjalankan tindakan POST pemasangan (lihat log untuk perinciannya)."},
    {"err_ext_package_install",
     "Gagal memasang ekstensi '%s' (paket: %s):\n"
     "%s"},
    {"err_ext_package_remove",
     "Gagal menghapus pemasangan ekstensi '%s' (paket: %s):\n"
     "%s"},

    // Start-up, run control and self-upgrade
    {"err_self_upgrade_no_md5sum", "Tidak dapat mengunduh checksum MD5 untuk biner Pemasang Tavix yang baru."},
    {"err_selfupg_avail_ver_too_low", "Versi %s yang diunduh tidak sesuai untuk pemasangan produk yang Anda pilih."},
    {"err_unable_to_satisfy_version",
     "Versi '%s' yang diperlukan tidak ditemukan di server.\n"
     "Hal ini dapat terjadi karena kesalahan konfigurasi di sumber pemasangan."},
    {"err_self_upgrade_failed", "Tidak dapat memperoleh versi Pemasang Tavix yang diperlukan: "},
    {"err_deps_conflict", "Permintaan pemasangan atau penghapusan untuk komponen-komponen berikut saling konflik: "},
    {"err_deps_deny_implicit_remove",
     "Untuk menghapus beberapa komponen yang diminta, Anda juga harus menghapus secara eksplisit "
     "komponen berikut: "},
    {"err_no_inst_types", "Anda tidak dapat memilih tipe pemasangan untuk produk yang sudah terpasang."},
    {"err_undef_wmode", "Kesalahan internal pada main, baris 348: mode operasi tidak dikenal."},
    {"err_rel_nocurrent",
     "Versi produk dengan ID '%s' yang saat ini terpasang tidak lagi tersedia dari sumber "
     "pemasangan.\n"
     "Harap tingkatkan ke versi produk berikutnya yang tersedia untuk menerima pembaruan perangkat lunak."},
    {"err_prod_nocurrent", "Produk '%s' belum terpasang."},
    {"err_no_command",
     "Tidak ada opsi perintah yang ditentukan.\n"
     "Untuk daftar opsi perintah, jalankan utilitas Pemasang Tavix dengan opsi --help-options."},
    {"err_stopped_by_user", "Pemasangan dihentikan atas permintaan pengguna. "},
    {"err_chk_exclusive", "Gagal memeriksa apakah Pemasang Tavix sudah berjalan."},
    // The blank before the line break ends the line of the text this one follows.
    {"err_examine_stopped",
     "\n"
     " Selesaikan semua masalah yang ditemukan dan jalankan kembali Pemasang Tavix."},
    {"err_custom_installation_in_non_interactive_mode",
     "--installation-type Custom tidak diizinkan dalam mode non-interaktif. Untuk melakukan "
     "pemasangan kustom, gunakan opsi --install-component."},
    {"err_not_root", "Pemasang Tavix harus dijalankan dengan hak istimewa root."},
    {"err_not_root_hint", "Jalankan sebagai root, misalnya dengan sudo."},
    {"err_opt_parse_add",
     "Jalankan Pemasang Tavix dengan opsi 'help %s -v' untuk mendapatkan informasi tentang opsi "
     "yang tersedia untuk perintah ini."},
    {"err_prod_ver_already_installed",
     "Versi %s dari produk '%s' sudah terpasang. Gunakan perintah 'update' untuk memperbaruinya "
     "atau perintah 'add' untuk memasang komponen tambahan."},

    // Console pages and reports
    {"err_comp_instalr", "Komponen %s sudah terpasang."},
    {"err_comp_uninstall_not_supported", "Komponen %s tidak dapat dihapus."},
    {"err_src_xmlblist", "Opsi --enable-xml-output dan --show-os-list tidak dapat digunakan sekaligus."},
    {"err_user_lost", "Anda baru saja mengakhiri sesi dengan menekan Ctrl + D."},
    {"err_show_pkglist", "Tidak dapat menampilkan daftar paket."},
    {"err_passwds_missmatch", "Kata sandi yang ditentukan tidak cocok"},
    {"err_cmd_upgrade_no_smth", "Perintah 'upgrade' memerlukan rilis yang ditentukan secara eksplisit. "},
    {"err_cmd_upgrade_no_product",
     "Mulailah dengan menambahkan ke baris perintah ID produk yang ingin Anda tingkatkan, dari "
     "tabel di atas atau dari output perintah 'list'."},
    {"err_cmd_upgrade_no_release",
     "Pastikan baris perintah memuat ID produk dan versi rilis, atau ID rilis. Lihat tabel di "
     "atas atau output perintah 'list' untuk nilai yang mungkin."},
    {"err_no_such_inst_type", "Tidak ada tipe pemasangan '%s' untuk produk '%s'. Tipe pemasangan: %s."},
    {"err_pm_stopped_unchanged", "Pengelola paket dihentikan sebelum mengubah paket apa pun."},
    {"err_pm_let_finish_succeeded",
     "Pengelola paket sudah mulai mengubah paket dan dibiarkan selesai: transaksinya berhasil. Tindakan setelah "
     "pemasangan tidak dijalankan."},
    {"err_pm_let_finish_failed",
     "Pengelola paket sudah mulai mengubah paket dan dibiarkan "
     "selesai: transaksinya gagal (status keluar %s)."},
    {"err_apt_policy_empty", "(apt-cache policy tidak mencetak apa pun; status keluar %s)"},
    {"log_termination_waits", "Penghentian menunggu sampai '%s' menyelesaikan perubahan yang telah dimulainya."},
    {"log_termination_signal", "Proses %s menerima sinyal penghentian dan akan berhenti bekerja (nomor sinyal %s)."},
    {"log_termination", "Proses %s menerima sinyal penghentian dan akan berhenti bekerja."},
    {"warn_works_better_with", "%s bekerja lebih baik dengan %s %s, tetapi yang dipilih %s."},
    {"warn_sources_not_removed", "Sumber paket sementara tidak dapat dihapus."},
    {"warn_config_not_rolled_back", "Konfigurasi pengelola paket tidak dapat dipulihkan."},
    {"err_catalogue_file_failed", "Tidak dapat memproses %s: %s"},
    {"err_files_or", "%s atau %s"},
};

// Wraps the rows by naming the array itself, so the array has to be defined above this line. No
// row count is written here or in the array's declaration: the compiler takes the length from the
// initialiser list, so a row can be added or dropped without changing a number. The namespace
// keeps the plain names errorTexts and errorTable from clashing with the same names in another
// namespace.
const CatalogueTable errorTable = OM_CATALOGUE_TABLE(errorTexts);
}  // namespace catalogue_id_ID
