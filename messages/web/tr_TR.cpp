/*
 * Holds the Turkish wording of the web wizard as constant data: pairs of a key and a text, grouped
 * by the page that shows them, with the page server's error and log texts at the end. Nothing is
 * computed here; webTexts is the list itself, and webTable wraps it through OM_CATALOGUE_TABLE
 * into one object that stands for the whole list. The key is the fixed half of a pair and must
 * keep its spelling, while the text is the half that gets translated. Texts differ in form: plain
 * labels, HTML, fragments of a sentence, formats with %s fields and script strings, and a new
 * wording has to keep the form of the old one.
 */
#include "messages/CatalogueTable.h"

// The Turkish texts of the web wizard, laid over the English ones under "tr_TR.UTF-8".
// A case ending joined to a name or an abbreviation follows an apostrophe ("Tavix'i",
// "URL'si"), which in the script strings is written as \'. Names of tools are
// capitalised word by word ("Bileşenleri Güncelle"); menu entries are imperatives.
// The display name stays "Tavix Installer".
namespace catalogue_tr_TR {
// The %s fields carry no index, so their order is part of the text: web_log_locked takes the
// number of failures, the address, then the seconds, and a reordered sentence would show the
// values in the wrong places. #{selected} and #{total} are named and may move. Fragments bring
// their own spaces and punctuation: web_selfupgrade_autorefresh1 ends in a blank, and its three
// parts read "şu bağlantıyı izleyin." Adjacent literals are joined with nothing between them, so
// the blank before a closing quote separates two words. In C++ "\'" yields a bare apostrophe; a
// script text that needs the backslash has to be written with "\\'".
const CatalogueEntry webTexts[] = {
    // Head and footer of every page
    {"web_caption", "Tavix Installer"},
    // The page writes "&copy; " before the copyright line and a blank after it.
    {"web_copyright", "2024 Helvarine."},
    {"web_copyright_notice", "Tüm hakları saklıdır."},
    {"web_omnisetup_using", "Tavix Installer'ı kullanarak şunları kabul etmiş olursunuz:"},
    {"web_terms_conditions", "Hüküm ve Koşullar"},

    // Login page (also shown after a failed login)
    {"web_intro1", "Tavix'i kurun ve güncelleyin:"},
    {"web_intro2", "Tavix Installer"},
    {"web_language", "Dil"},
    {"web_user_notice",
     "İşletim sistemindeki kullanıcı hesabınızla oturum açmalısınız. Hesaba yazılım kurma hakkı atanmış "
     "olmalıdır."},
    {"web_login_link_refused",
     "Bu oturum açma bağlantısı zaten kullanıldı veya geçerli değil: her bağlantı yalnızca bir kez "
     "kullanılabilir. Şifrenizle oturum açın veya yeni bir bağlantı için web arayüzünü yeniden başlatın."},
    {"web_login", "Oturum açma adı"},
    {"web_password", "Şifre"},
    {"web_submit_user", "Oturum Aç"},
    {"web_wait_note", "Sistem yapılandırmanız yükleniyor... Bu işlem birkaç dakika sürebilir"},
    {"web_bad_login",
     "Oturumunuz açılamadı. Doğru oturum açma adını ve şifreyi girip girmediğinizi ve kullanıcı hesabının "
     "sistemde var olup olmadığını denetleyin."},
    {"web_login_busy", "Başka bir oturum açma denetleniyor; biraz sonra yeniden deneyin (%s sn)."},
    {"web_login_unfinished", "Şifre denetimi zamanında bitmedi. Biraz sonra yeniden deneyin."},
    {"web_login_not_answering", "Sistemin şifre denetimi yanıt vermiyor. Daha sonra yeniden deneyin."},
    {"web_login_refused", "Adresinizden çok fazla başarısız oturum açma denemesi yapıldı: bu adresten oturum açma istekleri önümüzdeki %s saniye boyunca reddedilecek."},
    {"web_login_refused_one", "Adresinizden çok fazla başarısız oturum açma denemesi yapıldı: bu adresten oturum açma istekleri önümüzdeki bir saniye boyunca reddedilecek."},
    {"web_login_form_expired", "Oturum açma formunun süresi doldu. Yeniden oturum açın."},
    {"web_logged_out_by_another", "Başka bir tarayıcı oturum açtı; devam etmek için yeniden oturum açın."},
    {"web_refused_bad_request", "İstek anlaşılamadı"},
    {"web_refused_bad_request_text",
     "Tarayıcı, bu sunucunun yanıtlamadığı bir istek gönderdi. Geri dönüp yeniden deneyin."},
    {"web_refused_forbidden", "Form kabul edilmedi"},
    {"web_refused_forbidden_text",
     "Form güncel olmayan bir sayfadan veya başka bir siteden geldi. Hiçbir şey değiştirilmedi. Geri dönüp yeniden deneyin."},
    {"web_refused_not_found", "Sayfa bulunamadı"},
    {"web_refused_not_found_text", "Bu adreste bir sayfa yok."},
    {"web_refused_too_large", "İstek çok büyük"},
    {"web_refused_too_large_text",
     "Tarayıcı, bu sunucunun kabul ettiğinden daha fazla veri gönderdi. Hiçbir şey değiştirilmedi."},
    {"web_refused_busy", "Sunucu meşgul"},
    {"web_refused_busy_text", "Şu anda çok fazla bağlantı açık. Birkaç saniye sonra yeniden deneyin."},
    {"web_refused_internal", "Dahili hata"},
    {"web_refused_back", "Tavix Installer'a dön"},
    {"web_refused_method", "Bu tür bir istek burada yanıtlanmaz"},
    {"web_refused_length", "İstek uzunluğunu belirtmedi"},
    {"web_installer_stopped", "Tavix Installer durdu"},
    {"web_installer_stopped_text",
     "Tavix Installer sona erdi veya yanıt vermiyor, bu nedenle bu sayfa gösterilemiyor. Tavix "
     "Installer'ı çalıştığı bilgisayarda yeniden başlatın, ardından gösterdiği adresi açın."},
    {"web_wizard_restarted",
     "Bu sayfa yüklendikten sonra sihirbaz yeniden başlatıldı: form gönderilmedi ve hiçbir şey "
     "değiştirilmedi. Yeniden oturum açın, ardından adımı tekrarlayın."},

    // Summary page: template texts
    {"web_short_intro", "Tavix'i Kur ve Güncelle"},
    {"web_summary_page", "Özet"},
    {"web_preferences_page", "Güncelleme kaynağı ve kurulum ayarları"},
    {"web_ins_upg_product", "Ürün Kur veya Güncelle"},
    {"web_ins_upg_product_rem", "Yeni bir ürün kurun veya mevcut bir ürünü yeni bir sürüme güncelleyin"},
    {"web_update_components", "Bileşenleri Güncelle"},
    {"web_update_components_rem", "Güncellemesi bulunan bileşenleri güncelleyin"},

    // Summary page: texts built by the page code
    {"web_add_components", "Bileşen Ekle"},
    {"web_add_components_rem", "Kurulu bir ürüne bileşen ekleyin"},
    {"web_add_remove_components", "Bileşen Ekle/Kaldır"},
    {"web_add_remove_components_rem", "Kurulu bir ürüne bileşen ekleyin veya üründen bileşen kaldırın"},
    {"web_products_summary", "Ürün özeti:"},
    {"web_product_version", "Sürüm"},
    {"web_product_not_installed", "Kurulu değil"},
    {"web_product_upgrade_avail", "Kullanılabilir en son sürüm:"},
    {"web_prodversion_details", "Ayrıntılar"},
    {"web_product_update_avail", "Bileşen güncellemeleri var"},
    {"web_product_details", "Ürün açıklaması"},
    // A format: its one field receives the description of the operating system.
    {"web_releases_no_avail",
     "Seçilen kaynakta işletim sisteminiz<br>( %s ) için<br> kullanılabilir ürün yok.<br><br><a "
     "href=\"preferences.html\">Başka bir kaynak kullanmayı</a> deneyebilirsiniz.<br>"},
    {"web_warn_server",
     "Güncelleme sunucusuna şu anda erişilemiyor. Bu nedenle kullanılabilir ve zaten kurulu ürünler ile "
     "güncellemeler hakkında bilgi gösterilemez ve hiçbir işlem yapılamaz."},
    {"web_try_reconnect", "Yeniden bağlanmayı deneyin"},
    {"web_warn_server_or", ", veya"},
    {"web_check_settings", "güncelleme sunucusu ayarlarını denetleyin"},
    {"web_warn_server_end", "."},

    // Self-upgrade notice (the summary page while the installer upgrades itself)
    {"web_selfupgrade_prepare", "Yeni Tavix Installer sürümü indiriliyor..."},
    {"web_selfupgrade_ready", "Tavix Installer güncellendi."},
    {"web_selfupgrade_autorefresh1",
     "Bu sayfa kısa bir süre sonra otomatik olarak yenilenecek.<br>Herhangi bir sorun yaşarsanız şu "},
    {"web_selfupgrade_autorefresh2", "bağlantıyı izleyin"},
    {"web_selfupgrade_autorefresh3", "."},

    // Preferences page
    {"web_product_source", "Tavix ve güncelleme kaynağı"},
    {"web_download_from", "Kurulum dosyalarını şuradan indir:"},
    {"web_official_server", "Resmi Tavix Güncelleme sunucusu"},
    {"web_mirror_server", "Yansı sunucusu"},
    {"web_local_media", "Yerel ortam"},
    {"web_field_locked_by_vendor", "Bu alan satıcı tarafından kilitlendi."},
    {"web_enable_source_edit_hint",
     "Tavix Installer yapılandırma dosyasından SOURCE seçeneğini kaldırarak bu alanı etkinleştirin."},
    {"web_mirror_url", ".inf3 dosyasını içeren dizinin URL'si "},
    {"web_local_path", ".inf3 dosyasının mutlak yolu "},
    {"web_source_change_hint",
     "Temiz bir kurulum yapmıyor veya bir ürünü başka bir sürüme güncellemiyorsanız kurulum ve güncelleme "
     "kaynağını değiştirmeniz önerilmez."},
    {"web_storage_directory", "Kurulum dosyalarını şu dizinde sakla"},
    {"web_proxy_using", "Proxy sunucusu kullanarak bağlan"},
    {"web_proxy_address", "Proxy adresi ve bağlantı noktası"},
    {"web_proxy_auth", "Kimlik doğrulaması gerektir"},
    {"web_installer_settings", "Tavix Installer ayarları"},
    {"web_interface_language", "Arayüz dili"},
    {"web_required_preferences", " - zorunlu alanlar"},
    {"web_save_preferences", "Kaydet"},
    {"web_discard_changes", "Değişiklikleri at"},
    {"web_bad_fields_values", "Bazı alanlar uygun olmayan değerler içeriyor. Lütfen uygun değerler belirtin."},

    // Product selection and installation types pages ("iup.html" and "installation_types.html", one template)
    {"web_short_or_intro", "Tavix'i Kur veya Güncelle"},
    {"web_select_products", "Kurmak veya güncellemek istediğiniz ürünleri seçin:"},
    {"web_select_products_install", "Kurmak istediğiniz ürünleri seçin:"},
    {"web_select_products_upgrade", "Yükseltmek istediğiniz ürünleri seçin:"},
    {"web_select_installation_types", "Ürünler için kurulum tiplerini seçin:"},
    {"web_upgrade_to", "Yükseltilecek sürüm:"},
    {"web_install_version", "Kurulacak sürüm:"},
    {"web_installation_type", "Kurulum tipi:"},
    {"web_preview_components", "Bileşen seçimini önizle"},
    {"web_bestwith_intro",
     "Seçtiğiniz ürün sürümleri birlikte iyi çalışmıyor. Ürün sürümlerini aşağıdaki gibi seçmenizi öneririz:"},
    // Follows the first product's version directly: "<product> v.<version>, ... <product> v.<version>."
    {"web_works_better", ", şununla daha iyi çalışır: "},
    {"web_instead_of", "Seçiminiz: "},
    {"web_bestwith_outtro",
     "Başka ürün sürümleri seçin veya seçilen ürün sürümleriyle devam etmek için Devam'a tıklayın."},
    {"web_customer_feedback",
     "Kurulum ve güncelleme sorunları ile varsa diğer sorunlar hakkında bilgi göndererek Tavix'in daha da "
     "iyi ürünler geliştirmesine yardımcı olmak istiyorum."},
    {"web_products_allready_installed", "En son ürün sürümleri zaten kurulu. Kuruluma devam edilmeyecek."},
    {"web_continue", "Devam"},
    {"web_examining_choice", "Seçiminiz inceleniyor..."},
    {"web_saving_preferences", "Ayarlar kaydediliyor..."},
    {"web_cancel_installation", "Kurulumu iptal et"},
    // Shown by the browser's confirmation dialog from inside onclick="...": "\\n" is the
    // script's line-break escape, not a line break.
    {"web_iup_cancel_confirm", "Ürün kurulumu tamamlanmadı.\\nYine de iptal edilsin mi?"},

    // Components page ("select_components.html", "update_components.html", "add_components.html")
    {"web_update_components_intro", "Ürün Bileşenlerini Güncelle"},
    {"web_add_components_intro", "Ürün Bileşenlerini Ekle ve Kaldır"},
    {"web_components_intro",
     "Her bileşenle ne yapılacağını işaretinin yanındaki Eylemler menüsünden seçin. Bir ürün menü "
     "yerine onay kutuları gösteriyorsa kurulacak bileşenleri işaretleyin. Alternatif bileşenlerden "
     "birini seçin."},
    {"web_components_update",
     "Aşağıda güncellemesi bulunan bileşenlerin listesi yer alıyor. Güncellemek istediğiniz bileşenleri seçin."},
    {"web_components_add",
     "Kurmak veya kaldırmak istediğiniz bileşenleri seçin. Bir bileşenin kurulumunu veya kaldırılmasını iptal "
     "etmek için özgün durumunu seçin."},
    {"web_install_product_legend1", "Bileşenlerin durumu: "},
    {"web_install_product_legend2", "kurulu"},
    {"web_install_product_legend3", "güncelleme var"},
    {"web_install_product_legend4", "kurulu değil"},
    {"web_components_deps_intro1",
     "Seçilen bileşenlerin kurulumu, aşağıdaki bileşenlerin de kurulmasını gerektiriyor:"},
    {"web_components_deps_outtro",
     "Bu bileşenler aşağıda kurulum için seçildi. Tüm ek bileşenlerin kurulumunu onaylamak için Devam'a "
     "tıklayın. Bileşenlerin kurulumunu iptal etmek için ilgili onay kutularını temizleyin veya eylemler "
     "listesinden ilgili seçeneği seçin."},
    {"web_components_deps_remove_intro1",
     "Aşağıdaki bileşenler, kaldıracağınız bileşenlere bağlı veya kuracağınız bileşenlerle çakışıyor:"},
    {"web_components_deps_remove_outtro",
     "Bu bileşenler aşağıda kaldırılmak üzere seçildi. Tüm ek bileşenlerin kaldırılmasını onaylamak için "
     "Devam'a tıklayın. Belirli bileşenlerin kaldırılmasını veya kurulumunu iptal etmek için eylemler "
     "listesinden ilgili seçeneği seçin."},
    {"web_components_deps_deselect_intro",
     "Seçiminiz nedeniyle aşağıdaki bileşenler kurulmayacak veya yükseltilmeyecek:"},
    {"web_components_deps_deselect_outro",
     "Bu bileşenlerin seçimi aşağıda kaldırıldı. Onaylamak için Devam'a tıklayın. Bunları korumak için "
     "bağlı oldukları bileşenlerin seçimini değiştirin."},
    {"web_components_deps_denied_remove_intro",
     "Aşağıdaki bileşenler, kaldıracağınız bileşenlere bağlı veya kuracağınız bileşenlerle çakışıyor, ancak "
     "dolaylı olarak kaldırılamaz:"},
    {"web_components_deps_denied_remove_outro",
     "Eylemler listesinden ilgili seçeneği seçerek bu bileşenlerin kaldırılmasına izin verdiğinizi onaylayın "
     "ya da bunların bağlı olduğu diğer bileşenlerin kaldırılmadığından ve çakışan bileşenlerin kurulmadığından "
     "emin olun, ardından Devam'a tıklayın. Bileşenlerin kaldırılmasından vazgeçmek için Değiştirmeyi iptal "
     "et'e tıklayın."},
    {"web_components_deps_conflict_intro",
     "Aşağıdaki bileşenlerin kurulum veya kaldırma talepleri birbiriyle çakışıyor:"},
    {"web_components_deps_conflict_outro",
     "Güncellemeye devam etmeden önce tüm çakışmalar çözülmelidir. Çakışmayı çözmek için listelenen "
     "bileşenlerden birinin veya birkaçının seçimini kaldırın. Bu çakışmayı çözüp Devam'a tıkladıktan sonra "
     "başka çakışmalar algılanabilir."},
    {"web_back", "Geri"},
    {"web_cancel_updating", "Güncellemeyi iptal et"},
    {"web_cancel_modifying", "Değiştirmeyi iptal et"},
    {"web_uc_cancel_confirm", "Bileşenlerin güncellenmesi tamamlanmadı.\\nYine de iptal edilsin mi?"},
    {"web_ac_cancel_confirm", "Bileşenlerin eklenmesi veya kaldırılması tamamlanmadı.\\nYine de iptal edilsin mi?"},

    // Components page script. These texts, like the confirmation questions above, stand
    // between single quotes in the page's script: an apostrophe only as \' and a line
    // break only as the two characters \n.
    {"web_show_only_installed", "Yalnızca kurulu olmayan bileşenleri göster"},
    {"web_components_to_be_installed", "kurulacak"},
    {"web_components_to_be_removed", "kaldırılacak"},
    {"web_components_dropdown_to_install", "Kur"},
    {"web_components_dropdown_delete", "Kaldır"},
    {"web_components_dropdown_leave_installed", "Kurulu Bırakın"},
    {"web_components_dropdown_do_not_install", "Kurmayın"},
    {"web_components_uninstall_not_supported", "Kaldırılamaz"},
    {"web_components_actions", "Eylemler"},
    {"web_components_group_hint_selected", "(#{selected}/#{total} seçildi)"},

    // Component settings page ("cp.html")
    {"web_components_params",
     "Kurulum veya yükseltme için seçilen bazı bileşenler belirli parametreleri belirtmenizi gerektiriyor. "
     "Tüm alanlar zorunludur."},
    {"web_params_note", "Tüm alanlar zorunludur"},
    {"web_install_cancel_confirm", "Ürün kurulumu tamamlanmadı.\\nYine de iptal edilsin mi?"},
    {"web_err_pl_responce_no_prodname", "Arka uçtan hatalı yanıt: ürün adı eksik."},

    // Examine page ("examine.html")
    {"web_confirm_continue_setup_ignore_issues", "Bulunan sorunlara rağmen devam etmek istediğimi onaylıyorum."},
    {"web_select_checkbox_to_continue", "Kuruluma devam etmek için onay kutusunu seçin."},
    {"web_cancel_upgrade", "Güncellemeyi iptal et"},
    {"web_examine_before_installing", "Kurulumdan Önce Bileşenler Denetleniyor"},
    {"web_examine_before_changing", "Değişiklikten Önce Bileşenler Denetleniyor"},
    {"web_examine_before_removing", "Kaldırmadan Önce Bileşenler Denetleniyor"},
    {"web_install_heading", "Tavix'i Kur"},
    {"web_upgrade_heading", "Tavix'i Yeni Sürüme Yükselt"},
    {"web_remove_components_heading", "Ürün Bileşenlerini Kaldır"},
    {"web_cancel_product_upgrade", "Yükseltmeyi iptal et"},
    {"web_cancel_removal", "Kaldırmayı iptal et"},
    {"web_upgrade_cancel_confirm", "Ürünün yükseltilmesi tamamlanmadı.\\nYine de iptal edilsin mi?"},
    {"web_removal_cancel_confirm", "Bileşenlerin kaldırılması tamamlanmadı.\\nYine de iptal edilsin mi?"},
    {"web_examine_before_upgrading", "Yükseltmeden Önce Bileşenler Denetleniyor"},

    // Progress page ("install_progress.html")
    {"web_progress_caption", "İşlenen ürünler:"},
    {"web_progress_waiting", "Bekleniyor..."},
    {"web_inprogress", "Sürüyor..."},
    {"web_operations_log", "İşlem günlüğü:"},
    {"web_products_installed_success", "Ürün ve bileşenlerle ilgili tüm işlemler başarıyla tamamlandı."},
    {"web_install_errors", "Kurulum sırasında hatalar oluştu."},
    {"web_download_error_log", "Hata günlüğünü indir"},
    {"web_progress_inactivity",
     "Not: Tavix Installer 30 dakika işlem yapılmadığında otomatik olarak kapanır. Bu durumda "
     "çalışmaya devam etmek için Tavix Installer'ı yeniden başlatmanız gerekir."},

    // Errors of the page server's reply checks
    {"web_err_pl_responce_no_root", "Arka uçtan hatalı yanıt: kök öğe yok."},
    {"web_err_pl_responce_wrong_root", "Arka uçtan hatalı yanıt: yanlış kök öğe."},
    {"web_err_pl_responce_no_status", "Arka uçtan hatalı yanıt: durum özniteliği eksik."},

    // Lines of the page server's log, read by the administrator: one line each.
    {"web_log_form_used",
     "Web oturum açma: %s adresinden gönderilen, daha önce kullanılmış bir oturum açma formu reddedildi."},
    {"web_log_no_token",
     "Web oturum açma: %s adresinden gönderilen, belirteci olmayan bir oturum açma formu reddedildi."},
    {"web_log_wrong_password", "Web oturum açma: %s adresinden yanlış şifre."},
    {"web_log_check_unfinished", "Web oturum açma: %s için şifre denetimi zamanında bitmedi."},
    {"web_log_not_answering",
     "Web oturum açma: sistemin şifre denetimi yanıt vermiyor; %s adresinden gelen bir oturum açma "
     "denetlenmedi."},
    {"web_log_locked",
     "Web oturum açma: %s başarısız oturum açma (%s adresinden); bu adresten gelen oturum açma "
     "istekleri %s saniye boyunca reddedilecek."},
    {"web_log_locked_one",
     "Web oturum açma: %s başarısız oturum açma (%s adresinden); bu adresten gelen oturum açma "
     "istekleri %s saniye boyunca reddedilecek."},
    {"web_log_held_back",
     "Web oturum açma: oturum açmalarla ilgili %s satır daha son %s saniye içinde günlüğe "
     "yazılmadı."},
    {"web_log_held_back_one",
     "Web oturum açma: oturum açmalarla ilgili %s satır daha son %s saniye içinde günlüğe "
     "yazılmadı."},
    {"web_log_connections_full", "Sayfa sunucusu: %s için %s bağlantı açık, toplam %s; yenileri reddediliyor."},
    {"web_log_connections_full_one", "Sayfa sunucusu: %s için %s bağlantı açık, toplam %s; yenileri reddediliyor."},
    {"web_log_accept_failed", "Sayfa sunucusu: bir bağlantı kabul edilemedi: %s"},
    {"web_log_refused",
     "Web oturum açma: %s adresinden gelen bir oturum açma reddedildi; bu adresten gelen oturum açma "
     "istekleri %s saniye sonra yeniden denetlenecek."},
    {"web_log_refused_one",
     "Web oturum açma: %s adresinden gelen bir oturum açma reddedildi; bu adresten gelen oturum açma "
     "istekleri %s saniye sonra yeniden denetlenecek."},
    {"web_log_busy",
     "Web oturum açma: şifre denetimi için boş yer yok; %s adresine %s saniye sonra yeniden denemesi "
     "söylendi."},
    {"web_log_busy_one",
     "Web oturum açma: şifre denetimi için boş yer yok; %s adresine %s saniye sonra yeniden denemesi "
     "söylendi."},
};

// Stands below the array because the macro names it, and the array's length comes only from its
// initializer, so an added pair needs no count changed. In the counted texts above, Turkish keeps
// the noun singular after a numeral, which is why web_log_held_back and web_log_held_back_one are
// the same: "1 satır", "5 satır". web_login_refused_one differs from its base text: it spells the
// number out as "bir saniye" and has no %s, so it fits a count of 1 alone. The namespace keeps
// this webTable apart from the one of the same name in the Ukrainian catalogue.
const CatalogueTable webTable = OM_CATALOGUE_TABLE(webTexts);
}  // namespace catalogue_tr_TR
