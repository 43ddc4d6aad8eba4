/*
 * Pairs text keys with Turkish strings in one constant array and wraps that array in a table
 * object, the last definition here. There is no function and no changing state, so control never
 * runs through this code; it is pure data that a lookup by key can read. Addresses come in as
 * macros set between string literals, so the compiler joins them into the surrounding sentence and
 * each must expand to a literal. Some rows are whole messages, while others are fragments that
 * carry their own blanks and line breaks because a value or another row is printed next to them.
 */
#include "messages/Addresses.h"
#include "messages/CatalogueTable.h"

// The Turkish console and usage texts, laid over the English ones under "tr_TR.UTF-8".
// The seven English-only keys are not written here.
//
// Requests are in the polite form ("seçin", "girin"), the legends in the short form
// ("İlerle"), option descriptions third person. Case endings join names and quoted words
// after an apostrophe ("Tavix'in"); a field gets a noun to carry the suffix, since no fixed
// ending agrees with every value ("%2% sürümündeki"). The dotted and the dotless i stay
// apart, in capitals too ("İ", "I"). The display name is "Tavix Installer". Quotation
// marks are the plain ASCII ones. Whatever the program reads or runs stays as in
// English: legend letters, the answers Y and N, option names, command words, sample
// command lines, configuration keys and file names; the names that stand for a value
// (in angle brackets, and KOMUT, SEÇENEKLER, SEÇİCİ, ÜRÜN, BİLEŞENLER) are Turkish.

