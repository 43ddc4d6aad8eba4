#include "messages/Catalogues.h"

// The Turkish error texts, laid over the English ones under "tr_TR.UTF-8". Each keeps
// the "%s" fields of its English twin in number and order. A value never takes a
// Turkish suffix: the noun after it carries the case ending ("%s dosyası"), and the
// sentences are built so that the values still come in the English order. Case endings
// join the program's name after an apostrophe ("Tavix Installer'ın"). Line breaks,
// full stops and quotation marks stand where English has them. The rows that nothing
// raises any more are left to English.
namespace catalogue_tr_TR {
void fillErrorCatalogue(MessageMap& m) {
    // Foundation: commands, locks, regular expressions, files
    m["err_exec_cmd"] = " Tam komut: %s";
    m["err_exec_pipefail"] = "Süreçler arasında dahili iletişim için kanallar oluşturulamadı.";
    m["err_exec_forkfail"] = "Harici bir komut çalıştırılamadı: fork() işlemi başarısız oldu.";
    m["err_exec_execfail"] = "Harici bir komut çalıştırılamadı: exec() işlemi başarısız oldu.";
    m["err_exec_signal"] = "Çalıştırılan süreç, sistemden alınan ve işlenmeyen bir sinyal nedeniyle sonlandırıldı.";
    m["err_exec_cmd_not_found"] = "'%s' harici komutu çalıştırılamadı: komut bulunamadı.";
    m["err_exec_non_zero"] = "'%s' harici komutu sıfır olmayan %s durum koduyla sonlandı.";
    m["err_empty_output"] = "%s programından veri alınamadı.";
    m["err_lock_get"] = "Sistem hatasından dolayı &lt; dosya adı&gt; dosyası kilitlenemedi.";
    m["err_lock_locked"] = "Tavix Installer zaten çalışıyor.";
    m["err_lock_file"] = "Sistem hatası nedeniyle %s dosyası kilitlenemedi: %s";
    m["err_lock_shutdown"] = "%s dosyasının kilidi açılamıyor";
    m["err_bad_semnum"] = "Bir dosyayı kilitleme girişimi sırasında bir hata oluştu. Lock, ... satırda hata.";
    m["err_lock_failed"] = "%s dosyası kilitlenemiyor: %s";
    m["err_unlock_failed"] = "%s dosyasının kilidi açılamıyor: %s";
    m["err_lock_test"] = "%s dosyasının kilitli olup olmadığı denetlenemiyor: %s";
    m["err_non_digit"] = "Geçersiz sayı biçimi.";
    m["err_bad_regexp"] = "'%s' düzenli ifadesi derlenemiyor: %s";
    m["err_bad_match_arg"] =
        "Dahili installer hatası: metin dizesi yerine NULL argümanı belirtildi (Regexp:match(), satır 31).";
    m["err_regexp_nomem"] = "Düzenli ifade kullanılarak yapılan arama sırasında sistemin belleği tükendi.";
    m["err_bad_subexpr"] =
        "getNumSubexpr işlevi çağrılamadı: Bu işlev yalnızca alt ifadeler içeren düzenli ifadeleri kabul eder.";
    m["err_bad_subexpr2"] =
        "matchSub işlevi çağrılamadı: Bu işlev yalnızca alt ifadeler içeren düzenli ifadeleri kabul eder.";
    m["err_regexp_nomem2"] = "Düzenli ifade kullanılarak bir arama yürütülürken sistemin belleği tükendi.";
    m["err_bad_submatch"] =
        "getMatch işlevi çağrılamadı: Bu işlev yalnızca alt eşleşmeleri destekleyen düzenli ifadeleri kabul eder.";
    m["err_badmatch"] =
        "getMatch işlevi çağrılamadı: Bu işlev alt ifadeleri desteklemez. Alt ifadeler için matchSub işlevinin "
        "kullanılması gerekir.";
    m["err_spsepval"] =
        "'%s' satırında bir sözdizimi hatası var:\n"
        "değerleri boşluklarla ayırmanız gerekir.";
    m["err_mkdir"] = "%s dizini oluşturulamadı: %s";
    m["err_rmfile2"] = "%s dosyası silinemiyor: %s";
    m["err_copy1"] = "%s dosyası kopyalanamıyor, çünkü böyle bir dosya yok.";
    m["err_copy2"] = "%s dosyası kopyalanamıyor, çünkü %s bir dosya değil, bir dizin.";
    m["err_copy3"] = "%s dosyası %s konumuna kopyalanamıyor, çünkü bu adda bir dosya zaten var.";
    m["err_fileread1"] = "%s dosyası açılamadı: %s.";
    m["err_filewrite1"] = "%s dosyası yazmak için açılamadı: %s.";
    m["err_fileread2"] = "%s dosyası okunamadı: %s.";
    m["err_filewrite2"] = "%s dosyasına yazılamadı: %s.";
    m["err_misfile"] = "%s dosyası bulunamadı.";
    m["err_rcfile_open"] = "Installer'ın %s yapılandırma dosyası okunamıyor.";
    m["err_unkn_option"] =
        "Bilinmeyen bir seçenek belirtildi. Kullandığınız seçenek tabanlı arayüzde kullanılabilen seçenekleri "
        "görmek için Tavix Installer'ı --help-options seçeneğiyle çalıştırın.";
    m["err_unkn_arg"] =
        "Komut satırı ayrıştırma hatası: Seçeneklerden sonra başka argüman olmamalıdır.\n"
        "Son seçenekten sonra aşağıdaki argümanlar bulundu:\n";
    m["err_cmd_override"] =
        "Yanlış bir seçenek kombinasyonu belirtildi.\n"
        "%s ile %s seçenekleri birlikte kullanılamaz.\n"
        "Ayrıntılar için installer'ın yardım sayfasına bakın (Tavix Installer'ı --help-options seçeneğiyle "
        "çalıştırın).";
    m["err_bool_val"] =
        "Yanlış '%s' değeri, '%s' parametresi için belirtildi.\n"
        "Bu parametreyle yalnızca 'yes' veya 'no' değerlerini kullanabilirsiniz.";
    m["err_rc_syntax"] = "Tavix Installer'ın yapılandırma dosyasında sözdizimi hatası:";
    m["err_rc_param"] = "UYARI: Tavix Installer'ın yapılandırma dosyasında bilinmeyen parametre: ";
    m["err_rc_ignored"] =
        "UYARI: Tavix Installer'ın yapılandırma dosyasında kullanımdan kaldırılmış parametre yok sayıldı: ";
    m["err_rc_line"] =
        "'%s'\n"
        "Tüm satırların 'parametre_adı=parametre_değeri' biçiminde olması gerekir.";
    m["err_rc_eqsign"] =
        "'%s'.\n"
        "Eşittir işareti (=) eksik.\n"
        "Tüm satırların 'parametre_adı=parametre_değeri' biçiminde olması gerekir.";
    m["err_rc_value"] =
        "'%s' - parametre değeri eksik.\n"
        "Tüm satırların 'parametre_adı=parametre_değeri' biçiminde olması gerekir.";
    m["err_noquote_closed"] = "Kapanış tırnak işareti bulunamadı.";
    m["err_file_create"] = "%s dosyası oluşturulamıyor";
    // A mirror may not make the installer write outside its download directory.
    m["err_unsafe_file_path"] = "Katalog, indirme dizininin dışındaki bir dosyayı belirtiyor";
    m["err_ssl_strong_recomended"] =
        "Uyarı: Yönetici şifrenizin üçüncü kişilerce ele geçirilmesini önlemek için \n"
        "web tabanlı kurulum sihirbazına güvenli bir bağlantı üzerinden bağlanmanızı \n"
        "öneririz. Bunu yapmak için \n"
        "installer_dosya_adı --web-interface --ssl-cert \n"
        "/kök/sunucu_sertifikam.pem komutunu girin; burada /kök/sunucu_sertifikam.pem, \n"
        "Tavix bağlantılarını güvenli hale getirmek için kullanacağınız SSL sertifika dosyasının yoludur.\n"
        "Bu, bir sertifika yetkilisinden satın alınmış geçerli bir SSL sertifikası \n"
        "ya da kendinden imzalı bir SSL sertifikası olmalıdır.\n"
        "Güvenlik risklerini anlıyorsanız ve güvenli bağlantı kullanmak \n"
        "istemiyorsanız, installer_file_name --web-interface --without-ssl komutunu verin.\n";
    m["err_param_invalid"] = "'%s' ayarı, yanlış değer ('%s') nedeniyle uygulanamıyor";
    m["param_path_not_valid"] = "Belirtilen yol geçerli değil.";
    m["param_path_not_full"] = "Belirtilen yol tam değil. Lütfen tam bir yol belirtin.";
    m["param_path_not_directory"] = "Belirtilen yol bir dizin değil.";
    m["param_path_contains_invalid_characters"] =
        "Belirtilen yol desteklenmeyen karakterler içeriyor. Yalnızca Latin alfabesi karakterleri desteklenir.";
    m["param_path_not_exists"] = "Belirtilen yol mevcut değil.";
    m["param_password_too_short"] = "Belirtilen şifre çok kısa. Şifre en az %s karakter uzunluğunda olmalıdır.";
    m["param_password_too_long"] = "Belirtilen şifre çok uzun. Şifre en fazla %s karakter uzunluğunda olmalıdır.";
    m["param_password_contains_invalid_characters"] = "Belirtilen şifre desteklenmeyen simgeler içeriyor.";
    m["param_password_validation_failed"] = "Belirtilen şifre bilinmeyen bir nedenle doğrulanamadı.";
    m["err_retry_arg"] = "%s seçeneği için yanlış argüman: pozitif bir tam sayı olmalıdır.";
    m["err_opt_conflict"] = "'--%s' ve '--%s' seçenekleri birlikte belirtilemez";
    m["err_opt_requires"] = "'--%s' seçeneği, '--%s' seçeneğinin de belirtilmesini gerektirir";
    m["err_opt_list_requires_exact_release"] =
        "--presets, --components ve --options seçenekleri, tam yayımın yayım kimliği ya da ürün kimliği ve sürüm "
        "olarak belirtilmesini gerektirir";
    m["err_opt_version_requires_prod_id"] =
        "Bir yayımı belirtmek için '%s' sürümüyle birlikte bir ürün kimliği belirtilmelidir";
    m["err_opt_no_rel_for_version_in_prod_id"] = "Sürümü '%s' olan yayım, '%s' ürününde bulunamadı";
    m["err_opt_no_rel_id"] = "Kimliği '%s' olan yayım bulunamadı";
    m["err_opt_only_prod_id_selector"] = "'%s' komutu için yalnızca ürün kimliği seçicisine izin verilir.";
    m["err_opt_no_installed_prods"] =
        "Henüz hiçbir ürün yüklü değil. Önce bir ürün kurmak için 'install' komutunu kullanın.";
    m["err_opt_panel_only_requires_tavix"] =
        "--panel-only seçeneği, ürün kimliği seçicisinin '%s' olmasını gerektirir, belirtilen: '%s'";
    m["err_opt_need_prod_id"] =
        "Komut satırına ürün kimliği seçicisini ekleyerek değiştirilecek ürünü belirtin. Şu anda yüklü olan "
        "ürünler şunlardır: %s.";
    m["err_opt_unknown_command"] =
        "Bilinmeyen komut: %s\n"
        "Kullanılabilir komutların listesini almak için 'help' komutunu argümansız kullanın.";
    m["err_opt_selector_no_match"] =
        "'%s' seçicisi hiçbir ürün kimliği, yayım kimliği, yayım katmanı veya yayım sürümüyle eşleşmiyor. ";
    m["err_opt_selector_ambigous"] = "'%s' seçicisi belirsiz. ";
    m["err_opt_selector_use_list"] = "Bilinen öğeleri listelemek için 'list' veya 'list-all' komutunu kullanın.";
    m["err_opt_selector_multiple_prod_ids"] = "Aynı anda birden fazla ürün seçilemez: %s. ";
    m["err_opt_selector_multiple_rel_ids"] = "Aynı anda birden fazla yayım kimliği seçilemez: %s. ";
    m["err_opt_selector_multiple_versions"] = "Aynı anda birden fazla sürüm seçilemez: %s. ";
    m["err_opt_selector_rel_id_and_version"] = "'%s' yayım kimliği ve '%s' sürümü aynı anda seçilemez. ";
    m["err_opt_selector_only_one"] = "Lütfen komut satırında bunlardan yalnızca birini belirtin.";
    m["err_opt_show_options_wo_components"] =
        "--show-options seçeneği yalnızca --show-components ile birlikte kullanılır";
    m["err_opt_int_uninst_wo_rm_everything"] =
        "--interactive-uninstall seçeneği yalnızca --remove-everything ile birlikte kullanılır";

    // Package model, versions, package cache and installed packages
    m["err_no_debpartver"] = "DebVersion, &lt; satır numarası&gt;. satırda dahili bir hata oluştu";
    m["err_bad_pkgtag"] = "Tavix Installer'ın yapılandırma dosyasında bir hata var.";
    m["err_basepkg_noread"] = "Dahili hata: readInfo() yöntemi Paket sınıfı tarafından desteklenmiyor";
    m["err_cache_pkgvers"] = "Paket açıklamasında sürüm numarası eksik.";
    m["err_cache_semicolon"] = "Paket açıklamasında hatalı biçimlendirilmiş girdi: ikinci karakter iki nokta değil.";
    m["err_cache_shortline"] =
        "Hatalı biçimlendirilmiş paket açıklaması:\n"
        "satırlardan biri açıklama olamayacak kadar kısa.";
    m["err_cache_multitag"] = "Paket açıklamasında yinelenen girdiler.";
    m["err_cache_descend"] = "Hatalı biçimlendirilmiş paket açıklaması.";
    m["err_cache_unexpend"] = "Dosya eksik";
    m["err_deps_nochance"] = "Paket bağımlılığı sorunları nedeniyle seçilen bileşenler kurulamıyor.";
    m["err_bad_deps"] = "Paket bağımlılığı sorunları nedeniyle seçilen bileşenler kurulamadı.";
    m["err_deps_badpkg"] = "%s paketi sistemden kaldırılıncaya kadar kuruluma devam edilemez.";
    m["err_deps_resolve_build"] = "\"%s\" paketi yüklenemiyor.";
    m["err_deps_install_build"] =
        "\"%s\" bağımlılığı çözümlenemedi; bu bağımlılığı \n"
        " \"%s\" paketi gerektiriyor.";
    m["err_rpm_read_config"] = "RPM kitaplığı başlatılamadı.";
    m["err_deb_info_brief"] =
        "Sistemde yüklü paketler hakkında bilgi alınamıyor:\n"
        "dpkg sorgu programının çıktısı okunamadı.";
    m["err_rpm_info_brief"] =
        "Sistemde yüklü paketler hakkında bilgi alınamıyor:\n"
        "rpm programının çıktısı okunamadı.";
    m["err_rpm_info_full"] = "Sistemde yüklü paketler hakkında ayrıntılı bilgi alınamıyor:";
    m["err_rpm_info_full_read"] =
        "Sistemde yüklü paketler hakkında ayrıntılı bilgi alınamıyor:\n"
        "rpm programının çıktısı açılamadı.";
    m["err_rpm_info_full_read_done"] =
        "Sistemde yüklü paketler hakkında ayrıntılı bilgi alınamıyor:\n"
        "rpm programının çıktısı okunamadı.";
    m["err_empty_version"] = "Sürüm belirtilmemiş. Version içinde hata.";
    m["err_pkgread"] = "%s paket dosyası okunamadı.";

    // Product catalogue files and downloads
    m["err_inf3_parse"] =
        "%s dosyasında sözdizimi hatası:\n"
        "%s";
    m["err_inf3_root"] = "%s dosyasında XML kök öğesi bulunamadı";
    m["err_inf3_nonprod"] =
        "%s dosyasında sözdizimi hatası:\n"
        "kök öğe yanlış adlandırılmış.";
    m["err_inf3_noid"] = "Kök öğenin 'id' özniteliği %s dosyasında bulunamadı";
    m["err_prod_keypkg"] = "Ürünün anahtar paketlerinin listesi %s dosyasında bulunamadı";
    m["err_inf3_norel"] = "%s dosyasında ürün yayın sürümlerinin listesi yok";
    m["err_inf3_relid"] = "'id' yayın sürümü özniteliği bulunamadı: dosya %s, %s konumunda";
    m["err_inf3_relname"] = "'name' yayın sürümü özniteliği bulunamadı: dosya %s, %s konumunda";
    m["err_inf3_relver"] = "'version' yayın sürümü özniteliği bulunamadı: dosya %s, %s konumunda";
    m["err_inf3_upgalw"] = "'upgrade_allowed_from' yayın sürümü özniteliği bulunamadı: dosya %s, %s konumunda";
    m["err_inf3_vndr"] = "'os_vendor' yapı özniteliği bulunamadı: dosya %s, %s konumunda";
    m["err_inf3_osname"] = "'os_name' yapı özniteliği bulunamadı: dosya %s, %s konumunda";
    m["err_inf3_osver"] = "'os_version' yapı özniteliği bulunamadı: dosya %s, %s konumunda";
    m["err_inf3_osarch"] = "'os_arch' yapı özniteliği bulunamadı: dosya %s %s konumunda";
    m["err_inf3_bcfg"] = "'config' yapı özniteliği bulunamadı: dosya %s, %s konumunda";
    m["err_missing_attr"] = "%s özniteliği bulunamadı.";
    m["err_inf_fname"] = "'config' yapı özniteliği boş.";
    m["err_config_parse"] =
        "%s dosyasında sözdizimi hatası:\n"
        "%s";
    m["err_binf3_build"] = "Kök öğe, %s dosyasında yanlış adlandırılmış";
    m["err_binf3_comps"] = "Ürün bileşenlerinin listesi %s dosyasında bulunamadı";
    m["err_binf3_compkey"] = "%s bileşeninin anahtar paketlerinin listesi boş.";
    m["err_incompatible_products"] = "'%s' ve '%s' ürünleri aynı sunucuya kurulamaz.";
    m["err_build_incomp"] = "Kurmaya çalıştığınız yapı sürümü işletim sisteminize uygun değil.";
    m["err_curl_init"] = "'curl' kitaplığı başlatılamadı.";
    m["err_srcs_empty"] = "Paketlerin nereden indirileceğini belirtmediğiniz için paketler alınamıyor.";
    m["err_curl_setup"] = "'curl' kitaplığı ayarlanamadı.";
    m["err_pkg_dwnld"] =
        "%s dosyası indirilemedi:\n"
        "%s";
    m["err_mk5check"] =
        "%s dosyasının MD5 kontrol toplamı, yapılandırma dosyasında belirtilen değerle eşleşmiyor. Beklenen: %s, "
        "gerçek: %s.";
    m["err_rel_notsupp"] = "Seçtiğiniz yayın sürümü işletim sisteminiz için kullanılamıyor.";
    m["err_no_prod_rel_id_advice"] =
        "Kurulabilecek ürünlerin ve en son yayımlarının listesini almak için Tavix Installer'ı --show-releases "
        "seçeneğiyle veya 'list' komutuyla çalıştırın. Kurulum kaynağındaki tüm ürünlerin ve yayımlarının "
        "listesini almak için --show-all-releases seçeneğini veya 'list-all' komutunu kullanın.";
    m["err_no_product_id"] = "Kurulum kaynağında '%s' kimliğine sahip ürün yok.";
    m["err_no_release_id"] = "Kurulum kaynağında '%s' kimliğinde '%s' ürünü yayımı yok.";
    m["err_no_space2"] = "Dosya, büyük olasılıkla yetersiz boş disk alanı nedeniyle indirilemedi.\n";
    m["err_md5_pre"] = "%s dosyası için MD5 kontrol toplamı hesaplanamıyor.";
    m["err_bad_keypackages"] = "'%s' ürün bileşeninin anahtar paketlerinin listesi derlenemedi.";
    m["err_download_mkdir"] = "%s dizini oluşturulamıyor.";
    m["err_ext_catalog_feed_parse"] = "Uzantılar Katalogu akışı ayrıştırılamadı: %s.";
    m["err_ext_catalog_feed_parse_item"] = "Uzantılar Katalogu akışının öğesi ayrıştırılamadı: %s.";
    m["err_ext_catalog_collect_packages"] = "Uzantılar Katalogu paketleri toplanamadı: %s.";

    // Component trees and selection
    m["err_bad_component"] = "Bir bileşenin açıklamasında bileşen adını belirtmediniz.";
    m["err_unkn_comp_status"] = "ürün bileşenine bilinmeyen bir kod atandı.";
    m["err_binf3_nocomps2"] = "Ürün bileşenlerinin listesi boş.";
    m["err_comp_notavail"] = "%s bileşeni kullanılamıyor.";
    m["err_comp_required"] =
        "%s bileşeni hariç tutulamıyor:\n"
        "bu, zorunlu bir bileşendir.";
    m["err_comprem_required"] =
        "%s bileşeni kaldırılamıyor:\n"
        "bu, zorunlu bir bileşendir.";
    m["err_misheaders"] = "Tavix Installer'ın %s ve %s yapılandırma dosyaları eşleşmeyen paket listeleri içeriyor.";
    m["err_mispkg"] = "%s paketi paket depolarının hiçbirinde bulunamadı, bu nedenle kurulamaz.";
    m["err_empty_comp"] = "%s bileşeninde paket yok.";
    m["err_examine_launch_failed"] = "'%s' denetim betiği başlatılamadı.";
    m["err_comps_not_found"] = "Aşağıdaki ürün bileşen(ler)i bulunamadı: %s. ";
    m["err_comps_not_found_in_prod"] = "Aşağıdaki bileşen(ler), '%s' ürününde bulunamadı: %s. ";
    m["err_comps_not_found_use_list"] =
        "Kullanılabilir bileşenlerin adlarını denetlemek için 'list' komutunu kullanın.";
    m["err_deb_info_apt_cache"] = "%s paketi hakkındaki bilgiler apt deposundan alınamadı.";
    m["err_exec_dpkg_arch_register"] = "`/usr/bin/dpkg --add-architecture %s` komutu çalıştırılamadı";
    m["err_dpkg_arch_register"] =
        "%s mimarisi eklenemiyor. Lütfen `/usr/bin/dpkg --add-architecture %s` komutunu elle çalıştırın ve "
        "kurulumu veya yükseltmeyi yeniden başlatın.";
    m["err_aptget_update_exec"] = "apt önbelleği güncellenemedi.";
    m["err_no_apt"] = "'apt' programı sistemde bulunamadı.";
    m["err_debinstall"] = "Paketleri kurma girişiminde bir hata oluştu.";
    m["err_deb_inst_exec"] = "Bir paket kurulum komutu çalıştırılamadı.";
    m["err_downgrade"] =
        "Sisteminizde %s paketinin daha yeni bir sürümü yüklü.\n"
        "Kuruluma devam edilmeyecek.";
    m["err_unkn_pkgtype"] = "Installer, 251. satırda dahili hata: bilinmeyen paket türü.";
    m["err_prep_group"] = "Paket bağımlılığı sorunları olduğu için istenen paketler kurulamıyor.";
    m["err_syscache_open"] = "%s dosyası açılamadı.";
    m["err_syscache_read"] = "%s dosyasından paketlerin açıklaması okunamadı.";
    m["err_no_cm"] = "SourceSysStd, 36. satırda dahili hata: ComponentManager nesnesi eksik.";
    m["err_deb_initobj"] = "Dahili hata: uyumsuz sistem yapılandırıcısı türü.";
    m["err_yum_not_found"] = "Yum programı sisteminizde yüklü değil.";
    m["err_yum_no_repos"] = "Etkin Yum deposu yok. Kurulum mümkün değil.";
    m["err_pkginst_yum"] = "Yum programı gerekli paketleri kuramadı.";
    m["err_installation_stopped"] = "Kuruluma devam edilmeyecek";
    // The raiser appends nothing: the package manager's output stands in the log, above the error.
    m["err_installation_stopped_apt_error"] =
        "apt-get gerekli paketleri kuramadı; çıktısı günlükte, bu hatanın üstünde yer alıyor.";
    m["err_prodpkg_read"] = "Ürün paketleri hakkındaki bilgiler okunamadı.";
    m["err_sysconf_init"] = "Dahili hata: çağrılan işlevlerin sırası uygun değil.";
    m["err_prep_actions_failed"] =
        "Kurulumun PREP eylemleri gerçekleştirilirken bir hata oluştu (ayrıntılar için günlüğe bakın). Kurulum "
        "geri alındı.";
    m["err_post_actions_failed"] =
        "Kurulumun POST eylemleri gerçekleştirilirken bir hata oluştu (ayrıntılar için günlüğe bakın).";
    m["err_ext_package_install"] =
        "'%s' uzantısı kurulamadı (paket: %s):\n"
        "%s";
    m["err_ext_package_remove"] =
        "'%s' uzantısı kaldırılamadı (paket: %s):\n"
        "%s";

    // Start-up, run control and self-upgrade
    m["err_self_upgrade_no_md5sum"] = "Yeni Tavix Installer ikili dosyasının MD5 toplamı indirilemiyor.";
    m["err_selfupg_avail_ver_too_low"] = "İndirilen %s sürümü, seçtiğiniz ürünün kurulumu için uygun değil.";
    m["err_unable_to_satisfy_version"] =
        "Gereken '%s' sürümü sunucuda bulunamadı.\n"
        "Bu durum, kurulum kaynağındaki bir yapılandırma hatasından kaynaklanmış olabilir.";
    m["err_self_upgrade_failed"] = "Tavix Installer'ın gereken sürümü alınamıyor: ";
    m["err_deps_conflict"] = "Aşağıdaki bileşenlerin kurulum veya kaldırma talepleri birbiriyle çakışıyor: ";
    m["err_deps_deny_implicit_remove"] =
        "İstenen bileşenlerden bazılarını kaldırmak için aşağıdaki bileşenleri de açıkça kaldırmanız gerekir: ";
    m["err_no_inst_types"] = "Zaten yüklü olan ürünler için kurulum tipi seçemezsiniz.";
    m["err_undef_wmode"] = "main, 348. satırda dahili hata: bilinmeyen işlem modu.";
    m["err_rel_nocurrent"] =
        "Kimliği '%s' olan ürünün şu anda yüklü sürümü artık kurulum kaynağında bulunmuyor.\n"
        "Yazılım güncellemelerini almak için lütfen bir sonraki kullanılabilir ürün sürümüne yükseltin.";
    m["err_prod_nocurrent"] = "'%s' ürünü henüz yüklü değil.";
    m["err_no_command"] =
        "Hiçbir komut seçeneği belirtilmedi.\n"
        "Komut seçeneklerinin listesi için Tavix Installer programını --help-options seçeneğiyle çalıştırın.";
    m["err_stopped_by_user"] = "Kurulum, kullanıcının isteği üzerine durduruldu. ";
    m["err_chk_exclusive"] = "Tavix Installer'ın zaten çalışıp çalışmadığı denetlenemedi.";
    m["err_examine_stopped"] =
        "\n"
        " Bulunan tüm sorunları giderin ve Tavix Installer'ı yeniden çalıştırın.";
    m["err_custom_installation_in_non_interactive_mode"] =
        "--installation-type Custom, etkileşimsiz modda kullanılamaz. Özel kurulum gerçekleştirmek için "
        "--install-component seçeneğini kullanın.";
    m["err_not_root"] = "Tavix Installer'ın root ayrıcalıklarıyla çalıştırılması gerekir.";
    m["err_opt_parse_add"] =
        "Bu komutla kullanılabilen seçenekler hakkında ayrıntılı bilgi için Tavix Installer'ı 'help %s -v' "
        "seçenekleriyle çalıştırın.";
    m["err_prod_ver_already_installed"] =
        "%s sürümü, '%s' ürünü için zaten yüklü. Güncellemek için 'update' komutunu veya ek bileşenler kurmak "
        "için 'add' komutunu kullanın.";

    // Console pages and reports
    m["err_comp_instalr"] = "%s bileşeni zaten yüklü.";
    m["err_comp_uninstall_not_supported"] = "%s bileşeni kaldırılamaz.";
    m["err_src_xmlblist"] = "--enable-xml-output ve --show-os-list seçenekleri aynı anda kullanılamaz.";
    m["err_user_lost"] = "Ctrl + D tuşlarına basarak oturumunuzu sonlandırdınız.";
    m["err_show_pkglist"] = "Paket listesi gösterilemiyor.";
    m["err_passwds_missmatch"] = "Belirtilen şifreler eşleşmiyor";
    m["err_cmd_upgrade_no_smth"] = "'upgrade' komutu, yayımın açıkça belirtilmesini gerektirir. ";
    m["err_cmd_upgrade_no_product"] =
        "Yükseltmek istediğiniz ürünün kimliğini yukarıdaki tablodan veya 'list' komutunun çıktısından alarak "
        "komut satırına ekleyerek başlayın.";
    m["err_cmd_upgrade_no_release"] =
        "Komut satırında ya hem ürün kimliğinin hem de yayım sürümünün ya da yayım kimliğinin bulunduğundan emin "
        "olun. Olası değerler için yukarıdaki tabloya veya 'list' komutunun çıktısına bakın.";
    m["err_no_such_inst_type"] = "'%s' kurulum türü '%s' ürününde yok. Kurulum türleri: %s.";
    m["err_pm_stopped_unchanged"] = "Paket yöneticisi herhangi bir paketi değiştirmeden önce durduruldu.";
    m["err_pm_let_finish_succeeded"] =
        "Paket yöneticisi paketleri değiştirmeye başlamıştı ve bitirmesine izin verildi: "
        "işlemi başarılı oldu. Kurulum sonrası eylemler çalıştırılmadı.";
    m["err_pm_let_finish_failed"] =
        "Paket yöneticisi paketleri değiştirmeye başlamıştı ve bitirmesine "
        "izin verildi: işlemi başarısız oldu (çıkış durumu %s).";
    m["err_apt_policy_empty"] = "(apt-cache policy hiçbir şey yazdırmadı; çıkış durumu %s)";
}
}  // namespace catalogue_tr_TR
