/*
 * Supplies Turkish wording for message keys as constant data, with no function and no mutable
 * state of its own. Each row pairs a key, which stays the same in every language, with a text
 * whose "%s" fields are filled in later. The rows run roughly in the order of a run: low-level
 * commands and files, packages, catalogue and downloads, component selection, start-up, then
 * console reports. A few rows are log lines, warnings or joining phrases rather than errors. The
 * array is built first and then handed as a whole to the table object at the end, which is what
 * the rest of the program can work with.
 */
#include "messages/CatalogueTable.h"

// The Turkish error texts, laid over the English ones under "tr_TR.UTF-8". Each keeps
// the "%s" fields of its English twin in number and order. A value never takes a
// Turkish suffix: the noun after it carries the case ending ("%s dosyası"), and the
// sentences are built so that the values still come in the English order. Case endings
// join the program's name after an apostrophe ("Tavix Installer'ın"). Line breaks,
// full stops and quotation marks stand where English has them. The rows that nothing
// raises any more are left to English.
namespace catalogue_tr_TR {
// The fields carry no position numbers, so moving one in a sentence silently swaps values:
// err_transfer_timed_out filled with "host1", "443" and "30" must read host, port, seconds.
// Numbers use "%s" too. Adjacent literals join with nothing between them, so a split sentence
// needs its space before the closing quote. Trailing spaces, colons and newlines, as in
// err_opt_selector_ambigous, leave room for text that follows and should survive edits. The "_one"
// password rows repeat their plural twins because a Turkish noun stays singular after a number: "1
// karakter", "8 karakter". Quoted option, command and attribute names stay untranslated, since
// users type them literally.
const CatalogueEntry errorTexts[] = {
    // Foundation: commands, locks, regular expressions, files
    {"err_exec_cmd", " Tam komut: %s"},
    {"err_internal_at", "Tavix Installer %s, revizyon %s içinde dahili bir hata oluştu, %s, satır %s."},
    {"err_webui_request_too_large", "İstek, yükleyicinin bir sayfadan okuduğu %s bayttan büyük."},
    {"err_webui_request_too_dense",
     "İstek, yükleyicinin bir sayfadan okuduğu %s öğe ve öznitelikten fazlasını içeriyor."},
    {"err_webui_poll", "Web arayüzü istekleri bekleyemiyor: %s"},
    {"err_rpm_header", "%s paket dosyasının başlığında yükleyicinin ihtiyaç duyduğu bir değer eksik."},
    {"err_resolver_empty_start", "Bağımlılık çözücüye başlangıç için hiç paket verilmedi."},
    {"err_dep_no_solution", "'%s' bağımlılığı için %s paketinde çözüm bulunamıyor."},
    {"err_gpg_not_armoured", "Metin, rpm'in okuyabileceği ASCII zırhlı bir ortak anahtar değil."},
    {"err_gpg_import", "GPG anahtarı içe aktarılamıyor."},
    {"err_gpg_export", "GPG anahtarlığı dışa aktarılamıyor."},
    {"err_gpg_no_program", "gnupg, gnupg2 ve gnupg1'den hiçbiri yüklü görünmüyor: GPG anahtarı içe aktarılamıyor."},
    {"err_gpg_temp_home", "gpg için geçici bir ana klasör oluşturulamıyor: %s"},
    {"err_gpg_temp_key", "GPG ortak anahtarını saklamak için geçici bir dosya oluşturulamıyor: %s"},
    {"err_gpg_os_unsupported", "Tavix Installer bu işletim sisteminde GPG anahtarlarını yönetemiyor."},
    {"err_apt_source_no_folder",
     "'%s' APT kaynağı (%s yapı açıklaması) bir klasör belirtmiyor, bu nedenle %s katalog dosyasının altına yerleştirilemiyor."},
    {"err_build_control_char",
     "'%s' değeri (%s yapı açıklaması) bir depo dosyasının taşıyamayacağı bir denetim karakteri içeriyor."},
    {"err_os_template_twice", "İşletim sistemi şablonu adı zaten %s olarak ayarlı; ayrıca %s olarak ayarlanamaz."},
    {"err_apt_sources_dir_missing", "APT kaynakları yapılandırılamıyor: %s bulunamadı."},
    {"err_apt_no_release_source",
     "APT yazılım kaynakları yapılandırmasında sistem paketleri için kaynak (yayım %s) bulunamadı:\n%s"},
    {"err_exec_pipefail", "Süreçler arasında dahili iletişim için kanallar oluşturulamadı."},
    {"err_exec_forkfail", "Harici bir komut çalıştırılamadı: fork() işlemi başarısız oldu."},
    {"err_exec_execfail", "Harici bir komut çalıştırılamadı: exec() işlemi başarısız oldu."},
    {"err_exec_signal", "Çalıştırılan süreç, sistemden alınan ve işlenmeyen bir sinyal nedeniyle sonlandırıldı."},
    {"err_exec_cmd_not_found", "'%s' harici komutu çalıştırılamadı: komut bulunamadı."},
    {"err_exec_non_zero", "'%s' harici komutu sıfır olmayan %s durum koduyla sonlandı."},
    {"err_empty_output", "%s programından veri alınamadı."},
    {"err_lock_get", "Sistem hatasından dolayı &lt;dosya adı&gt; dosyası kilitlenemedi."},
    {"err_lock_locked", "Tavix Installer zaten çalışıyor."},
    {"err_lock_file", "Sistem hatası nedeniyle %s dosyası kilitlenemedi: %s"},
    {"err_lock_shutdown", "%s dosyasının kilidi açılamıyor"},
    {"err_bad_semnum", "Bir dosyayı kilitleme girişimi sırasında bir hata oluştu. Lock, ... satırda hata."},
    {"err_lock_failed", "%s dosyası kilitlenemiyor: %s"},
    {"err_unlock_failed", "%s dosyasının kilidi açılamıyor: %s"},
    {"err_lock_test", "%s dosyasının kilitli olup olmadığı denetlenemiyor: %s"},
    {"err_non_digit", "Geçersiz sayı biçimi."},
    {"err_bad_regexp", "'%s' düzenli ifadesi derlenemiyor: %s"},
    {"err_bad_match_arg",
     "Dahili installer hatası: metin dizesi yerine NULL argümanı belirtildi (Regexp:match(), satır 31)."},
    {"err_regexp_nomem", "Düzenli ifade kullanılarak yapılan arama sırasında sistemin belleği tükendi."},
    {"err_bad_subexpr",
     "getNumSubexpr işlevi çağrılamadı: Bu işlev yalnızca alt ifadeler içeren düzenli ifadeleri kabul eder."},
    {"err_bad_subexpr2",
     "matchSub işlevi çağrılamadı: Bu işlev yalnızca alt ifadeler içeren düzenli ifadeleri kabul eder."},
    {"err_regexp_nomem2", "Düzenli ifade kullanılarak bir arama yürütülürken sistemin belleği tükendi."},
    {"err_bad_submatch",
     "getMatch işlevi çağrılamadı: Bu işlev yalnızca alt eşleşmeleri destekleyen düzenli ifadeleri kabul eder."},
    {"err_badmatch",
     "getMatch işlevi çağrılamadı: Bu işlev alt ifadeleri desteklemez. Alt ifadeler için matchSub işlevinin "
     "kullanılması gerekir."},
    {"err_spsepval",
     "'%s' satırında bir sözdizimi hatası var:\n"
     "değerleri boşluklarla ayırmanız gerekir."},
    {"err_mkdir", "%s dizini oluşturulamadı: %s"},
    {"err_rmfile2", "%s dosyası silinemiyor: %s"},
    {"err_copy1", "%s dosyası kopyalanamıyor, çünkü böyle bir dosya yok."},
    {"err_copy2", "%s dosyası kopyalanamıyor, çünkü %s bir dosya değil, bir dizin."},
    {"err_copy3", "%s dosyası %s konumuna kopyalanamıyor, çünkü bu adda bir dosya zaten var."},
    {"err_fileread1", "%s dosyası açılamadı: %s."},
    {"err_filewrite1", "%s dosyası yazmak için açılamadı: %s."},
    {"err_fileread2", "%s dosyası okunamadı: %s."},
    {"err_filewrite2", "%s dosyasına yazılamadı: %s."},
    {"err_misfile", "%s dosyası bulunamadı."},
    {"err_rcfile_open", "Installer'ın %s yapılandırma dosyası okunamıyor."},
    {"err_unkn_option",
     "Bilinmeyen bir seçenek belirtildi. Kullandığınız seçenek tabanlı arayüzde kullanılabilen seçenekleri "
     "görmek için Tavix Installer'ı --help-options seçeneğiyle çalıştırın."},
    {"err_unkn_arg",
     "Komut satırı ayrıştırma hatası: Seçeneklerden sonra başka argüman olmamalıdır.\n"
     "Son seçenekten sonra aşağıdaki argümanlar bulundu:\n"},
    {"err_cmd_override",
     "Yanlış bir seçenek kombinasyonu belirtildi.\n"
     "%s ile %s seçenekleri birlikte kullanılamaz.\n"
     "Ayrıntılar için installer'ın yardım sayfasına bakın (Tavix Installer'ı --help-options seçeneğiyle "
     "çalıştırın)."},
    {"err_bool_val",
     "Yanlış '%s' değeri, '%s' parametresi için belirtildi.\n"
     "Bu parametreyle yalnızca 'yes' veya 'no' değerlerini kullanabilirsiniz."},
    {"err_rc_syntax", "Tavix Installer'ın yapılandırma dosyasında sözdizimi hatası:"},
    {"err_rc_param", "UYARI: Tavix Installer'ın yapılandırma dosyasında bilinmeyen parametre: "},
    {"err_rc_ignored",
     "UYARI: Tavix Installer'ın yapılandırma dosyasında kullanımdan kaldırılmış parametre yok sayıldı: "},
    {"err_rc_line",
     "'%s'\n"
     "Tüm satırların 'parametre_adı=parametre_değeri' biçiminde olması gerekir."},
    {"err_rc_eqsign",
     "'%s'.\n"
     "Eşittir işareti (=) eksik.\n"
     "Tüm satırların 'parametre_adı=parametre_değeri' biçiminde olması gerekir."},
    {"err_rc_value",
     "'%s' - parametre değeri eksik.\n"
     "Tüm satırların 'parametre_adı=parametre_değeri' biçiminde olması gerekir."},
    {"err_noquote_closed", "Kapanış tırnak işareti bulunamadı."},
    {"err_file_create", "%s dosyası oluşturulamıyor"},
    // A mirror may not make the installer write outside its download directory.
    {"err_unsafe_file_path", "Katalog, indirme dizininin dışındaki bir dosyayı belirtiyor"},
    {"err_ssl_strong_recomended",
     "Uyarı: Yönetici şifrenizin üçüncü kişilerce ele geçirilmesini önlemek için\n"
     "web tabanlı kurulum sihirbazına güvenli bir bağlantı üzerinden bağlanmanızı\n"
     "öneririz. Bunu yapmak için installer_file_name --web-interface --ssl-cert\n"
     "/root/my_server_cert.pem komutunu girin; burada /root/my_server_cert.pem,\n"
     "Tavix bağlantılarını güvenli hale getirmek için kullanacağınız SSL sertifika\n"
     "dosyasının yoludur. Bu, bir sertifika yetkilisinden satın alınmış geçerli\n"
     "bir SSL sertifikası ya da kendinden imzalı bir SSL sertifikası olmalıdır.\n"
     "Güvenlik risklerini anlıyorsanız ve güvenli bağlantı kullanmak\n"
     "istemiyorsanız, installer_file_name --web-interface --without-ssl komutunu\n"
     "verin.\n"},
    {"err_param_invalid", "'%s' ayarı, yanlış değer ('%s') nedeniyle uygulanamıyor"},
    {"param_path_not_valid", "Belirtilen yol geçerli değil."},
    {"param_path_not_full", "Belirtilen yol tam değil. Lütfen tam bir yol belirtin."},
    {"param_path_not_directory", "Belirtilen yol bir dizin değil."},
    {"param_path_contains_invalid_characters",
     "Belirtilen yol desteklenmeyen karakterler içeriyor. Yalnızca Latin alfabesi karakterleri desteklenir."},
    {"param_path_not_exists", "Belirtilen yol mevcut değil."},
    {"param_password_too_short", "Belirtilen şifre çok kısa. Şifre en az %s karakter uzunluğunda olmalıdır."},
    {"param_password_too_short_one", "Belirtilen şifre çok kısa. Şifre en az %s karakter uzunluğunda olmalıdır."},
    {"param_password_too_long", "Belirtilen şifre çok uzun. Şifre en fazla %s karakter uzunluğunda olmalıdır."},
    {"param_password_too_long_one", "Belirtilen şifre çok uzun. Şifre en fazla %s karakter uzunluğunda olmalıdır."},
    {"param_password_contains_invalid_characters", "Belirtilen şifre desteklenmeyen simgeler içeriyor."},
    {"param_password_validation_failed", "Belirtilen şifre bilinmeyen bir nedenle doğrulanamadı."},
    {"err_retry_arg", "%s seçeneği için yanlış argüman: pozitif bir tam sayı olmalıdır."},
    {"err_opt_conflict", "'--%s' ve '--%s' seçenekleri birlikte belirtilemez"},
    {"err_opt_requires", "'--%s' seçeneği, '--%s' seçeneğinin de belirtilmesini gerektirir"},
    {"err_opt_list_requires_exact_release",
     "--presets, --components ve --options seçenekleri, tam yayımın yayım kimliği ya da ürün kimliği ve sürüm "
     "olarak belirtilmesini gerektirir"},
    {"err_opt_list_option_requires_release",
     "'--%s' seçeneği tam bir yayım gerektirir: bir yayım kimliği ya da bir ürün kimliği ve sürüm. "
     "Yayım kimlikleri: %s."},
    {"err_opt_version_requires_prod_id",
     "Bir yayımı belirtmek için '%s' sürümüyle birlikte bir ürün kimliği belirtilmelidir"},
    {"err_opt_no_rel_for_version_in_prod_id", "Sürümü '%s' olan yayım, '%s' ürününde bulunamadı"},
    {"err_opt_no_rel_id", "Kimliği '%s' olan yayım bulunamadı"},
    {"err_opt_only_prod_id_selector", "'%s' komutu için yalnızca ürün kimliği seçicisine izin verilir."},
    {"err_opt_no_installed_prods",
     "Henüz hiçbir ürün yüklü değil. Önce bir ürün kurmak için 'install' komutunu kullanın."},
    {"err_opt_panel_only_requires_tavix",
     "--panel-only seçeneği, ürün kimliği seçicisinin '%s' olmasını gerektirir, belirtilen: '%s'"},
    {"err_opt_need_prod_id",
     "Komut satırına ürün kimliği seçicisini ekleyerek değiştirilecek ürünü belirtin. Şu anda yüklü olan "
     "ürünler şunlardır: %s."},
    {"err_opt_unknown_command",
     "Bilinmeyen komut: %s\n"
     "Komutların listesi için 'help' komutunu argümansız kullanın."},
    {"err_opt_selector_no_match",
     "'%s' seçicisi hiçbir ürün kimliği, yayım kimliği, yayım katmanı veya yayım sürümüyle eşleşmiyor. "},
    {"err_opt_selector_ambigous", "'%s' seçicisi belirsiz. "},
    {"err_opt_selector_use_list", "Bilinen öğeleri listelemek için 'list' veya 'list-all' komutunu kullanın."},
    {"err_opt_selector_multiple_prod_ids", "Aynı anda birden fazla ürün seçilemez: %s. "},
    {"err_opt_selector_multiple_rel_ids", "Aynı anda birden fazla yayım kimliği seçilemez: %s. "},
    {"err_opt_selector_multiple_versions", "Aynı anda birden fazla sürüm seçilemez: %s. "},
    {"err_opt_selector_rel_id_and_version", "'%s' yayım kimliği ve '%s' sürümü aynı anda seçilemez. "},
    {"err_opt_selector_only_one", "Lütfen komut satırında bunlardan yalnızca birini belirtin."},
    {"err_opt_show_options_wo_components",
     "--show-options seçeneği yalnızca --show-components ile birlikte kullanılır"},
    {"err_opt_int_uninst_wo_rm_everything",
     "--interactive-uninstall seçeneği yalnızca --remove-everything ile birlikte kullanılır"},

    // Package model, versions, package cache and installed packages
    {"err_no_debpartver", "DebVersion, &lt;satır numarası&gt;. satırda dahili bir hata oluştu"},
    {"err_bad_pkgtag", "Tavix Installer'ın yapılandırma dosyasında bir hata var."},
    {"err_basepkg_noread", "Dahili hata: readInfo() yöntemi Package sınıfı tarafından desteklenmiyor"},
    {"err_cache_pkgvers", "Paket açıklamasında sürüm numarası eksik."},
    {"err_cache_semicolon", "Paket açıklamasında hatalı biçimlendirilmiş girdi: ikinci karakter iki nokta değil."},
    {"err_cache_shortline",
     "Hatalı biçimlendirilmiş paket açıklaması:\n"
     "satırlardan biri açıklama olamayacak kadar kısa."},
    {"err_cache_multitag", "Paket açıklamasında yinelenen girdiler."},
    {"err_cache_descend", "Hatalı biçimlendirilmiş paket açıklaması."},
    {"err_cache_unexpend", "Dosya eksik"},
    {"err_deps_nochance", "Paket bağımlılığı sorunları nedeniyle seçilen bileşenler kurulamıyor."},
    {"err_bad_deps", "Paket bağımlılığı sorunları nedeniyle seçilen bileşenler kurulamadı."},
    {"err_deps_badpkg", "%s paketi sistemden kaldırılıncaya kadar kuruluma devam edilemez."},
    {"err_deps_resolve_build", "\"%s\" paketi yüklenemiyor."},
    {"err_deps_install_build",
     "\"%s\" bağımlılığı çözümlenemedi; bu bağımlılığı\n"
     " \"%s\" paketi gerektiriyor."},
    {"err_rpm_read_config", "RPM kitaplığı başlatılamadı."},
    {"err_deb_info_brief",
     "Sistemde yüklü paketler hakkında bilgi alınamıyor:\n"
     "dpkg sorgu programının çıktısı okunamadı."},
    {"err_rpm_info_brief",
     "Sistemde yüklü paketler hakkında bilgi alınamıyor:\n"
     "rpm programının çıktısı okunamadı."},
    {"err_rpm_info_full", "Sistemde yüklü paketler hakkında ayrıntılı bilgi alınamıyor:"},
    {"err_rpm_info_full_read",
     "Sistemde yüklü paketler hakkında ayrıntılı bilgi alınamıyor:\n"
     "rpm programının çıktısı açılamadı."},
    {"err_rpm_info_full_read_done",
     "Sistemde yüklü paketler hakkında ayrıntılı bilgi alınamıyor:\n"
     "rpm programının çıktısı okunamadı."},
    {"err_empty_version", "Sürüm belirtilmemiş. Version içinde hata."},
    {"err_pkgread", "%s paket dosyası okunamadı."},

    // Product catalogue files and downloads
    {"err_inf3_parse",
     "%s dosyasında sözdizimi hatası:\n"
     "%s"},
    {"err_inf3_root", "%s dosyasında XML kök öğesi bulunamadı"},
    {"err_inf3_nonprod",
     "%s dosyasında sözdizimi hatası:\n"
     "kök öğe yanlış adlandırılmış."},
    {"err_inf3_noid", "Kök öğenin 'id' özniteliği %s dosyasında bulunamadı"},
    {"err_prod_keypkg", "Ürünün anahtar paketlerinin listesi %s dosyasında bulunamadı"},
    {"err_inf3_norel", "%s dosyasında ürün yayım sürümlerinin listesi yok"},
    {"err_inf3_relid", "'id' yayım sürümü özniteliği %s dosyasında, %s konumunda bulunamadı"},
    {"err_inf3_relname", "'name' yayım sürümü özniteliği %s dosyasında, %s konumunda bulunamadı"},
    {"err_inf3_relver", "'version' yayım sürümü özniteliği %s dosyasında, %s konumunda bulunamadı"},
    {"err_inf3_upgalw", "'upgrade_allowed_from' yayım sürümü özniteliği %s dosyasında, %s konumunda bulunamadı"},
    {"err_inf3_vndr", "'os_vendor' yapı özniteliği %s dosyasında, %s konumunda bulunamadı"},
    {"err_inf3_osname", "'os_name' yapı özniteliği %s dosyasında, %s konumunda bulunamadı"},
    {"err_inf3_osver", "'os_version' yapı özniteliği %s dosyasında, %s konumunda bulunamadı"},
    {"err_inf3_osarch", "'os_arch' yapı özniteliği %s dosyasında, %s konumunda bulunamadı"},
    {"err_inf3_bcfg", "'config' yapı özniteliği %s dosyasında, %s konumunda bulunamadı"},
    {"err_missing_attr", "%s özniteliği bulunamadı."},
    {"err_inf_fname", "'config' yapı özniteliği boş."},
    {"err_config_parse",
     "%s dosyasında sözdizimi hatası:\n"
     "%s"},
    {"err_binf3_build", "Kök öğe, %s dosyasında yanlış adlandırılmış"},
    {"err_binf3_comps", "Ürün bileşenlerinin listesi %s dosyasında bulunamadı"},
    {"err_binf3_compkey", "%s bileşeninin anahtar paketlerinin listesi boş."},
    {"err_incompatible_products", "'%s' ve '%s' ürünleri aynı sunucuya kurulamaz."},
    {"err_build_incomp", "Kurmaya çalıştığınız yapı sürümü işletim sisteminize uygun değil."},
    {"err_curl_init", "'curl' kitaplığı başlatılamadı."},
    {"err_srcs_empty", "Paketlerin nereden indirileceğini belirtmediğiniz için paketler alınamıyor."},
    {"err_curl_setup", "'curl' kitaplığı ayarlanamadı."},
    {"err_pkg_dwnld",
     "%s dosyası indirilemedi:\n"
     "%s"},
    {"err_source_unreachable",
     "%s kurulum kaynağı okunamadı. Adresini ve yanıt verip vermediğini denetleyin, --source ile "
     "başka bir kaynak belirtin veya her dosya için yeniden deneme sayısını %s ile artırın."},
    {"err_source_no_answer", "%s kurulum kaynağı yanıt vermedi (bağlantı reddedildi ya da ana bilgisayar bilinmiyor veya erişilemiyor). Adresini denetleyin ya da --source ile başka bir kaynak belirtin."},
    {"err_source_too_slow",
     "%s kurulum kaynağı zamanında yanıt vermedi. Her dosya için yeniden deneme sayısını %s ile "
     "artırın."},
    {"err_source_silent", "%s kurulum kaynağı zaman aşımından önce hiçbir yanıt göndermedi. Adresini ve yol üzerindeki bir proxy ya da güvenlik duvarının bağlantıyı tutup tutmadığını denetleyin ya da --source ile başka bir kaynak belirtin."},
    {"err_redirect_silent", "%s kurulum kaynağı isteği %s ana bilgisayarına yönlendirdi; bu ana bilgisayar zaman aşımından önce hiçbir yanıt göndermedi. Yol üzerindeki bir proxy ya da güvenlik duvarının bu ana bilgisayarla bağlantıyı tutup tutmadığını denetleyin ya da --source ile başka bir kaynak belirtin."},
    {"err_host_not_asked_again", "%s ana bilgisayarı bu çalıştırmada daha önce yanıt vermedi ve yeniden sorgulanmıyor."},
    {"err_transfer_resolve_host", "%s ana bilgisayarının adı çözümlenemedi."},
    {"err_transfer_resolve_proxy", "%s proxy sunucusunun adı çözümlenemedi."},
    {"err_transfer_connect", "%s ana bilgisayarına, %s bağlantı noktasına bağlanılamadı."},
    {"err_transfer_timed_out", "%s ana bilgisayarı, %s bağlantı noktası, %s sn süre sınırı içinde yanıt göndermedi."},
    {"err_transfer_too_slow", "%s ana bilgisayarı art arda %s sn boyunca çok az veri gönderdi."},
    {"err_transfer_tls", "%s ana bilgisayarına, %s bağlantı noktasına güvenli bağlantı kurulamadı."},
    {"err_transfer_certificate", "%s ana bilgisayarının sertifikası doğrulanamadı."},
    {"err_transfer_http_status", "%s ana bilgisayarı %s HTTP durumuyla yanıt verdi."},
    {"err_transfer_write", "Alınan veriler yazılamadı."},
    {"err_transfer_broken", "%s ana bilgisayarıyla bağlantı, yanıtın tamamı alınmadan kesildi."},
    {"err_transfer_redirects", "%s ana bilgisayarı isteği çok fazla kez yönlendirdi."},
    {"err_transfer_aborted", "%s ana bilgisayarından aktarım durduruldu."},
    {"err_transfer_other", "%s ana bilgisayarından aktarım başarısız oldu (aktarım hatası %s)."},
    {"err_transfer_protocol", "%s adresi veya yönlendirdiği bir adres, burada izin verilmeyen bir protokol kullanıyor."},
    {"err_transfer_shorter", "%s ana bilgisayarından alınan dosya, önceki bir denemedekinden daha kısa."},
    {"err_source_dir_missing",
     "Kurulum kaynağının %s dizini bulunamadı. Var olan bir dizini --source ile belirtin."},
    {"err_mk5check",
     "%s dosyasının MD5 kontrol toplamı, yapılandırma dosyasında belirtilen değerle eşleşmiyor. Beklenen: %s, "
     "gerçek: %s."},
    {"err_rel_notsupp", "Seçtiğiniz yayım sürümü işletim sisteminiz için kullanılamıyor."},
    {"err_no_prod_rel_id_advice",
     "Kurulabilecek ürünlerin ve en son yayımlarının listesini almak için Tavix Installer'ı --show-releases "
     "seçeneğiyle veya 'list' komutuyla çalıştırın. Kurulum kaynağındaki tüm ürünlerin ve yayımlarının "
     "listesini almak için --show-all-releases seçeneğini veya 'list-all' komutunu kullanın."},
    {"err_no_product_id", "Kurulum kaynağında '%s' kimliğine sahip ürün yok."},
    {"err_no_release_id", "Kurulum kaynağında '%s' kimliğinde '%s' ürünü yayımı yok."},
    {"err_no_space2", "Dosya, büyük olasılıkla yetersiz boş disk alanı nedeniyle indirilemedi.\n"},
    {"err_md5_pre", "%s dosyası için MD5 kontrol toplamı hesaplanamıyor."},
    {"err_bad_keypackages", "'%s' ürün bileşeninin anahtar paketlerinin listesi derlenemedi."},
    {"err_download_mkdir", "%s dizini oluşturulamıyor."},
    {"err_ext_catalog_feed_parse", "Uzantılar Kataloğu akışı ayrıştırılamadı: %s."},
    {"err_ext_catalog_feed_parse_item", "Uzantılar Kataloğu akışının öğesi ayrıştırılamadı: %s."},
    {"err_ext_catalog_collect_packages", "Uzantılar Kataloğu paketleri toplanamadı: %s."},

    // Component trees and selection
    {"err_bad_component", "Bir bileşenin açıklamasında bileşen adını belirtmediniz."},
    {"err_unkn_comp_status", "ürün bileşenine bilinmeyen bir kod atandı."},
    {"err_binf3_nocomps2", "Ürün bileşenlerinin listesi boş."},
    {"err_comp_notavail", "%s bileşeni kullanılamıyor."},
    {"err_comp_required",
     "%s bileşeni hariç tutulamıyor:\n"
     "bu, zorunlu bir bileşendir."},
    {"err_comprem_required",
     "%s bileşeni kaldırılamıyor:\n"
     "bu, zorunlu bir bileşendir."},
    {"err_misheaders", "Tavix Installer'ın %s ve %s yapılandırma dosyaları eşleşmeyen paket listeleri içeriyor."},
    {"err_mispkg", "%s paketi paket depolarının hiçbirinde bulunamadı, bu nedenle kurulamaz."},
    {"err_empty_comp", "%s bileşeninde paket yok."},
    {"err_examine_launch_failed", "'%s' denetim betiği başlatılamadı."},
    {"err_comps_not_found", "Aşağıdaki ürün bileşen(ler)i bulunamadı: %s. "},
    {"err_comps_not_found_in_prod", "Aşağıdaki bileşen(ler), '%s' ürününde bulunamadı: %s. "},
    {"err_comps_not_found_use_list", "Kullanılabilir bileşenlerin adlarını denetlemek için 'list' komutunu kullanın."},
    {"err_deb_info_apt_cache", "%s paketi hakkındaki bilgiler apt deposundan alınamadı."},
    {"err_exec_dpkg_arch_register", "`/usr/bin/dpkg --add-architecture %s` komutu çalıştırılamadı"},
    {"err_dpkg_arch_register",
     "%s mimarisi eklenemiyor. Lütfen `/usr/bin/dpkg --add-architecture %s` komutunu elle çalıştırın ve "
     "kurulumu veya yükseltmeyi yeniden başlatın."},
    {"err_aptget_update_exec", "apt önbelleği güncellenemedi."},
    {"err_no_apt", "'apt' programı sistemde bulunamadı."},
    {"err_debinstall", "Paketleri kurma girişiminde bir hata oluştu."},
    {"err_deb_inst_exec", "Bir paket kurulum komutu çalıştırılamadı."},
    {"err_downgrade",
     "Sisteminizde %s paketinin daha yeni bir sürümü yüklü.\n"
     "Kuruluma devam edilmeyecek."},
    {"err_unkn_pkgtype", "Installer, 251. satırda dahili hata: bilinmeyen paket türü."},
    {"err_prep_group", "Paket bağımlılığı sorunları olduğu için istenen paketler kurulamıyor."},
    {"err_syscache_open", "%s dosyası açılamadı."},
    {"err_syscache_read", "%s dosyasından paketlerin açıklaması okunamadı."},
    {"err_no_cm", "SourceSysStd, 36. satırda dahili hata: ComponentManager nesnesi eksik."},
    {"err_deb_initobj", "Dahili hata: uyumsuz sistem yapılandırıcısı türü."},
    {"err_yum_not_found", "Yum programı sisteminizde yüklü değil."},
    {"err_yum_no_repos", "Etkin Yum deposu yok. Kurulum mümkün değil."},
    {"err_pkginst_yum", "Yum programı gerekli paketleri kuramadı."},
    {"err_installation_stopped", "Kuruluma devam edilmeyecek"},
    // The raiser appends nothing: the package manager's output stands in the log, above the error.
    {"err_installation_stopped_apt_error",
     "apt-get gerekli paketleri kuramadı; çıktısı günlükte, bu hatanın üstünde yer alıyor."},
    {"err_prodpkg_read", "Ürün paketleri hakkındaki bilgiler okunamadı."},
    {"err_sysconf_init", "Dahili hata: çağrılan işlevlerin sırası uygun değil."},
    {"err_prep_actions_failed",
     "Kurulumun PREP eylemleri gerçekleştirilirken bir hata oluştu (ayrıntılar için günlüğe bakın). Kurulum "
     "geri alındı."},
    {"err_post_actions_failed",
     "Kurulumun POST eylemleri gerçekleştirilirken bir hata oluştu (ayrıntılar için günlüğe bakın)."},
    {"err_ext_package_install",
     "'%s' uzantısı kurulamadı (paket: %s):\n"
     "%s"},
    {"err_ext_package_remove",
     "'%s' uzantısı kaldırılamadı (paket: %s):\n"
     "%s"},

    // Start-up, run control and self-upgrade
    {"err_self_upgrade_no_md5sum", "Yeni Tavix Installer ikili dosyasının MD5 toplamı indirilemiyor."},
    {"err_selfupg_avail_ver_too_low", "İndirilen %s sürümü, seçtiğiniz ürünün kurulumu için uygun değil."},
    {"err_unable_to_satisfy_version",
     "Gereken '%s' sürümü sunucuda bulunamadı.\n"
     "Bu durum, kurulum kaynağındaki bir yapılandırma hatasından kaynaklanabilir."},
    {"err_self_upgrade_failed", "Tavix Installer'ın gereken sürümü alınamıyor: "},
    {"err_deps_conflict", "Aşağıdaki bileşenlerin kurulum veya kaldırma talepleri birbiriyle çakışıyor: "},
    {"err_deps_deny_implicit_remove",
     "İstenen bileşenlerden bazılarını kaldırmak için aşağıdaki bileşenleri de açıkça kaldırmanız gerekir: "},
    {"err_no_inst_types", "Zaten yüklü olan ürünler için kurulum tipi seçemezsiniz."},
    {"err_undef_wmode", "main, 348. satırda dahili hata: bilinmeyen işlem modu."},
    {"err_rel_nocurrent",
     "Kimliği '%s' olan ürünün şu anda yüklü sürümü artık kurulum kaynağında bulunmuyor.\n"
     "Yazılım güncellemelerini almak için lütfen bir sonraki kullanılabilir ürün sürümüne yükseltin."},
    {"err_prod_nocurrent", "'%s' ürünü henüz yüklü değil."},
    {"err_no_command",
     "Hiçbir komut seçeneği belirtilmedi.\n"
     "Komut seçeneklerinin listesi için Tavix Installer programını --help-options seçeneğiyle çalıştırın."},
    {"err_stopped_by_user", "Kurulum, kullanıcının isteği üzerine durduruldu. "},
    {"err_chk_exclusive", "Tavix Installer'ın zaten çalışıp çalışmadığı denetlenemedi."},
    {"err_examine_stopped",
     "\n"
     " Bulunan tüm sorunları giderin ve Tavix Installer'ı yeniden çalıştırın."},
    {"err_custom_installation_in_non_interactive_mode",
     "--installation-type Custom, etkileşimsiz modda kullanılamaz. Özel kurulum gerçekleştirmek için "
     "--install-component seçeneğini kullanın."},
    {"err_not_root", "Tavix Installer'ın root ayrıcalıklarıyla çalıştırılması gerekir."},
    {"err_not_root_hint", "Root olarak çalıştırın, örneğin sudo ile."},
    {"err_opt_parse_add",
     "Bu komutla kullanılabilen seçenekler hakkında ayrıntılı bilgi için Tavix Installer'ı 'help %s -v' "
     "seçenekleriyle çalıştırın."},
    {"err_prod_ver_already_installed",
     "%s sürümü, '%s' ürünü için zaten yüklü. Güncellemek için 'update' komutunu veya ek bileşenler kurmak "
     "için 'add' komutunu kullanın."},

    // Console pages and reports
    {"err_comp_instalr", "%s bileşeni zaten yüklü."},
    {"err_comp_uninstall_not_supported", "%s bileşeni kaldırılamaz."},
    {"err_src_xmlblist", "--enable-xml-output ve --show-os-list seçenekleri aynı anda kullanılamaz."},
    {"err_user_lost", "Ctrl + D tuşlarına basarak oturumunuzu sonlandırdınız."},
    {"err_show_pkglist", "Paket listesi gösterilemiyor."},
    {"err_passwds_missmatch", "Belirtilen şifreler eşleşmiyor"},
    {"err_cmd_upgrade_no_smth", "'upgrade' komutu, yayımın açıkça belirtilmesini gerektirir. "},
    {"err_cmd_upgrade_no_product",
     "Yükseltmek istediğiniz ürünün kimliğini yukarıdaki tablodan veya 'list' komutunun çıktısından alarak "
     "komut satırına ekleyerek başlayın."},
    {"err_cmd_upgrade_no_release",
     "Komut satırında ya hem ürün kimliğinin hem de yayım sürümünün ya da yayım kimliğinin bulunduğundan emin "
     "olun. Olası değerler için yukarıdaki tabloya veya 'list' komutunun çıktısına bakın."},
    {"err_no_such_inst_type", "'%s' kurulum türü '%s' ürününde yok. Kurulum türleri: %s."},
    {"err_pm_stopped_unchanged", "Paket yöneticisi herhangi bir paketi değiştirmeden önce durduruldu."},
    {"err_pm_let_finish_succeeded",
     "Paket yöneticisi paketleri değiştirmeye başlamıştı ve bitirmesine izin verildi: "
     "işlemi başarılı oldu. Kurulum sonrası eylemler çalıştırılmadı."},
    {"err_pm_let_finish_failed",
     "Paket yöneticisi paketleri değiştirmeye başlamıştı ve bitirmesine "
     "izin verildi: işlemi başarısız oldu (çıkış durumu %s)."},
    {"err_apt_policy_empty", "(apt-cache policy hiçbir şey yazdırmadı; çıkış durumu %s)"},
    {"log_termination_waits", "Sonlandırma, '%s' başlattığı değişiklikleri bitirene kadar bekliyor."},
    {"log_termination_signal", "%s işlemi bir sonlandırma sinyali aldı ve çalışmayı durduracak (sinyal numarası %s)."},
    {"log_termination", "%s işlemi bir sonlandırma sinyali aldı ve çalışmayı durduracak."},
    {"warn_works_better_with", "%s, %s %s ile daha iyi çalışır, ancak %s seçildi."},
    {"warn_sources_not_removed", "Geçici paket kaynakları kaldırılamadı."},
    {"warn_config_not_rolled_back", "Paket yöneticisinin yapılandırması geri yüklenemedi."},
    {"err_catalogue_file_failed", "%s işlenemiyor: %s"},
    {"err_files_or", "%s veya %s"},
};

// Must stay below the array, because the macro is given errorTexts by name and the name has to be
// declared already. No row count is written here or in the array's brackets; the compiler takes
// the length from the initialisers, so a row can be added or dropped without touching this line.
// The name errorTable is generic, and the enclosing namespace is what ties it to Turkish, so code
// outside has to qualify it as catalogue_tr_TR::errorTable.
const CatalogueTable errorTable = OM_CATALOGUE_TABLE(errorTexts);
}  // namespace catalogue_tr_TR
