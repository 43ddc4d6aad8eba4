/*
 * Holds the Hungarian wording of the installer's error, warning and log messages as constant data,
 * with no functions of its own. Each row of the array pairs a message key with its sentence, and
 * the table object at the end wraps the whole array, so a row added to the array needs no second
 * entry elsewhere here. The rows follow the areas that raise them, from locks and files through
 * packages, the product catalogue and components to start-up and console reports. Keys are
 * identifiers and stay untranslated; only the second string of a row is language text.
 */
#include "messages/CatalogueTable.h"

// The Hungarian error texts, laid over the English ones under "hu_HU.UTF-8". Each keeps
// the "%s" fields of its English twin in number and order; since Hungarian names a value
// before the noun it belongs to ("%s fájl"), the sentences are built around that order.
// Almost every text ends with a full stop. Most English line breaks are dropped for a
// blank; a line break that stays has a blank before it. Values that English sets
// between apostrophes stand between ' and ' or between ' and ’; literal names between
// „ and ”. The program is "Tavix Installer segédprogram", with its suffixes on the noun.
// The rows that nothing raises any more are left to English.
namespace catalogue_hu_HU {
// The article is written "a(z)" before a "%s" because Hungarian takes "a" before a consonant and
// "az" before a vowel, and the value is unknown here. Nouns stay singular after numbers, so
// param_password_too_short and its "_one" twin share one text. Field order carries meaning:
// err_mk5check takes file, expected sum, actual sum, and swapping the last two would still read
// well but mislead. Neighbouring literals join with nothing between them, so each piece keeps its
// own closing blank. A blank at the end of a whole text, as in err_opt_selector_ambigous, leaves
// room for a following sentence such as err_opt_selector_use_list.
const CatalogueEntry errorTexts[] = {
    // Foundation: commands, locks, regular expressions, files
    {"err_exec_cmd", " A teljes parancs: %s."},
    {"err_iface_socket", "Nem hozható létre a szoftvercsatorna:%s"},
    {"err_iface_query", "Nem kérdezhető le a SIOCGIFCONF: %s"},
    {"err_iface_alloc", "Nem foglalható le az ifaceinfo puffer %s elem számára"},
    {"err_iface_mac", "Nem kérdezhető le a MAC-cím a SIOCGIFHWADDR hívással"},
    {"err_sockaddr_null", "A szoftvercsatorna címe NULL"},
    {"err_sockaddr_family", "Váratlan protokollcsalád: %s"},
    {"err_addrinfo_family", "Ismeretlen protokollcsalád: %s"},
    {"err_pipe_create", "Cső: nem hozható létre a cső: %s"},
    {"err_pipe_closed", "Cső: a(z) %s vég már le van zárva"},
    {"err_pipe_close", "Cső: %s nem zárható le a(z) %s vég (%s. leíró):%s"},
    {"err_exec_eventfd", "SystemCmd: nem hozható létre az eseményleíró: %s"},
    {"err_exec_fdopen", "SystemCmd: a leíróból nem hozható létre FILE: %s"},
    {"err_exec_code", "%s. hiba a(z) %s futtatásakor"},
    {"err_exec_poll", "Nem várható meg a parancs kimenete: %s"},
    {"err_exec_popen", "Nem futtatható: '%s'"},
    {"err_exec_error", "Hiba a(z) '%s' futtatásakor"},
    {"err_devnull_read", "Nem olvasható: '/dev/null'"},
    {"err_shm_access", "Nem érhető el a megosztott memóriaszegmens: %s"},
    {"err_shm_owner", "Nem érhető el a megosztott memóriaszegmens: nem a root tulajdona (a tulajdonos UID-ja: %s)"},
    {"err_dpkg_query_read", "Nem olvasható a dpkg-query kimenete: %s"},
    {"err_dpkg_query_failed", "A dpkg-query parancs sikertelen volt"},
    {"err_pkg_object", "Nem hozható létre csomagobjektum a(z) %s fájlból"},
    {"err_md5_get", "Nem kérhető le a(z) %s fájl MD5-ellenőrzőösszege."},
    {"err_md5_size", "Az MD5-karakterlánc nem 32, hanem %s karakteres: %s"},
    {"err_md5_symbol", "Az MD5-karakterlánc nem hexadecimális karaktert tartalmaz: %s (%s)"},
    {"err_user_info", "Nem kérhetők le a(z) %s UID-ú felhasználó adatai"},
    {"err_pam_start", "Nem indítható el a(z) %s PAM-szolgáltatás: %s - %s"},
    {"err_opt_invalid_arg", "Érvénytelen argumentum a kapcsolóhoz: --%s=%s"},
    {"err_options_ini_order",
     "Sérült az összetevők options.ini fájlja: a [prod_id] sornak minden name=val sort meg kell előznie"},
    {"err_daemon_pipe", "Nem hozható létre cső a háttérfolyamathoz: %s"},
    {"err_daemon_fork", "Nem indítható el a háttérfolyamat (fork): %s"},
    {"err_web_library", "Nem indítható el a beépített webkiszolgáló: szüksége van erre: %s"},
    {"err_port_in_use",
     "A webes felület nem indul el: a(z) %s portot a(z) %s használja. Állítsa le, majd indítsa el újra a telepítőt."},
    {"err_port_in_use_unknown",
     "A webes felület nem indul el: a(z) %s portot egy másik program használja. Állítsa le, majd indítsa el újra a telepítőt."},
    {"err_addon_compat", "Hibás a bővítmény kompatibilitási adata: %s  %s és %s között"},
    {"err_exec_pipefail", "Nem sikerült létrehozni a folyamatok közötti belső kommunikáció csöveit."},
    {"err_exec_forkfail", "Nem sikerült végrehajtani egy külső parancsot: a fork() művelet sikertelen volt."},
    {"err_exec_execfail", "Nem sikerült végrehajtani egy külső parancsot: az exec() művelet sikertelen volt."},
    {"err_exec_signal", "A végrehajtott folyamat leállt, mert a rendszertől kezeletlen jelzést kapott."},
    {"err_exec_cmd_not_found",
     "Nem sikerült végrehajtani a(z) '%s' külső parancsot: a parancs nem található."},
    {"err_exec_non_zero", "A(z) '%s' külső parancs nem nulla kilépési állapottal (%s) fejeződött be."},
    {"err_empty_output", "Nem érkezett adat a(z) %s segédprogramtól."},
    {"err_lock_get", "Nem sikerült zárolni a(z) &lt;file name&gt; fájlt rendszerhiba miatt."},
    {"err_lock_locked", "Már fut a Tavix Installer segédprogram."},
    {"err_lock_file", "Nem sikerült zárolni a(z) %s fájlt rendszerhiba miatt: %s."},
    {"err_lock_shutdown", "Nem sikerült feloldani a(z) %s fájl zárolását."},
    {"err_bad_semnum", "Hiba történt egy fájl zárolásának kísérlete közben. Hiba a Lock fájlban, sor: .."},
    {"err_lock_failed", "Nem sikerült zárolni a(z) %s fájlt: %s."},
    {"err_unlock_failed", "Nem sikerült feloldani a(z) %s fájl zárolását: %s."},
    {"err_lock_test", "Nem sikerült ellenőrizni, hogy a(z) %s fájl zárolva van-e: %s."},
    {"err_non_digit", "Érvénytelen számformátum."},
    {"err_bad_regexp", "Nem sikerült lefordítani a(z) '%s' reguláris kifejezést: %s."},
    {"err_bad_match_arg",
     "A telepítő belső hibája: szöveges karakterlánc helyett NULL argumentum került megadásra "
     "(Regexp:match(), 31. sor)."},
    {"err_regexp_nomem", "Reguláris kifejezéssel végzett keresés közben elfogyott a rendszer memóriája."},
    {"err_bad_subexpr",
     "Nem sikerült meghívni a getNumSubexpr függvényt: ez a függvény csak részkifejezéseket tartalmazó "
     "reguláris kifejezéseket fogad el."},
    {"err_bad_subexpr2",
     "Nem sikerült meghívni a matchSub függvényt: ez a függvény csak részkifejezéseket tartalmazó reguláris "
     "kifejezéseket fogad el."},
    {"err_regexp_nomem2", "Reguláris kifejezéssel futtatott keresés során elfogyott a rendszer memóriája."},
    {"err_bad_submatch",
     "Nem sikerült meghívni a getMatch függvényt: ez a függvény csak részegyezéseket támogató reguláris "
     "kifejezéseket fogad el."},
    {"err_badmatch",
     "Nem sikerült meghívni a getMatch függvényt: ez a függvény nem támogatja a részkifejezéseket. A "
     "részkifejezésekhez a matchSub függvényt kell használni."},
    {"err_spsepval", "Szintaktikai hiba a(z) '%s' sorban: az értékeket szóközökkel kell elválasztani."},
    {"err_mkdir", "Nem sikerült létrehozni a(z) %s könyvtárat: %s."},
    {"err_rmfile2", "Nem sikerült törölni a(z) %s fájlt: %s."},
    {"err_copy1", "A(z) %s fájl nem másolható, mivel nincs ilyen fájl."},
    {"err_copy2", "A(z) %s fájl nem másolható, mivel %s egy könyvtár, nem pedig fájl."},
    {"err_copy3", "A(z) %s fájl nem másolható %s helyre, mivel ilyen nevű fájl már létezik."},
    {"err_fileread1", "Nem sikerült megnyitni a(z) %s fájlt: %s."},
    {"err_filewrite1", "Nem sikerült írásra megnyitni a(z) %s fájlt: %s."},
    {"err_fileread2", "Nem sikerült olvasni a(z) %s fájlt: %s."},
    {"err_filewrite2", "Nem sikerült írni a(z) %s fájlba: %s."},
    {"err_misfile", "A(z) %s fájl nem található."},
    {"err_rcfile_open", "Nem olvasható a telepítő %s konfigurációs fájlja."},
    {"err_unkn_option",
     "Ismeretlen kapcsoló került megadásra. A --help-options kapcsolóval futtassa a Tavix "
     "Installer segédprogramot a használt kapcsolóalapú felületen rendelkezésre álló kapcsolók "
     "megtekintéséhez."},
    {"err_unkn_arg",
     "Parancssor elemzési hiba: Nem szerepelhet több argumentum a kapcsolók után.\n"
     "A következő argumentumok szerepeltek az utolsó kapcsoló után:\n"},
    {"err_cmd_override",
     "Helytelen kapcsolókombinációt adtak meg.\n"
     "A(z) %s és a(z) %s kapcsoló nem használható együtt.\n"
     "A telepítő súgóoldalát nézze meg a részletekért (a --help-options kapcsoló segítségével "
     "futtassa a Tavix Installer segédprogramot)."},
    {"err_bool_val",
     "Helytelen a megadott '%s' érték a(z) '%s' paraméterhez.\n"
     "Ennél a paraméternél csak a 'yes' vagy a 'no' érték használható."},
    {"err_rc_syntax", "Szintaktikai hiba a Tavix Installer segédprogram konfigurációs fájljában:"},
    {"err_rc_param", "FIGYELMEZTETÉS: Ismeretlen paraméter a Tavix Installer segédprogram konfigurációs fájljában: %s"},
    {"err_rc_ignored",
     "FIGYELMEZTETÉS: Figyelmen kívül hagyott, már nem használatos paraméter a Tavix Installer segédprogram "
     "konfigurációs fájljában: %s"},
    {"err_rc_line",
     "'%s'\n"
     "Minden sornak „paraméter_név=paraméter_érték” formátumúnak kell lennie."},
    {"err_rc_eqsign",
     "'%s'. Hiányzik az egyenlőségjel (=).\n"
     "„Paraméter_név=paraméter_érték” formátumúnak kell az összes sornak lennie."},
    {"err_rc_value",
     "'%s' – hiányzik a paraméter értéke.\n"
     "„Paraméter_név=paraméter_érték” formátumúnak kell az összes sornak lennie."},
    {"err_noquote_closed", "Nem található záró idézőjel."},
    {"err_file_create", "Nem sikerült létrehozni a(z) %s fájlt."},
    // A mirror may not make the installer write outside its download directory.
    {"err_unsafe_file_path", "A katalógus a letöltési könyvtáron kívüli fájlt nevez meg."},
    {"err_ssl_strong_recomended",
     "Figyelmeztetés: Javasoljuk, hogy biztonságos kapcsolaton keresztül\n"
     "csatlakozzon a webes telepítő varázslóhoz, hogy harmadik fél ne foghassa el\n"
     "az adminisztrátori jelszavát. Ehhez adja ki a telepítő_fájl_neve\n"
     "--web-interface --ssl-cert /root/my_server_cert.pem parancsot, ahol a\n"
     "/root/my_server_cert.pem a Tavix kapcsolatok védelmére használt\n"
     "SSL-tanúsítványfájl elérési útja. Ez lehet hitelesítésszolgáltatótól\n"
     "vásárolt érvényes SSL-tanúsítvány vagy önaláírt SSL-tanúsítvány. Ha\n"
     "tisztában van a biztonsági kockázatokkal, és nem kíván biztonságos\n"
     "kapcsolatot használni, adja ki a telepítő_fájl_neve --web-interface\n"
     "--without-ssl parancsot.\n"},
    {"err_param_invalid", "A(z) '%s' beállítás nem alkalmazható a helytelen érték ('%s') miatt."},
    {"param_path_not_valid", "A megadott elérési út érvénytelen."},
    {"param_path_not_full", "A megadott elérési út nem teljes. Adjon meg teljes elérési utat."},
    {"param_path_not_directory", "A megadott elérési út nem könyvtár."},
    {"param_path_contains_invalid_characters",
     "A megadott elérési út nem támogatott karaktereket tartalmaz. Csak a latin ábécé karakterei "
     "támogatottak."},
    {"param_path_not_exists", "A megadott elérési út nem létezik."},
    {"param_password_too_short", "A megadott jelszó túl rövid. A jelszónak legalább %s karakterből kell állnia."},
    {"param_password_too_short_one", "A megadott jelszó túl rövid. A jelszónak legalább %s karakterből kell állnia."},
    {"param_password_too_long", "A megadott jelszó túl hosszú. A jelszó legfeljebb %s karakterből állhat."},
    {"param_password_too_long_one", "A megadott jelszó túl hosszú. A jelszó legfeljebb %s karakterből állhat."},
    {"param_password_contains_invalid_characters", "A megadott jelszó nem támogatott jeleket tartalmaz."},
    {"param_password_validation_failed", "A megadott jelszót ismeretlen okból nem sikerült ellenőrizni."},
    {"err_retry_arg", "Helytelen argumentum a(z) %s kapcsolóhoz: pozitív egész számnak kell lennie."},
    {"err_opt_conflict", "A(z) '--%s' és a(z) '--%s' kapcsoló nem adható meg együtt."},
    {"err_opt_requires", "A(z) '--%s' kapcsoló megadásához a(z) '--%s' kapcsolót is meg kell adni."},
    {"err_opt_list_requires_exact_release",
     "A --presets, a --components és az --options kapcsolóhoz pontosan meg kell adni a kiadást, "
     "vagy kiadásazonosítóval, vagy termékazonosítóval és verzióval."},
    {"err_opt_list_option_requires_release",
     "A(z) '--%s' kapcsolóhoz pontosan meg kell adni a kiadást: kiadásazonosítóval, vagy "
     "termékazonosítóval és verzióval. Kiadásazonosítók: %s."},
    {"err_opt_version_requires_prod_id",
     "A kiadás megadásához a(z) '%s' verzió mellett termékazonosítót is meg kell adni."},
    {"err_opt_no_rel_for_version_in_prod_id", "Nem található '%s' verziójú kiadás a(z) '%s' termékben."},
    {"err_opt_no_rel_id", "Nem található kiadás a(z) '%s' azonosítóval."},
    {"err_opt_only_prod_id_selector", "A(z) '%s' parancsnál csak a termékazonosító-választó engedélyezett."},
    {"err_opt_no_installed_prods", "Még nincs telepített termék. Először telepítsen egyet az „install” paranccsal."},
    {"err_opt_panel_only_requires_tavix",
     "A --panel-only kapcsolóhoz a termékazonosító választónak „%s” értékűnek kell lennie, "
     "megadott érték: „%s”."},
    {"err_opt_need_prod_id",
     "Adja meg a módosítandó terméket a termékazonosító választó parancssorhoz adásával. Jelenleg a "
     "következő termékek vannak telepítve: %s."},
    {"err_opt_unknown_command",
     "Ismeretlen parancs: %s\n"
     "Az elérhető parancsokat argumentumok nélkül a „help” parancs sorolja fel."},
    {"err_opt_selector_no_match",
     "A(z) '%s' választó egyetlen termékazonosítóval, kiadásazonosítóval, kiadási szinttel vagy "
     "kiadási verzióval sem egyezik. "},
    {"err_opt_selector_ambigous", "A(z) '%s' választó nem egyértelmű. "},
    {"err_opt_selector_use_list", "Az ismert elemek listázásához használja a „list” vagy a „list-all” parancsot."},
    {"err_opt_selector_multiple_prod_ids", "Nem lehet egyszerre több terméket kiválasztani: %s. "},
    {"err_opt_selector_multiple_rel_ids", "Nem lehet egyszerre több kiadásazonosítót kiválasztani: %s. "},
    {"err_opt_selector_multiple_versions", "Nem lehet egyszerre több verziót kiválasztani: %s. "},
    {"err_opt_selector_rel_id_and_version",
     "Nem lehet egyszerre kiválasztani a(z) '%s' kiadásazonosítót és a(z) '%s' verziót. "},
    {"err_opt_selector_only_one", "Ezek közül csak egyet adjon meg a parancssorban."},
    {"err_opt_show_options_wo_components",
     "A --show-options kapcsoló csak a --show-components kapcsolóval együtt használható."},
    {"err_opt_int_uninst_wo_rm_everything",
     "Az --interactive-uninstall kapcsoló csak a --remove-everything kapcsolóval együtt "
     "használható."},

    // Package model, versions, package cache and installed packages
    {"err_no_debpartver", "Belső hiba történt a DebVersion fájlban, &lt;sor száma/. sor&gt;"},
    {"err_bad_pkgtag", "Hiba van a Tavix Installer segédprogram konfigurációs fájljában."},
    {"err_basepkg_noread", "Belső hiba: a Package osztály nem támogatja a readInfo() metódust."},
    {"err_cache_pkgvers", "A csomag leírásából hiányzik a verziószám."},
    {"err_cache_semicolon", "Hibás bejegyzés a csomag leírásában: a második karakter nem kettőspont."},
    {"err_cache_shortline", "Hibás csomagleírás: az egyik sor túl rövid ahhoz, hogy leírás legyen."},
    {"err_cache_multitag", "Ismétlődő bejegyzések a csomag leírásában."},
    {"err_cache_descend", "Hibás csomagleírás."},
    {"err_cache_unexpend", "A fájl hiányos."},
    {"err_deps_nochance", "A kiválasztott összetevők csomagfüggőségi problémák miatt nem telepíthetők."},
    {"err_bad_deps", "A kiválasztott összetevők telepítése csomagfüggőségi problémák miatt nem lehetséges."},
    {"err_deps_badpkg", "A telepítés nem folytatható, amíg a(z) %s csomag el nincs távolítva a rendszerből."},
    {"err_deps_resolve_build", "Nem lehet telepíteni a(z) „%s” csomagot."},
    {"err_deps_install_build", "A(z) „%s” függőség, amelyet a(z) „%s” csomag igényel, nem oldható fel."},
    {"err_rpm_read_config", "Nem sikerült inicializálni az RPM-könyvtárat."},
    {"err_deb_info_brief",
     "Nem sikerült lekérni a rendszerre telepített csomagok adatait:\n"
     "nem sikerült olvasni a dpkg-query segédprogram kimenetét."},
    {"err_rpm_info_brief",
     "Nem sikerült lekérni a rendszerre telepített csomagok adatait:\n"
     "nem sikerült olvasni az RPM-segédprogram kimenetét."},
    {"err_rpm_info_full", "Nem sikerült lekérni a rendszerre telepített csomagok részletes adatait:"},
    {"err_rpm_info_full_read",
     "Nem sikerült lekérni a rendszerre telepített csomagok részletes adatait: Nem sikerült megnyitni az "
     "RPM-segédprogram kimenetét."},
    {"err_rpm_info_full_read_done",
     "Nem sikerült lekérni a rendszerre telepített csomagok részletes adatait: Nem sikerült olvasni az "
     "RPM-segédprogram kimenetét."},
    {"err_empty_version", "Nincs megadva verzió. Hiba a Version fájlban."},
    {"err_pkgread", "Nem sikerült olvasni a(z) %s csomagfájlt."},

    // Product catalogue files and downloads
    {"err_inf3_parse", "Szintaktikai hiba a(z) %s fájlban: %s"},
    {"err_inf3_root", "Nem található gyökérelem a(z) %s fájlban."},
    {"err_inf3_nonprod", "Szintaktikai hiba a(z) %s fájlban: a gyökérelem neve helytelen."},
    {"err_inf3_noid", "A(z) %s fájlban nem található a gyökérelem „id” attribútuma."},
    {"err_prod_keypkg", "Nem található a termék kulcscsomagjainak listája a(z) %s fájlban."},
    {"err_inf3_norel", "A(z) %s fájlban nincs meg a termék kiadásainak listája."},
    {"err_inf3_relid", "A(z) %s fájlban nem található a kiadás „id” attribútuma (hely: %s)."},
    {"err_inf3_relname", "A(z) %s fájlban nem található a kiadás „name” attribútuma (hely: %s)."},
    {"err_inf3_relver", "A(z) %s fájlban nem található a kiadás „version” attribútuma (hely: %s)."},
    {"err_inf3_upgalw", "A(z) %s fájlban nem található a kiadás „upgrade_allowed_from” attribútuma (hely: %s)."},
    {"err_inf3_vndr", "A(z) %s fájlban nem található a build „os_vendor” attribútuma (hely: %s)."},
    {"err_inf3_osname", "A(z) %s fájlban nem található a build „os_name” attribútuma (hely: %s)."},
    {"err_inf3_osver", "A(z) %s fájlban nem található a build „os_version” attribútuma (hely: %s)."},
    {"err_inf3_osarch", "A(z) %s fájlban nem található a build „os_arch” attribútuma (hely: %s)."},
    {"err_inf3_bcfg", "A(z) %s fájlban nem található a build „config” attribútuma (hely: %s)."},
    {"err_missing_attr", "A(z) %s attribútum nem található."},
    {"err_inf_fname", "A build „config” attribútuma üres."},
    {"err_config_parse", "Szintaktikai hiba a(z) %s fájlban: %s"},
    {"err_binf3_build", "A gyökérelem neve helytelen a(z) %s fájlban."},
    {"err_binf3_comps", "Nem található a termékösszetevők listája a(z) %s fájlban."},
    {"err_binf3_compkey", "A(z) %s összetevő kulcscsomagjainak listája üres."},
    {"err_incompatible_products", "A(z) '%s' és a(z) '%s' termék nem telepíthető ugyanarra a kiszolgálóra."},
    {"err_build_incomp", "A telepíteni kívánt build nem felel meg az operációs rendszerének."},
    {"err_curl_init", "Nem sikerült inicializálni a „curl” könyvtárat."},
    {"err_srcs_empty", "A csomagok nem kérhetők le, mert nem adta meg, honnan kell letölteni őket."},
    {"err_curl_setup", "Nem sikerült beállítani a „curl” könyvtárat."},
    {"err_pkg_dwnld",
     "Nem sikerült letölteni a(z) %s fájlt:\n"
     "%s"},
    {"err_source_unreachable",
     "A(z) %s telepítési forrás nem olvasható. Ellenőrizze a címét, és hogy válaszol-e, adjon meg "
     "másik forrást a --source kapcsolóval, vagy a(z) %s kapcsolóval növelje a fájlonkénti "
     "újrapróbálkozások számát."},
    {"err_source_no_answer",
     "A(z) %s telepítési forrás nem válaszolt (a kapcsolatot elutasította, vagy a gazdagép "
     "ismeretlen vagy elérhetetlen). Ellenőrizze a címét, vagy adjon meg másik forrást a --source "
     "kapcsolóval."},
    {"err_source_too_slow",
     "A(z) %s telepítési forrás nem válaszolt időben. A(z) %s kapcsolóval növelje a fájlonkénti "
     "újrapróbálkozások számát."},
    {"err_source_silent",
     "A(z) %s telepítési forrás nem küldött választ az időkorlát lejárta előtt. Ellenőrizze a "
     "címét, és hogy nem tartja-e vissza a kapcsolatot útközben egy proxy vagy tűzfal, vagy adjon "
     "meg másik forrást a --source kapcsolóval."},
    {"err_redirect_silent", "A(z) %s telepítési forrás továbbküldte a kérést a(z) %s gazdagépnek, amely nem küldött választ az időkorlát lejárta előtt. Ellenőrizze, hogy nem tartja-e vissza a kapcsolatot ezzel a gazdagéppel útközben egy proxy vagy tűzfal, vagy adjon meg másik forrást a --source kapcsolóval."},
    {"err_host_not_asked_again", "A(z) %s gazdagép ebben a futásban korábban nem válaszolt, ezért nem kérdezzük újra."},
    {"err_transfer_resolve_host", "A(z) %s gazdagép nevét nem sikerült feloldani."},
    {"err_transfer_resolve_proxy", "A(z) %s proxy nevét nem sikerült feloldani."},
    {"err_transfer_connect", "Nem sikerült kapcsolódni a(z) %s gazdagép %s portjához."},
    {"err_transfer_timed_out", "A(z) %s gazdagép %s portja nem küldött választ a(z) %s másodperces időkorláton belül."},
    {"err_transfer_too_slow", "A(z) %s gazdagép %s másodpercig egymás után túl kevés adatot küldött."},
    {"err_transfer_tls", "Nem sikerült biztonságos kapcsolatot létesíteni a(z) %s gazdagép %s portjával."},
    {"err_transfer_certificate", "Nem sikerült ellenőrizni a(z) %s gazdagép tanúsítványát."},
    {"err_transfer_http_status", "A(z) %s gazdagép a(z) %s HTTP-állapotkóddal válaszolt."},
    {"err_transfer_write", "Nem sikerült kiírni a fogadott adatokat."},
    {"err_transfer_broken", "A kapcsolat a(z) %s gazdagéppel megszakadt, mielőtt a teljes válasz megérkezett."},
    {"err_transfer_redirects", "A(z) %s gazdagép túl sokszor irányította tovább a kérést."},
    {"err_transfer_aborted", "A(z) %s gazdagépről történő átvitel leállt."},
    {"err_transfer_other", "A(z) %s gazdagépről történő átvitel sikertelen (átviteli hiba: %s)."},
    {"err_transfer_protocol", "A(z) %s cím vagy egy cím, amelyre továbbirányít, itt nem engedélyezett protokollt használ."},
    {"err_transfer_shorter", "A(z) %s gazdagépről fogadott fájl rövidebb, mint egy korábbi próbálkozáskor."},
    {"err_source_dir_missing",
     "A telepítési forrás %s könyvtára nem található. Adjon meg egy létező könyvtárat a --source "
     "kapcsolóval."},
    {"err_mk5check",
     "A(z) %s fájl MD5 ellenőrzőösszege nem egyezik a konfigurációs fájlban megadott értékkel. Várható: %s, "
     "tényleges: %s."},
    {"err_rel_notsupp", "A kiválasztott kiadás nem érhető el az Ön operációs rendszeréhez."},
    {"err_no_prod_rel_id_advice",
     "A --show-releases kapcsolóval vagy a „list” paranccsal futtassa a Tavix Installer "
     "segédprogramot a termékek és a telepíthető legújabb kiadásaik listájának lekéréséhez. A "
     "telepítési forrásban lévő összes termék és kiadásaik listájához használja a "
     "--show-all-releases kapcsolót vagy a „list-all” parancsot."},
    {"err_no_product_id", "Nincs '%s' azonosítójú termék a telepítési forrásban."},
    {"err_no_release_id", "Nincs '%s' azonosítójú kiadása a(z) '%s' terméknek a telepítési forrásban."},
    {"err_no_space2", "A fájl nem tölthető le, valószínűleg azért, mert nincs elég szabad lemezterület.\n"},
    {"err_md5_pre", "Nem sikerült kiszámítani a(z) %s fájl MD5 ellenőrzőösszegét."},
    {"err_bad_keypackages", "Nem sikerült összeállítani a(z) '%s' termékösszetevő kulcscsomagjainak listáját."},
    {"err_download_mkdir", "Nem sikerült létrehozni a(z) %s könyvtárat."},
    {"err_ext_catalog_feed_parse", "Nem sikerült elemezni a bővítménykatalógus hírcsatornáját: %s."},
    {"err_ext_catalog_feed_parse_item", "Nem sikerült elemezni a bővítménykatalógus hírcsatornájának elemét: %s."},
    {"err_ext_catalog_collect_packages", "Nem sikerült összegyűjteni a bővítménykatalógus csomagjait: %s."},

    // Component trees and selection
    {"err_bad_component", "Nem adta meg az összetevő nevét egy összetevő leírásában."},
    {"err_unkn_comp_status", "ismeretlen kód lett hozzárendelve a termékösszetevőhöz."},
    {"err_binf3_nocomps2", "A termékösszetevők listája üres."},
    {"err_comp_notavail", "A(z) %s összetevő nem érhető el."},
    {"err_comp_required", "A(z) %s összetevő nem zárható ki: kötelező összetevő."},
    {"err_comprem_required", "A(z) %s összetevő nem távolítható el: kötelező összetevő."},
    {"err_misheaders",
     "A Tavix Installer segédprogram %s és %s konfigurációs fájlja egymással nem egyező csomaglistákat "
     "tartalmaz."},
    {"err_mispkg", "A(z) %s csomag egyik csomagtárolóban sem található, ezért nem telepíthető."},
    {"err_empty_comp", "A(z) %s összetevőben nincsenek csomagok."},
    {"err_examine_launch_failed", "Nem sikerült elindítani a(z) '%s' ellenőrző parancsfájlt."},
    {"err_comps_not_found", "A következő termékösszetevők nem találhatók: %s. "},
    {"err_comps_not_found_in_prod", "A következő összetevők nem találhatók a(z) '%s' termékben: %s. "},
    {"err_comps_not_found_use_list", "Az elérhető összetevők nevének ellenőrzéséhez használja a „list” parancsot."},
    {"err_deb_info_apt_cache", "Nem sikerült lekérni a(z) %s csomag adatait az apt adattárból."},
    {"err_exec_dpkg_arch_register", "Nem sikerült végrehajtani a(z) `/usr/bin/dpkg --add-architecture %s` parancsot."},
    {"err_dpkg_arch_register",
     "Nem sikerült hozzáadni a(z) %s architektúrát. Futtassa kézzel a(z) `/usr/bin/dpkg "
     "--add-architecture %s` parancsot, majd indítsa újra a telepítést vagy a verziófrissítést."},
    {"err_aptget_update_exec", "Nem sikerült frissíteni az apt gyorsítótárat."},
    {"err_no_apt", "Az „apt” segédprogram nem található a rendszerben."},
    {"err_debinstall", "Hiba történt a csomagok telepítésének kísérlete közben."},
    {"err_deb_inst_exec", "Nem sikerült végrehajtani egy csomagtelepítési parancsot."},
    {"err_downgrade",
     "A(z) %s csomag újabb verziója van telepítve a rendszerén.\n"
     "A telepítés nem folytatódik."},
    {"err_unkn_pkgtype", "Belső hiba az Installer fájlban, 251. sor: ismeretlen csomagtípus."},
    {"err_prep_group", "A kért csomagok nem telepíthetők, mert csomagfüggőségi problémák vannak."},
    {"err_syscache_open", "Nem sikerült megnyitni a(z) %s fájlt."},
    {"err_syscache_read", "Nem sikerült beolvasni a csomagok leírását a(z) %s fájlból."},
    {"err_no_cm", "Belső hiba a SourceSysStd fájlban, 36. sor: hiányzik a ComponentManager objektum."},
    {"err_deb_initobj", "Belső hiba: nem kompatibilis rendszerkonfigurátor-típus."},
    {"err_yum_not_found", "A Yum segédprogram nincs telepítve a rendszerén."},
    {"err_yum_no_repos", "Nincs engedélyezett Yum tároló. A telepítés nem lehetséges."},
    {"err_pkginst_yum", "A Yum segédprogram nem tudta telepíteni a szükséges csomagokat."},
    {"err_installation_stopped", "A telepítés nem folytatódik."},
    // The raiser appends nothing: the package manager's output stands in the log, above the error.
    {"err_installation_stopped_apt_error",
     "Az apt-get nem tudta telepíteni a szükséges csomagokat; a kimenete a naplóban, a hiba előtt olvasható."},
    {"err_prodpkg_read", "Nem sikerült beolvasni a termék csomagjainak adatait."},
    {"err_sysconf_init", "Belső hiba: a függvények helytelen sorrendben lettek meghívva."},
    {"err_prep_actions_failed",
     "Hiba történt a telepítés PREP műveleteinek végrehajtása közben (a részleteket lásd a naplóban). A "
     "telepítés visszavonásra került."},
    {"err_post_actions_failed",
     "Hiba történt a telepítés POST műveleteinek végrehajtása közben (a részleteket lásd a naplóban)."},
    {"err_ext_package_install", "Nem sikerült telepíteni a(z) '%s' bővítményt (csomag: %s): %s"},
    {"err_ext_package_remove", "Nem sikerült eltávolítani a(z) '%s' bővítményt (csomag: %s): %s"},

    // Start-up, run control and self-upgrade
    {"err_self_upgrade_no_md5sum",
     "Nem sikerült letölteni az új Tavix Installer segédprogram bináris fájljának MD5 összegét."},
    {"err_selfupg_avail_ver_too_low", "A letöltött %s verzió nem alkalmas a kiválasztott termék telepítésére."},
    {"err_unable_to_satisfy_version",
     "A szükséges '%s' verzió nem található a kiszolgálón.\n"
     "Ennek oka a telepítési forrás konfigurációs hibája lehet."},
    {"err_self_upgrade_failed", "Nem sikerült beszerezni a Tavix Installer segédprogram szükséges verzióját: "},
    {"err_deps_conflict", "Ütköznek egymással a következő összetevők telepítési vagy eltávolítási kérelmei: "},
    {"err_deps_deny_implicit_remove",
     "A kért összetevők némelyikének eltávolításához a következő összetevőket is kifejezetten el kell "
     "távolítania: "},
    {"err_no_inst_types", "Már telepített termékekhez nem választhat telepítési típust."},
    {"err_undef_wmode", "Belső hiba a main fájlban, 348. sor: ismeretlen működési mód."},
    {"err_rel_nocurrent",
     "A(z) '%s' azonosítójú termék jelenleg telepített verziója már nem érhető el a telepítési "
     "forrásból.\n"
     "A szoftverfrissítések fogadásához végezze el a verziófrissítést a következő elérhető "
     "termékverzióra."},
    {"err_prod_nocurrent", "A(z) '%s' termék még nincs telepítve."},
    {"err_no_command",
     "Nem lett megadva parancskapcsoló.\n"
     "A parancskapcsolók listájához a --help-options kapcsolóval futtassa a Tavix Installer "
     "segédprogramot."},
    {"err_stopped_by_user", "A telepítés a felhasználó kérésére leállt. "},
    {"err_chk_exclusive", "Nem sikerült ellenőrizni, hogy fut-e már a Tavix Installer segédprogram."},
    {"err_examine_stopped",
     "\n"
     " Küszöbölje ki az összes talált problémát, majd futtassa ismét\n"
     " a Tavix Installer segédprogramot."},
    {"err_custom_installation_in_non_interactive_mode",
     "Az --installation-type Custom nem engedélyezett nem interaktív módban. Egyéni telepítéshez "
     "használja az --install-component kapcsolót."},
    {"err_not_root", "A Tavix Installer segédprogramot root jogosultságokkal kell futtatni."},
    {"err_not_root_hint", "Futtassa root felhasználóként, például a sudo segítségével."},
    {"err_opt_parse_add",
     "A 'help %s -v' kapcsolókkal futtassa a Tavix Installer segédprogramot e parancs estén "
     "rendelkezésre álló kapcsolókra vonatkozó részletekért."},
    {"err_prod_ver_already_installed",
     "A(z) %s verzió a(z) '%s' termékből már telepítve van. A frissítéshez használja az „update” parancsot, "
     "további összetevők telepítéséhez pedig az „add” parancsot."},

    // Console pages and reports
    {"err_comp_instalr", "A(z) %s összetevő már telepítve van."},
    {"err_comp_uninstall_not_supported", "A(z) %s összetevő nem távolítható el."},
    {"err_src_xmlblist", "Az --enable-xml-output és a --show-os-list kapcsoló nem használható egyszerre."},
    {"err_user_lost", "A Ctrl + D lenyomásával befejezte a munkamenetét."},
    {"err_show_pkglist", "Nem sikerült megjeleníteni a csomagok listáját."},
    {"err_passwds_missmatch", "A megadott jelszavak nem egyeznek."},
    {"err_cmd_upgrade_no_smth", "Az „upgrade” parancshoz kifejezetten meg kell adni a kiadást. "},
    {"err_cmd_upgrade_no_product",
     "Először adja hozzá a parancssorhoz annak a terméknek az azonosítóját, amelyre a "
     "verziófrissítést el szeretné végezni, a fenti táblázatból vagy a „list” parancs kimenetéből."},
    {"err_cmd_upgrade_no_release",
     "Győződjön meg róla, hogy a parancssorban szerepel vagy a termékazonosító és a kiadás verziója is, vagy a "
     "kiadásazonosító. A lehetséges értékeket lásd a fenti táblázatban vagy a „list” parancs kimenetében."},
    {"err_no_such_inst_type", "Nincs '%s' telepítési típus a(z) '%s' termékhez. Telepítési típusok: %s."},
    {"err_pm_stopped_unchanged", "A csomagkezelőt leállították, mielőtt bármelyik csomagot módosította volna."},
    {"err_pm_let_finish_succeeded",
     "A csomagkezelő már megkezdte a csomagok módosítását, ezért a munkáját befejezhette: a "
     "tranzakciója sikeres volt. A telepítés utáni műveletek nem futottak le."},
    {"err_pm_let_finish_failed",
     "A csomagkezelő már megkezdte a csomagok módosítását, ezért a munkáját befejezhette: a "
     "tranzakciója sikertelen volt (kilépési állapot: %s)."},
    {"err_apt_policy_empty", "(az apt-cache policy semmit sem írt ki; kilépési állapot: %s)"},
    {"log_termination_waits", "A leállítás megvárja, amíg a(z) '%s' befejezi a megkezdett módosításokat."},
    {"log_termination_signal", "A(z) %s folyamat leállítási jelet kapott, és befejezi a működést (a jel száma: %s)."},
    {"log_termination", "A(z) %s folyamat leállítási jelet kapott, és befejezi a működést."},
    {"warn_works_better_with", "A(z) %s jobban működik ezzel: %s %s, de a(z) %s lett kiválasztva."},
    {"warn_sources_not_removed", "Az ideiglenes csomagforrásokat nem sikerült eltávolítani."},
    {"warn_config_not_rolled_back", "A csomagkezelő beállításait nem sikerült visszaállítani."},
    {"err_catalogue_file_failed", "A(z) %s nem dolgozható fel: %s"},
    {"err_files_or", "%s vagy %s"},
};

// Must stay below errorTexts, since the macro argument names that array and a name has to be
// declared before use. The array is passed by its own name, with no row count written beside it,
// so there is no number here to keep in step when rows come or go. Both objects sit in a namespace
// named after the locale, which lets another language use the same two names without a clash. A
// const object at namespace scope has internal linkage unless an earlier declaration says extern,
// so code in another source file can link to errorTable only if such a declaration comes before
// this line.
const CatalogueTable errorTable = OM_CATALOGUE_TABLE(errorTexts);
}  // namespace catalogue_hu_HU
