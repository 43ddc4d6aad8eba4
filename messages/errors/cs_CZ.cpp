/*
 * Supplies Czech wording for error, warning and log messages, as constant data with no function of
 * its own. Each row pairs a message key with its text, and the rows are then wrapped into one
 * table object, which is what the namespace offers as a whole. The keys tie a row to the message
 * it translates, so they stay in their exact spelling while only the second string is translated.
 * Command names, option names and typed values such as 'yes', 'no' and 'list-all' stay
 * untranslated inside the texts, because the user has to enter them literally.
 */
#include "messages/CatalogueTable.h"

// The Czech error texts, laid over the English ones under "cs_CZ.UTF-8". Each keeps
// the "%s" fields of its English twin in number and order, and the blanks and line
// breaks at either end where a raiser joins it to another text. A no-break space
// (U+00A0) follows the one-letter prepositions, so that a line never ends on one.
// The program's name stays undeclined behind a Czech noun that takes the case
// ("programu Tavix Installer"). Czech writes every row, those nothing raises included.
namespace catalogue_cs_CZ {
const CatalogueEntry errorTexts[] = {
    // Foundation: commands, locks, regular expressions, files
    {"err_exec_cmd", " Úplný příkaz: %s"},
    {"err_iface_socket", "Nelze vytvořit soket:%s"},
    {"err_iface_query", "Nelze se dotázat na SIOCGIFCONF: %s"},
    {"err_iface_alloc", "Nelze přidělit vyrovnávací paměť ifaceinfo pro %s prvků"},
    {"err_iface_mac", "Nelze zjistit adresu MAC pomocí SIOCGIFHWADDR"},
    {"err_sockaddr_null", "Adresa soketu je NULL"},
    {"err_sockaddr_family", "Neočekávaná rodina protokolů: %s"},
    {"err_addrinfo_family", "Neznámá rodina protokolů %s"},
    {"err_pipe_create", "Kanál: Nelze vytvořit kanál: %s"},
    {"err_pipe_closed", "Kanál: Konec %s je již zavřený"},
    {"err_pipe_close", "Kanál: %s Nelze zavřít konec %s (deskriptor %s):%s"},
    {"err_exec_eventfd", "SystemCmd: Nelze vytvořit deskriptor událostí: %s"},
    {"err_exec_fdopen", "SystemCmd: Z\u00A0deskriptoru nelze vytvořit FILE: %s"},
    {"err_exec_code", "Chyba %s při spuštění %s"},
    {"err_exec_poll", "Nelze čekat na výstup příkazu: %s"},
    {"err_exec_popen", "Nelze spustit '%s'"},
    {"err_exec_error", "Chyba při spuštění '%s'"},
    {"err_devnull_read", "Nelze číst z\u00A0'/dev/null'"},
    {"err_shm_access", "Nelze přistoupit ke sdílenému paměťovému segmentu: %s"},
    {"err_shm_owner",
     "Nelze přistoupit ke sdílenému paměťovému segmentu: jeho vlastníkem není root (UID vlastníka %s)"},
    {"err_dpkg_query_read", "Nelze přečíst výstup nástroje dpkg-query: %s"},
    {"err_dpkg_query_failed", "Příkaz dpkg-query selhal"},
    {"err_pkg_object", "Ze souboru %s nelze vytvořit objekt balíčku"},
    {"err_md5_get", "Nelze získat kontrolní součet MD5 souboru %s."},
    {"err_md5_size", "Řetězec MD5 nemá 32 znaků, ale %s: %s"},
    {"err_md5_symbol", "Řetězec MD5 obsahuje znak, který není šestnáctkovou číslicí: %s (%s)"},
    {"err_user_info", "Nelze získat údaje uživatele s\u00A0UID %s"},
    {"err_pam_start", "Nelze spustit službu PAM %s: %s - %s"},
    {"err_opt_invalid_arg", "Neplatný argument možnosti --%s=%s"},
    {"err_options_ini_order", "Poškozený soubor options.ini součástí: [prod_id] musí předcházet všem řádkům name=val"},
    {"err_daemon_pipe", "Nelze vytvořit kanál k\u00A0procesu na pozadí: %s"},
    {"err_daemon_fork", "Nelze vytvořit proces na pozadí (fork): %s"},
    {"err_web_library", "Nelze spustit vestavěný webový server: potřebuje %s"},
    {"err_port_in_use",
     "Webové rozhraní nelze spustit: port %s používá %s. Ukončete jej a poté instalační program spusťte znovu."},
    {"err_port_in_use_unknown",
     "Webové rozhraní nelze spustit: port %s používá jiný program. Ukončete jej a poté instalační program spusťte znovu."},
    {"err_addon_compat", "Chybné údaje o\u00A0kompatibilitě doplňku: %s  od %s do %s"},
    {"err_exec_pipefail", "Nepodařilo se vytvořit kanály pro vnitřní komunikaci mezi procesy."},
    {"err_exec_forkfail", "Externí příkaz se nepodařilo spustit: operace fork() selhala."},
    {"err_exec_execfail", "Externí příkaz se nepodařilo spustit: operace exec() selhala."},
    {"err_exec_signal", "Spuštěný proces byl ukončen kvůli neošetřenému signálu, který obdržel od systému."},
    {"err_exec_cmd_not_found", "Externí příkaz '%s' se nepodařilo spustit: příkaz nebyl nalezen."},
    {"err_exec_non_zero", "Externí příkaz '%s' skončil s\u00A0nenulovým stavem %s."},
    {"err_empty_output", "Od nástroje %s nebyla přijata žádná data."},
    {"err_lock_get", "Soubor &lt;název souboru&gt; se kvůli systémové chybě nepodařilo uzamknout."},
    {"err_lock_locked", "Instalační program Tavix Installer je již spuštěn."},
    {"err_lock_file", "Soubor %s se kvůli systémové chybě nepodařilo uzamknout: %s"},
    {"err_lock_shutdown", "Soubor %s nelze odemknout"},
    {"err_bad_semnum", "Při pokusu o\u00A0uzamčení souboru došlo k\u00A0chybě. Chyba v\u00A0Lock, řádek .."},
    {"err_lock_failed", "Soubor %s nelze uzamknout: %s"},
    {"err_unlock_failed", "Soubor %s nelze odemknout: %s"},
    {"err_lock_test", "Nelze zjistit, zda je soubor %s uzamčen: %s"},
    {"err_non_digit", "Neplatný formát čísla."},
    {"err_bad_regexp", "Regulární výraz '%s' nelze zkompilovat: %s"},
    {"err_bad_match_arg",
     "Vnitřní chyba instalačního programu: místo textového řetězce je zadán argument NULL "
     "(Regexp:match(), řádek 31)."},
    {"err_regexp_nomem", "Během hledání pomocí regulárního výrazu došla systému paměť."},
    {"err_bad_subexpr",
     "Funkci getNumSubexpr se nepodařilo zavolat: tato funkce přijímá pouze regulární výrazy "
     "obsahující podvýrazy."},
    {"err_bad_subexpr2",
     "Funkci matchSub se nepodařilo zavolat: tato funkce přijímá pouze regulární výrazy "
     "obsahující podvýrazy."},
    {"err_regexp_nomem2", "Při hledání pomocí regulárního výrazu došla systému paměť."},
    {"err_bad_submatch",
     "Funkci getMatch se nepodařilo zavolat: tato funkce přijímá pouze regulární výrazy, které "
     "podporují dílčí shody."},
    {"err_badmatch",
     "Funkci getMatch se nepodařilo zavolat: tato funkce nepodporuje podvýrazy. "
     "Pro podvýrazy je třeba použít funkci matchSub."},
    {"err_spsepval",
     "Na řádku '%s' je syntaktická chyba:\n"
     "hodnoty je třeba oddělit mezerami."},
    {"err_mkdir", "Adresář %s se nepodařilo vytvořit: %s"},
    {"err_rmfile2", "Soubor %s nelze odstranit: %s"},
    {"err_copy1", "Soubor %s nelze zkopírovat, protože takový soubor neexistuje."},
    {"err_copy2", "Soubor %s nelze zkopírovat, protože %s je adresář, a ne soubor."},
    {"err_copy3", "Soubor %s nelze zkopírovat do %s, protože soubor s\u00A0takovým názvem již existuje."},
    {"err_fileread1", "Soubor %s se nepodařilo otevřít: %s."},
    {"err_filewrite1", "Soubor %s se nepodařilo otevřít pro zápis: %s."},
    {"err_fileread2", "Soubor %s se nepodařilo přečíst: %s."},
    {"err_filewrite2", "Do souboru %s se nepodařilo zapsat: %s."},
    {"err_misfile", "Soubor %s nebyl nalezen."},
    {"err_rcfile_open", "Konfigurační soubor instalačního programu %s nelze přečíst."},
    {"err_unkn_option",
     "Byla zadána neznámá možnost. Spusťte program Tavix Installer s\u00A0možností --help-options "
     "a zobrazte si možnosti, které rozhraní založené na možnostech nabízí."},
    {"err_unkn_arg",
     "Chyba při analýze příkazového řádku: za možnostmi nesmí následovat argumenty.\n"
     "Za poslední možností byly nalezeny tyto argumenty:\n"},
    {"err_cmd_override",
     "Byla zadána chybná kombinace možností.\n"
     "Možnosti %s a %s nelze použít společně.\n"
     "Podrobnosti najdete v\u00A0nápovědě instalačního programu (spusťte program Tavix Installer "
     "s\u00A0možností --help-options)."},
    {"err_bool_val",
     "Byla zadána chybná hodnota '%s' pro parametr '%s'.\n"
     "U tohoto parametru lze použít pouze hodnoty 'yes' nebo 'no'."},
    {"err_rc_syntax", "Syntaktická chyba v\u00A0konfiguračním souboru programu Tavix Installer:"},
    {"err_rc_param", "VAROVÁNÍ: Neznámý parametr v\u00A0konfiguračním souboru programu Tavix Installer: %s"},
    {"err_rc_ignored",
     "VAROVÁNÍ: Ignorován zastaralý parametr v\u00A0konfiguračním souboru programu Tavix Installer: %s"},
    {"err_rc_line",
     "'%s'\n"
     "Všechny řádky musí mít formát 'název_parametru=hodnota_parametru'."},
    {"err_rc_eqsign",
     "'%s'.\n"
     "Chybí rovnítko (=).\n"
     "Všechny řádky musí mít formát 'název_parametru=hodnota_parametru'."},
    {"err_rc_value",
     "'%s' - chybí hodnota parametru.\n"
     "Všechny řádky musí mít formát 'název_parametru=hodnota_parametru'."},
    {"err_noquote_closed", "Nebyla nalezena uzavírací uvozovka."},
    {"err_file_create", "Soubor %s nelze vytvořit"},
    {"err_unsafe_file_path", "Katalog uvádí soubor mimo adresář pro stahování"},
    {"err_ssl_strong_recomended",
     "Varování: Doporučujeme připojovat se k\u00A0webovému průvodci instalací\n"
     "přes zabezpečené připojení, aby vaše heslo správce nemohla zachytit\n"
     "třetí strana. Zadejte k\u00A0tomu příkaz\n"
     "installer_file_name --web-interface --ssl-cert /root/my_server_cert.pem,\n"
     "kde /root/my_server_cert.pem je cesta k\u00A0souboru certifikátu SSL, kterým\n"
     "zabezpečíte připojení k\u00A0prostředí Tavix. Může jít o\u00A0platný certifikát SSL\n"
     "zakoupený od certifikační autority, nebo o\u00A0certifikát SSL podepsaný sám sebou.\n"
     "Pokud rozumíte bezpečnostním rizikům a zabezpečené připojení použít nechcete,\n"
     "zadejte příkaz installer_file_name --web-interface --without-ssl.\n"},
    {"err_param_invalid", "Nastavení '%s' nelze použít kvůli nesprávné hodnotě ('%s')"},
    {"param_path_not_valid", "Zadaná cesta není platná."},
    {"param_path_not_full", "Zadaná cesta není úplná. Zadejte úplnou cestu."},
    {"param_path_not_directory", "Zadaná cesta není adresář."},
    {"param_path_contains_invalid_characters",
     "Zadaná cesta obsahuje nepodporované znaky. Podporovány jsou pouze znaky latinské abecedy."},
    {"param_path_not_exists", "Zadaná cesta neexistuje."},
    {"param_password_too_short", "Zadané heslo je příliš krátké. Heslo musí mít alespoň tento počet znaků: %s."},
    {"param_password_too_short_one", "Zadané heslo je příliš krátké. Heslo musí mít alespoň tento počet znaků: %s."},
    {"param_password_too_short_few", "Zadané heslo je příliš krátké. Heslo musí mít alespoň tento počet znaků: %s."},
    {"param_password_too_long", "Zadané heslo je příliš dlouhé. Heslo smí mít nejvýše tento počet znaků: %s."},
    {"param_password_too_long_one", "Zadané heslo je příliš dlouhé. Heslo smí mít nejvýše tento počet znaků: %s."},
    {"param_password_too_long_few", "Zadané heslo je příliš dlouhé. Heslo smí mít nejvýše tento počet znaků: %s."},
    {"param_password_contains_invalid_characters", "Zadané heslo obsahuje nepodporované symboly."},
    {"param_password_validation_failed", "Zadané heslo se z\u00A0neznámého důvodu nepodařilo ověřit."},
    {"err_retry_arg", "Nesprávný argument možnosti %s: musí to být kladné celé číslo."},
    {"err_opt_conflict", "Možnosti '--%s' a '--%s' nelze zadat společně"},
    {"err_opt_requires", "Možnost '--%s' vyžaduje, aby byla zadána i možnost '--%s'"},
    {"err_opt_list_requires_exact_release",
     "Možnosti --presets, --components a --options vyžadují přesně určené vydání, zadané buď "
     "jako ID vydání, nebo jako ID produktu a verze"},
    {"err_opt_list_option_requires_release",
     "Možnost '--%s' vyžaduje přesně určené vydání: ID vydání, nebo ID produktu a\u00A0verzi. ID "
     "vydání: %s."},
    {"err_opt_version_requires_prod_id", "K\u00A0určení vydání je třeba spolu s\u00A0verzí '%s' zadat i ID produktu"},
    {"err_opt_no_rel_for_version_in_prod_id", "Vydání s\u00A0verzí '%s' nebylo v\u00A0produktu '%s' nalezeno"},
    {"err_opt_no_rel_id", "Vydání s\u00A0ID '%s' nebylo nalezeno"},
    {"err_opt_only_prod_id_selector", "U příkazu '%s' je povolen pouze selektor ID produktu."},
    {"err_opt_no_installed_prods",
     "Zatím nejsou nainstalovány žádné produkty. Nejprve nějaký nainstalujte příkazem 'install'."},
    {"err_opt_panel_only_requires_tavix", "Možnost --panel-only vyžaduje selektor ID produktu '%s', zadáno bylo: '%s'"},
    {"err_opt_need_prod_id",
     "Určete produkt, který chcete změnit, přidáním selektoru ID produktu na příkazový řádek. "
     "Nyní jsou nainstalovány tyto produkty: %s."},
    {"err_opt_unknown_command",
     "Neznámý příkaz: %s\n"
     "Seznam dostupných příkazů získáte příkazem 'help' bez argumentů."},
    {"err_opt_selector_no_match",
     "Selektor '%s' neodpovídá žádnému ID produktu, ID vydání, úrovni vydání ani verzi vydání. "},
    {"err_opt_selector_ambigous", "Selektor '%s' je nejednoznačný. "},
    {"err_opt_selector_use_list", "Známé položky vypíšete příkazem 'list' nebo 'list-all'."},
    {"err_opt_selector_multiple_prod_ids", "Nelze vybrat více produktů najednou: %s. "},
    {"err_opt_selector_multiple_rel_ids", "Nelze vybrat více ID vydání najednou: %s. "},
    {"err_opt_selector_multiple_versions", "Nelze vybrat více verzí najednou: %s. "},
    {"err_opt_selector_rel_id_and_version", "Nelze zároveň vybrat ID vydání '%s' a verzi '%s'. "},
    {"err_opt_selector_only_one", "Zadejte na příkazovém řádku pouze jeden z\u00A0nich."},
    {"err_opt_show_options_wo_components", "Možnost --show-options se používá pouze spolu s\u00A0--show-components"},
    {"err_opt_int_uninst_wo_rm_everything",
     "Možnost --interactive-uninstall se používá pouze spolu s\u00A0--remove-everything"},

    // Package model, versions, package cache and installed packages
    {"err_no_debpartver", "V\u00A0DebVersion došlo k\u00A0vnitřní chybě, řádek &lt;číslo řádku&gt;"},
    {"err_bad_pkgtag", "V\u00A0konfiguračním souboru programu Tavix Installer je chyba."},
    {"err_basepkg_noread", "Vnitřní chyba: třída Package nepodporuje metodu readInfo()"},
    {"err_cache_pkgvers", "V\u00A0popisu balíčku chybí číslo verze."},
    {"err_cache_semicolon", "Chybně utvořená položka v\u00A0popisu balíčku: druhý znak není dvojtečka."},
    {"err_cache_shortline",
     "Chybně utvořený popis balíčku:\n"
     "jeden z\u00A0řádků je na popis příliš krátký."},
    {"err_cache_multitag", "Duplicitní položky v\u00A0popisu balíčku."},
    {"err_cache_descend", "Chybně utvořený popis balíčku."},
    {"err_cache_unexpend", "Soubor není úplný"},
    {"err_deps_nochance", "Vybrané součásti nelze nainstalovat kvůli problémům se závislostmi balíčků."},
    {"err_bad_deps", "Vybrané součásti nelze kvůli problémům se závislostmi balíčků nainstalovat."},
    {"err_deps_badpkg", "V\u00A0instalaci nelze pokračovat, dokud nebude balíček %s odebrán ze systému."},
    {"err_deps_resolve_build", "Balíček \"%s\" nelze nainstalovat."},
    {"err_deps_install_build",
     "Závislost na \"%s\", kterou vyžaduje\n"
     " balíček \"%s\", se nepodařilo vyřešit."},
    {"err_rpm_read_config", "Knihovnu RPM se nepodařilo inicializovat."},
    {"err_deb_info_brief",
     "Nelze získat informace o\u00A0balíčcích nainstalovaných v\u00A0systému:\n"
     "výstup nástroje dpkg-query se nepodařilo přečíst."},
    {"err_rpm_info_brief",
     "Nelze získat informace o\u00A0balíčcích nainstalovaných v\u00A0systému:\n"
     "výstup nástroje rpm se nepodařilo přečíst."},
    {"err_rpm_info_full", "Nelze získat podrobné informace o\u00A0balíčcích nainstalovaných v\u00A0systému:"},
    {"err_rpm_info_full_read",
     "Nelze získat podrobné informace o\u00A0balíčcích nainstalovaných v\u00A0systému:\n"
     "výstup nástroje rpm se nepodařilo otevřít."},
    {"err_rpm_info_full_read_done",
     "Nelze získat podrobné informace o\u00A0balíčcích nainstalovaných v\u00A0systému:\n"
     "výstup nástroje rpm se nepodařilo přečíst."},
    {"err_empty_version", "Verze není zadána. Chyba ve Version."},
    {"err_pkgread", "Soubor balíčku %s se nepodařilo přečíst."},

    // Product catalogue files and downloads
    {"err_inf3_parse",
     "Syntaktická chyba v\u00A0souboru %s:\n"
     "%s"},
    {"err_inf3_root", "V\u00A0souboru %s nebyl nalezen kořenový prvek XML"},
    {"err_inf3_nonprod",
     "Syntaktická chyba v\u00A0souboru %s:\n"
     "kořenový prvek má nesprávný název."},
    {"err_inf3_noid", "V\u00A0souboru %s nebyl nalezen atribut 'id' kořenového prvku"},
    {"err_prod_keypkg", "V\u00A0souboru %s nebyl nalezen seznam klíčových balíčků produktu"},
    {"err_inf3_norel", "V\u00A0souboru %s není seznam verzí vydání produktu"},
    {"err_inf3_relid", "Atribut verze vydání 'id' nebyl nalezen v\u00A0souboru %s, na místě %s"},
    {"err_inf3_relname", "Atribut verze vydání 'name' nebyl nalezen v\u00A0souboru %s, na místě %s"},
    {"err_inf3_relver", "Atribut verze vydání 'version' nebyl nalezen v\u00A0souboru %s, na místě %s"},
    {"err_inf3_upgalw", "Atribut verze vydání 'upgrade_allowed_from' nebyl nalezen v\u00A0souboru %s, na místě %s"},
    {"err_inf3_vndr", "Atribut sestavení 'os_vendor' nebyl nalezen v\u00A0souboru %s, na místě %s"},
    {"err_inf3_osname", "Atribut sestavení 'os_name' nebyl nalezen v\u00A0souboru %s, na místě %s"},
    {"err_inf3_osver", "Atribut sestavení 'os_version' nebyl nalezen v\u00A0souboru %s, na místě %s"},
    {"err_inf3_osarch", "Atribut sestavení 'os_arch' nebyl nalezen v\u00A0souboru %s, na místě %s"},
    {"err_inf3_bcfg", "Atribut sestavení 'config' nebyl nalezen v\u00A0souboru %s, na místě %s"},
    {"err_missing_attr", "Atribut %s nebyl nalezen."},
    {"err_inf_fname", "Atribut sestavení 'config' je prázdný."},
    {"err_config_parse",
     "Syntaktická chyba v\u00A0souboru %s:\n"
     "%s"},
    {"err_binf3_build", "Kořenový prvek v\u00A0souboru %s má nesprávný název"},
    {"err_binf3_comps", "V\u00A0souboru %s nebyl nalezen seznam součástí produktu"},
    {"err_binf3_compkey", "Seznam klíčových balíčků součásti %s je prázdný."},
    {"err_incompatible_products", "Produkty '%s' a '%s' nelze nainstalovat na stejný server."},
    {"err_build_incomp",
     "Verze sestavení, kterou jste se pokusili nainstalovat, neodpovídá vašemu operačnímu systému."},
    {"err_curl_init", "Knihovnu 'curl' se nepodařilo inicializovat."},
    {"err_srcs_empty", "Balíčky nelze získat, protože jste neurčili, odkud se mají stáhnout."},
    {"err_curl_setup", "Knihovnu 'curl' se nepodařilo nastavit."},
    {"err_pkg_dwnld",
     "Soubor %s se nepodařilo stáhnout:\n"
     "%s"},
    {"err_source_unreachable",
     "Zdroj instalací %s nelze přečíst. Zkontrolujte jeho adresu a\u00A0to, zda odpovídá, zadejte "
     "jiný zdroj pomocí --source, nebo nechte každý soubor zkoušet vícekrát pomocí %s."},
    {"err_source_no_answer", "Zdroj instalací %s neodpověděl (spojení odmítnuto nebo hostitel neznámý či nedostupný). Zkontrolujte jeho adresu, nebo zadejte jiný zdroj pomocí --source."},
    {"err_source_too_slow", "Zdroj instalací %s neodpověděl včas. Nechte každý soubor zkoušet znovu vícekrát pomocí %s."},
    {"err_source_silent", "Zdroj instalací %s neposlal žádnou odpověď do vypršení časového limitu. Zkontrolujte jeho adresu a zda spojení nezadržuje proxy server nebo firewall po cestě, nebo zadejte jiný zdroj pomocí --source."},
    {"err_redirect_silent", "Zdroj instalací %s předal požadavek hostiteli %s, který neposlal žádnou odpověď do vypršení časového limitu. Zkontrolujte, zda spojení s\u00A0tímto hostitelem nezadržuje proxy server nebo firewall po cestě, nebo zadejte jiný zdroj pomocí --source."},
    {"err_host_not_asked_again", "Hostitel %s v\u00A0tomto běhu již dříve neodpověděl a znovu se nedotazuje."},
    {"err_transfer_resolve_host", "Název hostitele %s nebylo možné přeložit."},
    {"err_transfer_resolve_proxy", "Název proxy serveru %s nebylo možné přeložit."},
    {"err_transfer_connect", "K\u00A0hostiteli %s, port %s, se nepodařilo připojit."},
    {"err_transfer_timed_out", "Hostitel %s, port %s, neposlal žádnou odpověď v\u00A0časovém limitu %s s."},
    {"err_transfer_too_slow", "Hostitel %s posílal %s\u00A0s po sobě příliš málo dat."},
    {"err_transfer_tls", "Zabezpečené spojení s\u00A0hostitelem %s, port %s, se nepodařilo navázat."},
    {"err_transfer_certificate", "Certifikát hostitele %s nebylo možné ověřit."},
    {"err_transfer_http_status", "Hostitel %s odpověděl stavem HTTP %s."},
    {"err_transfer_write", "Přijatá data nebylo možné zapsat."},
    {"err_transfer_broken", "Spojení s\u00A0hostitelem %s se přerušilo dříve, než byla přijata celá odpověď."},
    {"err_transfer_redirects", "Hostitel %s přesměroval požadavek příliš mnohokrát."},
    {"err_transfer_aborted", "Přenos z\u00A0hostitele %s byl zastaven."},
    {"err_transfer_other", "Přenos z\u00A0hostitele %s selhal (chyba přenosu %s)."},
    {"err_transfer_protocol", "Adresa %s nebo adresa, na kterou přesměrovává, používá protokol, který zde není povolen."},
    {"err_transfer_shorter", "Soubor přijatý od hostitele %s je kratší než při dřívějším pokusu."},
    {"err_source_dir_missing",
     "Adresář %s ve zdroji instalací nebyl nalezen. Zadejte pomocí --source existující adresář."},
    {"err_mk5check",
     "Kontrolní součet MD5 souboru %s neodpovídá hodnotě uvedené v\u00A0konfiguračním souboru. Očekávaná hodnota: %s, "
     "skutečná hodnota: %s."},
    {"err_rel_notsupp", "Vybraná verze vydání není pro váš operační systém k\u00A0dispozici."},
    {"err_no_prod_rel_id_advice",
     "Seznam produktů a jejich nejnovějších vydání dostupných k\u00A0instalaci získáte spuštěním programu "
     "Tavix Installer s\u00A0možností --show-releases nebo příkazem 'list'. Seznam všech produktů "
     "a jejich vydání ve zdroji instalací získáte možností --show-all-releases nebo příkazem "
     "'list-all'."},
    {"err_no_product_id", "Ve zdroji instalací není žádný produkt s\u00A0ID '%s'."},
    {"err_no_release_id", "Ve zdroji instalací není žádné vydání s\u00A0ID '%s' produktu '%s'."},
    {"err_no_space2", "Soubor se nepodařilo stáhnout, pravděpodobně kvůli nedostatku volného místa na disku.\n"},
    {"err_md5_pre", "Kontrolní součet MD5 souboru %s nelze vypočítat."},
    {"err_bad_keypackages", "Seznam klíčových balíčků součásti produktu '%s' se nepodařilo sestavit."},
    {"err_download_mkdir", "Adresář %s nelze vytvořit."},
    {"err_ext_catalog_feed_parse", "Kanál katalogu rozšíření se nepodařilo zpracovat: %s."},
    {"err_ext_catalog_feed_parse_item", "Položku kanálu katalogu rozšíření se nepodařilo zpracovat: %s."},
    {"err_ext_catalog_collect_packages", "Balíčky katalogu rozšíření se nepodařilo shromáždit: %s."},

    // Component trees and selection
    {"err_bad_component", "V\u00A0popisu součásti jste neuvedli název součásti."},
    {"err_unkn_comp_status", "součásti produktu byl přiřazen neznámý kód."},
    {"err_binf3_nocomps2", "Seznam součástí produktu je prázdný."},
    {"err_comp_notavail", "Součást %s není k\u00A0dispozici."},
    {"err_comp_required",
     "Součást %s nelze vynechat:\n"
     "jde o\u00A0povinnou součást."},
    {"err_comprem_required",
     "Součást %s nelze odebrat:\n"
     "jde o\u00A0povinnou součást."},
    {"err_misheaders",
     "Konfigurační soubory programu Tavix Installer %s a %s obsahují seznamy balíčků, které si neodpovídají."},
    {"err_mispkg", "Balíček %s nebyl nalezen v\u00A0žádném z\u00A0úložišť balíčků, a proto jej nelze nainstalovat."},
    {"err_empty_comp", "Součást %s neobsahuje žádné balíčky."},
    {"err_examine_launch_failed", "Kontrolní skript '%s' se nepodařilo spustit."},
    {"err_comps_not_found", "Tyto součásti produktu nebyly nalezeny: %s. "},
    {"err_comps_not_found_in_prod", "V\u00A0produktu '%s' nebyly nalezeny tyto součásti: %s. "},
    {"err_comps_not_found_use_list", "Názvy dostupných součástí ověříte příkazem 'list'."},
    {"err_deb_info_apt_cache", "Informace o\u00A0balíčku %s se nepodařilo získat z\u00A0úložiště apt."},
    {"err_exec_dpkg_arch_register", "Příkaz `/usr/bin/dpkg --add-architecture %s` se nepodařilo spustit"},
    {"err_dpkg_arch_register",
     "Architekturu %s nelze přidat. Spusťte prosím ručně příkaz `/usr/bin/dpkg --add-architecture "
     "%s` a instalaci nebo aktualizaci na vyšší verzi spusťte znovu."},
    {"err_aptget_update_exec", "Mezipaměť apt se nepodařilo aktualizovat."},
    {"err_no_apt", "Nástroj 'apt' nebyl v\u00A0systému nalezen."},
    {"err_debinstall", "Při pokusu o\u00A0instalaci balíčků došlo k\u00A0chybě."},
    {"err_deb_inst_exec", "Příkaz k\u00A0instalaci balíčků se nepodařilo spustit."},
    {"err_downgrade",
     "Ve vašem systému je nainstalována novější verze balíčku %s.\n"
     "Instalace nebude pokračovat."},
    {"err_unkn_pkgtype", "Vnitřní chyba v\u00A0Installer, řádek 251: neznámý typ balíčku."},
    {"err_prep_group", "Požadované balíčky nelze nainstalovat, protože jsou problémy se závislostmi balíčků."},
    {"err_syscache_open", "Soubor %s se nepodařilo otevřít."},
    {"err_syscache_read", "Popis balíčků ze souboru %s se nepodařilo přečíst."},
    {"err_no_cm", "Vnitřní chyba v\u00A0SourceSysStd, řádek 36: chybí objekt ComponentManager."},
    {"err_deb_initobj", "Vnitřní chyba: nekompatibilní typ konfigurátoru systému."},
    {"err_yum_not_found", "Nástroj Yum není ve vašem systému nainstalován."},
    {"err_yum_no_repos", "Nejsou povolena žádná úložiště Yum. Instalace není možná."},
    {"err_pkginst_yum", "Nástroji Yum se nepodařilo nainstalovat požadované balíčky."},
    {"err_installation_stopped", "Instalace nebude pokračovat"},
    {"err_installation_stopped_apt_error", "Nástroji 'apt' se nepodařilo nainstalovat požadované balíčky."},
    {"err_prodpkg_read", "Informace o\u00A0balíčcích produktu se nepodařilo přečíst."},
    {"err_sysconf_init", "Vnitřní chyba: nesprávné pořadí volaných funkcí."},
    {"err_prep_actions_failed",
     "Při provádění instalačních akcí PREP došlo k\u00A0chybě (podrobnosti najdete v\u00A0protokolu). "
     "Instalace byla vrácena zpět."},
    {"err_post_actions_failed",
     "Při provádění instalačních akcí POST došlo k\u00A0chybě (podrobnosti najdete v\u00A0protokolu)."},
    {"err_ext_package_install",
     "Rozšíření '%s' (balíček: %s) se nepodařilo nainstalovat:\n"
     "%s"},
    {"err_ext_package_remove",
     "Rozšíření '%s' (balíček: %s) se nepodařilo odinstalovat:\n"
     "%s"},

    // Start-up, run control and self-upgrade
    {"err_self_upgrade_no_md5sum",
     "Součet MD5 nového binárního souboru programu Tavix Installer se nepodařilo stáhnout."},
    {"err_selfupg_avail_ver_too_low", "Stažená verze %s není vhodná pro instalaci produktu, který jste vybrali."},
    {"err_unable_to_satisfy_version",
     "Požadovaná verze '%s' nebyla na serveru nalezena.\n"
     "Příčinou může být chyba konfigurace ve zdroji instalací."},
    {"err_self_upgrade_failed", "Požadovanou verzi programu Tavix Installer se nepodařilo získat: "},
    {"err_deps_conflict", "Požadavky na instalaci nebo odebrání těchto součástí jsou ve vzájemném konfliktu: "},
    {"err_deps_deny_implicit_remove",
     "Chcete-li odebrat některé z\u00A0požadovaných součástí, musíte výslovně odebrat také tyto "
     "součásti: "},
    {"err_no_inst_types", "U již nainstalovaných produktů nelze vybrat typ instalace."},
    {"err_undef_wmode", "Vnitřní chyba v\u00A0main, řádek 348: neznámý režim činnosti."},
    {"err_rel_nocurrent",
     "Aktuálně nainstalovaná verze produktu s\u00A0ID '%s' již ve zdroji instalací není k\u00A0dispozici.\n"
     "Chcete-li dostávat aktualizace softwaru, aktualizujte prosím produkt na nejbližší dostupnou vyšší verzi."},
    {"err_prod_nocurrent", "Produkt '%s' zatím není nainstalován."},
    {"err_no_command",
     "Nebyla zadána žádná možnost příkazu.\n"
     "Seznam možností příkazů získáte spuštěním programu Tavix Installer s\u00A0možností --help-options."},
    {"err_stopped_by_user", "Instalace byla zastavena na žádost uživatele. "},
    {"err_chk_exclusive", "Nepodařilo se zjistit, zda je program Tavix Installer již spuštěn."},
    {"err_examine_stopped",
     "\n"
     " Vyřešte všechny nalezené problémy a spusťte program Tavix Installer znovu."},
    {"err_custom_installation_in_non_interactive_mode",
     "--installation-type Custom není v\u00A0neinteraktivním režimu povolen. Vlastní instalaci "
     "provedete pomocí možnosti --install-component."},
    {"err_not_root", "Program Tavix Installer je třeba spouštět s\u00A0oprávněními uživatele root."},
    {"err_not_root_hint", "Spusťte jej jako root, například pomocí sudo."},
    {"err_opt_parse_add",
     "Podrobnosti o\u00A0možnostech dostupných u tohoto příkazu získáte spuštěním programu Tavix Installer "
     "s\u00A0možnostmi 'help %s -v'."},
    {"err_prod_ver_already_installed",
     "Verze %s produktu '%s' je již nainstalována. Chcete-li ji aktualizovat, použijte příkaz "
     "'update', k\u00A0instalaci dalších součástí použijte příkaz 'add'."},

    // Console pages and reports
    {"err_comp_instalr", "Součást %s je již nainstalována."},
    {"err_comp_uninstall_not_supported", "Součást %s nelze odebrat."},
    {"err_src_xmlblist", "Možnosti --enable-xml-output a --show-os-list nelze použít současně."},
    {"err_user_lost", "Právě jste ukončili relaci stisknutím Ctrl + D."},
    {"err_show_pkglist", "Seznam balíčků nelze zobrazit."},
    {"err_passwds_missmatch", "Zadaná hesla se neshodují"},
    {"err_cmd_upgrade_no_smth", "Příkaz 'upgrade' vyžaduje, aby bylo vydání výslovně určeno. "},
    {"err_cmd_upgrade_no_product",
     "Začněte tím, že na příkazový řádek přidáte ID produktu, na jehož vyšší verzi chcete "
     "aktualizovat, z\u00A0tabulky výše nebo z\u00A0výstupu příkazu 'list'."},
    {"err_cmd_upgrade_no_release",
     "Ujistěte se, že je na příkazovém řádku uvedeno buď ID produktu a verze vydání, nebo ID "
     "vydání. Možné hodnoty najdete v\u00A0tabulce výše nebo ve výstupu příkazu 'list'."},

    // Kept for compatibility; nothing raises them at present
    {"err_msi_info_brief",
     "Nelze získat informace o\u00A0balíčcích nainstalovaných v\u00A0systému:\n"
     "seznam nainstalovaných produktů se nepodařilo získat."},
    {"err_inst_rpms_cmd", "Při instalaci balíčků došlo k\u00A0chybě."},
    {"err_inst_rpms_cmd_exec", "Příkaz k\u00A0instalaci balíčků se nepodařilo provést."},
    {"err_rpmtrans_pipe",
     "Transakci RPM nelze provést.\n"
     "Nepodařilo se vytvořit kanál: %s"},
    {"err_rpmtrans_fork",
     "Transakci RPM nelze provést.\n"
     "Operace fork se nezdařila: %s"},
    {"err_rpmtrans_noblock",
     "Transakci RPM nelze provést.\n"
     "Kanál se nepodařilo přepnout do neblokujícího režimu:\n"
     "%s"},
    {"err_rpmtrans_read",
     "Během provádění transakce RPM došlo k\u00A0chybě:\n"
     "z\u00A0kanálu se nepodařilo číst."},
    {"err_rpmtrans_sig",
     "Během provádění transakce RPM došlo k\u00A0chybě:\n"
     "od systému byl přijat neošetřený signál."},
    {"err_rpmtrans_failed", "Během instalace balíčků došlo k\u00A0chybě."},
    {"err_rpmdb_open", "Databázi RPM nelze otevřít."},
    {"err_pkgopen", "Balíček %s nelze nainstalovat, protože se nepodařilo otevřít soubor balíčku."},
    {"err_pkgread_rpmts", "Balíček %s nelze nainstalovat, protože se nepodařilo přečíst hlavičku balíčku."},
    {"err_pkg_instadd", "Balíček %s nelze nainstalovat, protože se jej nepodařilo přidat do transakce RPM."},
    {"err_rpmtrans_check",
     "Balíčky se nepodařilo nainstalovat:\n"
     "program Tavix Installer nedokázal vyřešit závislosti balíčků."},
    {"err_rpmtrans_err", "Při instalaci balíčků nastala chyba."},
    {"err_opendir", "Adresář %s se nepodařilo otevřít: %s."},
    {"err_component_not_resolved", "V\u00A0programu Tavix Installer došlo k\u00A0vnitřní chybě, Component, řádek 47."},
    {"err_no_such_inst_type", "Typ instalace '%s' produktu '%s' neexistuje. Typy instalace: %s."},
    {"err_pm_stopped_unchanged", "Správce balíčků byl zastaven dříve, než změnil jakýkoli balíček."},
    {"err_pm_let_finish_succeeded",
     "Správce balíčků už začal měnit balíčky, a proto byl ponechán doběhnout: jeho "
     "transakce byla úspěšná. Akce po instalaci nebyly spuštěny."},
    {"err_pm_let_finish_failed",
     "Správce balíčků už začal měnit balíčky, a proto byl ponechán "
     "doběhnout: jeho transakce selhala (návratový kód %s)."},
    {"err_apt_policy_empty", "(apt-cache policy nic nevypsal; návratový kód %s)"},
    {"log_termination_waits", "Ukončení čeká, až '%s' dokončí změny, které začal."},
    {"log_termination_signal", "Proces %s přijal signál k\u00A0ukončení a přestane pracovat (číslo signálu %s)."},
    {"log_termination", "Proces %s přijal signál k\u00A0ukončení a přestane pracovat."},
    {"warn_works_better_with", "%s funguje lépe s\u00A0%s %s, ale byl vybrán %s."},
    {"warn_sources_not_removed", "Dočasné zdroje balíčků se nepodařilo odebrat."},
    {"warn_config_not_rolled_back", "Konfiguraci správce balíčků se nepodařilo obnovit."},
    {"err_catalogue_file_failed", "Soubor %s nelze zpracovat: %s"},
    {"err_files_or", "%s nebo %s"},
};

// This must follow the array, because the macro is handed errorTexts by name and the name has to
// be declared first. The array's length comes from its initializer, so a row can be added or
// dropped above without a count to update by hand. Both objects have static storage duration, so
// the rows last as long as the program does. The enclosing namespace lets another language use the
// names errorTexts and errorTable for its own rows without a clash.
const CatalogueTable errorTable = OM_CATALOGUE_TABLE(errorTexts);
}  // namespace catalogue_cs_CZ