namespace catalogue_tr_TR {
// Adjacent literals join with nothing between them, so each "\n" and edge blank is deliberate, and
// a comma dropped after a key would fuse key and text. Plain %s marks take values by position, so
// their number and order must match what the caller passes; %1%, %2% and %3% are numbered and may
// move or repeat. Turkish keeps a noun singular after a numeral, so most "_one" rows equal their
// plural: 1 and 5 give "Yükseltilecek 1 paket var." and "Yükseltilecek 5 paket var." The
// options_page_body1 pair differs, since its pronoun changes from "bunlar" to "bunun".
const CatalogueEntry uiTexts[] = {
    // The display name, used where the program names itself in a sentence it builds.
    {"Omnisetup", "Tavix Installer"},

    // Console wizard: page headers and bodies, legends, prompts, questions, and the
    // command line's notices about component dependencies.
    {"wizard_legend_header", "Kullanılabilir eylemler:"},
    {"wizard_legend_f_forward", "(F) İlerle"},
    {"wizard_legend_b_back", "(B) Geri git"},
    {"wizard_legend_q_quit", "(Q) Kurulumu iptal et"},
    {"wizard_legend_q_quit_upgrade", "(Q) Yükseltmeyi iptal et"},
    {"wizard_legend_q_quit_update", "(Q) Güncellemeyi iptal et"},
    {"wizard_legend_q_quit_add_remove", "(Q) Değiştirmeyi iptal et"},
    {"wizard_legend_q_quit_removal", "(Q) Kaldırmayı iptal et"},
    {"wizard_legend_s_advanced_settings", "(S) Gelişmiş ayarları göster"},
    {"wizard_legend_a_select_all", "(A) Tümünü seç"},
    {"wizard_legend_d_deselect_all", "(D) Tüm seçimleri kaldır"},
    {"wizard_legend_f_forward_specify_params", "(F) İlerle ve tüm bileşenlerin parametrelerini belirt"},
    {"wizard_legend_f_forward_skip_params", "(F) İlerle ve parametre belirtmeyi atla"},
    {"wizard_legend_u_specify_undefined_params", "(U) İlerle ve yalnızca tanımlanmamış parametreleri belirt"},
    {"wizard_legend_r_redefine_params_all", "(R) Tüm bileşenlerin parametrelerini yeniden tanımla"},
    {"wizard_legend_r_redefine_params_one", "(R) Az önce girdiğim değerleri yeniden tanımla"},
    {"wizard_legend_s_show_packages", "(S) Paket listesini göster"},
    {"wizard_prompt_action", "Bir eylem seçin"},
    {"wizard_prompt_action_retry", "Yukarıdaki açıklamadaki karakterlerden birini girin"},
    {"wizard_prompt_action_or_number", "Bir eylem veya numara seçin"},
    {"wizard_prompt_action_or_number_retry", "Bir numara veya yukarıdaki açıklamadan bir eylem karakteri girin"},
    {"wizard_prompt_number", "Bir numara seçin"},
    {"wizard_prompt_number_retry", "Bir öğe seçmek için yukarıdaki listeden bir numara girin"},
    {"yesno_retry", "Evet için Y, hayır için N girin"},
    {"message_press_enter", "(Devam etmek için Enter tuşuna basın)"},
    {"retype_password", "Şifreyi yeniden girin: "},
    {"hello_page_hdr",
     "Tavix Kurulum ve Yükseltme Sihirbazı, kurulum veya yükseltme işleminde\n"
     "size yol gösterecektir."},
    {"hello_page_body",
     "------ ÖNEMLİ ------\n"
     "\n"
     "* Ürünlerin yeni kurulumu yalnızca temiz sunucularda yapılmalıdır.\n"
     "\n"
     "* Tavix'i yükseltmeden önce verilerinizi mutlaka yedekleyin.\n"
     "\n"
     "* Bu Sihirbazı kullanarak " OM_LEGAL_TERMS_URL "\n"
     "  adresinde açıklanan hükümleri ve koşulları ve Tavix Son Kullanıcı Lisans\n"
     "  Sözleşmesi'nin hükümlerini kabul etmiş olursunuz.\n"},
    {"settings_page_hdr", "Gelişmiş Ayarlar"},
    {"wizard_current_settings", "Geçerli ayarlar:"},
    {"source_product_source", " Ürünlerin kurulacağı kaynak: "},
    {"source_from_tavix", "resmi Tavix güncelleme sunucusu"},
    {"source_from_local", "yerel ortam"},
    {"source_from_network", "başka bir ağ konumu"},
    {"source_target_dir", " İndirilen dosyaların saklanacağı yer: "},
    {"proxy_proxy_host", " Kullanılacak proxy (ana bilgisayar:bağlantı noktası) "},
    {"proxy_auth", " Proxy'de kimlik doğrulaması yapılacak kullanıcı "},
    {"proxy_no_auth", " Proxy kimlik doğrulaması kullanma"},
    {"proxy_no_proxy", " Proxy kullanma."},
    {"settings_download_retries", " İndirme sırasında en fazla yeniden deneme sayısı: "},
    // The cells of the table are joined without aligning them.
    {"settings_page_body",
     "Bu ayarlar (ürün dağıtım paketlerinin konumu, indirilen dosyaların saklanacağı\n"
     "yer, proxy ayarları, indirme ayarları) komut satırı argümanlarıyla veya\n"
     "yapılandırma dosyasıyla belirtilebilir.\n"
     "\n"
     " Komut satırı                  | Yapılandırma dosyası          | Özet\n"
     " ------------------------------+-------------------------------+----------------\n"
     " --source <URL veya yol>       | SOURCE = <URL veya yol>       | kurulum kaynağı\n"
     " --target <dizin>              | TARGET = <dizin>              | indirme dizini\n"
     " --proxy-host <ana bilgisayar> | PROXY_HOST = <ana bilgisayar> | proxy alan adı\n"
     "                               |                               | veya IP'si\n"
     " --proxy-port <port>           | PROXY_PORT = <port>           | proxy bağlantı\n"
     "                               |                               | noktası\n"
     " --proxy-user <kullanıcı>      | PROXY_USER = <kullanıcı>      | proxy\n"
     "                               |                               | kullanıcısı\n"
     " --proxy-password <şifre>      | PROXY_PASSWORD = <şifre>      | proxy şifresi\n"
     " --download-retry-count <N>    | DOWNLOAD_RETRY_COUNT = <N>    | en fazla deneme\n"
     "\n"
     "Bu ayarları değiştirmek için Tavix Installer'dan çıkıp onu yeni ayarlarla\n"
     "yeniden başlatmanız gerekir. Komut satırı seçenekleriyle ilgili ayrıntılar\n"
     "için Tavix Installer'ı '--help-options' seçeneğiyle çalıştırın.\n"},
    {"settings_page_cfg", "Tavix Installer yapılandırma dosyasının konumu: "},
    {"releases_page_hdr", "Kurulacak ürünleri ve sürümlerini seçin"},
    {"releases_page_body", "Aşağıdaki ürün sürümleri kullanılabilir:"},
    {"releases_currently_installed", "şu anda kurulu"},
    {"releases_no_avail",
     "İşletim sisteminiz \"%s\" desteklenmediği için\n"
     "kuruluma devam edilmeyecek.\n"
     "\nDesteklenen işletim sistemlerinin tam listesi için\n"
     "Tavix yayım notlarına bakın.\n"},
    {"releases_no_selected", "Hiçbir ürün sürümü seçilmedi."},
    {"releases_upgrade_request1", "Sisteminizde "},
    {"releases_upgrade_request2",
     " ürün sürümü kurulu.\n"
     "Bu sürümü yükseltmek istiyor musunuz?"},
    {"ask_customer_feedback",
     "Kurulum ve yükseltme sorunları dahil karşılaşılan sorunlarla ilgili bilgi \n"
     "göndererek Tavix ürünlerinin daha iyi olmasına yardımcı olmak ister misiniz?"},
    {"insttypes_page_hdr", "Kurulum tipini seçin"},
    {"insttypes_page_hdr1", "%s için kurulum tipini seçin"},
    {"insttypes_page_body", "Ürünün kurulum tipleri:"},
    {"components_page_hdr", "Birincil bileşen listesi"},
    {"components_page_hdr_group", "Birincil bileşen listesi / %s"},
    {"components_page_hdr1", "Ana bileşen listesi, ürün: "},
    {"components_page_body1", "Ürünün bileşenlerini göster:"},
    {"components_page_num_selected", "%s / %s bileşen seçildi"},
    {"components_page_num_selected_one", "%s / %s bileşen seçildi"},
    {"components_page_body2", "Lütfen %s ürününün kurmak istediğiniz bileşenlerini seçin:"},
    {"components_page_body3", "Kurmak istediğiniz bileşenleri seçin:"},
    {"components_page_body2_change", "%s ürününün kurulacak, yükseltilecek veya kaldırılacak bileşenlerini seçin:"},
    {"components_page_body3_change", "Kurulacak, yükseltilecek veya kaldırılacak bileşenleri seçin:"},
    {"components_page_bottom_toggle_components", "İlgili bileşenin durumunu değiştirmek için bir numara girin."},
    {"components_page_bottom_toggle_groups",
     "İlgili bileşenin durumunu değiştirmek veya grubu (<+> ile işaretli) görüntülemek için bir numara girin."},
    {"components_atleast_one", "Devam etmek için en az bir bileşen seçmelisiniz."},
    {"components_toggle_also", "Bu bileşenin durumunu değiştirmek için ayrıca şunu yapmanız gerekir:"},
    {"components_group_toggle_also", "Bu bileşenlerin durumunu değiştirmek için ayrıca şunu yapmanız gerekir:"},
    {"components_install_also", "aşağıdaki bileşenleri kurun veya yükseltin: "},
    {"components_remove_also", "aşağıdaki bileşenleri kaldırın: "},
    {"components_unmark_also", "aşağıdaki bileşenlerin seçimini kaldırın: "},
    {"components_install_remove_them", "Bunu yapmak istiyor musunuz?"},
    {"components_group_deny_conflict",
     "Bu bileşenlerin durumu değiştirilemez, çünkü bu, aşağıdaki bileşenlerin bağımlılıklarını bozar: "},
    {"components_group_deny_conflict_suggestion", "Bunun yerine bileşenlerin durumunu tek tek değiştirmeyi deneyin."},
    {"components_deny_implicit_remove",
     "Bu bileşeni veya bileşen grubunu kaldırmak için önce dolaylı olarak kaldırılamayan bileşenleri "
     "kaldırmanız gerekir: "},
    {"options_page_hdr", "Bileşen Parametrelerinin Belirtilmesi"},
    {"options_page_body1", " bileşen kurulum için seçildi ve bunlar için belirli ayarları belirtmeniz gerekiyor.\n"},
    {"options_page_body1_one",
     " bileşen kurulum için seçildi ve bunun için belirli ayarları belirtmeniz gerekiyor.\n"},
    {"options_page_body3", "Şimdi sorulacak her parametreyi tanımlamanız gerekiyor.\n"},
    {"options_page_body2", "%s bileşen için parametrelerin belirtilmesi gerekiyor.\n"},
    {"options_page_body2_one", "%s bileşen için parametrelerin belirtilmesi gerekiyor.\n"},
    {"options_page_body4", "Tüm bileşenlerin parametreleri zaten tanımlandı.\n"},
    {"options_page_body5", "\n'%s' bileşeni: tüm gerekli parametreler tanımlandı.\n"},
    {"options_page_component", "%s) Bileşen: %s"},
    {"packages_page_hdr", "Sisteminiz Ürün Kurulumuna Hazırlanıyor"},
    {"packages_page_hdr_upgrade", "Sisteminiz Ürün Yükseltmesine Hazırlanıyor"},
    {"packages_page_hdr_update", "Sisteminiz Bileşen Güncellemesine Hazırlanıyor"},
    {"packages_page_hdr_add_remove", "Sisteminiz Bileşen Ekleme ve Kaldırmaya Hazırlanıyor"},
    {"packages_page_hdr_removal", "Sisteminiz Bileşen Kaldırmaya Hazırlanıyor"},
    {"packages_page_body_install",
     "Ürünün düzgün çalışması için gereken ve sisteminizde bulunamayan\n"
     "%s paket var.\n"},
    {"packages_page_body_install_one",
     "Ürünün düzgün çalışması için gereken ve sisteminizde bulunamayan\n"
     "%s paket var.\n"},
    {"packages_page_body_upgrade", "Yükseltilecek %s paket var.\n"},
    {"packages_page_body_upgrade_one", "Yükseltilecek %s paket var.\n"},
    {"packages_page_body_update", "Güncellenecek %s paket var.\n"},
    {"packages_page_body_update_one", "Güncellenecek %s paket var.\n"},
    {"packages_page_body_remove", "Kurulu olan ancak kaldırılacak %s paket var.\n"},
    {"packages_page_body_remove_one", "Kurulu olan ancak kaldırılacak %s paket var.\n"},
    {"packages_no_reqpackages", "Seçilen bileşenlerin kurulumu için ek paket gerekmiyor."},
    {"err_no_pagers", "Uyarı: Ne 'less' ne de 'more' programı bulunabildi."},
    {"question_continue", "Devam etmek istiyor musunuz?"},
    {"examine_skip_yesno",
     "Bulunan sorunları çözmeden kuruluma veya yükseltmeye devam etmek\n"
     "verilerinizi bozabilir.\n"},
    {"question_show_settings",
     "Bunun nedeni kurulum kaynağı, bağlantınız veya Tavix Installer ayarlarıyla ilgili bir sorun "
     "olabilir.\n"
     "Tavix Installer'ın geçerli ayarlarını ve değiştirme yolunu görmek ister misiniz?"},
    {"need_also_message", "Seçtiğiniz bileşenler, aşağıdaki bileşenlerden paketlerin kurulmasını gerektirecek: \n"},
    {"need_also_remove_message",
     "Seçtiğiniz bileşenler, aşağıdaki bileşenlerden paketlerin kaldırılmasını gerektirecek: \n"},
    {"install_again",
     "Bildirim: Tavix Installer paketleri kurarken yeni bir ürün yapısı yayımlandı.\n"
     "Bu yapıyı kurmak ister misiniz?"},
    {"press_enter_to_exit", "Çıkmak için ENTER'a basın ..."},
    {"added_comps_by_deps", "Seçtiğiniz bileşenler gerektirdiği için aşağıdaki bileşenler kurulacak:%s"},
    {"removed_comps_by_deps",
     "Aşağıdaki bileşenler, kurmak için seçtiğiniz bileşenlerle çakıştıkları veya kaldırmak için seçtiğiniz "
     "bileşenleri gerektirdikleri için kaldırılacak:%s"},
    {"comps_no_options", "Bileşenlerin hiçbirinin kurulum ayarı yok."},
    {"options_select_all_IPs", "Tüm IP adreslerini kullan"},
    {"confirm_uninstallation", "%s öğesini kaldırmak istediğinizden emin misiniz?"},
    {"confirm_uninstallation_title", "%s öğesinin kaldırılması"},
    {"cancel_uninstallation", "Kaldırma işlemi kullanıcı tarafından iptal edildi."},

    // Progress, status, notice and error-report texts.
    {"download_file", "Dosya indiriliyor: "},
    {"download_file_line", "Dosya indiriliyor: %s: %s"},
    {"download_total_progress", "(%s / %s) "},
    {"download_retry_progress", " (yeniden deneme %s / %s)"},
    {"download_completed", "tamamlandı."},
    {"download_done", "bitti."},
    {"download_retry", "%s. %s saniye sonra yeniden denenecek..."},
    {"download_retry_one", "%s. %s saniye sonra yeniden denenecek..."},
    {"download_waiting_host", "%s ana bilgisayarından yanıt bekleniyor, en fazla %s saniye daha..."},
    {"download_waiting_host_one", "%s ana bilgisayarından yanıt bekleniyor, en fazla %s saniye daha..."},
    {"download_unknown_address", "bilinmeyen adres"},
    {"download_all_done", "Tüm dosyalar indirildi."},
    {"download_ext_catalog_feed", "Uzantılar Kataloğu akışı indiriliyor..."},
    {"progress_stage_init", "Tavix Installer başlatıldı"},
    {"progress_stage_prep", "Sistem hazırlanıyor"},
    {"progress_stage_resolv", "Paket çözümleniyor"},
    {"progress_stage_download", "Paketler indiriliyor"},
    {"install_start", "Değişiklikler sisteme uygulanıyor"},
    {"dpkg_register_new_arch", "%s mimarisi desteği kaydediliyor"},
    {"process_apt_get_update", "Debian APT paket dizini dosyaları eşitleniyor..."},
    {"checking_deps", "Paket bağımlılıklarının çözümlenip çözümlenmediği denetleniyor."},
    {"still_working", "hâlâ çalışıyor, şu ana kadar %s saniye..."},
    {"still_working_one", "hâlâ çalışıyor, şu ana kadar %s saniye..."},
    {"installling_pkgs", "Paketler kuruluyor"},
    {"upgrading_pkgs", "Paketler yükseltiliyor"},
    {"updating_pkgs", "Paketler güncelleniyor"},
    {"changing_pkgs", "Paketler kuruluyor ve kaldırılıyor"},
    {"removing_pkgs", "Paketler kaldırılıyor"},
    {"run_started_install", "Kurulum arka planda başlatıldı"},
    {"run_started_upgrade", "Yükseltme arka planda başlatıldı"},
    {"run_started_update", "Bileşen güncellemesi arka planda başlatıldı"},
    {"run_started_add_remove", "Bileşen ekleme ve kaldırma arka planda başlatıldı"},
    {"run_started_removal", "Bileşen kaldırma arka planda başlatıldı"},
    {"run_time_install", "kurulum süresi %s sn."},
    {"run_time_upgrade", "yükseltme süresi %s sn."},
    {"run_time_update", "güncelleme süresi %s sn."},
    {"run_time_add_remove", "bileşen ekleme ve kaldırma süresi %s sn."},
    {"run_time_removal", "kaldırma süresi %s sn."},
    {"install_remove", "Kaldırılan paket: %s"},
    {"install_install_package", "Kurulan paket: %s"},
    {"warn_apt_cdrom_in_source",
     "Uyarı: APT kaynak listesinde CD/DVD kaynakları algılandı.\n"
     "Bu durum, APT CD/DVD'den bir şey kurmaya çalıştığında Tavix Installer'ın takılmasına neden olabilir."},
    {"warn_apt_sections_missing",
     "Uyarı: Bu sistemin yayımının APT kaynaklarında (%s) %s bölümleri yok. Bu bölümlerdeki paketlere "
     "ihtiyaç duyan bileşenler kurulamaz: bölümleri APT kaynaklarının bu satırlarına ekleyin."},
    {"err_set_proxyvar", "Uyarı: http_proxy ortam değişkeni ayarlanamadı."},
    {"install_ok", "Değişiklikler başarı ile uygulandı."},
    {"changes_products", "Değişen ürünler:"},
    {"changes_components", "Değişen bileşenler:"},
    {"log_started", "%s %s (revizyon %s) başlatıldı (saat dilimi %s) %s"},
    {"log_arguments", "Komut satırı argümanları: %s"},
    {"changes_installed", "kuruldu"},
    {"changes_upgraded", "yükseltildi"},
    {"changes_updated", "güncellendi"},
    {"changes_removed", "kaldırıldı"},
    {"err_send_mail", "Uyarı: Kurulum raporu e-postayla gönderilemedi."},
    {"examine_perform", "Bileşen ve ürün denetleyicileri başlatılıyor..."},
    {"examine_unpassed", "Bileşen ve ürün doğrulaması en az bir önemli sorun algıladı:"},
    {"examine_post_results", "Bileşen ve ürün denetimi sonuçları:\n%s"},
    {"check_system_packages", "Kurulu paketler denetleniyor... "},
    {"read_system_packages", "Kurulu paketler hakkında bilgi alınıyor... "},
    {"checking_comps_status", "Kurulu ürün bileşenleri algılanıyor."},
    {"components_allready_installed",
     "Ürünlerin en son sürümü ve seçilen tüm bileşenler zaten kurulu. Kuruluma devam edilmeyecek."},
    {"err_chk_md5", "Kontrol toplamı hesaplanamayan dosya: %s"},
    {"new_build_avail", "Uyarı: Sunucuda yeni bir ürün yapısı var."},
    {"err_read_prodsinfo", "Ürün bilgileri okunamayan dosya: %s: %s"},
    {"status_not_locked", "Tavix Installer çalışmıyor."},
    {"status_locked_by_another", "Güncelleme işlemi başka bir güncelleme süreci tarafından kilitlendi."},
    {"status_busy", "Başka bir Tavix Installer örneği zaten çalışıyor."},
    {"status_lock_holder", "Kilidi %s (%s) süreci tutuyor."},
    {"status_lock_advice", "Bitmesini bekleyin veya 'installer stop' ile durdurun."},
    {"status_daemon_launched", "Tavix Installer arka plan hizmeti başlatıldı."},
    {"stop_already_stopped", "Tavix Installer çalışmıyor."},
    {"stop_sent", "Tavix Installer'ın kapatılması istendi."},
    {"interrupted_nothing_changed", "Hiçbir şey değiştirilmedi."},
    {"dry_run_nothing_installed", "Hiçbir şey kurulmadı (deneme çalıştırması)."},
    {"answer_sources_removed", "Bu yanıt için kaydedilen paket kaynakları sonradan kaldırıldı."},
    {"answer_sources_arch_removed", "Bu yanıt için kaydedilen paket kaynakları ve %s mimarisi sonradan kaldırıldı."},
    {"tries_count_note", "--tries 1 toplam iki deneme yapar"},
    {"user_canceled", "Kullanıcı tarafından kesildi"},
    {"error_sys_stable", "Paketlerin tümü kurulmadı."},
    {"error_sys_unsure",
     "Uyarı! Paketlerin tümü kurulmadı.\n"
     "Lütfen sistem hizmetlerinizin çalışıp çalışmadığını denetleyin."},
    {"error_sys_broken", "Dikkat! Yazılımınız çalışmıyor olabilir."},
    {"error_rep_again", "Lütfen paketleri daha sonra yeniden kurmayı deneyin."},
    {"error_supp_none", "Lütfen bu sorunu çözün ve paketleri yeniden kurmayı deneyin."},
    {"error_supp_maybe",
     "Lütfen bu sorunu çözün ve paketleri yeniden kurmayı deneyin.\n"
     "Çözüm için " OM_SUPPORT_URL " adresini ziyaret edin."},
    {"error_supp_need", "Bir çözüm aramak için " OM_SUPPORT_URL " adresini ziyaret edin."},
    // No value of the retry field selects this row; it stays empty in every language.
    {"error_rep_none", ""},
    {"releases_reporter_no_updates", "Güncelleme yok. Kurulu bileşenlerinizin sürümleri güncel."},
    {"releases_reporter_list_empty", "Uygun ürün sürümü yok."},
    {"err_dep_from_pkg_unresolved", "%s: \"%s\" bağımlılığı için\nuygun çözüm bulunamadı.\n"},
    {"err_pkg_downgrade",
     "'%s' paketi %s sürümüne düşürülemiyor:\n"
     "  şu anda %s sürümü kurulu."},
    {"err_pkg_clash", "\"%s\" ve \"%s\" paketleri aynı anda kurulamaz"},
    {"err_pkg_clash_alone", "\"%s\" ve \"%s\" paketleri aynı anda kurulamaz."},
    {"err_pkg_fileconfl", "çünkü \"%s\" dosyasıyla çakışıyorlar"},
    {"err_pkg_depconfl", "çünkü \"%s\", \"%s\" ile çakışıyor."},
    {"pkg_select_reason", "\"%s\" paketi aşağıdaki bağımlılıklar nedeniyle seçildi:"},
    {"pkg_select_depend", "    \"%s\" (\"%s\" paketinden)"},
    {"goto_webinterface_url", "\nWeb arayüzü şimdi başlatıldı.\n  Lütfen tarayıcınızda %s adresini açın.\n\n"},
    {"webinterface_exit_by_timeout", " Tavix Installer uzun süre işlem yapılmadığı için kapatıldı."},
    {"webinterface_stopped", "Web arayüzü durduruldu."},
    {"upgrade_from_not_supported_versions",
     "%s ürününü yalnızca %s veya daha eski bir sürüme yükseltebilirsiniz. En son sürüme yükseltmek "
     "istiyorsanız şu makaleye bakın: %s"},
    {"os_win2003_not_supported",
     "Windows Server 2003 artık Tavix tarafından desteklenmiyor. Yaşam döngüsü ilkemize uygun olarak daha yeni "
     "işletim sistemi sürümlerini kullanmanızı öneririz (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008_not_supported_product_installed",
     "Windows Server 2008 artık Tavix tarafından desteklenmiyor. Yaşam döngüsü ilkemize uygun olarak daha yeni "
     "işletim sistemi sürümlerini kullanmanızı öneririz (" OM_LIFECYCLE_POLICY_URL
     "). Lütfen Geçiş Kılavuzu'na bakın (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008_not_supported_product_not_installed",
     "Windows Server 2008 artık Tavix tarafından desteklenmiyor. Yaşam döngüsü ilkemize uygun olarak daha yeni "
     "işletim sistemi sürümlerini kullanmanızı öneririz (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008r2_not_supported_product_installed",
     "Windows Server 2008 R2 artık Tavix tarafından desteklenmiyor. Yaşam döngüsü ilkemize uygun olarak daha "
     "yeni işletim sistemi sürümlerini kullanmanızı öneririz (" OM_LIFECYCLE_POLICY_URL
     "). Lütfen Geçiş Kılavuzu'na bakın (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008r2_not_supported_product_not_installed",
     "Windows Server 2008 R2 artık Tavix tarafından desteklenmiyor. Yaşam döngüsü ilkemize uygun olarak daha "
     "yeni işletim sistemi sürümlerini kullanmanızı öneririz (" OM_LIFECYCLE_POLICY_URL ")."},

    // Rows that no operation shows; every language still carries them.
    {"searching_need_pkgs", "Kurulması gereken paketler belirleniyor."},
    {"installing_pkglist", "Aşağıdaki paketler kuruluyor:"},
    {"err_no_librpm", "Hata: librpm olmadan RPM paketleri kurulamaz."},
    {"deps_report_head", "Aşağıdakiler kurulumun başarısız olmasına neden olabilir:"},
    {"deps_long_report", "Başka sorunlarla da karşılaşıldı. Ayrıntılar için\ngünlük dosyasına bakın: %s.\n"},
    {"examine_presetup", "Güncellemeden Önce Bileşenler Denetleniyor"},
    {"examine_postsetup", "Güncellemeden Sonra Bileşenler Denetleniyor"},

    // Command-line usage: the extended option help, the command list and the help of
    // one command (whose rows are formatted with the product id, an example release
    // version and an example release id as %1%, %2% and %3%).
    {"usage_cmd_prefix", "Kullanım: installer "},
    {"usage_cmd_version", "Tavix Installer sürüm bilgilerini gösterir."},
    {"usage_cmd_help", "Belirli bir komutun yardımını gösterir veya tüm komutları listeler."},
    {"usage_cmd_list_all", "Kurulum kaynağındaki tüm ürünleri ve yayımları listeler."},
    {"usage_cmd_list",
     "Şu anda kurulu işletim sistemi için kullanılabilen öğeleri listeler: ürünler, yayımlar, bileşenler "
     "veya ön ayarlar."},
    {"usage_cmd_list_tail",
     "Örnekler:\n"
     "  Kullanılabilir ürünleri listeleyin:\n"
     "    list\n"
     "  Varsayılan katmanlardaki en son Tavix yayımlarını listeleyin:\n"
     "    list %1%\n"
     "  Kullanılabilir tüm Tavix yayımlarını listeleyin:\n"
     "    list %1% all\n"
     "  En son Tavix önizleme yayımını gösterin ('testing' katmanı):\n"
     "    list %1% testing\n"
     "  Tavix %2% sürümündeki bileşenleri listeleyin (ürün kimliği ve sürümle\n"
     "  seçilir):\n"
     "    list %1% %2% --components\n"
     "  Tavix %2% sürümündeki kurulum ön ayarlarını listeleyin\n"
     "  (yayım kimliğiyle seçilir):\n"
     "    list %3% --presets\n"},
    {"usage_cmd_install", "Belirli bir bileşen kümesiyle bir ürün kurar."},
    {"usage_cmd_install_tail",
     "Örnekler:\n"
     "  Tavix'in genel kullanıma sunulan en son yayımının önerilen bileşen kümesini\n"
     "  kurun:\n"
     "    install\n"
     "  Tavix'in en son önizleme yayımını kurun:\n"
     "    install testing\n"
     "  Tavix %2% sürümünü kurun (sürümle seçilir):\n"
     "    install %1% %2%\n"
     "  'java' ve 'horde' dışında Tavix %2% bileşenlerinin tam kümesini kurun\n"
     "  (yayım kimliğiyle seçilir):\n"
     "    install %3% --preset Full --without java horde\n"},
    {"usage_cmd_upgrade", "Kurulu bir ürünü yükseltir."},
    {"usage_cmd_upgrade_tail",
     "Örnekler:\n  Tavix %2% sürümüne yükseltin (ürün kimliği ve sürümle seçilir):\n"
     "    upgrade %1% %2%\n"
     "  Tavix %2% sürümüne yükseltin (yayım kimliğiyle seçilir):\n"
     "    upgrade %3%\n  Kullanılabilir en son kararlı Tavix yayımına yükseltin:\n"
     "    upgrade %1% stable\n"},
    {"usage_cmd_update", "Kurulu bir ürünü günceller."},
    {"usage_cmd_update_tail",
     "Örnekler:\n"
     "  Kurulu tüm ürünler için en son güncellemeleri kurun:\n"
     "    update\n"
     "  Tavix kurulumunu güncelleyin:\n"
     "    update %1%\n"
     "  Yalnızca Tavix güncellemelerini kurun, mümkünse Tavix'in yönettiği diğer\n"
     "  hizmetleri güncellemeyin (yalnızca '%1%' ürünü için geçerlidir):\n"
     "    update --panel-only\n"},
    {"usage_cmd_add", "Kurulu bir ürüne bileşen ekler."},
    {"usage_cmd_remove", "Kurulu bir üründen bileşen kaldırır."},
    {"usage_cmd_add_remove_tail", "Yalnızca tek bir ürün kurulu olmadığı sürece PRODUCT belirtilmelidir.\n"},
    {"usage_cmd_stop", "Zaten çalışan bir Tavix Installer'ı durdurur."},
    {"usage_selector",
     "Her SELECTOR aşağıdakilerden biridir:\n"
     "  ürün kimliği,      ör. '%1%'\n"
     "  yayım katmanı,     ör. 'stable' veya katman filtresi olmaması için 'all'\n"
     "  yayım sürümü,      ör. '%2%'\n"
     "  yayım kimliği,     ör. '%3%'\n"
     "\n"
     "Hangi seçicilerin geçerli olduğunu denetlemek için 'list' komutunu kullanın.\n"},
    {"usage_components",
     "COMPONENTS alan seçenekler birden çok değer alır.\n"
     "Aşağıdakilerin tümü geçerli kullanım örnekleridir:\n"
     "  --components java --components horde\n"
     "  --components java horde\n"
     "  --components java,horde\n"},
    {"usage_product",
     "PRODUCT bir ürün kimliği seçicisidir, ör. '%1%'.\n"
     "Geçerli ürün kimliklerini denetlemek için 'list' komutunu kullanın.\n"},
    {"usage_verbose",
     "Kullanılabilir seçeneklerin tam listesini görmek için komut satırına '--verbose' veya '-v' ekleyin."},
    {"usage_hdr_command_opts", "Komut seçenekleri"},
    {"usage_hdr_general_opts", "Genel seçenekler"},
    {"usage_hdr_download_opts", "İndirme seçenekleri"},
    {"usage_hdr_proxy_opts", "Proxy seçenekleri"},
    {"usage_hdr_skip_opts", "Davranışın bazı yönlerini devre dışı bırakma seçenekleri"},
    {"usage_hdr_env_opts", "Algılanan işletim sistemi ortamını geçersiz kılma seçenekleri"},
    {"usage_opt_source",
     "Kurulum kaynağı: bir yansı URL'si veya üst düzey products.inf3 dosyasını içeren bir dizinin mutlak yolu"},
    {"usage_opt_target", "İndirilen geçici dosyaların saklanacağı dizin"},
    {"usage_opt_tries", "İndirme işlemleri için en fazla yeniden deneme sayısı"},
    {"usage_opt_ext", "Tavix Uzantılar Kataloğu uç noktasının URL'si"},
    {"usage_opt_proxy_host", "HTTP(S) proxy sunucusunun alan adı veya IP adresi"},
    {"usage_opt_proxy_port", "Proxy sunucusunun bağlantı noktası numarası"},
    {"usage_opt_proxy_user", "Proxy sunucusu kullanıcı adı"},
    {"usage_opt_proxy_pass", "Proxy sunucusu kullanıcı şifresi"},
    {"usage_opt_skip_examine", "Ortam ve ürün durumu doğrulama betiklerini çalıştırmaz"},
    {"usage_opt_skip_gpg", "Paketlerin GPG imzalarını doğrulamaz"},
    {"usage_opt_skip_cleanup", "Çıkışta paket depolarını temizlemez"},
    {"usage_opt_no_self_upgrade", "Tavix Installer'ın kendini yükseltmesine veya düşürmesine izin vermez"},
    {"usage_opt_help", "Bu yardım iletisini gösterir"},
    {"usage_opt_xml",
     "Çıktıyı XML olarak biçimlendirir. Bu modda çıkış kodu her zaman sıfırdır ve tüm hatalar XML'in bir "
     "parçası olarak bildirilir"},
    {"usage_opt_debug", "Günlük dosyasının ayrıntı düzeyini en üst seviyeye çıkarır"},
    {"usage_opt_truncate_log", "Tavix Installer her başlatıldığında günlük dosyasını temizler"},
    {"usage_opt_separate_log", "Tavix Installer her başlatıldığında yeni bir günlük dosyası kullanır"},
    {"usage_opt_email", "Tavix Installer işini bitirdikten sonra raporun gönderileceği e-posta adresi"},
    {"usage_opt_verbose", "Yardım iletisini daha ayrıntılı yapar"},
    {"usage_opt_completion", "Bir komutun yardım iletisi yerine makinece okunabilir seçenek listesi çıkarır"},
    {"usage_opt_override_os_name", "Algılanan işletim sistemi adını geçersiz kılar"},
    {"usage_opt_override_os_vendor", "Algılanan işletim sistemi satıcısını geçersiz kılar"},
    {"usage_opt_override_os_version", "Algılanan işletim sistemi sürümünü geçersiz kılar"},
    {"usage_opt_override_os_arch", "Algılanan işletim sistemi mimarisini geçersiz kılar"},
    {"usage_opt_override_env", "Algılanan ortamı geçersiz kılar (olası değerler: 'dedicated', 'kq')"},
    {"usage_opt_list_presets", "Kullanılabilir kurulum ön ayarı adlarını gösterir"},
    {"usage_opt_list_components", "Kullanılabilir bileşenleri ve kurulum durumlarını gösterir"},
    {"usage_opt_list_options", "Her bileşen için kullanılabilir kurulum ayarlarını gösterir"},
    {"usage_opt_dry_run",
     "İşlemi gerçekte yapmaz. Bunun yerine kurulacak, güncellenecek veya kaldırılacak paketleri sırasıyla [I], "
     "[U] ve [R] ile işaretleyerek gösterir"},
    {"usage_opt_install_preset",
     "Önceden tanımlanmış bir bileşen kümesini kurar. Kullanılabilir ön ayarları denetlemek için 'list' "
     "komutunu '--presets' seçeneğiyle kullanın"},
    {"usage_opt_install_with", "Seçilen ön ayara bileşen ekler"},
    {"usage_opt_install_without", "Seçilen ön ayardan bileşen çıkarır"},
    {"usage_opt_install_components", "Belirtilen bileşenleri kurar"},
    {"usage_opt_install_options",
     "Ürün bileşenlerinin ayarlarını değiştirir. Kullanılabilir ayarları denetlemek için 'list' komutunu "
     "'--options' seçeneğiyle kullanın"},
    {"usage_opt_update_panel_only",
     "Yalnızca Tavix paketlerini günceller, mümkünse üçüncü taraf hizmetleri güncellemez"},
    {"usage_opt_addremove_components", "Belirtilen bileşenleri ekler veya kaldırır"},
    {"usage_opt_stop_terminate",
     "Bir kurulum, güncelleme veya yükseltme sürüyor olsa bile çalışan Tavix Installer'ı olabildiğince "
     "çabuk sonlandırır (UYARI: bu, sistemi tutarsız bir durumda bırakabilir)"},

    // The extended option help: usage_header, the sections from usage_install to
    // usage_help and usage_end are printed back to back, so each section opens with
    // a blank before its title and closes with an empty line.
    {"usage_header",
     "Kullanım: installer [SEÇENEKLER]\n"
     "\n"
     "Tavix Installer'ı etkileşimli bir sihirbaz olarak başlatmak için\n"
     "seçeneksiz çalıştırın.\n"
     "\n"},
    {"usage_install",
     " Ürün ve bileşen kurulum seçenekleri:\n"
     "    --installation-type <tip adı>\n"
     "                         Önceden tanımlanmış bir bileşen kümesini (bir kurulum\n"
     "                         tipini) kurar. Bu seçenek yalnızca bir ürünü kurarken\n"
     "                         kullanılabilir; ürünün bir sürümü zaten kuruluysa\n"
     "                         kullanılamaz.\n"
     "                         Örnekler:\n"
     "                         1) Tavix'in genel kullanıma sunulan en son yayımının\n"
     "                         önerilen bileşen kümesini kurun:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-latest --installation-type Recommended\n"
     "                         2) Tavix'in en son kararlı yayımının tüm bileşenlerini\n"
     "                         kurun:\n"
     "                           --select-product-id tavix --select-release-latest \\\n"
     "                           --tier stable --installation-type Full\n"
     "\n"
     "    --install-component <bileşen kimliği>\n"
     "                         Belirtilen kimliğe sahip bileşeni kurar. Bu seçenek hem\n"
     "                         bir ürünün ilk kurulumunda hem de kurulu bir ürüne\n"
     "                         bileşen eklerken kullanılabilir.\n"
     "                         Örnekler:\n"
     "                         1) Tavix 12.5.30'u belirtilen bileşenlerle kurun\n"
     "                         (bileşen listesi kısaltılmıştır):\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --install-component panel \\\n"
     "                           --install-component phpgroup \\\n"
     "                           --install-component web-hosting ...\n"
     "                         2) Kurulu Tavix'e 'java' bileşenini ekleyin:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --install-component java\n"
     "\n"
     "    --set-option <ayar_adı>=<ayar_değeri>\n"
     "                         Bir bileşen ayarının değerini değiştirir.\n"
     "                         Kullanılabilir tüm ayarların listesini görmek için\n"
     "                         --show-options seçeneğini kullanın.\n"
     "\n"},
    {"usage_remove",
     " Ürün ve bileşen kaldırma seçenekleri:\n"
     "    --remove-component <bileşen kimliği>\n"
     "                         Belirtilen kimliğe sahip bileşeni kaldırır.\n"
     "                         Örnekler:\n"
     "                         1) 'horde' web posta bileşenini kaldırın:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component horde\n"
     "                         2) 'qmail' posta sunucusunu 'postfix' ile değiştirin:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component qmail --install-component postfix\n"
     "\n"
     "    --remove-everything  Seçilen ürün sürümünün tüm bileşenlerini kaldırır; bu,\n"
     "                         ürünü fiilen kaldırır.\n"
     "                         Örnek:\n"
     "                           --select-product-id tavix --remove-everything\n"
     "\n"},
    {"usage_upgrade",
     " Ürün güncelleme ve yükseltme seçenekleri:\n"
     "    --upgrade-installed-components\n"
     "                         Seçilen ürün sürümünün kurulu tüm bileşenlerini\n"
     "                         günceller veya yükseltir.\n"
     "                         Örnekler:\n"
     "                         1) Tavix'in kurulu sürümü için en son güncellemeleri\n"
     "                         kurun:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --upgrade-installed-components\n"
     "                         2) Tavix'i 12.5.30 sürümüne yükseltin:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --upgrade-installed-components\n"
     "\n"},
    {"usage_selectors",
     " Bir ürünü ve sürümünü seçme seçenekleri:\n"
     "    --select-product-id <ürün kimliği>\n"
     "                         Bir ürünü kimliğine göre seçer. Ürün kimliklerini\n"
     "                         görmek için --show-all-releases seçeneğini kullanın. Bu\n"
     "                         seçeneğin sırası önemlidir: yayım seçen seçeneklerden\n"
     "                         önce belirtilmelidir.\n"
     "\n"
     "    --select-release-id <yayım kimliği>\n"
     "                         Bir ürün yayımını kimliğine göre seçer.\n"
     "\n"
     "    --select-release-latest\n"
     "                         Seçilen katmanlar içinde bu işletim sistemi için\n"
     "                         kullanılabilen en son yayımı seçer.\n"
     "\n"
     "    --select-release-current\n"
     "                         Kurulu yayımı seçer.\n"
     "\n"
     "    --tier <katmanlar>   Belirtilen katmanların yayımlarını seçer. Birden fazla\n"
     "                         katmanı virgülle ayırın.\n"
     "                         Örneğin: --tier stable,release,testing\n"
     "\n"
     "    --all-versions       Yayımları katmanlara göre filtrelemez. Tavix\n"
     "                         Installer'ın 3.11 sürümünden bu yana her ürün sürümü\n"
     "                         bir veya daha fazla katmana aittir ve varsayılan olarak\n"
     "                         yalnızca 'stable,release,current' katmanlarının en son\n"
     "                         sürümleri ile kurulu sürüm gösterilir.\n"
     "\n"},
    {"usage_list",
     " Kurulum kaynağındaki öğeleri listeleme seçenekleri:\n"
     "    --show-releases      Bu işletim sistemi için kullanılabilen yayımları\n"
     "                         kimlikleri, açıklamaları ve katmanlarıyla gösterir. İlk\n"
     "                         sütun ürün kimliği, ikinci sütun yayım kimliğidir;\n"
     "                         bunlar --select-product-id, --select-release-id ve\n"
     "                         --tier seçenekleriyle kullanılır.\n"
     "\n"
     "    --show-all-releases  Kurulum kaynağındaki tüm yayımları aynı biçimde\n"
     "                         gösterir.\n"
     "\n"
     "    --show-os-list       Seçilen ürün sürümünün desteklediği işletim\n"
     "                         sistemlerini gösterir.\n"
     "\n"
     "    --show-installation-types\n"
     "                         Seçilen ürün sürümünün önceden tanımlanmış bileşen\n"
     "                         kümelerinin (kurulum tiplerinin) adlarını gösterir.\n"
     "\n"
     "    --show-components    Seçilen ürün sürümünün bileşenlerini kurulum durumları\n"
     "                         ve açıklamalarıyla gösterir.\n"
     "\n"
     "    --show-upgradable-components\n"
     "                         Güncellemesi olan kurulu bileşenleri gösterir.\n"
     "\n"
     "    --show-options       Bileşenlerin ayarlarını gösterir. Bu seçenek yalnızca\n"
     "                         --show-components veya --show-upgradable-components ile\n"
     "                         birlikte kullanılabilir.\n"
     "\n"
     "    --show-packages      Hiçbir şeyi kurmaz, güncellemez veya kaldırmaz. Bunun\n"
     "                         yerine kurulacak, güncellenecek veya kaldırılacak\n"
     "                         paketleri sırasıyla [I], [U] ve [R] ile işaretleyerek\n"
     "                         gösterir.\n"
     "\n"},
    {"usage_feedback",
     " Geri bildirim denetimi seçenekleri:\n"
     "    --enable-feedback    Kurulum ve yükseltme sorunlarıyla ilgili raporların\n"
     "                         Tavix'e otomatik olarak gönderilmesini başlatır.\n"
     "                         Önemli: Bu seçenek, Tavix ile yapılacak sonraki tüm\n"
     "                         işlemler için geçerlidir.\n"
     "\n"
     "    --disable-feedback   Kurulum ve yükseltme sorunlarıyla ilgili raporların\n"
     "                         Tavix'e otomatik olarak gönderilmesini durdurur.\n"
     "                         Önemli: Bu seçenek, Tavix ile yapılacak sonraki tüm\n"
     "                         işlemler için geçerlidir.\n"
     "\n"},
    {"usage_download",
     " İndirme seçenekleri:\n"
     "    --source <URL veya mutlak yol>\n"
     "                         Kurulum kaynağı: bir yansı URL'si veya üst düzey\n"
     "                         products.inf3 dosyasını içeren bir dizinin mutlak yolu.\n"
     "                         Örnek değerler:\n"
     "                         " OM_UPDATE_SERVER_URL "\n"
     "                         /root/helvarine/\n"
     "                         " OM_UPDATE_SERVER_WINDOWS_URL "\n"
     "                         C:\\HelvarineInstaller\\helvarine\n"
     "\n"
     "    --target <dizin>     İndirilen geçici dosyaların saklanacağı dizin.\n"
     "                         Örnek değer:\n"
     "                         /root/helvarine/\n"
     "\n"
     "    --download-retry-count <sayı>\n"
     "                         İndirme işlemleri için en fazla yeniden deneme sayısı.\n"
     "\n"},
    {"usage_proxy",
     " Proxy sunucusu seçenekleri:\n"
     "    --proxy-host <ana bilgisayar>\n"
     "                         HTTP(S) proxy sunucusunun alan adı veya IP adresi.\n"
     "\n"
     "    --proxy-port <bağlantı noktası>\n"
     "                         Proxy sunucusunun bağlantı noktası numarası.\n"
     "\n"
     "    --proxy-user <kullanıcı>\n"
     "                         Proxy sunucusunda yetkilendirme için kullanıcı adını\n"
     "                         ayarlar.\n"
     "\n"
     "    --proxy-password <şifre>\n"
     "                         Proxy sunucusunda yetkilendirme için şifreyi ayarlar.\n"
     "\n"},
    {"usage_override",
     " Algılanan işletim sistemi ortamını geçersiz kılma seçenekleri:\n"
     "    --override-os-name <argüman>\n"
     "                         Algılanan işletim sistemi adını geçersiz kılar.\n"
     "\n"
     "    --override-os-vendor <argüman>\n"
     "                         Algılanan işletim sistemi satıcısını geçersiz kılar.\n"
     "\n"
     "    --override-os-version <argüman>\n"
     "                         Algılanan işletim sistemi sürümünü geçersiz kılar.\n"
     "\n"
     "    --override-os-arch <argüman>\n"
     "                         Algılanan işletim sistemi mimarisini geçersiz kılar.\n"
     "\n"
     "    --override-environment <argüman>\n"
     "                         Algılanan ortamı geçersiz kılar (olası değerler:\n"
     "                         'dedicated', 'kq').\n"
     "\n"},
    {"usage_no_warn",
     " Uyarıları bastırma seçenekleri:\n"
     "    --skip-components-check\n"
     "                         Yükseltme öncesi denetim dahil, ortam durumu doğrulama\n"
     "                         betiklerini çalıştırmaz. Bu seçenek gözetimsiz mod için\n"
     "                         tasarlanmıştır ve başka durumlarda önerilmez.\n"
     "\n"},
    {"usage_automation",
     " Başka yazılımlarla etkileşim ve güncellemeleri otomatikleştirme seçenekleri:\n"
     "    --enable-xml-output  Tüm çıktıyı XML biçiminde üretir. Hatalar XML\n"
     "                         çıktısının bir parçası olarak bildirilir. Bu modda\n"
     "                         çıkış kodu her zaman sıfırdır.\n"
     "\n"
     "    --query-status       Tavix Installer'ın etkin olup olmadığını denetler.\n"
     "                         Durum, çıkış kodu olarak döndürülür (\n"
     "                         0 - Tavix Installer boşta,\n"
     "                         1 - Tavix Installer çalışıyor ve meşgul)\n"
     "                         veya --enable-xml-output belirtildiğinde XML olarak.\n"
     "\n"
     "    --check-updates      Kurulu ürün sürümünün güncellenebileceği veya\n"
     "                         yükseltilebileceği yayımları gösterir.\n"
     "                         Örnek:\n"
     "                           --select-product-id tavix --check-updates\n"
     "\n"
     "    --no-daemon          Kurulum işlemini ön planda gerçekleştirir.\n"
     "\n"},
    {"usage_web",
     " Web arayüzü seçenekleri:\n"
     "    --web-interface      Web kurulum sihirbazını bir tarayıcıda açar.\n"
     "\n"
     "    --ssl-cert <dosya.pem>\n"
     "                         Web kurulum sihirbazına yapılan bağlantıları güvenli\n"
     "                         hale getirmek için kullanılan sertifika dosyası.\n"
     "\n"
     "    --without-ssl        Web kurulum sihirbazına yapılan bağlantıları güvenli\n"
     "                         hale getirmez.\n"
     "\n"},
    {"usage_console",
     " Etkileşimli konsol kullanıcı arayüzü seçenekleri:\n"
     "    --no-clear           Sihirbazın sayfaları arasında geçerken ekranı\n"
     "                         temizlemez.\n"
     "\n"},
    {"usage_obsolete",
     " Eskimiş seçenekler:\n"
     "    --disable-tavix-sys-updates\n"
     "                         Tavix ve diğer ürünlerle birlikte gelen işletim sistemi\n"
     "                         güncellemelerini kullanmaz.\n"
     "\n"
     "    --install-everything\n"
     "                         Seçilen ürün sürümünün tüm bileşenlerini kurar. Ürün bu\n"
     "                         kurulum tipini sunuyorsa bunun yerine\n"
     "                         '--installation-type Full' seçeneğini kullanın.\n"
     "\n"},
    {"usage_deprecated",
     " Kullanımdan kaldırılmış ve yok sayılan seçenekler:\n"
     "    --source-type        Bu seçenek kullanımdan kaldırılmıştır ve yok sayılır.\n"
     "                         Kaynak türü, --source seçeneğinin değerinden algılanır.\n"
     "\n"
     "    --no-space-check     Bu seçenek kullanımdan kaldırılmıştır ve yok sayılır.\n"
     "                         Disk alanı denetimini atlamak için\n"
     "                         --skip-components-check seçeneğini kullanın.\n"
     "\n"
     "    --add-source         Bu seçenek kullanımdan kaldırılmıştır ve yok sayılır.\n"
     "                         Paket depolarını sistem paket yöneticisiyle (apt veya\n"
     "                         yum) ekleyin.\n"
     "\n"
     "    --show-additional-source-types\n"
     "                         Bu seçenek kullanımdan kaldırılmıştır ve yok sayılır.\n"
     "\n"
     "    --show-additional-sources\n"
     "                         Bu seçenek kullanımdan kaldırılmıştır ve yok sayılır.\n"
     "\n"
     "    --allow-kernel-install\n"
     "                         Bu seçenek kullanımdan kaldırılmıştır ve yok sayılır.\n"
     "                         Güncel ürün sürümleri çekirdek güncellemesi\n"
     "                         gerektirmez.\n"
     "\n"
     "    --install-system-only\n"
     "                         Bu seçenek kullanımdan kaldırılmıştır ve yok sayılır.\n"
     "                         Ürün paketleri her zaman kurulur.\n"
     "\n"
     "    --disable-major-updates\n"
     "                         Bu seçenek kullanımdan kaldırılmıştır ve yok sayılır.\n"
     "                         Yalnızca yamalar içeren güncellemeler artık\n"
     "                         desteklenmiyor; her güncelleme bütün bir yayım olarak\n"
     "                         kurulur.\n"
     "\n"
     "    --reinstall-patch    Bu seçenek kullanımdan kaldırılmıştır ve yok sayılır.\n"
     "                         Glarvant'tan bu yana yama kullanılmıyor.\n"
     "\n"
     "    --repatch            Bu seçenek kullanımdan kaldırılmıştır ve yok sayılır.\n"
     "                         Glarvant'tan bu yana yama kullanılmıyor.\n"
     "\n"
     "    --mirror-os          Bu seçenek kullanımdan kaldırılmıştır ve yok sayılır.\n"
     "\n"},
    {"usage_logging",
     " Günlük denetimi seçenekleri:\n"
     "    --notify-email <e-posta>\n"
     "                         Tavix Installer bir görevi tamamladıktan sonra\n"
     "                         raporların gönderileceği e-posta adresi.\n"
     "\n"
     "    --truncate-log       Tavix Installer her başlatıldığında günlük dosyasını\n"
     "                         temizler.\n"
     "\n"
     "    --separate-log       Tavix Installer her başlatıldığında yeni bir günlük\n"
     "                         dosyası kullanır.\n"
     "\n"
     "    --debug              Günlük dosyasının ayrıntı düzeyini en üst seviyeye\n"
     "                         çıkarır.\n"
     "\n"},
    {"usage_help",
     " Tavix Installer hakkında bilgi alma seçenekleri:\n"
     "    --version            Tavix Installer'ın sürümünü gösterir.\n"
     "\n"
     "    --usage,\n"
     "    --help               Ana yardım sayfasını gösterir.\n"
     "\n"
     "    --help-options       Bu yardım sayfasını gösterir.\n"
     "\n"},
    {"usage_end", "Komut tabanlı arayüz hakkında bilgi için 'installer help' komutuna bakın.\n"},

    // The command list in the English columns: four blanks, the command word, and its
    // description from the fifteenth column.
    {"usage_commands",
     "Kullanım: installer KOMUT [SEÇENEKLER]\n"
     "\n"
     "Tavix'i kurun, güncelleyin veya yükseltin.\n"
     "Komut belirtilmezse Tavix Installer etkileşimli modda başlar.\n"
     "\n"
     "Komutlar:\n"
     "    list      Kullanılabilir ürünleri, yayımları, bileşenleri, ön ayarları\n"
     "              gösterir\n"
     "    list-all  Tüm ürünleri ve yayımları gösterir\n"
     "    install   Bir ürün kurar\n"
     "    update    Kurulu bir ürünü günceller\n"
     "    add       Kurulu bir ürüne bileşen ekler\n"
     "    remove    Kurulu bir üründen bileşen kaldırır\n"
     "    upgrade   Kurulu bir ürünü yükseltir\n"
     "    stop      Zaten çalışan bir Tavix Installer'ı durdurur\n"
     "    version   Tavix Installer sürüm bilgilerini gösterir\n"
     "    help      Belirli bir komutun yardımını gösterir veya tüm komutları listeler\n"
     "\n"
     "Bir komut hakkında ayrıntılı bilgi için 'installer help KOMUT' komutuna bakın.\n"
     "Genişletilmiş seçenek tabanlı arayüz için 'installer --help-options' komutuna\n"
     "bakın.\n"},

    {"wizard_cancelled", "Kurulum iptal edildi. Hiçbir şey değiştirilmedi."},
    {"wizard_cancelled_upgrade", "Yükseltme iptal edildi. Hiçbir şey değiştirilmedi."},
    {"wizard_cancelled_update", "Güncelleme iptal edildi. Hiçbir şey değiştirilmedi."},
    {"wizard_cancelled_add_remove", "Değiştirme iptal edildi. Hiçbir şey değiştirilmedi."},
    {"wizard_cancelled_removal", "Kaldırma iptal edildi. Hiçbir şey değiştirilmedi."},

    {"warn_deprecated_option", "UYARI: '%s' komut satırı seçeneği kullanımdan kaldırılmıştır ve yok sayılacak."},
    {"self_upgrade_getting", "%s yeni sürümü alınıyor..."},
    {"self_upgrade_got", "İndirme tamamlandı, %s yeniden başlatılmaya hazır."},
    {"self_upgrade_restart", "%s yeniden başlatılıyor..."},
};

// Must stay below uiTexts, because the initialiser names that array. No row count is written here
// or in the array's brackets, so adding or removing a row above needs no change to this line. The
// enclosing namespace carries the locale name, which keeps the short names uiTexts and uiTable
// from meeting the same names in another namespace.
const CatalogueTable uiTable = OM_CATALOGUE_TABLE(uiTexts);
}  // namespace catalogue_tr_TR
