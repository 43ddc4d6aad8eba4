/*
 * Supplies Czech wording for an installer's console pages, progress and error messages, and
 * command-line help, as constant data with no functions of its own. Each row of uiTexts pairs a
 * lookup key with its text, and uiTable at the end wraps that array through OM_CATALOGUE_TABLE.
 * Texts with run-time values carry placeholders, mostly %s, and %1% to %3% in the help of single
 * commands. Addresses come from OM_ macros that are pasted between string pieces while compiling,
 * so each must expand to a string literal.
 */
#include "messages/Addresses.h"
#include "messages/CatalogueTable.h"

// The Czech console and usage texts, laid over the English ones under "cs_CZ.UTF-8".
// The seven English-only keys are not written here.
//
// Instructions address the user in the polite plural ("Vyberte", "Zadejte"); legends,
// prompts, option descriptions and progress rows are infinitives or verbal nouns. A
// no-break space (U+00A0) follows the one-letter prepositions, so that no line ends on
// one. Quotation marks are the plain ASCII ones. In running text the product is
// "prostředí Tavix" and the program "program Tavix Installer", so that Czech declines
// the noun and leaves the names as they are. Whatever the program reads or runs stays
// as in English: legend letters, the answers Y and N, option names, command words,
// sample command lines, configuration keys, file names, and the words COMMAND,
// [OPTIONS] and SELECTOR of the synopses.

