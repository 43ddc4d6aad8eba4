#include "messages/Catalogues.h"

// The Czech error texts, laid over the English ones under "cs_CZ.UTF-8". Each keeps
// the "%s" fields of its English twin in number and order, and the blanks and line
// breaks at either end where a raiser joins it to another text. A no-break space
// (U+00A0) follows the one-letter prepositions, so that a line never ends on one.
// The program's name stays undeclined behind a Czech noun that takes the case
// ("programu Tavix Installer"). Czech writes every row, those nothing raises included.
namespace catalogue_cs_CZ {
void fillErrorCatalogue(MessageMap& m) {
    // Foundation: commands, locks, regular expressions, files
    m["err_exec_cmd"] = " Úplný příkaz: %s";
    m["err_exec_pipefail"] = "Nepodařilo se vytvořit kanály pro vnitřní komunikaci mezi procesy.";
    m["err_exec_forkfail"] = "Externí příkaz se nepodařilo spustit: operace fork() selhala.";
    m["err_exec_execfail"] = "Externí příkaz se nepodařilo spustit: operace exec() selhala.";
    m["err_exec_signal"] = "Spuštěný proces byl ukončen kvůli neošetřenému signálu, který obdržel od systému.";
    m["err_exec_cmd_not_found"] = "Externí příkaz '%s' se nepodařilo spustit: příkaz nebyl nalezen.";
    m["err_exec_non_zero"] = "Externí příkaz '%s' skončil s\u00A0nenulovým stavem %s.";
    m["err_empty_output"] = "Od nástroje %s nebyla přijata žádná data.";
    m["err_lock_get"] = "Soubor &lt;název souboru&gt; se kvůli systémové chybě nepodařilo uzamknout.";
    m["err_lock_locked"] = "Instalační program Tavix Installer je již spuštěn.";
    m["err_lock_file"] = "Soubor %s se kvůli systémové chybě nepodařilo uzamknout: %s";
    m["err_lock_shutdown"] = "Soubor %s nelze odemknout";
    m["err_bad_semnum"] = "Při pokusu o\u00A0uzamčení souboru došlo k\u00A0chybě. Chyba v\u00A0Lock, řádek ..";
    m["err_lock_failed"] = "Soubor %s nelze uzamknout: %s";
    m["err_unlock_failed"] = "Soubor %s nelze odemknout: %s";
    m["err_lock_test"] = "Nelze zjistit, zda je soubor %s uzamčen: %s";
    m["err_non_digit"] = "Neplatný formát čísla.";
    m["err_bad_regexp"] = "Regulární výraz '%s' nelze zkompilovat: %s";
    m["err_bad_match_arg"] =
        "Vnitřní chyba instalačního programu: místo textového řetězce je zadán argument NULL "
        "(Regexp:match(), řádek 31).";
    m["err_regexp_nomem"] = "Během hledání pomocí regulárního výrazu došla systému paměť.";
    m["err_bad_subexpr"] =
        "Funkci getNumSubexpr se nepodařilo zavolat: tato funkce přijímá pouze regulární výrazy "
        "obsahující podvýrazy.";
    m["err_bad_subexpr2"] =
        "Funkci matchSub se nepodařilo zavolat: tato funkce přijímá pouze regulární výrazy "
        "obsahující podvýrazy.";
    m["err_regexp_nomem2"] = "Při hledání pomocí regulárního výrazu došla systému paměť.";
    m["err_bad_submatch"] =
        "Funkci getMatch se nepodařilo zavolat: tato funkce přijímá pouze regulární výrazy, které "
        "podporují dílčí shody.";
    m["err_badmatch"] =
        "Funkci getMatch se nepodařilo zavolat: tato funkce nepodporuje podvýrazy. "
        "Pro podvýrazy je třeba použít funkci matchSub.";
    m["err_spsepval"] =
        "Na řádku '%s' je syntaktická chyba:\n"
        "hodnoty je třeba oddělit mezerami.";
    m["err_mkdir"] = "Adresář %s se nepodařilo vytvořit: %s";
    m["err_rmfile2"] = "Soubor %s nelze odstranit: %s";
    m["err_copy1"] = "Soubor %s nelze zkopírovat, protože takový soubor neexistuje.";
    m["err_copy2"] = "Soubor %s nelze zkopírovat, protože %s je adresář, a ne soubor.";
    m["err_copy3"] = "Soubor %s nelze zkopírovat do %s, protože soubor s\u00A0takovým názvem již existuje.";
    m["err_fileread1"] = "Soubor %s se nepodařilo otevřít: %s.";
    m["err_filewrite1"] = "Soubor %s se nepodařilo otevřít pro zápis: %s.";
    m["err_fileread2"] = "Soubor %s se nepodařilo přečíst: %s.";
    m["err_filewrite2"] = "Do souboru %s se nepodařilo zapsat: %s.";
    m["err_misfile"] = "Soubor %s nebyl nalezen.";
    m["err_rcfile_open"] = "Konfigurační soubor instalačního programu %s nelze přečíst.";
    m["err_unkn_option"] =
        "Byla zadána neznámá možnost. Spusťte program Tavix Installer s\u00A0možností --help-options "
        "a zobrazte si možnosti, které rozhraní založené na možnostech nabízí.";
    m["err_unkn_arg"] =
        "Chyba při analýze příkazového řádku: za možnostmi už nesmí následovat žádné argumenty.\n"
        "Za poslední možností byly nalezeny tyto argumenty:\n";
    m["err_cmd_override"] =
        "Byla zadána chybná kombinace možností.\n"
        "Možnosti %s a %s nelze použít společně.\n"
        "Podrobnosti najdete v\u00A0nápovědě instalačního programu (spusťte program Tavix Installer "
        "s\u00A0možností --help-options).";
    m["err_bool_val"] =
        "Byla zadána chybná hodnota '%s' pro parametr '%s'.\n"
        "U tohoto parametru lze použít pouze hodnoty 'yes' nebo 'no'.";
    m["err_rc_syntax"] = "Syntaktická chyba v\u00A0konfiguračním souboru programu Tavix Installer:";
    m["err_rc_param"] = "VAROVÁNÍ: Neznámý parametr v\u00A0konfiguračním souboru programu Tavix Installer: ";
    m["err_rc_ignored"] =
        "VAROVÁNÍ: Ignorován zastaralý parametr v\u00A0konfiguračním souboru programu Tavix Installer: ";
    m["err_rc_line"] =
        "'%s'\n"
        "Všechny řádky musí mít formát 'název_parametru=hodnota_parametru'.";
    m["err_rc_eqsign"] =
        "'%s'.\n"
        "Chybí rovnítko (=).\n"
        "Všechny řádky musí mít formát 'název_parametru=hodnota_parametru'.";
    m["err_rc_value"] =
        "'%s' - chybí hodnota parametru.\n"
        "Všechny řádky musí mít formát 'název_parametru=hodnota_parametru'.";
    m["err_noquote_closed"] = "Nebyla nalezena uzavírací uvozovka.";
    m["err_file_create"] = "Soubor %s nelze vytvořit";
    m["err_unsafe_file_path"] = "Katalog uvádí soubor mimo adresář pro stahování";
    m["err_ssl_strong_recomended"] =
        "Varování: Doporučujeme připojovat se k\u00A0webovému průvodci instalací\n"
        "přes zabezpečené připojení, aby vaše heslo správce nemohla zachytit\n"
        "třetí strana. Zadejte k\u00A0tomu příkaz\n"
        "installer_file_name --web-interface --ssl-cert /root/my_server_cert.pem,\n"
        "kde /root/my_server_cert.pem je cesta k\u00A0souboru certifikátu SSL, kterým\n"
        "zabezpečíte připojení k\u00A0prostředí Tavix. Může jít o\u00A0platný certifikát SSL\n"
        "zakoupený od certifikační autority, nebo o\u00A0certifikát SSL podepsaný sám sebou.\n"
        "Pokud rozumíte bezpečnostním rizikům a zabezpečené připojení použít nechcete,\n"
        "zadejte příkaz installer_file_name --web-interface --without-ssl.\n";
    m["err_param_invalid"] = "Nastavení '%s' nelze použít kvůli nesprávné hodnotě ('%s')";
    m["param_path_not_valid"] = "Zadaná cesta není platná.";
    m["param_path_not_full"] = "Zadaná cesta není úplná. Zadejte úplnou cestu.";
    m["param_path_not_directory"] = "Zadaná cesta není adresář.";
    m["param_path_contains_invalid_characters"] =
        "Zadaná cesta obsahuje nepodporované znaky. Podporovány jsou pouze znaky latinské abecedy.";
    m["param_path_not_exists"] = "Zadaná cesta neexistuje.";
    m["param_password_too_short"] = "Zadané heslo je příliš krátké. Heslo musí mít alespoň tento počet znaků: %s.";
    m["param_password_too_long"] = "Zadané heslo je příliš dlouhé. Heslo smí mít nejvýše tento počet znaků: %s.";
    m["param_password_contains_invalid_characters"] = "Zadané heslo obsahuje nepodporované symboly.";
    m["param_password_validation_failed"] = "Zadané heslo se z\u00A0neznámého důvodu nepodařilo ověřit.";
    m["err_retry_arg"] = "Nesprávný argument možnosti %s: musí to být kladné celé číslo.";
    m["err_opt_conflict"] = "Možnosti '--%s' a '--%s' nelze zadat společně";
    m["err_opt_requires"] = "Možnost '--%s' vyžaduje, aby byla zadána i možnost '--%s'";
    m["err_opt_list_requires_exact_release"] =
        "Možnosti --presets, --components a --options vyžadují přesně určené vydání, zadané buď "
        "jako ID vydání, nebo jako ID produktu a verze";
    m["err_opt_version_requires_prod_id"] = "K\u00A0určení vydání je třeba spolu s\u00A0verzí '%s' zadat i ID produktu";
    m["err_opt_no_rel_for_version_in_prod_id"] = "Vydání s\u00A0verzí '%s' nebylo v\u00A0produktu '%s' nalezeno";
    m["err_opt_no_rel_id"] = "Vydání s\u00A0ID '%s' nebylo nalezeno";
    m["err_opt_only_prod_id_selector"] = "U příkazu '%s' je povolen pouze selektor ID produktu.";
    m["err_opt_no_installed_prods"] =
        "Zatím nejsou nainstalovány žádné produkty. Nejprve nějaký nainstalujte příkazem 'install'.";
    m["err_opt_panel_only_requires_tavix"] =
        "Možnost --panel-only vyžaduje selektor ID produktu '%s', zadáno bylo: '%s'";
    m["err_opt_need_prod_id"] =
        "Určete produkt, který chcete změnit, přidáním selektoru ID produktu na příkazový řádek. "
        "Nyní jsou nainstalovány tyto produkty: %s.";
    m["err_opt_unknown_command"] =
        "Neznámý příkaz: %s\n"
        "Seznam dostupných příkazů získáte příkazem 'help' bez argumentů.";
    m["err_opt_selector_no_match"] =
        "Selektor '%s' neodpovídá žádnému ID produktu, ID vydání, úrovni vydání ani verzi vydání. ";
    m["err_opt_selector_ambigous"] = "Selektor '%s' je nejednoznačný. ";
    m["err_opt_selector_use_list"] = "Známé položky vypíšete příkazem 'list' nebo 'list-all'.";
    m["err_opt_selector_multiple_prod_ids"] = "Nelze vybrat více produktů najednou: %s. ";
    m["err_opt_selector_multiple_rel_ids"] = "Nelze vybrat více ID vydání najednou: %s. ";
    m["err_opt_selector_multiple_versions"] = "Nelze vybrat více verzí najednou: %s. ";
    m["err_opt_selector_rel_id_and_version"] = "Nelze zároveň vybrat ID vydání '%s' a verzi '%s'. ";
    m["err_opt_selector_only_one"] = "Zadejte na příkazovém řádku pouze jeden z\u00A0nich.";
    m["err_opt_show_options_wo_components"] = "Možnost --show-options se používá pouze spolu s\u00A0--show-components";
    m["err_opt_int_uninst_wo_rm_everything"] =
        "Možnost --interactive-uninstall se používá pouze spolu s\u00A0--remove-everything";

    // Package model, versions, package cache and installed packages
    m["err_no_debpartver"] = "V\u00A0DebVersion došlo k\u00A0vnitřní chybě, řádek &lt;číslo řádku&gt;";
    m["err_bad_pkgtag"] = "V\u00A0konfiguračním souboru programu Tavix Installer je chyba.";
    m["err_basepkg_noread"] = "Vnitřní chyba: třída Package nepodporuje metodu readInfo()";
    m["err_cache_pkgvers"] = "V\u00A0popisu balíčku chybí číslo verze.";
    m["err_cache_semicolon"] = "Chybně utvořená položka v\u00A0popisu balíčku: druhý znak není dvojtečka.";
    m["err_cache_shortline"] =
        "Chybně utvořený popis balíčku:\n"
        "jeden z\u00A0řádků je na popis příliš krátký.";
    m["err_cache_multitag"] = "Duplicitní položky v\u00A0popisu balíčku.";
    m["err_cache_descend"] = "Chybně utvořený popis balíčku.";
    m["err_cache_unexpend"] = "Soubor není úplný";
    m["err_deps_nochance"] = "Vybrané součásti nelze nainstalovat kvůli problémům se závislostmi balíčků.";
    m["err_bad_deps"] = "Vybrané součásti nelze kvůli problémům se závislostmi balíčků nainstalovat.";
    m["err_deps_badpkg"] = "V\u00A0instalaci nelze pokračovat, dokud nebude balíček %s odebrán ze systému.";
    m["err_deps_resolve_build"] = "Balíček \"%s\" nelze nainstalovat.";
    m["err_deps_install_build"] =
        "Závislost na \"%s\", kterou vyžaduje\n"
        " balíček \"%s\", se nepodařilo vyřešit.";
    m["err_rpm_read_config"] = "Knihovnu RPM se nepodařilo inicializovat.";
    m["err_deb_info_brief"] =
        "Nelze získat informace o\u00A0balíčcích nainstalovaných v\u00A0systému:\n"
        "výstup nástroje dpkg-query se nepodařilo přečíst.";
    m["err_rpm_info_brief"] =
        "Nelze získat informace o\u00A0balíčcích nainstalovaných v\u00A0systému:\n"
        "výstup nástroje rpm se nepodařilo přečíst.";
    m["err_rpm_info_full"] = "Nelze získat podrobné informace o\u00A0balíčcích nainstalovaných v\u00A0systému:";
    m["err_rpm_info_full_read"] =
        "Nelze získat podrobné informace o\u00A0balíčcích nainstalovaných v\u00A0systému:\n"
        "výstup nástroje rpm se nepodařilo otevřít.";
    m["err_rpm_info_full_read_done"] =
        "Nelze získat podrobné informace o\u00A0balíčcích nainstalovaných v\u00A0systému:\n"
        "výstup nástroje rpm se nepodařilo přečíst.";
    m["err_empty_version"] = "Verze není zadána. Chyba ve Version.";
    m["err_pkgread"] = "Soubor balíčku %s se nepodařilo přečíst.";

    // Product catalogue files and downloads
    m["err_inf3_parse"] =
        "Syntaktická chyba v\u00A0souboru %s:\n"
        "%s";
    m["err_inf3_root"] = "V\u00A0souboru %s nebyl nalezen kořenový prvek XML";
    m["err_inf3_nonprod"] =
        "Syntaktická chyba v\u00A0souboru %s:\n"
        "kořenový prvek má nesprávný název.";
    m["err_inf3_noid"] = "V\u00A0souboru %s nebyl nalezen atribut 'id' kořenového prvku";
    m["err_prod_keypkg"] = "V\u00A0souboru %s nebyl nalezen seznam klíčových balíčků produktu";
    m["err_inf3_norel"] = "V\u00A0souboru %s není seznam verzí vydání produktu";
    m["err_inf3_relid"] = "Atribut verze vydání 'id' nebyl nalezen v\u00A0souboru %s, na místě %s";
    m["err_inf3_relname"] = "Atribut verze vydání 'name' nebyl nalezen v\u00A0souboru %s, na místě %s";
    m["err_inf3_relver"] = "Atribut verze vydání 'version' nebyl nalezen v\u00A0souboru %s, na místě %s";
    m["err_inf3_upgalw"] = "Atribut verze vydání 'upgrade_allowed_from' nebyl nalezen v\u00A0souboru %s, na místě %s";
    m["err_inf3_vndr"] = "Atribut sestavení 'os_vendor' nebyl nalezen v\u00A0souboru %s, na místě %s";
    m["err_inf3_osname"] = "Atribut sestavení 'os_name' nebyl nalezen v\u00A0souboru %s, na místě %s";
    m["err_inf3_osver"] = "Atribut sestavení 'os_version' nebyl nalezen v\u00A0souboru %s, na místě %s";
    m["err_inf3_osarch"] = "Atribut sestavení 'os_arch' nebyl nalezen v\u00A0souboru %s, na místě %s";
    m["err_inf3_bcfg"] = "Atribut sestavení 'config' nebyl nalezen v\u00A0souboru %s, na místě %s";
    m["err_missing_attr"] = "Atribut %s nebyl nalezen.";
    m["err_inf_fname"] = "Atribut sestavení 'config' je prázdný.";
    m["err_config_parse"] =
        "Syntaktická chyba v\u00A0souboru %s:\n"
        "%s";
    m["err_binf3_build"] = "Kořenový prvek v\u00A0souboru %s má nesprávný název";
    m["err_binf3_comps"] = "V\u00A0souboru %s nebyl nalezen seznam součástí produktu";
    m["err_binf3_compkey"] = "Seznam klíčových balíčků součásti %s je prázdný.";
    m["err_incompatible_products"] = "Produkty '%s' a '%s' nelze nainstalovat na stejný server.";
    m["err_build_incomp"] =
        "Verze sestavení, kterou jste se pokusili nainstalovat, neodpovídá vašemu operačnímu systému.";
    m["err_curl_init"] = "Knihovnu 'curl' se nepodařilo inicializovat.";
    m["err_srcs_empty"] = "Balíčky nelze získat, protože jste neurčili, odkud se mají stáhnout.";
    m["err_curl_setup"] = "Knihovnu 'curl' se nepodařilo nastavit.";
    m["err_pkg_dwnld"] =
        "Soubor %s se nepodařilo stáhnout:\n"
        "%s";
    m["err_mk5check"] =
        "Kontrolní součet MD5 souboru %s neodpovídá hodnotě uvedené v\u00A0konfiguračním souboru. "
        "Očekáváno: %s, skutečnost: %s.";
    m["err_rel_notsupp"] = "Vybraná verze vydání není pro váš operační systém k\u00A0dispozici.";
    m["err_no_prod_rel_id_advice"] =
        "Seznam produktů a jejich nejnovějších vydání dostupných k\u00A0instalaci získáte spuštěním programu "
        "Tavix Installer s\u00A0možností --show-releases nebo příkazem 'list'. Seznam všech produktů "
        "a jejich vydání ve zdroji instalací získáte možností --show-all-releases nebo příkazem "
        "'list-all'.";
    m["err_no_product_id"] = "Ve zdroji instalací není žádný produkt s\u00A0ID '%s'.";
    m["err_no_release_id"] = "Ve zdroji instalací není žádné vydání s\u00A0ID '%s' produktu '%s'.";
    m["err_no_space2"] = "Soubor se nepodařilo stáhnout, pravděpodobně kvůli nedostatku volného místa na disku.\n";
    m["err_md5_pre"] = "Kontrolní součet MD5 souboru %s nelze vypočítat.";
    m["err_bad_keypackages"] = "Seznam klíčových balíčků součásti produktu '%s' se nepodařilo sestavit.";
    m["err_download_mkdir"] = "Adresář %s nelze vytvořit.";
    m["err_ext_catalog_feed_parse"] = "Kanál katalogu rozšíření se nepodařilo zpracovat: %s.";
    m["err_ext_catalog_feed_parse_item"] = "Položku kanálu katalogu rozšíření se nepodařilo zpracovat: %s.";
    m["err_ext_catalog_collect_packages"] = "Balíčky katalogu rozšíření se nepodařilo shromáždit: %s.";

    // Component trees and selection
    m["err_bad_component"] = "V\u00A0popisu součásti jste neuvedli název součásti.";
    m["err_unkn_comp_status"] = "součásti produktu byl přiřazen neznámý kód.";
    m["err_binf3_nocomps2"] = "Seznam součástí produktu je prázdný.";
    m["err_comp_notavail"] = "Součást %s není k\u00A0dispozici.";
    m["err_comp_required"] =
        "Součást %s nelze vynechat:\n"
        "jde o\u00A0povinnou součást.";
    m["err_comprem_required"] =
        "Součást %s nelze odebrat:\n"
        "jde o\u00A0povinnou součást.";
    m["err_misheaders"] =
        "Konfigurační soubory programu Tavix Installer %s a %s obsahují seznamy balíčků, které si neodpovídají.";
    m["err_mispkg"] = "Balíček %s nebyl nalezen v\u00A0žádném z\u00A0úložišť balíčků, a proto jej nelze nainstalovat.";
    m["err_empty_comp"] = "Součást %s neobsahuje žádné balíčky.";
    m["err_examine_launch_failed"] = "Kontrolní skript '%s' se nepodařilo spustit.";
    m["err_comps_not_found"] = "Tyto součásti produktu nebyly nalezeny: %s. ";
    m["err_comps_not_found_in_prod"] = "V\u00A0produktu '%s' nebyly nalezeny tyto součásti: %s. ";
    m["err_comps_not_found_use_list"] = "Názvy dostupných součástí ověříte příkazem 'list'.";
    m["err_deb_info_apt_cache"] = "Informace o\u00A0balíčku %s se nepodařilo získat z\u00A0úložiště apt.";
    m["err_exec_dpkg_arch_register"] = "Příkaz `/usr/bin/dpkg --add-architecture %s` se nepodařilo spustit";
    m["err_dpkg_arch_register"] =
        "Architekturu %s nelze přidat. Spusťte prosím ručně příkaz `/usr/bin/dpkg --add-architecture "
        "%s` a instalaci nebo aktualizaci na vyšší verzi spusťte znovu.";
    m["err_aptget_update_exec"] = "Mezipaměť apt se nepodařilo aktualizovat.";
    m["err_no_apt"] = "Nástroj 'apt' nebyl v\u00A0systému nalezen.";
    m["err_debinstall"] = "Při pokusu o\u00A0instalaci balíčků došlo k\u00A0chybě.";
    m["err_deb_inst_exec"] = "Příkaz k\u00A0instalaci balíčků se nepodařilo spustit.";
    m["err_downgrade"] =
        "Ve vašem systému je nainstalována novější verze balíčku %s.\n"
        "Instalace nebude pokračovat.";
    m["err_unkn_pkgtype"] = "Vnitřní chyba v\u00A0Installer, řádek 251: neznámý typ balíčku.";
    m["err_prep_group"] = "Požadované balíčky nelze nainstalovat, protože jsou problémy se závislostmi balíčků.";
    m["err_syscache_open"] = "Soubor %s se nepodařilo otevřít.";
    m["err_syscache_read"] = "Popis balíčků ze souboru %s se nepodařilo přečíst.";
    m["err_no_cm"] = "Vnitřní chyba v\u00A0SourceSysStd, řádek 36: chybí objekt ComponentManager.";
    m["err_deb_initobj"] = "Vnitřní chyba: nekompatibilní typ konfigurátoru systému.";
    m["err_yum_not_found"] = "Nástroj Yum není ve vašem systému nainstalován.";
    m["err_yum_no_repos"] = "Nejsou povolena žádná úložiště Yum. Instalace není možná.";
    m["err_pkginst_yum"] = "Nástroji Yum se nepodařilo nainstalovat požadované balíčky.";
    m["err_installation_stopped"] = "Instalace nebude pokračovat";
    m["err_installation_stopped_apt_error"] = "Nástroji 'apt' se nepodařilo nainstalovat požadované balíčky.";
    m["err_prodpkg_read"] = "Informace o\u00A0balíčcích produktu se nepodařilo přečíst.";
    m["err_sysconf_init"] = "Vnitřní chyba: nesprávné pořadí volaných funkcí.";
    m["err_prep_actions_failed"] =
        "Při provádění instalačních akcí PREP došlo k\u00A0chybě (podrobnosti najdete v\u00A0protokolu). "
        "Instalace byla vrácena zpět.";
    m["err_post_actions_failed"] =
        "Při provádění instalačních akcí POST došlo k\u00A0chybě (podrobnosti najdete v\u00A0protokolu).";
    m["err_ext_package_install"] =
        "Rozšíření '%s' (balíček: %s) se nepodařilo nainstalovat:\n"
        "%s";
    m["err_ext_package_remove"] =
        "Rozšíření '%s' (balíček: %s) se nepodařilo odinstalovat:\n"
        "%s";

    // Start-up, run control and self-upgrade
    m["err_self_upgrade_no_md5sum"] =
        "Součet MD5 nového binárního souboru programu Tavix Installer se nepodařilo stáhnout.";
    m["err_selfupg_avail_ver_too_low"] = "Stažená verze %s není vhodná pro instalaci produktu, který jste vybrali.";
    m["err_unable_to_satisfy_version"] =
        "Požadovaná verze '%s' nebyla na serveru nalezena.\n"
        "Příčinou může být chyba konfigurace ve zdroji instalací.";
    m["err_self_upgrade_failed"] = "Požadovanou verzi programu Tavix Installer se nepodařilo získat: ";
    m["err_deps_conflict"] = "Požadavky na instalaci nebo odebrání těchto součástí jsou ve vzájemném konfliktu: ";
    m["err_deps_deny_implicit_remove"] =
        "Chcete-li odebrat některé z\u00A0požadovaných součástí, musíte výslovně odebrat také tyto "
        "součásti: ";
    m["err_no_inst_types"] = "U již nainstalovaných produktů nelze vybrat typ instalace.";
    m["err_undef_wmode"] = "Vnitřní chyba v\u00A0main, řádek 348: neznámý režim činnosti.";
    m["err_rel_nocurrent"] =
        "Aktuálně nainstalovaná verze produktu s\u00A0ID '%s' již ve zdroji instalací není k\u00A0dispozici.\n"
        "Chcete-li dostávat aktualizace softwaru, aktualizujte prosím produkt na nejbližší dostupnou vyšší verzi.";
    m["err_prod_nocurrent"] = "Produkt '%s' zatím není nainstalován.";
    m["err_no_command"] =
        "Nebyla zadána žádná možnost příkazu.\n"
        "Seznam možností příkazů získáte spuštěním programu Tavix Installer s\u00A0možností --help-options.";
    m["err_stopped_by_user"] = "Instalace byla zastavena na žádost uživatele. ";
    m["err_chk_exclusive"] = "Nepodařilo se zjistit, zda je program Tavix Installer již spuštěn.";
    m["err_examine_stopped"] =
        "\n"
        " Vyřešte všechny nalezené problémy a spusťte program Tavix Installer znovu.";
    m["err_custom_installation_in_non_interactive_mode"] =
        "--installation-type Custom není v\u00A0neinteraktivním režimu povolen. Vlastní instalaci "
        "provedete pomocí možnosti --install-component.";
    m["err_not_root"] = "Program Tavix Installer je třeba spouštět s\u00A0oprávněními uživatele root.";
    m["err_opt_parse_add"] =
        "Podrobnosti o\u00A0možnostech dostupných u tohoto příkazu získáte spuštěním programu Tavix Installer "
        "s\u00A0možnostmi 'help %s -v'.";
    m["err_prod_ver_already_installed"] =
        "Verze %s produktu '%s' je již nainstalována. Chcete-li ji aktualizovat, použijte příkaz "
        "'update', k\u00A0instalaci dalších součástí použijte příkaz 'add'.";

    // Console pages and reports
    m["err_comp_instalr"] = "Součást %s je již nainstalována.";
    m["err_comp_uninstall_not_supported"] = "Součást %s nelze odebrat.";
    m["err_src_xmlblist"] = "Možnosti --enable-xml-output a --show-os-list nelze použít současně.";
    m["err_user_lost"] = "Právě jste ukončili relaci stisknutím Ctrl + D.";
    m["err_show_pkglist"] = "Seznam balíčků nelze zobrazit.";
    m["err_passwds_missmatch"] = "Zadaná hesla se neshodují";
    m["err_cmd_upgrade_no_smth"] = "Příkaz 'upgrade' vyžaduje, aby bylo vydání výslovně určeno. ";
    m["err_cmd_upgrade_no_product"] =
        "Začněte tím, že na příkazový řádek přidáte ID produktu, na jehož vyšší verzi chcete "
        "aktualizovat, z\u00A0tabulky výše nebo z\u00A0výstupu příkazu 'list'.";
    m["err_cmd_upgrade_no_release"] =
        "Ujistěte se, že je na příkazovém řádku uvedeno buď ID produktu a verze vydání, nebo ID "
        "vydání. Možné hodnoty najdete v\u00A0tabulce výše nebo ve výstupu příkazu 'list'.";

    // Kept for compatibility; nothing raises them at present
    m["err_msi_info_brief"] =
        "Nelze získat informace o\u00A0balíčcích nainstalovaných v\u00A0systému:\n"
        "seznam nainstalovaných produktů se nepodařilo získat.";
    m["err_inst_rpms_cmd"] = "Při instalaci balíčků došlo k\u00A0chybě.";
    m["err_inst_rpms_cmd_exec"] = "Příkaz k\u00A0instalaci balíčků se nepodařilo provést.";
    m["err_rpmtrans_pipe"] =
        "Transakci RPM nelze provést.\n"
        "Nepodařilo se vytvořit kanál: %s";
    m["err_rpmtrans_fork"] =
        "Transakci RPM nelze provést.\n"
        "Operace fork se nezdařila: %s";
    m["err_rpmtrans_noblock"] =
        "Transakci RPM nelze provést.\n"
        "Kanál se nepodařilo přepnout do neblokujícího režimu:\n"
        "%s";
    m["err_rpmtrans_read"] =
        "Během provádění transakce RPM došlo k\u00A0chybě:\n"
        "z\u00A0kanálu se nepodařilo číst.";
    m["err_rpmtrans_sig"] =
        "Během provádění transakce RPM došlo k\u00A0chybě:\n"
        "od systému byl přijat neošetřený signál.";
    m["err_rpmtrans_failed"] = "Během instalace balíčků došlo k\u00A0chybě.";
    m["err_rpmdb_open"] = "Databázi RPM nelze otevřít.";
    m["err_pkgopen"] = "Balíček %s nelze nainstalovat, protože se nepodařilo otevřít soubor balíčku.";
    m["err_pkgread_rpmts"] = "Balíček %s nelze nainstalovat, protože se nepodařilo přečíst hlavičku balíčku.";
    m["err_pkg_instadd"] = "Balíček %s nelze nainstalovat, protože se jej nepodařilo přidat do transakce RPM.";
    m["err_rpmtrans_check"] =
        "Balíčky se nepodařilo nainstalovat:\n"
        "program Tavix Installer nedokázal vyřešit závislosti balíčků.";
    m["err_rpmtrans_err"] = "Při instalaci balíčků nastala chyba.";
    m["err_opendir"] = "Adresář %s se nepodařilo otevřít: %s.";
    m["err_component_not_resolved"] =
        "V\u00A0programu Tavix Installer došlo k\u00A0vnitřní chybě, Component, řádek 47.";
    m["err_no_such_inst_type"] = "Typ instalace '%s' produktu '%s' neexistuje. Typy instalace: %s.";
    m["err_pm_stopped_unchanged"] = "Správce balíčků byl zastaven dříve, než změnil jakýkoli balíček.";
    m["err_pm_let_finish_succeeded"] =
        "Správce balíčků už začal měnit balíčky, a proto byl ponechán doběhnout: jeho "
        "transakce byla úspěšná. Akce po instalaci nebyly spuštěny.";
    m["err_pm_let_finish_failed"] =
        "Správce balíčků už začal měnit balíčky, a proto byl ponechán "
        "doběhnout: jeho transakce selhala (návratový kód %s).";
    m["err_apt_policy_empty"] = "(apt-cache policy nic nevypsal; návratový kód %s)";
}
}  // namespace catalogue_cs_CZ
