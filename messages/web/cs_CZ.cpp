/*
 * Holds the Czech wording for the wizard's pages, its script and the page server's log as a
 * constant array of key and text pairs, then wraps that array in one CatalogueTable. The key ties
 * a text to the code that asks for it, so its spelling stays fixed, odd ones such as
 * web_products_allready_installed included, while the text may be reworded. Texts also depend on
 * each other: several cite Pokračovat, the label in web_continue, and one cites Zrušit úpravy from
 * web_cancel_modifying, so a renamed button has to be renamed there too. Wording that varies with
 * a number has further entries ending in _one and _few.
 */
#include "messages/CatalogueTable.h"

// The Czech texts of the web wizard, laid over the English ones under "cs_CZ.UTF-8".
// The user is addressed in the polite plural; labels are in sentence case and actions
// are infinitives. A no-break space (U+00A0) follows the one-letter prepositions. A
// button is cited by its label, without quotation marks. The names stay undeclined
// behind a Czech noun that takes the case ("prostředí Tavix", "programu Tavix
// Installer").
namespace catalogue_cs_CZ {
const CatalogueEntry webTexts[] = {
    // Head and footer of every page
    {"web_caption", "Tavix Installer"},
    {"web_copyright", "2024 Helvarine."},
    {"web_copyright_notice", "Všechna práva vyhrazena."},
    {"web_omnisetup_using", "Používáním programu Tavix Installer přijímáte"},
    {"web_terms_conditions", "Podmínky použití"},

    // Login page (also shown after a failed login)
    {"web_intro1", "Instalace a aktualizace prostředí Tavix pomocí programu"},
    {"web_intro2", "Tavix Installer"},
    {"web_language", "Jazyk"},
    {"web_user_notice",
     "Přihlaste se k\u00A0uživatelskému účtu operačního systému. Účet musí mít oprávnění "
     "instalovat software."},
    {"web_login_link_refused",
     "Tento přihlašovací odkaz již byl použit nebo není platný: každý odkaz lze použít jen jednou. "
     "Přihlaste se heslem, nebo spusťte webové rozhraní znovu a\u00A0získejte nový odkaz."},
    {"web_login", "Přihlašovací jméno"},
    {"web_password", "Heslo"},
    {"web_submit_user", "Přihlásit se"},
    {"web_wait_note", "Načítání konfigurace systému... Může to trvat několik minut"},
    {"web_bad_login",
     "Přihlášení se nezdařilo. Zkontrolujte, zda jste zadali správné přihlašovací jméno a heslo "
     "a zda uživatelský účet v\u00A0systému existuje."},
    {"web_login_busy", "Právě se ověřuje jiné přihlášení; zkuste to za chvíli znovu (%s\u00A0s)."},
    {"web_login_unfinished", "Ověření hesla neskončilo včas. Zkuste to za chvíli znovu."},
    {"web_login_not_answering", "Ověření hesla v\u00A0systému neodpovídá. Zkuste to později znovu."},
    {"web_login_refused", "Z\u00A0vaší adresy bylo příliš mnoho neúspěšných přihlášení: přihlášení z\u00A0ní budou dalších %s sekund odmítána."},
    {"web_login_refused_one", "Z\u00A0vaší adresy bylo příliš mnoho neúspěšných přihlášení: přihlášení z\u00A0ní budou další sekundu odmítána."},
    {"web_login_refused_few", "Z\u00A0vaší adresy bylo příliš mnoho neúspěšných přihlášení: přihlášení z\u00A0ní budou další %s sekundy odmítána."},
    {"web_login_form_expired", "Platnost přihlašovacího formuláře vypršela. Přihlaste se znovu."},
    {"web_logged_out_by_another", "Přihlásil se jiný prohlížeč; pro pokračování se přihlaste znovu."},
    {"web_refused_bad_request", "Požadavku nebylo porozuměno"},
    {"web_refused_bad_request_text",
     "Prohlížeč odeslal požadavek, na který tento server neodpovídá. Vraťte se zpět a zkuste to znovu."},
    {"web_refused_forbidden", "Formulář nebyl přijat"},
    {"web_refused_forbidden_text",
     "Formulář pochází ze zastaralé stránky nebo z\u00A0jiného webu. Nic nebylo změněno. Vraťte se zpět a zkuste to znovu."},
    {"web_refused_not_found", "Stránka nebyla nalezena"},
    {"web_refused_not_found_text", "Na této adrese není žádná stránka."},
    {"web_refused_too_large", "Požadavek je příliš velký"},
    {"web_refused_too_large_text", "Prohlížeč odeslal více dat, než tento server přijímá. Nic nebylo změněno."},
    {"web_refused_busy", "Server je zaneprázdněn"},
    {"web_refused_busy_text", "V\u00A0tuto chvíli je otevřeno příliš mnoho spojení. Zkuste to znovu za několik sekund."},
    {"web_refused_internal", "Vnitřní chyba"},
    {"web_refused_back", "Zpět do programu Tavix Installer"},
    {"web_refused_method", "Na tento druh požadavku se zde neodpovídá"},
    {"web_refused_length", "Požadavek neuvedl svou délku"},
    {"web_installer_stopped", "Instalační program skončil"},
    {"web_installer_stopped_text",
     "Instalační program skončil nebo neodpovídá, proto tuto stránku nelze zobrazit. Spusťte "
     "instalační program znovu na počítači, na kterém běžel, a\u00A0potom otevřete adresu, kterou "
     "zobrazí."},
    {"web_wizard_restarted",
     "Průvodce byl po načtení této stránky restartován: formulář nebyl odeslán a\u00A0nic nebylo "
     "změněno. Přihlaste se znovu a\u00A0potom krok zopakujte."},

    // Summary page: template texts
    {"web_short_intro", "Instalace a aktualizace prostředí Tavix"},
    {"web_summary_page", "Souhrn"},
    {"web_preferences_page", "Zdroj aktualizací a nastavení instalace"},
    {"web_ins_upg_product", "Instalovat nebo aktualizovat produkt"},
    {"web_ins_upg_product_rem", "Nainstalovat nový produkt nebo aktualizovat stávající na novou verzi"},
    {"web_update_components", "Aktualizovat součásti"},
    {"web_update_components_rem", "Aktualizovat součásti, pro které jsou k\u00A0dispozici aktualizace"},

    // Summary page: texts built by the page code
    {"web_add_components", "Přidat součásti"},
    {"web_add_components_rem", "Přidat součásti do nainstalovaného produktu"},
    {"web_add_remove_components", "Přidat nebo odebrat součásti"},
    {"web_add_remove_components_rem", "Přidat nebo odebrat součásti nainstalovaného produktu"},
    {"web_products_summary", "Přehled produktů:"},
    {"web_product_version", "Verze"},
    {"web_product_not_installed", "Nenainstalováno"},
    {"web_product_upgrade_avail", "Nejnovější dostupná verze:"},
    {"web_prodversion_details", "Podrobnosti"},
    {"web_product_update_avail", "Jsou k\u00A0dispozici aktualizace součástí"},
    {"web_product_details", "Popis produktu"},
    {"web_releases_no_avail",
     "Pro váš operační systém<br>( %s )<br>nejsou ve vybraném zdroji k\u00A0dispozici žádné produkty.<br><br>Můžete "
     "zkusit <a href=\"preferences.html\">použít jiný zdroj</a>.<br>"},
    {"web_warn_server",
     "Server aktualizací není momentálně dostupný. Proto nelze zobrazit žádné informace "
     "o\u00A0dostupných a již nainstalovaných produktech a aktualizacích a nelze provádět žádné "
     "operace."},
    {"web_try_reconnect", "Zkuste se připojit znovu"},
    {"web_warn_server_or", ", nebo"},
    {"web_check_settings", "zkontrolujte nastavení serveru aktualizací"},
    {"web_warn_server_end", "."},

    // Self-upgrade notice (the summary page while the installer upgrades itself)
    {"web_selfupgrade_prepare", "Stahování nové verze programu Tavix Installer..."},
    {"web_selfupgrade_ready", "Program Tavix Installer byl aktualizován."},
    // The link follows the last word after one blank, the full stop follows the link.
    {"web_selfupgrade_autorefresh1",
     "Tato stránka se za chvíli automaticky obnoví.<br>Pokud nastanou potíže, použijte tento "},
    {"web_selfupgrade_autorefresh2", "odkaz"},
    {"web_selfupgrade_autorefresh3", "."},

    // Preferences page
    {"web_product_source", "Zdroj prostředí Tavix a aktualizací"},
    {"web_download_from", "Stahovat instalační soubory z"},
    {"web_official_server", "Oficiální server aktualizací prostředí Tavix"},
    {"web_mirror_server", "Zrcadlový server"},
    {"web_local_media", "Místní média"},
    {"web_field_locked_by_vendor", "Toto pole uzamkl dodavatel."},
    {"web_enable_source_edit_hint",
     "Odemknete je odebráním možnosti SOURCE z\u00A0konfiguračního souboru programu Tavix Installer."},
    {"web_mirror_url", "Adresa URL adresáře se souborem .inf3 "},
    {"web_local_path", "Absolutní cesta k\u00A0souboru .inf3 "},
    {"web_source_change_hint",
     "Zdroj instalací a aktualizací nedoporučujeme měnit, pokud neprovádíte čistou instalaci "
     "nebo neaktualizujete produkt na jinou verzi."},
    {"web_storage_directory", "Ukládat instalační soubory do adresáře"},
    {"web_proxy_using", "Připojovat se přes proxy server"},
    {"web_proxy_address", "Adresa a port proxy serveru"},
    {"web_proxy_auth", "Vyžadovat ověření"},
    {"web_installer_settings", "Nastavení instalačního programu"},
    {"web_interface_language", "Jazyk rozhraní"},
    {"web_required_preferences", " - povinná pole"},
    {"web_save_preferences", "Uložit"},
    {"web_discard_changes", "Zahodit změny"},
    {"web_bad_fields_values", "Některá pole obsahují nesprávné hodnoty. Zadejte prosím správné hodnoty."},

    // Product selection and installation types pages ("iup.html" and "installation_types.html", one template)
    {"web_short_or_intro", "Instalace nebo aktualizace prostředí Tavix"},
    {"web_select_products", "Vyberte produkty, které chcete nainstalovat nebo aktualizovat:"},
    {"web_select_products_install", "Vyberte produkty, které chcete nainstalovat:"},
    {"web_select_products_upgrade", "Vyberte produkty, které chcete upgradovat:"},
    {"web_select_installation_types", "Vyberte typy instalace produktů:"},
    {"web_upgrade_to", "Upgrade na:"},
    {"web_install_version", "Instalovat verzi:"},
    {"web_installation_type", "Typ instalace:"},
    {"web_preview_components", "Zobrazit náhled výběru součástí"},
    {"web_bestwith_intro",
     "Vybrané verze produktů spolu dobře nefungují. Doporučujeme vybrat verze produktů "
     "takto:"},
    {"web_works_better", " funguje lépe s\u00A0"},
    {"web_instead_of", "Vybrali jste: "},
    {"web_bestwith_outtro",
     "Vyberte jiné verze produktů, nebo pokračujte s\u00A0vybranými verzemi produktů kliknutím na Pokračovat."},
    {"web_customer_feedback",
     "Chci pomoci vylepšovat produkt Tavix odesíláním informací o\u00A0problémech s\u00A0instalací a aktualizací a "
     "o\u00A0dalších problémech, pokud nastanou."},
    {"web_products_allready_installed",
     "Nejnovější verze produktů již máte nainstalovány. Instalace nebude pokračovat."},
    {"web_continue", "Pokračovat"},
    {"web_examining_choice", "Probíhá kontrola vašeho výběru..."},
    {"web_saving_preferences", "Ukládání nastavení..."},
    {"web_cancel_installation", "Zrušit instalaci"},
    {"web_iup_cancel_confirm", "Instalace produktu nebyla dokončena.\\nPřesto ji zrušit?"},

    // Components page ("select_components.html", "update_components.html", "add_components.html")
    {"web_update_components_intro", "Aktualizace součástí produktu"},
    {"web_add_components_intro", "Přidání a odebrání součástí produktu"},
    {"web_components_intro",
     "U\u00A0každé součásti zvolte v\u00A0nabídce Akce vedle její značky, co se s\u00A0ní má stát. Kde "
     "produkt místo nabídky zobrazuje zaškrtávací políčka, zaškrtněte součásti, které chcete "
     "nainstalovat. Z\u00A0alternativních součástí vyberte jednu."},
    {"web_components_update",
     "Níže je seznam součástí, pro které jsou k\u00A0dispozici aktualizace. Vyberte součásti, které "
     "chcete aktualizovat."},
    {"web_components_add",
     "Vyberte součásti, které chcete nainstalovat nebo odebrat. Chcete-li instalaci nebo "
     "odebrání součásti zrušit, vyberte její původní stav."},
    {"web_install_product_legend1", "Stav součástí: "},
    {"web_install_product_legend2", "nainstalováno"},
    {"web_install_product_legend3", "jsou k\u00A0dispozici aktualizace"},
    {"web_install_product_legend4", "nenainstalováno"},
    {"web_components_deps_intro1", "Instalace vybraných součástí vyžaduje, aby byly nainstalovány také tyto součásti:"},
    {"web_components_deps_outtro",
     "Tyto součásti byly níže vybrány k\u00A0instalaci. Instalaci všech dalších součástí potvrdíte "
     "kliknutím na Pokračovat. Chcete-li instalaci součástí zrušit, zrušte zaškrtnutí příslušných "
     "políček nebo vyberte příslušnou možnost ze seznamu akcí."},
    {"web_components_deps_remove_intro1",
     "Tyto součásti závisejí na součástech, které se chystáte odebrat, nebo jsou v\u00A0konfliktu se "
     "součástmi, které se chystáte nainstalovat:"},
    {"web_components_deps_remove_outtro",
     "Tyto součásti byly níže vybrány k\u00A0odebrání. Odebrání všech dalších součástí potvrdíte "
     "kliknutím na Pokračovat. Chcete-li odebrání nebo instalaci některých součástí zrušit, "
     "vyberte příslušnou možnost ze seznamu akcí."},
    {"web_components_deps_deselect_intro",
     "Kvůli vašemu výběru nebudou následující součásti nainstalovány ani upgradovány:"},
    {"web_components_deps_deselect_outro",
     "Výběr těchto součástí byl níže zrušen. Potvrdíte to kliknutím na Pokračovat. Chcete-li je zachovat, "
     "změňte výběr součástí, na kterých závisejí."},
    {"web_components_deps_denied_remove_intro",
     "Tyto součásti závisejí na součástech, které se chystáte odebrat, nebo jsou v\u00A0konfliktu se "
     "součástmi, které se chystáte nainstalovat, ale nelze je odebrat nepřímo:"},
    {"web_components_deps_denied_remove_outro",
     "Buď potvrďte, že odebrání těchto součástí povolujete, výběrem příslušné možnosti ze seznamu "
     "akcí, nebo zajistěte, aby nebyly odebrány jiné součásti, na kterých tyto závisejí, a aby "
     "nebyly nainstalovány součásti s\u00A0nimi v\u00A0konfliktu, a potom klikněte na Pokračovat. Chcete-li "
     "od odebrání součástí upustit, klikněte na Zrušit úpravy."},
    {"web_components_deps_conflict_intro",
     "Požadavky na instalaci nebo odebrání těchto součástí jsou ve vzájemném konfliktu:"},
    {"web_components_deps_conflict_outro",
     "Před pokračováním v\u00A0aktualizaci je třeba vyřešit všechny konflikty. Konflikt vyřešíte "
     "zrušením výběru jedné nebo více uvedených součástí. Po vyřešení tohoto konfliktu "
     "a kliknutí na Pokračovat mohou být zjištěny další konflikty."},
    {"web_back", "Zpět"},
    {"web_cancel_updating", "Zrušit aktualizaci"},
    {"web_cancel_modifying", "Zrušit úpravy"},
    {"web_uc_cancel_confirm", "Aktualizace součástí nebyla dokončena.\\nPřesto ji zrušit?"},
    {"web_ac_cancel_confirm", "Přidání nebo odebrání součástí nebylo dokončeno.\\nPřesto je zrušit?"},

    // Components page script: single-quoted script strings, so no apostrophe and no
    // line break but the two characters \n.
    {"web_show_only_installed", "Zobrazit pouze nenainstalované součásti"},
    {"web_components_to_be_installed", "instalovat"},
    {"web_components_to_be_removed", "odebrat"},
    {"web_components_dropdown_to_install", "Instalovat"},
    {"web_components_dropdown_delete", "Odebrat"},
    {"web_components_dropdown_leave_installed", "Ponechat nainstalováno"},
    {"web_components_dropdown_do_not_install", "Neinstalovat"},
    {"web_components_uninstall_not_supported", "Nelze odebrat"},
    {"web_components_actions", "Akce"},
    {"web_components_group_hint_selected", "(vybráno #{selected} z\u00A0#{total})"},

    // Component settings page ("cp.html")
    {"web_components_params",
     "Některé součásti vybrané k\u00A0instalaci nebo upgradu vyžadují zadání určitých parametrů. Všechna pole "
     "jsou povinná."},
    {"web_params_note", "Všechna pole jsou povinná"},
    {"web_install_cancel_confirm", "Instalace produktu nebyla dokončena.\\nPřesto ji zrušit?"},
    {"web_err_pl_responce_no_prodname", "Chybná odpověď back-endu: chybí název produktu."},

    // Examine page ("examine.html")
    {"web_confirm_continue_setup_ignore_issues", "Potvrzuji, že chci pokračovat bez ohledu na nalezené problémy."},
    {"web_select_checkbox_to_continue", "Chcete-li v\u00A0instalaci pokračovat, zaškrtněte políčko."},
    {"web_cancel_upgrade", "Zrušit aktualizaci"},
    {"web_examine_before_installing", "Kontrola součástí před instalací"},
    {"web_examine_before_changing", "Kontrola součástí před jejich změnou"},
    {"web_examine_before_removing", "Kontrola součástí před odebráním"},
    {"web_install_heading", "Instalace prostředí Tavix"},
    {"web_upgrade_heading", "Upgrade prostředí Tavix"},
    {"web_remove_components_heading", "Odebrání součástí produktu"},
    {"web_cancel_product_upgrade", "Zrušit upgrade"},
    {"web_cancel_removal", "Zrušit odebrání"},
    {"web_upgrade_cancel_confirm", "Upgrade produktu nebyl dokončen.\\nPřesto jej zrušit?"},
    {"web_removal_cancel_confirm", "Odebrání součástí nebylo dokončeno.\\nPřesto je zrušit?"},
    {"web_examine_before_upgrading", "Kontrola součástí před upgradem"},

    // Progress page ("install_progress.html")
    {"web_progress_caption", "Zpracované produkty:"},
    {"web_progress_waiting", "Čekání..."},
    {"web_inprogress", "Probíhá..."},
    {"web_operations_log", "Protokol operací:"},
    {"web_products_installed_success", "Všechny operace s\u00A0produkty a součástmi byly úspěšně dokončeny."},
    {"web_install_errors", "Během instalace došlo k chybám."},
    {"web_download_error_log", "Stáhnout protokol chyb"},
    {"web_progress_inactivity",
     "Poznámka: Program Tavix Installer se po 30 minutách nečinnosti automaticky ukončí. V\u00A0takovém "
     "případě budete muset pro pokračování v\u00A0práci instalační program spustit znovu."},

    // Errors of the page server's reply checks
    {"web_err_pl_responce_no_root", "Chybná odpověď back-endu: chybí kořenový prvek."},
    {"web_err_pl_responce_wrong_root", "Chybná odpověď back-endu: nesprávný kořenový prvek."},
    {"web_err_pl_responce_no_status", "Chybná odpověď back-endu: chybí atribut status."},

    // Lines of the page server's log, read by the administrator: one line each.
    {"web_log_form_used",
     "Webové přihlášení: byl odmítnut již použitý přihlašovací formulář odeslaný z\u00A0%s."},
    {"web_log_no_token", "Webové přihlášení: byl odmítnut přihlašovací formulář bez tokenu odeslaný z\u00A0%s."},
    {"web_log_wrong_password", "Webové přihlášení: chybné heslo z\u00A0%s."},
    {"web_log_check_unfinished", "Webové přihlášení: ověření hesla pro %s neskončilo včas."},
    {"web_log_not_answering",
     "Webové přihlášení: ověření hesla v\u00A0systému neodpovídá; přihlášení z\u00A0%s nebylo ověřeno."},
    {"web_log_locked",
     "Webové přihlášení: %s neúspěšných přihlášení z\u00A0%s; přihlášení z\u00A0této adresy se odmítají po dobu "
     "%s\u00A0s."},
    {"web_log_locked_one",
     "Webové přihlášení: %s neúspěšné přihlášení z\u00A0%s; přihlášení z\u00A0této adresy se odmítají po dobu %s\u00A0s."},
    {"web_log_locked_few",
     "Webové přihlášení: %s neúspěšná přihlášení z\u00A0%s; přihlášení z\u00A0této adresy se odmítají po dobu %s\u00A0s."},
    {"web_log_held_back",
     "Webové přihlášení: %s dalších řádků o\u00A0přihlášeních bylo za posledních %s\u00A0s vynecháno."},
    {"web_log_held_back_one",
     "Webové přihlášení: %s další řádek o\u00A0přihlášeních byl za posledních %s\u00A0s vynechán."},
    {"web_log_held_back_few",
     "Webové přihlášení: %s další řádky o\u00A0přihlášeních byly za posledních %s\u00A0s vynechány."},
    {"web_log_connections_full", "Server stránek: %s má otevřeno spojení: %s, celkem: %s; další se odmítají."},
    {"web_log_connections_full_one", "Server stránek: %s má otevřeno spojení: %s, celkem: %s; další se odmítají."},
    {"web_log_connections_full_few", "Server stránek: %s má otevřeno spojení: %s, celkem: %s; další se odmítají."},
    {"web_log_accept_failed", "Server stránek: spojení nebylo možné přijmout: %s"},
    {"web_log_refused",
     "Webové přihlášení: přihlášení z\u00A0%s bylo odmítnuto; přihlášení z\u00A0této adresy se znovu ověří za %s\u00A0s."},
    {"web_log_refused_one",
     "Webové přihlášení: přihlášení z\u00A0%s bylo odmítnuto; přihlášení z\u00A0této adresy se znovu ověří za %s\u00A0s."},
    {"web_log_refused_few",
     "Webové přihlášení: přihlášení z\u00A0%s bylo odmítnuto; přihlášení z\u00A0této adresy se znovu ověří za %s\u00A0s."},
    {"web_log_busy",
     "Webové přihlášení: všechna místa pro ověřování hesel jsou obsazena; %s dostal pokyn zkusit to znovu "
     "za %s\u00A0s."},
    {"web_log_busy_one",
     "Webové přihlášení: všechna místa pro ověřování hesel jsou obsazena; %s dostal pokyn zkusit to znovu "
     "za %s\u00A0s."},
    {"web_log_busy_few",
     "Webové přihlášení: všechna místa pro ověřování hesel jsou obsazena; %s dostal pokyn zkusit to znovu "
     "za %s\u00A0s."},
};

// The macro is given the array by name, where its type still carries the number of entries. No
// count is written down in this file, so a new text needs only its own entry above. This
// definition has to follow webTexts, because a name must be declared before it is used. The
// namespace lets the Danish catalogue use the same two names, webTexts and webTable, without a
// clash. The entries are const, so a filled-in text, such as web_log_accept_failed with the reason
// in place of its %s, has to be built in a separate string.
const CatalogueTable webTable = OM_CATALOGUE_TABLE(webTexts);
}  // namespace catalogue_cs_CZ