namespace catalogue_cs_CZ {
// Keep each key, and each text's placeholders, as the formatting code expects: plain %s marks
// carry no position, so rewording must not swap them. In "%s. Opakování pokusu za %s sekund..."
// the reason comes first and the seconds second. Rows ending in _one and _few hold Czech number
// forms: 1 takes "sekundu", 3 takes "sekundy", 5 takes "sekund" from the unsuffixed row. Where the
// number follows a colon, as in packages_page_body_upgrade, the three texts are equal. Blanks and
// \n at the ends are part of the text. Adjacent literals join without a separator, so a split
// sentence needs its own blank at the break.
const CatalogueEntry uiTexts[] = {
    // The display name, used where the program names itself in a sentence it builds.
    {"Omnisetup", "Tavix Installer"},

    // Console wizard: page headers and bodies, legends, prompts, questions, and the
    // command line's notices about component dependencies.
    {"wizard_legend_header", "Dostupné akce:"},
    {"wizard_legend_f_forward", "(F) Přejít vpřed"},
    {"wizard_legend_b_back", "(B) Přejít zpět"},
    {"wizard_legend_q_quit", "(Q) Zrušit instalaci"},
    {"wizard_legend_q_quit_upgrade", "(Q) Zrušit upgrade"},
    {"wizard_legend_q_quit_update", "(Q) Zrušit aktualizaci"},
    {"wizard_legend_q_quit_add_remove", "(Q) Zrušit úpravy"},
    {"wizard_legend_q_quit_removal", "(Q) Zrušit odebrání"},
    {"wizard_legend_s_advanced_settings", "(S) Zobrazit pokročilá nastavení"},
    {"wizard_legend_a_select_all", "(A) Vybrat vše"},
    {"wizard_legend_d_deselect_all", "(D) Zrušit celý výběr"},
    {"wizard_legend_f_forward_specify_params", "(F) Přejít vpřed a zadat parametry všech součástí"},
    {"wizard_legend_f_forward_skip_params", "(F) Přejít vpřed a zadání parametrů přeskočit"},
    {"wizard_legend_u_specify_undefined_params", "(U) Přejít vpřed a zadat jen dosud neurčené parametry"},
    {"wizard_legend_r_redefine_params_all", "(R) Znovu zadat parametry všech součástí"},
    {"wizard_legend_r_redefine_params_one", "(R) Znovu zadat právě zadané hodnoty"},
    {"wizard_legend_s_show_packages", "(S) Zobrazit seznam balíčků"},
    {"wizard_prompt_action", "Vybrat akci"},
    {"wizard_prompt_action_retry", "Zadejte jeden ze znaků z\u00A0legendy výše"},
    {"wizard_prompt_action_or_number", "Vybrat akci nebo číslo"},
    {"wizard_prompt_action_or_number_retry", "Zadejte číslo nebo znak akce z\u00A0legendy výše"},
    {"wizard_prompt_number", "Vybrat číslo"},
    {"wizard_prompt_number_retry", "Zadejte číslo ze seznamu výše a vyberte tak položku"},
    {"yesno_retry", "Zadejte Y (ano) nebo N (ne)"},
    {"message_press_enter", "(Pokračujte stisknutím klávesy Enter)"},
    {"retype_password", "Zadejte heslo znovu: "},
    {"hello_page_hdr",
     "Průvodce instalací a upgradem prostředí Tavix vás provede\n"
     "procesem instalace nebo upgradu."},
    {"hello_page_body",
     "------ DŮLEŽITÉ ------\n"
     "\n"
     "* Novou instalaci produktů provádějte pouze na čistých serverech.\n"
     "\n"
     "* Před upgradem prostředí Tavix si zálohujte data.\n"
     "\n"
     "* Používáním tohoto průvodce souhlasíte s\u00A0podmínkami popsanými na adrese\n"
     "  " OM_LEGAL_TERMS_URL " a s\u00A0podmínkami licenční smlouvy\n"
     "  s\u00A0koncovým uživatelem prostředí Tavix.\n"},
    {"settings_page_hdr", "Pokročilá nastavení"},
    {"wizard_current_settings", "Aktuální nastavení:"},
    {"source_product_source", " Instalovat produkty z: "},
    {"source_from_tavix", "oficiální server aktualizací prostředí Tavix"},
    {"source_from_local", "místní média"},
    {"source_from_network", "jiné síťové umístění"},
    {"source_target_dir", " Ukládat stažené soubory do: "},
    {"proxy_proxy_host", " Použít proxy server na adrese (hostitel:port) "},
    {"proxy_auth", " Ověřovat se na proxy serveru jako uživatel "},
    {"proxy_no_auth", " Nepoužívat ověřování na proxy serveru"},
    {"proxy_no_proxy", " Nepoužívat proxy server."},
    {"settings_download_retries", " Nejvyšší počet opakovaných pokusů při stahování: "},
    // The cells are not padded: one blank on each side of a bar.
    {"settings_page_body",
     "Tato nastavení (umístění distribučních balíčků produktů, úložiště stažených\n"
     "souborů, nastavení proxy serveru a stahování) lze zadat buď argumenty\n"
     "příkazového řádku, nebo v\u00A0konfiguračním souboru.\n"
     "\n"
     " Příkazový řádek            | Konfigurační soubor        | Souhrn\n"
     " ---------------------------+----------------------------+----------------------\n"
     " --source <URL nebo cesta>  | SOURCE = <URL nebo cesta>  | zdroj instalací\n"
     " --target <adresář>         | TARGET = <adresář>         | adresář pro stahování\n"
     " --proxy-host <hostitel>    | PROXY_HOST = <hostitel>    | doména nebo IP proxy\n"
     " --proxy-port <port>        | PROXY_PORT = <port>        | číslo portu proxy\n"
     " --proxy-user <uživatel>    | PROXY_USER = <uživatel>    | uživatel proxy\n"
     " --proxy-password <heslo>   | PROXY_PASSWORD = <heslo>   | heslo uživatele proxy\n"
     " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | max. pokusů o\u00A0stažení\n"
     "\n"
     "Chcete-li tato nastavení změnit, ukončete instalační program a spusťte jej\n"
     "s\u00A0novými nastaveními. Podrobnosti o\u00A0možnostech příkazového řádku zobrazíte\n"
     "spuštěním instalačního programu s\u00A0možností '--help-options'.\n"},
    {"settings_page_cfg", "Umístění konfiguračního souboru instalačního programu: "},
    {"releases_page_hdr", "Vyberte produkty k\u00A0instalaci a jejich verze"},
    {"releases_page_body", "K\u00A0dispozici jsou tyto verze produktů:"},
    {"releases_currently_installed", "aktuálně nainstalováno"},
    {"releases_no_avail",
     "Instalace nebude pokračovat, protože váš operační systém\n"
     "\"%s\" není podporován.\n"
     "\nÚplný seznam podporovaných operačních systémů najdete\n"
     "v\u00A0poznámkách k\u00A0vydání prostředí Tavix.\n"},
    {"releases_no_selected", "Nebyla vybrána žádná verze produktu."},
    // The console puts the product and its version between the two; the first line
    // ends without a full stop.
    {"releases_upgrade_request1", "Máte nainstalovanou verzi "},
    {"releases_upgrade_request2",
     " produktu.\n"
     "Chcete ji upgradovat?"},
    {"ask_customer_feedback",
     "Chcete pomoci vylepšovat produkty Tavix odesíláním informací o\u00A0vzniklých \n"
     "problémech, včetně problémů s\u00A0instalací a upgradem?"},
    {"insttypes_page_hdr", "Vyberte typ instalace"},
    {"insttypes_page_hdr1", "Vyberte typ instalace pro %s"},
    {"insttypes_page_body", "Typy instalace produktu:"},
    {"components_page_hdr", "Seznam hlavních součástí"},
    {"components_page_hdr_group", "Seznam hlavních součástí / %s"},
    {"components_page_hdr1", "Seznam hlavních součástí produktu "},
    {"components_page_body1", "Zobrazit součásti produktu:"},
    {"components_page_num_selected", "vybráno %s z %s součástí"},
    {"components_page_num_selected_one", "vybráno %s z\u00A0%s součásti"},
    {"components_page_num_selected_few", "vybráno %s z\u00A0%s součástí"},
    {"components_page_body2", "Vyberte součásti produktu %s, které chcete nainstalovat:"},
    {"components_page_body3", "Vyberte součásti, které chcete nainstalovat:"},
    {"components_page_body2_change", "Vyberte součásti %s k\u00A0instalaci, upgradu nebo odebrání:"},
    {"components_page_body3_change", "Vyberte součásti k\u00A0instalaci, upgradu nebo odebrání:"},
    {"components_page_bottom_toggle_components", "Zadáním čísla přepnete příslušnou součást."},
    {"components_page_bottom_toggle_groups",
     "Zadáním čísla přepnete příslušnou součást nebo zobrazíte skupinu (označenou <+>)."},
    {"components_atleast_one", "Chcete-li pokračovat, musíte vybrat alespoň jednu součást."},
    {"components_toggle_also", "Chcete-li přepnout stav této součásti, musíte také"},
    {"components_group_toggle_also", "Chcete-li přepnout stav těchto součástí, musíte také"},
    {"components_install_also", "nainstalovat nebo upgradovat tyto součásti: "},
    {"components_remove_also", "odebrat tyto součásti: "},
    {"components_unmark_also", "zrušit výběr těchto součástí: "},
    {"components_install_remove_them", "Chcete to provést?"},
    {"components_group_deny_conflict",
     "Stav těchto součástí nelze přepnout, protože by se tím porušily závislosti těchto "
     "součástí: "},
    {"components_group_deny_conflict_suggestion", "Zkuste místo toho přepínat součásti jednu po druhé."},
    {"components_deny_implicit_remove",
     "Chcete-li odebrat tuto součást nebo skupinu součástí, musíte nejprve odebrat součásti, "
     "které nelze odebrat nepřímo: "},
    {"options_page_hdr", "Zadání parametrů součástí"},
    {"options_page_body1",
     " - počet součástí vybraných k\u00A0instalaci, u\u00A0kterých je třeba zadat určitá nastavení.\n"},
    {"options_page_body1_one",
     " - počet součástí vybraných k\u00A0instalaci, u\u00A0kterých je třeba zadat určitá nastavení.\n"},
    {"options_page_body1_few",
     " - počet součástí vybraných k\u00A0instalaci, u\u00A0kterých je třeba zadat určitá nastavení.\n"},
    {"options_page_body3", "Nyní je třeba určit každý parametr, na který budete dotázáni.\n"},
    {"options_page_body2", "Počet součástí, jejichž parametry vyžadují zadání: %s.\n"},
    {"options_page_body2_one", "Počet součástí, jejichž parametry vyžadují zadání: %s.\n"},
    {"options_page_body2_few", "Počet součástí, jejichž parametry vyžadují zadání: %s.\n"},
    {"options_page_body4", "Parametry všech součástí již byly určeny.\n"},
    {"options_page_body5", "\nSoučást '%s': všechny povinné parametry byly určeny.\n"},
    {"options_page_component", "%s) Součást: %s"},
    {"packages_page_hdr", "Příprava systému na instalaci produktu"},
    {"packages_page_hdr_upgrade", "Příprava systému na upgrade produktu"},
    {"packages_page_hdr_update", "Příprava systému na aktualizaci součástí"},
    {"packages_page_hdr_add_remove", "Příprava systému na přidání a odebrání součástí"},
    {"packages_page_hdr_removal", "Příprava systému na odebrání součástí"},
    {"packages_page_body_install",
     "Počet balíčků, které produkt potřebuje ke správné funkci a které\n"
     "ve vašem systému nebyly nalezeny: %s.\n"},
    {"packages_page_body_install_one",
     "Počet balíčků, které produkt potřebuje ke správné funkci a které\n"
     "ve vašem systému nebyly nalezeny: %s.\n"},
    {"packages_page_body_install_few",
     "Počet balíčků, které produkt potřebuje ke správné funkci a které\n"
     "ve vašem systému nebyly nalezeny: %s.\n"},
    {"packages_page_body_upgrade", "Počet balíčků, které budou upgradovány: %s.\n"},
    {"packages_page_body_upgrade_one", "Počet balíčků, které budou upgradovány: %s.\n"},
    {"packages_page_body_upgrade_few", "Počet balíčků, které budou upgradovány: %s.\n"},
    {"packages_page_body_update", "Počet balíčků, které budou aktualizovány: %s.\n"},
    {"packages_page_body_update_one", "Počet balíčků, které budou aktualizovány: %s.\n"},
    {"packages_page_body_update_few", "Počet balíčků, které budou aktualizovány: %s.\n"},
    {"packages_page_body_remove", "Počet nainstalovaných balíčků, které budou odebrány: %s.\n"},
    {"packages_page_body_remove_one", "Počet nainstalovaných balíčků, které budou odebrány: %s.\n"},
    {"packages_page_body_remove_few", "Počet nainstalovaných balíčků, které budou odebrány: %s.\n"},
    {"packages_no_reqpackages", "K\u00A0instalaci vybraných součástí nejsou potřeba žádné další balíčky."},
    {"err_no_pagers", "Varování: Nelze najít nástroj 'less' ani 'more'."},
    {"question_continue", "Chcete pokračovat?"},
    {"examine_skip_yesno",
     "Pokračování v\u00A0instalaci nebo upgradu bez vyřešení nalezených problémů\n"
     "může poškodit vaše data.\n"},
    {"question_show_settings",
     "Příčinou může být problém se zdrojem instalací, s připojením nebo s nastavením instalačního programu.\n"
     "Chcete zobrazit aktuální nastavení instalačního programu a jak je změnit?"},
    {"need_also_message", "Vybrané součásti budou vyžadovat instalaci balíčků z\u00A0těchto součástí: \n"},
    {"need_also_remove_message", "Vybrané součásti budou vyžadovat odebrání balíčků z\u00A0těchto součástí: \n"},
    {"install_again",
     "Upozornění: Zatímco program Tavix Installer instaloval balíčky, bylo vydáno nové "
     "sestavení produktu.\nChcete je nainstalovat?"},
    {"press_enter_to_exit", "Ukončete stisknutím klávesy ENTER ..."},
    {"added_comps_by_deps", "Tyto součásti budou nainstalovány, protože je vyžadují vybrané součásti:%s"},
    {"removed_comps_by_deps",
     "Tyto součásti budou odebrány, protože jsou v\u00A0konfliktu se součástmi vybranými k\u00A0instalaci "
     "nebo vyžadují součásti vybrané k\u00A0odebrání:%s"},
    {"comps_no_options", "Žádná ze součástí nemá nastavení instalace."},
    {"options_select_all_IPs", "Použít všechny adresy IP"},
    {"confirm_uninstallation", "Opravdu chcete odebrat %s?"},
    {"confirm_uninstallation_title", "Odebrání: %s"},
    {"cancel_uninstallation", "Odebrání bylo zrušeno uživatelem."},

    // Progress, status, notice and error-report texts.
    {"download_file", "Stahování souboru "},
    {"download_file_line", "Stahování souboru %s: %s"},
    {"download_total_progress", "(%s z\u00A0%s) "},
    {"download_retry_progress", " (pokus %s z\u00A0%s)"},
    {"download_completed", "dokončeno."},
    {"download_done", "bylo dokončeno."},
    {"download_retry", "%s. Opakování pokusu za %s sekund..."},
    {"download_retry_one", "%s. Opakování pokusu za %s sekundu..."},
    {"download_retry_few", "%s. Opakování pokusu za %s sekundy..."},
    {"download_waiting_host", "čeká se na odpověď od %s, nejvýše ještě %s sekund..."},
    {"download_waiting_host_one", "čeká se na odpověď od %s, nejvýše ještě %s sekundu..."},
    {"download_waiting_host_few", "čeká se na odpověď od %s, nejvýše ještě %s sekundy..."},
    {"download_unknown_address", "neznámá adresa"},
    {"download_all_done", "Všechny soubory byly staženy."},
    {"download_ext_catalog_feed", "Stahování kanálu katalogu rozšíření..."},
    {"progress_stage_init", "Program Tavix Installer byl spuštěn"},
    {"progress_stage_prep", "Příprava systému"},
    {"progress_stage_resolv", "Řešení závislostí balíčků"},
    {"progress_stage_download", "Stahování balíčků"},
    {"install_start", "Provádění změn v\u00A0systému"},
    {"dpkg_register_new_arch", "Registrace podpory architektury %s"},
    {"process_apt_get_update", "Synchronizace indexových souborů balíčků Debian APT..."},
    {"checking_deps", "Kontrola, zda jsou závislosti balíčků vyřešeny."},
    {"still_working", "stále se pracuje, zatím %s sekund..."},
    {"still_working_one", "stále se pracuje, zatím %s sekunda..."},
    {"still_working_few", "stále se pracuje, zatím %s sekundy..."},
    {"installling_pkgs", "Instalace balíčků"},
    {"upgrading_pkgs", "Upgrade balíčků"},
    {"updating_pkgs", "Aktualizace balíčků"},
    {"changing_pkgs", "Instalace a odebírání balíčků"},
    {"removing_pkgs", "Odebírání balíčků"},
    {"run_started_install", "Instalace byla spuštěna na pozadí"},
    {"run_started_upgrade", "Upgrade byl spuštěn na pozadí"},
    {"run_started_update", "Aktualizace součástí byla spuštěna na pozadí"},
    {"run_started_add_remove", "Přidání a odebrání součástí bylo spuštěno na pozadí"},
    {"run_started_removal", "Odebrání součástí bylo spuštěno na pozadí"},
    {"run_time_install", "doba instalace %s s."},
    {"run_time_upgrade", "doba upgradu %s s."},
    {"run_time_update", "doba aktualizace %s s."},
    {"run_time_add_remove", "doba přidání a odebrání součástí %s s."},
    {"run_time_removal", "doba odebrání %s s."},
    {"install_remove", "Odebírání balíčku %s"},
    {"install_install_package", "Instalace balíčku %s"},
    {"warn_apt_cdrom_in_source",
     "Varování: V\u00A0seznamu zdrojů APT byly zjištěny zdroje CD/DVD.\n"
     "Program Tavix Installer se může zablokovat, když se APT pokusí něco nainstalovat "
     "z\u00A0CD/DVD."},
    {"warn_apt_sections_missing",
     "Varování: Zdrojům APT vydání tohoto systému (%s) chybí sekce %s. Součásti, které potřebují balíčky z\u00A0těchto sekcí, nelze nainstalovat: doplňte sekce do těchto řádků zdrojů APT."},
    {"err_set_proxyvar", "Varování: Proměnnou prostředí http_proxy se nepodařilo nastavit."},
    {"install_ok", "Změny byly úspěšně použity."},
    {"changes_products", "Změněné produkty:"},
    {"changes_components", "Změněné součásti:"},
    {"log_started", "%s %s (revize %s) spuštěn (časové pásmo %s) %s"},
    {"log_arguments", "Argumenty příkazového řádku: %s"},
    {"changes_installed", "nainstalováno"},
    {"changes_upgraded", "upgradováno"},
    {"changes_updated", "aktualizováno"},
    {"changes_removed", "odebráno"},
    {"err_send_mail", "Varování: Zprávu o\u00A0instalaci se nepodařilo odeslat e-mailem."},
    {"examine_perform", "Spouštění kontrol součástí a produktů..."},
    {"examine_unpassed", "Ověření součástí a produktů zjistilo alespoň jeden závažný problém:"},
    {"examine_post_results", "Výsledky kontroly součástí a produktů:\n%s"},
    {"check_system_packages", "Kontrola nainstalovaných balíčků... "},
    {"read_system_packages", "Získávání informací o\u00A0nainstalovaných balíčcích... "},
    {"checking_comps_status", "Zjišťování nainstalovaných součástí produktu."},
    {"components_allready_installed",
     "Nejnovější verzi produktů i všechny vybrané součásti již máte nainstalovány. "
     "Instalace nebude pokračovat."},
    // The file name follows the verb, after the closing blank.
    {"err_chk_md5", "Výpočet kontrolního součtu souboru %s se nezdařil"},
    {"new_build_avail", "Varování: Na serveru je k\u00A0dispozici nové sestavení produktu."},
    {"err_read_prodsinfo", "Načtení informací o\u00A0produktu ze souboru %s se nezdařilo: %s"},
    {"status_not_locked", "Program Tavix Installer není spuštěn."},
    {"status_locked_by_another", "Operace aktualizace byla uzamčena jiným procesem aktualizace."},
    {"status_busy", "Jiná instance programu Tavix Installer je již spuštěna."},
    {"status_lock_holder", "Drží jej proces %s (%s)."},
    {"status_lock_advice", "Počkejte, až skončí, nebo jej zastavte příkazem 'installer stop'."},
    {"status_daemon_launched", "Démon programu Tavix Installer byl spuštěn."},
    {"stop_already_stopped", "Program Tavix Installer není spuštěn."},
    {"stop_sent", "Bylo požádáno o\u00A0ukončení programu Tavix Installer."},
    {"interrupted_nothing_changed", "Nic nebylo změněno."},
    {"dry_run_nothing_installed", "Nic nebylo nainstalováno (zkušební běh)."},
    {"answer_sources_removed", "Zdroje balíčků dočasně zaregistrované pro tuto odpověď byly odebrány."},
    {"answer_sources_arch_removed",
     "Zdroje balíčků a architektura %s dočasně zaregistrované pro tuto odpověď byly odebrány."},
    {"tries_count_note", "--tries 1 znamená celkem dva pokusy"},
    {"user_canceled", "Přerušeno na žádost uživatele"},
    {"error_sys_stable", "Nebyly nainstalovány všechny balíčky."},
    {"error_sys_unsure",
     "Varování! Nebyly nainstalovány všechny balíčky.\n"
     "Zkontrolujte prosím, zda jsou služby vašeho systému funkční."},
    {"error_sys_broken", "Pozor! Váš software nemusí fungovat."},
    {"error_rep_again", "Zkuste prosím balíčky nainstalovat později znovu."},
    {"error_supp_none", "Vyřešte prosím tento problém a zkuste balíčky nainstalovat znovu."},
    {"error_supp_maybe",
     "Vyřešte prosím tento problém a zkuste balíčky nainstalovat znovu.\n"
     "Řešení můžete vyhledat na adrese " OM_SUPPORT_URL "."},
    {"error_supp_need", "Řešení můžete vyhledat na adrese " OM_SUPPORT_URL "."},
    {"error_rep_none", ""},
    {"releases_reporter_no_updates",
     "Nejsou k\u00A0dispozici žádné aktualizace. Máte aktuální verze nainstalovaných součástí."},
    {"releases_reporter_list_empty", "Nejsou k\u00A0dispozici žádné vhodné verze produktů."},
    {"err_dep_from_pkg_unresolved", "%s: Pro závislost \"%s\" nebylo\nnalezeno žádné vhodné řešení.\n"},
    {"err_pkg_downgrade",
     "Balíček '%s' nelze vrátit na nižší verzi %s:\n"
     "  nyní je nainstalována verze %s."},
    {"err_pkg_clash", "Balíčky \"%s\" a \"%s\" nelze nainstalovat současně"},
    {"err_pkg_clash_alone", "Balíčky \"%s\" a \"%s\" nelze nainstalovat současně."},
    {"err_pkg_fileconfl", "kvůli konfliktu se souborem \"%s\""},
    {"err_pkg_depconfl", "protože \"%s\" je v\u00A0konfliktu s\u00A0\"%s\"."},
    {"pkg_select_reason", "Balíček \"%s\" byl vybrán kvůli těmto závislostem:"},
    // One blank in, not four: the dependency lines stand closer to the line above.
    {"pkg_select_depend", "    \"%s\" z\u00A0\"%s\""},
    {"goto_webinterface_url", "\nWebové rozhraní je nyní spuštěno.\n  Otevřete v\u00A0prohlížeči adresu %s.\n\n"},
    {"webinterface_exit_by_timeout", " Program Tavix Installer byl ukončen kvůli dlouhé nečinnosti."},
    {"webinterface_stopped", "Webové rozhraní bylo zastaveno."},
    {"upgrade_from_not_supported_versions",
     "Produkt %s lze upgradovat pouze do verze %s. Chcete-li provést upgrade na nejnovější verzi, "
     "přečtěte si tento článek: %s"},
    {"os_win2003_not_supported",
     "Systém Windows Server 2003 již prostředí Tavix nepodporuje. Doporučujeme používat novější verze "
     "operačního systému podle našich zásad životního cyklu (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008_not_supported_product_installed",
     "Systém Windows Server 2008 již prostředí Tavix nepodporuje. Doporučujeme používat novější verze "
     "operačního systému podle našich zásad životního cyklu (" OM_LIFECYCLE_POLICY_URL
     "). Přečtěte si prosím průvodce migrací (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008_not_supported_product_not_installed",
     "Systém Windows Server 2008 již prostředí Tavix nepodporuje. Doporučujeme používat novější verze "
     "operačního systému podle našich zásad životního cyklu (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008r2_not_supported_product_installed",
     "Systém Windows Server 2008 R2 již prostředí Tavix nepodporuje. Doporučujeme používat novější verze "
     "operačního systému podle našich zásad životního cyklu (" OM_LIFECYCLE_POLICY_URL
     "). Přečtěte si prosím průvodce migrací (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008r2_not_supported_product_not_installed",
     "Systém Windows Server 2008 R2 již prostředí Tavix nepodporuje. Doporučujeme používat novější verze "
     "operačního systému podle našich zásad životního cyklu (" OM_LIFECYCLE_POLICY_URL ")."},

    // Rows that no operation shows; every language still carries them.
    {"searching_need_pkgs", "Zjišťování balíčků, které je třeba nainstalovat."},
    {"installing_pkglist", "Instalace těchto balíčků:"},
    {"err_no_librpm", "Chyba: Balíčky RPM nelze bez knihovny librpm nainstalovat."},
    {"deps_report_head", "Selhání instalace mohly způsobit tyto příčiny:"},
    {"deps_long_report", "Vyskytly se i další problémy. Podrobnosti najdete\nv\u00A0souboru protokolu: %s.\n"},
    {"examine_presetup", "Kontrola součástí před aktualizací"},
    {"examine_postsetup", "Kontrola součástí po aktualizaci"},

    // Command-line usage: the extended option help, the command list and the help of
    // one command (whose rows are formatted with the product id, an example release
    // version and an example release id as %1%, %2% and %3%).
    {"usage_cmd_prefix", "Použití: installer "},
    {"usage_cmd_version", "Zobrazit informace o\u00A0verzi programu Tavix Installer."},
    {"usage_cmd_help", "Zobrazit nápovědu k\u00A0zadanému příkazu nebo vypsat všechny příkazy."},
    {"usage_cmd_list_all", "Vypsat všechny produkty a vydání dostupné ve zdroji instalací."},
    {"usage_cmd_list",
     "Vypsat položky dostupné pro aktuálně nainstalovaný operační systém: produkty, vydání, součásti "
     "nebo předvolby."},
    {"usage_cmd_list_tail",
     "Příklady:\n  Vypsat dostupné produkty:\n"
     "    list\n  Vypsat nejnovější dostupná vydání prostředí Tavix s\u00A0výchozími úrovněmi vydání:\n"
     "    list %1%\n  Vypsat všechna dostupná vydání prostředí Tavix:\n"
     "    list %1% all\n  Zobrazit nejnovější dostupné předběžné vydání prostředí Tavix\n"
     "  (s\u00A0úrovní vydání 'testing'):\n    list %1% testing\n"
     "  Vypsat součásti prostředí Tavix %2% (vybraného podle ID produktu a verze):\n"
     "    list %1% %2% --components\n"
     "  Vypsat předvolby instalace prostředí Tavix %2%\n"
     "  (vybraného podle ID vydání):\n"
     "    list %3% --presets\n"},
    {"usage_cmd_install", "Nainstalovat produkt s\u00A0určitou sadou součástí."},
    {"usage_cmd_install_tail",
     "Příklady:\n"
     "  Nainstalovat doporučenou sadu součástí nejnovějšího obecně dostupného\n"
     "  vydání prostředí Tavix:\n"
     "    install\n"
     "  Nainstalovat nejnovější dostupné předběžné vydání prostředí Tavix:\n"
     "    install testing\n"
     "  Nainstalovat prostředí Tavix %2% (vybrané podle verze):\n"
     "    install %1% %2%\n"
     "  Nainstalovat úplnou sadu součástí prostředí Tavix %2% kromě 'java'\n"
     "  a 'horde' (vydání je vybráno podle ID):\n"
     "    install %3% --preset Full --without java horde\n"},
    {"usage_cmd_upgrade", "Upgradovat nainstalovaný produkt."},
    {"usage_cmd_upgrade_tail",
     "Příklady:\n  Upgradovat na prostředí Tavix %2% (vybrané podle ID produktu a verze):\n"
     "    upgrade %1% %2%\n"
     "  Upgradovat na prostředí Tavix %2% (vybrané podle ID vydání):\n"
     "    upgrade %3%\n  Upgradovat na nejnovější dostupné stabilní vydání prostředí Tavix:\n"
     "    upgrade %1% stable\n"},
    {"usage_cmd_update", "Aktualizovat nainstalovaný produkt."},
    {"usage_cmd_update_tail",
     "Příklady:\n  Nainstalovat nejnovější dostupné aktualizace všech nainstalovaných produktů:\n"
     "    update\n  Aktualizovat instalaci prostředí Tavix:\n"
     "    update %1%\n  Nainstalovat pouze aktualizace prostředí Tavix a pokud možno neaktualizovat\n"
     "  ostatní služby spravované prostředím Tavix (platí pouze pro produkt '%1%'):\n"
     "    update --panel-only\n"},
    {"usage_cmd_add", "Přidat součásti do nainstalovaného produktu."},
    {"usage_cmd_remove", "Odebrat součásti z\u00A0nainstalovaného produktu."},
    {"usage_cmd_add_remove_tail", "PRODUKT je třeba zadat, pokud není nainstalován pouze jeden produkt.\n"},
    {"usage_cmd_stop", "Zastavit již spuštěný program Tavix Installer."},
    {"usage_selector",
     "Každý SELECTOR je jedním z\u00A0následujících:\n"
     "  ID produktu,      např. '%1%'\n"
     "  úroveň vydání,    např. 'stable' nebo 'all' pro vypnutí filtru úrovní\n"
     "  verze vydání,     např. '%2%'\n"
     "  ID vydání,        např. '%3%'\n"
     "\nPlatné selektory ověříte příkazem 'list'.\n"},
    {"usage_components",
     "Možnosti, které přijímají SOUČÁSTI, mohou mít více hodnot.\n"
     "Všechny následující příklady použití jsou platné:\n"
     "  --components java --components horde\n"
     "  --components java horde\n"
     "  --components java,horde\n"},
    {"usage_product",
     "PRODUCT je selektor ID produktu, např. '%1%'.\n"
     "Platná ID produktů ověříte příkazem 'list'.\n"},
    {"usage_verbose", "Úplný seznam dostupných možností zobrazíte přidáním '--verbose' nebo '-v' na příkazový řádek."},
    {"usage_hdr_command_opts", "Možnosti příkazu"},
    {"usage_hdr_general_opts", "Obecné možnosti"},
    {"usage_hdr_download_opts", "Možnosti stahování"},
    {"usage_hdr_proxy_opts", "Možnosti proxy serveru"},
    {"usage_hdr_skip_opts", "Možnosti vypnutí některých částí chování"},
    {"usage_hdr_env_opts", "Možnosti přepsání zjištěného prostředí operačního systému"},
    {"usage_opt_source",
     "Zdroj instalací: adresa URL zrcadla nebo absolutní cesta k\u00A0adresáři, který obsahuje soubor "
     "products.inf3 nejvyšší úrovně"},
    {"usage_opt_target", "Adresář pro ukládání dočasných stažených souborů"},
    {"usage_opt_tries", "Nejvyšší počet opakovaných pokusů při stahování"},
    {"usage_opt_ext", "Adresa URL koncového bodu katalogu rozšíření prostředí Tavix"},
    {"usage_opt_proxy_host", "Název domény nebo adresa IP proxy serveru HTTP(S)"},
    {"usage_opt_proxy_port", "Číslo portu proxy serveru"},
    {"usage_opt_proxy_user", "Jméno uživatele proxy serveru"},
    {"usage_opt_proxy_pass", "Heslo uživatele proxy serveru"},
    {"usage_opt_skip_examine", "Nespouštět skripty ověřující stav prostředí a produktu"},
    {"usage_opt_skip_gpg", "Neověřovat podpisy GPG balíčků"},
    {"usage_opt_skip_cleanup", "Při ukončení nečistit úložiště balíčků"},
    {"usage_opt_no_self_upgrade", "Nepovolit programu Tavix Installer upgradovat se ani vracet na nižší verzi"},
    {"usage_opt_help", "Zobrazit tuto nápovědu"},
    {"usage_opt_xml",
     "Formátovat výstup jako XML. Návratový kód je v\u00A0tomto režimu vždy nula a všechny chyby se "
     "hlásí jako součást XML"},
    {"usage_opt_debug", "Zaznamenávat do souboru protokolu co nejvíce podrobností"},
    {"usage_opt_truncate_log", "Vymazat soubor protokolu při každém spuštění programu Tavix Installer"},
    {"usage_opt_separate_log", "Použít nový soubor protokolu při každém spuštění programu Tavix Installer"},
    {"usage_opt_email", "E\u2011mailová adresa, na kterou se odešle zpráva po dokončení programu Tavix Installer"},
    {"usage_opt_verbose", "Zobrazit podrobnější nápovědu"},
    {"usage_opt_completion", "Vypsat místo nápovědy k\u00A0příkazu strojově čitelný seznam možností"},
    {"usage_opt_override_os_name", "Přepsat zjištěný název operačního systému"},
    {"usage_opt_override_os_vendor", "Přepsat zjištěného dodavatele operačního systému"},
    {"usage_opt_override_os_version", "Přepsat zjištěnou verzi operačního systému"},
    {"usage_opt_override_os_arch", "Přepsat zjištěnou architekturu operačního systému"},
    {"usage_opt_override_env", "Přepsat zjištěné prostředí (možné hodnoty: 'dedicated', 'kq')"},
    {"usage_opt_list_presets", "Zobrazit názvy dostupných předvoleb instalace"},
    {"usage_opt_list_components", "Zobrazit dostupné součásti a stav jejich instalace"},
    {"usage_opt_list_options", "Zobrazit dostupná nastavení instalace každé součásti"},
    {"usage_opt_dry_run",
     "Operaci ve skutečnosti neprovádět. Místo toho zobrazit balíčky, které budou nainstalovány, "
     "aktualizovány nebo odebrány, označené [I], [U] a [R]"},
    {"usage_opt_install_preset",
     "Nainstalovat předdefinovanou sadu součástí. Dostupné předvolby ověříte příkazem 'list' "
     "s\u00A0možností '--presets'"},
    {"usage_opt_install_with", "Přidat součásti k\u00A0vybrané předvolbě"},
    {"usage_opt_install_without", "Odečíst součásti od vybrané předvolby"},
    {"usage_opt_install_components", "Nainstalovat zadané součásti"},
    {"usage_opt_install_options",
     "Změnit nastavení součástí produktu. Dostupná nastavení ověříte příkazem 'list' s\u00A0možností "
     "'--options'"},
    {"usage_opt_update_panel_only",
     "Aktualizovat pouze balíčky prostředí Tavix a pokud možno neaktualizovat služby třetích stran"},
    {"usage_opt_addremove_components", "Přidat nebo odebrat zadané součásti"},
    {"usage_opt_stop_terminate",
     "Ukončit spuštěný program Tavix Installer co nejdříve, i když již probíhá instalace, aktualizace "
     "nebo upgrade (VAROVÁNÍ: systém tak může zůstat v\u00A0nekonzistentním stavu)"},

    // The extended option help: usage_header, the sections from usage_install to
    // usage_help and usage_end are printed back to back, so each section opens with
    // a blank before its title and closes with an empty line. Descriptions begin one
    // column right of the English ones and sample lines two.
    {"usage_header",
     "Použití: installer [OPTIONS]\n"
     "\n"
     "Spuštěním programu Tavix Installer bez možností jej spustíte jako interaktivního\n"
     "průvodce.\n"
     "\n"},
    {"usage_install",
     " Možnosti instalace produktu a součástí:\n"
     "    --installation-type <název typu>\n"
     "                         Nainstalovat předdefinovanou sadu součástí (typ\n"
     "                         instalace). Tuto možnost lze použít pouze při\n"
     "                         instalaci produktu, ne když je některá jeho verze již\n"
     "                         nainstalována.\n"
     "                         Příklady:\n"
     "                         1) Nainstalovat doporučenou sadu součástí nejnovějšího\n"
     "                         obecně dostupného vydání prostředí Tavix:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-latest --installation-type Recommended\n"
     "                         2) Nainstalovat všechny součásti nejnovějšího\n"
     "                         stabilního vydání prostředí Tavix:\n"
     "                           --select-product-id tavix --select-release-latest \\\n"
     "                           --tier stable --installation-type Full\n"
     "\n"
     "    --install-component <id součásti>\n"
     "                         Nainstalovat součást se zadaným identifikátorem. Tuto\n"
     "                         možnost lze použít jak při první instalaci produktu,\n"
     "                         tak při přidávání součástí do nainstalovaného\n"
     "                         produktu.\n"
     "                         Příklady:\n"
     "                         1) Nainstalovat prostředí Tavix 12.5.30 se zadanými\n"
     "                         součástmi (seznam součástí je zkrácen):\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --install-component panel \\\n"
     "                           --install-component phpgroup \\\n"
     "                           --install-component web-hosting ...\n"
     "                         2) Přidat součást 'java' do nainstalovaného prostředí\n"
     "                         Tavix:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --install-component java\n"
     "\n"
     "    --set-option <název_nastavení>=<hodnota>\n"
     "                         Změnit hodnotu nastavení součásti. Seznam všech\n"
     "                         dostupných nastavení zobrazíte možností\n"
     "                         --show-options.\n"
     "\n"},
    {"usage_remove",
     " Možnosti odebrání produktu a součástí:\n"
     "    --remove-component <id součásti>\n"
     "                         Odebrat součást se zadaným identifikátorem.\n"
     "                         Příklady:\n"
     "                         1) Odebrat součást webové pošty 'horde':\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component horde\n"
     "                         2) Nahradit poštovní server 'qmail' serverem\n"
     "                         'postfix':\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component qmail --install-component postfix\n"
     "\n"
     "    --remove-everything  Odebrat všechny součásti vybrané verze produktu, a tím\n"
     "                         produkt fakticky odinstalovat.\n"
     "                         Příklad:\n"
     "                           --select-product-id tavix --remove-everything\n"
     "\n"},
    {"usage_upgrade",
     " Možnosti aktualizace a upgradu produktu:\n"
     "    --upgrade-installed-components\n"
     "                         Aktualizovat nebo upgradovat všechny nainstalované\n"
     "                         součásti vybrané verze produktu.\n"
     "                         Příklady:\n"
     "                         1) Nainstalovat nejnovější aktualizace nainstalované\n"
     "                         verze prostředí Tavix:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --upgrade-installed-components\n"
     "                         2) Upgradovat prostředí Tavix na verzi 12.5.30:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --upgrade-installed-components\n"
     "\n"},
    {"usage_selectors",
     " Možnosti výběru produktu a jeho verze:\n"
     "    --select-product-id <id produktu>\n"
     "                         Vybrat produkt podle jeho identifikátoru.\n"
     "                         Identifikátory produktů zobrazíte možností\n"
     "                         --show-all-releases.\n"
     "                         Na pořadí této možnosti záleží: musí být zadána před\n"
     "                         možnostmi, které vybírají vydání.\n"
     "\n"
     "    --select-release-id <id vydání>\n"
     "                         Vybrat vydání produktu podle jeho identifikátoru.\n"
     "\n"
     "    --select-release-latest\n"
     "                         Vybrat nejnovější vydání dostupné pro tento operační\n"
     "                         systém ve vybraných úrovních vydání.\n"
     "\n"
     "    --select-release-current\n"
     "                         Vybrat nainstalované vydání.\n"
     "\n"
     "    --tier <úrovně>      Vybrat vydání zadaných úrovní vydání. Více úrovní\n"
     "                         oddělte čárkami.\n"
     "                         Příklad: --tier stable,release,testing\n"
     "                         (stabilní, vydaná, testovací)\n"
     "\n"
     "    --all-versions       Nefiltrovat vydání podle úrovní vydání. Od verze 3.11\n"
     "                         programu Tavix Installer patří každá verze produktu do\n"
     "                         jedné nebo více úrovní vydání a ve výchozím stavu se\n"
     "                         zobrazují jen nejnovější verze úrovní\n"
     "                         'stable,release,current' a nainstalovaná verze.\n"
     "\n"},
    {"usage_list",
     " Možnosti výpisu položek dostupných ve zdroji instalací:\n"
     "    --show-releases      Zobrazit vydání dostupná pro tento operační systém\n"
     "                         s\u00A0jejich identifikátory, popisy a úrovněmi vydání.\n"
     "                         První sloupec je identifikátor produktu a druhý\n"
     "                         sloupec identifikátor vydání; oba se používají\n"
     "                         s\u00A0možnostmi --select-product-id, --select-release-id a\n"
     "                         --tier.\n"
     "\n"
     "    --show-all-releases  Zobrazit ve stejném formátu všechna vydání dostupná ve\n"
     "                         zdroji instalací.\n"
     "\n"
     "    --show-os-list       Zobrazit operační systémy podporované vybranou verzí\n"
     "                         produktu.\n"
     "\n"
     "    --show-installation-types\n"
     "                         Zobrazit názvy předdefinovaných sad součástí (typů\n"
     "                         instalace) vybrané verze produktu.\n"
     "\n"
     "    --show-components    Zobrazit součásti vybrané verze produktu s\u00A0jejich\n"
     "                         stavem instalace a popisy.\n"
     "\n"
     "    --show-upgradable-components\n"
     "                         Zobrazit nainstalované součásti, pro které jsou\n"
     "                         k\u00A0dispozici aktualizace.\n"
     "\n"
     "    --show-options       Zobrazit nastavení součástí. Tuto možnost lze použít\n"
     "                         pouze spolu s\u00A0--show-components nebo\n"
     "                         --show-upgradable-components.\n"
     "\n"
     "    --show-packages      Nic neinstalovat, neaktualizovat ani neodebírat. Místo\n"
     "                         toho zobrazit balíčky, které by byly nainstalovány,\n"
     "                         aktualizovány nebo odebrány, označené [I], [U] a [R].\n"
     "\n"},
    {"usage_feedback",
     " Možnosti zpětné vazby:\n"
     "    --enable-feedback    Zahájit automatické odesílání zpráv o\u00A0problémech\n"
     "                         s\u00A0instalací a upgradem\n"
     "                         vývojářům prostředí Tavix.\n"
     "                         Důležité: Tato možnost platí pro všechny další operace\n"
     "                         s\u00A0prostředím Tavix.\n"
     "\n"
     "    --disable-feedback   Ukončit automatické odesílání zpráv o\u00A0problémech\n"
     "                         s\u00A0instalací a upgradem\n"
     "                         vývojářům prostředí Tavix.\n"
     "                         Důležité: Tato možnost platí pro všechny další operace\n"
     "                         s\u00A0prostředím Tavix.\n"
     "\n"},
    {"usage_download",
     " Možnosti stahování:\n"
     "    --source <adresa URL nebo absolutní cesta>\n"
     "                         Zdroj instalací: adresa URL zrcadla nebo absolutní\n"
     "                         cesta k\u00A0adresáři, který obsahuje soubor products.inf3\n"
     "                         nejvyšší úrovně.\n"
     "                         Příklady hodnot:\n"
     "                         " OM_UPDATE_SERVER_URL "\n"
     "                         /root/helvarine/\n"
     "                         " OM_UPDATE_SERVER_WINDOWS_URL "\n"
     "                         C:\\HelvarineInstaller\\helvarine\n"
     "\n"
     "    --target <adresář>   Adresář pro ukládání dočasných stažených souborů.\n"
     "                         Příklad hodnoty:\n"
     "                         /root/helvarine/\n"
     "\n"
     "    --download-retry-count <počet>\n"
     "                         Nejvyšší počet opakovaných pokusů při stahování.\n"
     "\n"},
    {"usage_proxy",
     " Možnosti proxy serveru:\n"
     "    --proxy-host <hostitel>\n"
     "                         Název domény nebo adresa IP proxy serveru HTTP(S).\n"
     "\n"
     "    --proxy-port <port>  Číslo portu proxy serveru.\n"
     "\n"
     "    --proxy-user <uživatel>\n"
     "                         Nastavit uživatelské jméno pro ověření na proxy\n"
     "                         serveru.\n"
     "\n"
     "    --proxy-password <heslo>\n"
     "                         Nastavit heslo pro ověření na proxy serveru.\n"
     "\n"},
    {"usage_override",
     " Možnosti přepsání zjištěného prostředí operačního systému:\n"
     "    --override-os-name <hodnota>\n"
     "                         Přepsat zjištěný název operačního systému.\n"
     "\n"
     "    --override-os-vendor <hodnota>\n"
     "                         Přepsat zjištěného dodavatele operačního systému.\n"
     "\n"
     "    --override-os-version <hodnota>\n"
     "                         Přepsat zjištěnou verzi operačního systému.\n"
     "\n"
     "    --override-os-arch <hodnota>\n"
     "                         Přepsat zjištěnou architekturu operačního systému.\n"
     "\n"
     "    --override-environment <hodnota>\n"
     "                         Přepsat zjištěné prostředí\n"
     "                         (možné hodnoty: 'dedicated', 'kq').\n"
     "\n"},
    {"usage_no_warn",
     " Možnosti potlačení varování:\n"
     "    --skip-components-check\n"
     "                         Nespouštět skripty ověřující stav prostředí, včetně\n"
     "                         kontroly před upgradem. Tato možnost je určena pro\n"
     "                         bezobslužný režim a jinak se nedoporučuje.\n"
     "\n"},
    {"usage_automation",
     " Možnosti spolupráce s\u00A0jiným softwarem a automatizace aktualizací:\n"
     "    --enable-xml-output  Vypisovat veškerý výstup ve formátu XML. Chyby se\n"
     "                         hlásí jako součást výstupu XML. Návratový kód je\n"
     "                         v\u00A0tomto režimu vždy nula.\n"
     "\n"
     "    --query-status       Zjistit, zda je program Tavix Installer aktivní. Stav\n"
     "                         se vrací jako návratový kód (\n"
     "                         0 - program Tavix Installer je nečinný,\n"
     "                         1 - program Tavix Installer běží a je zaneprázdněn),\n"
     "                         nebo jako XML, je-li zadána možnost\n"
     "                         --enable-xml-output.\n"
     "\n"
     "    --check-updates      Zobrazit vydání, na která lze nainstalovanou verzi\n"
     "                         produktu aktualizovat nebo upgradovat.\n"
     "                         Příklad:\n"
     "                           --select-product-id tavix --check-updates\n"
     "\n"
     "    --no-daemon          Provádět instalaci v\u00A0popředí.\n"
     "\n"},
    {"usage_web",
     " Možnosti webového rozhraní:\n"
     "    --web-interface      Otevřít webového průvodce instalací v\u00A0prohlížeči.\n"
     "\n"
     "    --ssl-cert <soubor.pem>\n"
     "                         Soubor certifikátu, kterým se zabezpečí připojení\n"
     "                         k\u00A0webovému průvodci instalací.\n"
     "\n"
     "    --without-ssl        Nezabezpečovat připojení k\u00A0webovému průvodci\n"
     "                         instalací.\n"
     "\n"},
    {"usage_console",
     " Možnosti interaktivního konzolového rozhraní:\n"
     "    --no-clear           Nemazat obrazovku při přechodu mezi stránkami\n"
     "                         průvodce.\n"
     "\n"},
    {"usage_obsolete",
     " Zastaralé možnosti:\n"
     "    --disable-tavix-sys-updates\n"
     "                         Nepoužívat aktualizace operačního systému dodávané\n"
     "                         s\u00A0prostředím Tavix a dalšími produkty.\n"
     "\n"
     "    --install-everything\n"
     "                         Nainstalovat všechny součásti vybrané verze produktu.\n"
     "                         Nabízí-li produkt typ instalace Full, použijte místo\n"
     "                         toho '--installation-type Full'.\n"
     "\n"},
    {"usage_deprecated",
     " Zastaralé a ignorované možnosti:\n"
     "    --source-type        Tato možnost je zastaralá a bude ignorována.\n"
     "                         Typ zdroje se zjišťuje z\u00A0hodnoty možnosti --source.\n"
     "\n"
     "    --no-space-check     Tato možnost je zastaralá a bude ignorována.\n"
     "                         Kontrolu místa na disku přeskočíte možností\n"
     "                         --skip-components-check.\n"
     "\n"
     "    --add-source         Tato možnost je zastaralá a bude ignorována.\n"
     "                         Úložiště balíčků přidávejte systémovým správcem\n"
     "                         balíčků (apt nebo yum).\n"
     "\n"
     "    --show-additional-source-types\n"
     "                         Tato možnost je zastaralá a bude ignorována.\n"
     "\n"
     "    --show-additional-sources\n"
     "                         Tato možnost je zastaralá a bude ignorována.\n"
     "\n"
     "    --allow-kernel-install\n"
     "                         Tato možnost je zastaralá a bude ignorována.\n"
     "                         Moderní verze produktů aktualizaci jádra nepotřebují.\n"
     "\n"
     "    --install-system-only Tato možnost je zastaralá a bude ignorována.\n"
     "                         Balíčky produktu se instalují vždy.\n"
     "\n"
     "    --disable-major-updates\n"
     "                         Tato možnost je zastaralá a bude ignorována.\n"
     "                         Aktualizace obsahující pouze opravy již nejsou\n"
     "                         podporovány; každá aktualizace se instaluje jako celé\n"
     "                         vydání.\n"
     "\n"
     "    --reinstall-patch    Tato možnost je zastaralá a bude ignorována.\n"
     "                         Opravy se od verze Glarvant nepoužívají.\n"
     "\n"
     "    --repatch            Tato možnost je zastaralá a bude ignorována.\n"
     "                         Opravy se od verze Glarvant nepoužívají.\n"
     "\n"
     "    --mirror-os          Tato možnost je zastaralá a bude ignorována.\n"
     "\n"},
    {"usage_logging",
     " Možnosti protokolování:\n"
     "    --notify-email <e-mail>\n"
     "                         E‑mailová adresa, na kterou se po dokončení úlohy\n"
     "                         programu Tavix Installer odešlou zprávy.\n"
     "\n"
     "    --truncate-log       Vymazat soubor protokolu při každém spuštění programu\n"
     "                         Tavix Installer.\n"
     "\n"
     "    --separate-log       Použít nový soubor protokolu při každém spuštění\n"
     "                         programu Tavix Installer.\n"
     "\n"
     "    --debug              Zaznamenávat do souboru protokolu co nejvíce\n"
     "                         podrobností.\n"
     "\n"},
    {"usage_help",
     " Možnosti informací o\u00A0programu Tavix Installer:\n"
     "    --version            Zobrazit verzi programu Tavix Installer.\n"
     "\n"
     "    --usage,\n"
     "    --help               Zobrazit hlavní stránku nápovědy.\n"
     "\n"
     "    --help-options       Zobrazit tuto stránku nápovědy.\n"
     "\n"},
    {"usage_end", "Informace o\u00A0rozhraní založeném na příkazech zobrazí 'installer help'.\n"},

    // The command list in the English columns: four blanks, the command word, and its
    // description from the fifteenth column.
    {"usage_commands",
     "Použití: installer COMMAND [OPTIONS]\n"
     "\n"
     "Instalace, aktualizace nebo upgrade prostředí Tavix.\n"
     "Není-li zadán žádný příkaz, spustí se program Tavix Installer v\u00A0interaktivním\n"
     "režimu.\n"
     "\n"
     "Příkazy:\n"
     "    list      Zobrazit dostupné produkty, vydání, součásti nebo předvolby\n"
     "    list-all  Zobrazit všechny produkty a vydání\n"
     "    install   Nainstalovat produkt\n"
     "    update    Aktualizovat nainstalovaný produkt\n"
     "    add       Přidat součásti do nainstalovaného produktu\n"
     "    remove    Odebrat součásti z\u00A0nainstalovaného produktu\n"
     "    upgrade   Upgradovat nainstalovaný produkt\n"
     "    stop      Zastavit již spuštěný program Tavix Installer\n"
     "    version   Zobrazit informace o\u00A0verzi programu Tavix Installer\n"
     "    help      Zobrazit nápovědu k\u00A0zadanému příkazu nebo vypsat všechny příkazy\n"
     "\n"
     "Další informace o\u00A0konkrétním příkazu zobrazí 'installer help COMMAND'.\n"
     "Rozšířené rozhraní založené na možnostech popisuje 'installer --help-options'.\n"},

    {"wizard_cancelled", "Instalace byla zrušena. Nic nebylo změněno."},
    {"wizard_cancelled_upgrade", "Upgrade byl zrušen. Nic nebylo změněno."},
    {"wizard_cancelled_update", "Aktualizace byla zrušena. Nic nebylo změněno."},
    {"wizard_cancelled_add_remove", "Úpravy byly zrušeny. Nic nebylo změněno."},
    {"wizard_cancelled_removal", "Odebrání bylo zrušeno. Nic nebylo změněno."},

    {"warn_deprecated_option", "VAROVÁNÍ: Možnost příkazového řádku '%s' je zastaralá a bude ignorována."},
    {"self_upgrade_getting", "Stahuje se nová verze programu %s..."},
    {"self_upgrade_got", "Stahování dokončeno, program %s je připraven k\u00A0restartu."},
    {"self_upgrade_restart", "Probíhá restart programu %s..."},
};

// Stands after uiTexts because the macro argument names that array, which must already be declared
// here. New or changed texts go into the array's rows, and this line stays as it is while the
// array keeps its name. The enclosing namespace carries the language code, which keeps the short
// names uiTexts and uiTable from clashing with equal names in other namespaces.
const CatalogueTable uiTable = OM_CATALOGUE_TABLE(uiTexts);
}  // namespace catalogue_cs_CZ
