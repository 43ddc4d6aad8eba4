/*
 * Holds the Hungarian user-interface texts as constant data and wraps them in one table object;
 * there are no functions and nothing changes at run time. Each row pairs a key with its text, and
 * the table is built from the array of rows, so a text is added or changed in the array alone.
 * Many texts are templates or fragments rather than whole messages: the calling code fills the %s
 * or %1% places, or prints several rows one after another. Web addresses come in as OM_..._URL
 * macros, which must be string literals because they are joined to the neighbouring text at
 * compile time.
 */
#include "messages/Addresses.h"
#include "messages/CatalogueTable.h"

// The Hungarian console and usage texts, laid over the English ones under "hu_HU.UTF-8".
// The seven English-only keys are not written here.
//
// The user is addressed formally ("Válassza ki"); progress lines and page titles are
// nouns of action ("Csomagok telepítése"), option descriptions third person. "Beállítás"
// serves for both option and setting; update is "frissítés", upgrade "magasabb verzióra
// frissítés". The program is "Tavix Installer segédprogram". Several rows print on one
// line what English prints on two; the line breaks at either end are English's, as the
// pages join texts on them. The usage sections keep the English columns. Whatever the
// program reads or runs stays as in English: legend letters, the answers Y and N, option
// names, command words, sample command lines, configuration keys and file names.

namespace catalogue_hu_HU {
// Keep the number and order of the %s places: err_pkg_downgrade given foo, 1.0 and 2.0 names the
// package, the wanted version, then the installed one. The _one rows repeat their partners because
// a Hungarian noun stays singular after a number. Adjacent literals join without a separator, so a
// wrapped sentence needs its blank before the closing quote. Pad columns by characters, not bytes:
// " --target <könyvtár>" takes 20 characters plus 8 blanks to reach the bar, though ö and á are
// two bytes each in UTF-8. Descriptions in the extended option help start after 25 characters;
// longer options stand on their own line.
const CatalogueEntry uiTexts[] = {
    {"Omnisetup", "Tavix Installer"},

    // Console wizard: page headers and bodies, legends, prompts, questions, and the
    // command line's notices about component dependencies.
    {"wizard_legend_header", "Rendelkezésre álló műveletek:"},
    {"wizard_legend_f_forward", "(F) Ugrás előre"},
    {"wizard_legend_b_back", "(B) Ugrás vissza"},
    {"wizard_legend_q_quit", "(Q) Telepítés megszakítása"},
    {"wizard_legend_q_quit_upgrade", "(Q) Verziófrissítés megszakítása"},
    {"wizard_legend_q_quit_update", "(Q) Frissítés megszakítása"},
    {"wizard_legend_q_quit_add_remove", "(Q) Módosítás megszakítása"},
    {"wizard_legend_q_quit_removal", "(Q) Eltávolítás megszakítása"},
    {"wizard_legend_s_advanced_settings", "(S) Speciális beállítások megjelenítése"},
    {"wizard_legend_a_select_all", "(A) Az összes kiválasztása"},
    {"wizard_legend_d_deselect_all", "(D) Az összes kijelölésének megszüntetése"},
    {"wizard_legend_f_forward_specify_params", "(F) Ugrás előre és az összes összetevő paramétereinek megadása"},
    {"wizard_legend_f_forward_skip_params", "(F) Ugrás előre a paraméterek megadása nélkül"},
    {"wizard_legend_u_specify_undefined_params", "(U) Ugrás előre és csak a meg nem adott paraméterek megadása"},
    {"wizard_legend_r_redefine_params_all", "(R) Az összes összetevő paramétereinek újbóli megadása"},
    {"wizard_legend_r_redefine_params_one", "(R) Az imént megadott értékek újbóli megadása"},
    {"wizard_legend_s_show_packages", "(S) A csomagok listájának megjelenítése"},
    {"wizard_prompt_action", "Műveletválasztás"},
    {"wizard_prompt_action_retry", "Írja be a fenti jelmagyarázat egyik karakterét"},
    {"wizard_prompt_action_or_number", "Művelet- vagy számválasztás"},
    {"wizard_prompt_action_or_number_retry",
     "Írjon be egy számot vagy a fenti jelmagyarázat egyik műveleti karakterét"},
    {"wizard_prompt_number", "Számválasztás"},
    {"wizard_prompt_number_retry", "Egy elem kiválasztásához írjon be egy számot a fenti listából"},
    {"yesno_retry", "Y vagy N betűt írjon be."},
    {"message_press_enter", "(Nyomja meg az Enter billentyűt a folytatáshoz.)"},
    {"retype_password", "Írja be újra a jelszót: "},
    {"hello_page_hdr",
     "A Tavix telepítő és verziófrissítő varázslója végigvezeti Önt\n"
     "a telepítés vagy a verziófrissítés folyamatán."},
    {"hello_page_body",
     "------ FONTOS ------\n"
     "\n"
     "* A termékek új telepítését csak tiszta kiszolgálókon végezze.\n"
     "\n"
     "* A Tavix verziófrissítése előtt készítsen biztonsági mentést.\n"
     "\n"
     "* A varázsló használatával elfogadja a(z) " OM_LEGAL_TERMS_URL "\n"
     "  címen leírt feltételeket és a Tavix végfelhasználói licencszerződését.\n"},
    {"settings_page_hdr", "Speciális beállítások"},
    {"wizard_current_settings", "Jelenlegi beállítások:"},
    {"source_product_source", " Termékek telepítése innen: "},
    {"source_from_tavix", "a Tavix hivatalos frissítési kiszolgálója"},
    {"source_from_local", "helyi adathordozó"},
    {"source_from_network", "más hálózati hely"},
    {"source_target_dir", " A letöltött fájlok tárolási helye: "},
    {"proxy_proxy_host", " Proxy használata (gazdagép:port) "},
    {"proxy_auth", " Hitelesítés a proxyn ezzel a felhasználóval: "},
    {"proxy_no_auth", " Ne használjon proxyhitelesítést"},
    {"proxy_no_proxy", " Ne használjon proxyt."},
    {"settings_download_retries", " Letöltéskor az újrapróbálkozások legnagyobb száma: "},
    // The table has no leading blanks, and its rows are padded to their own widths; the
    // text ends with a blank, so the caller's next line follows on the same line.
    {"settings_page_body",
     "Ezek a beállítások (a termékek telepítőcsomagjainak helye, a letöltött fájlok\n"
     "tárolási helye, a proxy- és a letöltési beállítások) parancssori argumentumokkal\n"
     "vagy a konfigurációs fájlban adhatók meg.\n"
     "\n"
     " Parancssor                 | Konfigurációs fájl         | Összegzés\n"
     " ---------------------------+----------------------------+---------------------\n"
     " --source <URL vagy út>     | SOURCE = <URL vagy út>     | telepítési forrás\n"
     " --target <könyvtár>        | TARGET = <könyvtár>        | letöltési könyvtár\n"
     " --proxy-host <gazdagép>    | PROXY_HOST = <gazdagép>    | proxy címe\n"
     " --proxy-port <port>        | PROXY_PORT = <port>        | proxy portszáma\n"
     " --proxy-user <felhasználó> | PROXY_USER = <felhasználó> | proxyfelhasználó\n"
     " --proxy-password <jelszó>  | PROXY_PASSWORD = <jelszó>  | proxy jelszava\n"
     " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | max. újrapróbálkozás\n"
     "\n"
     "A módosításukhoz lépjen ki a telepítőből, és indítsa újra az új beállításokkal.\n"
     "A parancssori kapcsolók részleteiért futtassa a telepítőt\n"
     "a '--help-options' kapcsolóval.\n"},
    {"settings_page_cfg", "A telepítő konfigurációs fájljának helye: "},
    {"releases_page_hdr", "Válassza ki a telepítendő termékeket és azok verzióit"},
    {"releases_page_body", "A következő termékverziók érhetők el:"},
    {"releases_currently_installed", "jelenleg telepítve"},
    {"releases_no_avail",
     "A telepítés nem folytatódik, mert az Ön \"%s\" operációs\n"
     "rendszere nem támogatott.\n"
     "\n"
     "A támogatott operációs rendszerek teljes listáját a Tavix\n"
     "kiadási megjegyzéseiben találja.\n"},
    {"releases_no_selected", "Nincs kiválasztva termékverzió."},
    {"releases_upgrade_request1", "Az Ön rendszerén a(z) "},
    {"releases_upgrade_request2", " termékverzió van telepítve. Szeretné elvégezni a verziófrissítését?"},
    {"ask_customer_feedback",
     "Szeretné a felmerült problémák – köztük a telepítési és verziófrissítési \n"
     "hibák – adatainak küldésével segíteni a Tavixot jobb termékek készítésében?"},
    {"insttypes_page_hdr", "Telepítési típus kiválasztása"},
    {"insttypes_page_hdr1", "Telepítési típus kiválasztása ehhez: %s"},
    {"insttypes_page_body", "A termék telepítési típusai:"},
    {"components_page_hdr", "Elsődleges összetevők listája"},
    {"components_page_hdr_group", "Elsődleges összetevők listája / %s"},
    {"components_page_hdr1", "Fő összetevők listája ehhez: "},
    {"components_page_body1", "A termék összetevőinek megjelenítése:"},
    {"components_page_num_selected", "%s / %s összetevő van kiválasztva."},
    {"components_page_num_selected_one", "%s / %s összetevő van kiválasztva."},
    {"components_page_body2", "Válassza ki a(z) %s telepíteni kívánt összetevőit:"},
    {"components_page_body3", "Válassza ki a telepíteni kívánt összetevőket:"},
    {"components_page_body2_change",
     "Válassza ki a(z) %s telepíteni, verziófrissíteni vagy eltávolítani kívánt összetevőit:"},
    {"components_page_body3_change",
     "Válassza ki a telepíteni, verziófrissíteni vagy eltávolítani kívánt összetevőket:"},
    {"components_page_bottom_toggle_components", "Az adott összetevő állapotának váltásához írja be a számát."},
    {"components_page_bottom_toggle_groups",
     "Az adott összetevő állapotának váltásához vagy a (<+> jellel jelölt) csoport megtekintéséhez írja be "
     "a számát."},
    {"components_atleast_one", "A folytatáshoz legalább egy összetevőt ki kell választania."},
    {"components_toggle_also", "Az összetevő állapotának váltásához a következőt is el kell végeznie:"},
    {"components_group_toggle_also", "Ezen összetevők állapotának váltásához a következőt is el kell végeznie:"},
    {"components_install_also", "a következő összetevők telepítése vagy verziófrissítése: "},
    {"components_remove_also", "a következő összetevők eltávolítása: "},
    {"components_unmark_also", "a következő összetevők kijelölésének megszüntetése: "},
    {"components_install_remove_them", "Szeretné ezt elvégezni?"},
    {"components_group_deny_conflict",
     "Ezen összetevők állapota nem váltható, mert ez megszüntetné a következő összetevők függőségeit: "},
    {"components_group_deny_conflict_suggestion", "Próbálja meg inkább egyenként váltani az összetevőket."},
    {"components_deny_implicit_remove",
     "Az összetevő vagy összetevőcsoport eltávolításához előbb el kell távolítania azokat az összetevőket, "
     "amelyek közvetetten nem távolíthatók el: "},
    {"options_page_hdr", "Összetevők paramétereinek megadása"},
    {"options_page_body1", " telepítésre kiválasztott összetevőhöz bizonyos beállításokat kell megadnia.\n"},
    {"options_page_body1_one", " telepítésre kiválasztott összetevőhöz bizonyos beállításokat kell megadnia.\n"},
    {"options_page_body3", "Most meg kell adnia minden paramétert, amelyre a rendszer rákérdez.\n"},
    {"options_page_body2", "%s összetevő paramétereit meg kell adni.\n"},
    {"options_page_body2_one", "%s összetevő paramétereit meg kell adni.\n"},
    {"options_page_body4", "Az összes összetevő paraméterei már meg vannak adva.\n"},
    {"options_page_body5", "\nA(z) '%s' összetevő: az összes szükséges paraméter meg van adva.\n"},
    {"options_page_component", "%s) Összetevő: %s"},
    {"packages_page_hdr", "A rendszer előkészítése a termék telepítéséhez"},
    {"packages_page_hdr_upgrade", "A rendszer előkészítése a termék verziófrissítéséhez"},
    {"packages_page_hdr_update", "A rendszer előkészítése az összetevők frissítéséhez"},
    {"packages_page_hdr_add_remove", "A rendszer előkészítése összetevők hozzáadásához és eltávolításához"},
    {"packages_page_hdr_removal", "A rendszer előkészítése összetevők eltávolításához"},
    {"packages_page_body_install",
     "A termék megfelelő működéséhez %s olyan csomag szükséges, amely\n"
     "nem található a rendszerben.\n"},
    {"packages_page_body_install_one",
     "A termék megfelelő működéséhez %s olyan csomag szükséges, amely\n"
     "nem található a rendszerben.\n"},
    {"packages_page_body_upgrade", "%s csomag verziófrissítése történik meg.\n"},
    {"packages_page_body_upgrade_one", "%s csomag verziófrissítése történik meg.\n"},
    {"packages_page_body_update", "%s csomag frissül.\n"},
    {"packages_page_body_update_one", "%s csomag frissül.\n"},
    {"packages_page_body_remove", "%s csomag telepítve van, de a telepítő eltávolítja.\n"},
    {"packages_page_body_remove_one", "%s csomag telepítve van, de a telepítő eltávolítja.\n"},
    {"packages_no_reqpackages", "A kiválasztott összetevők telepítéséhez nincs szükség további csomagokra."},
    {"err_no_pagers", "Figyelmeztetés: Sem a 'less', sem a 'more' segédprogram nem található."},
    {"question_continue", "Szeretné folytatni?"},
    {"examine_skip_yesno",
     "Ha a talált problémák megoldása nélkül folytatja a telepítést vagy a\n"
     "verziófrissítést, az adatai megsérülhetnek.\n"},
    {"question_show_settings",
     "Ezt a telepítési forrás, a kapcsolat vagy a telepítő beállításainak problémája okozhatja.\n"
     "Szeretné megtekinteni a telepítő beállításait és azok módosításának módját?"},
    {"need_also_message", "A kiválasztott összetevőkhöz a következő összetevők csomagjainak telepítése szükséges: \n"},
    {"need_also_remove_message",
     "A kiválasztott összetevőkhöz a következő összetevők csomagjainak eltávolítása szükséges: \n"},
    {"install_again",
     "Megjegyzés: Miközben a Tavix Installer segédprogram telepítette a csomagokat,\n"
     "a termék új buildje jelent meg.\n"
     "Szeretné telepíteni?"},
    {"press_enter_to_exit", "A kilépéshez nyomja meg az ENTER billentyűt..."},
    {"added_comps_by_deps",
     "A következő összetevőket a telepítő telepíti, mert a kiválasztott összetevők igénylik őket:%s"},
    {"removed_comps_by_deps",
     "A következő összetevőket a telepítő eltávolítja, mert ütköznek a telepítésre kiválasztott "
     "összetevőkkel, vagy igénylik az eltávolításra kiválasztott összetevőket:%s"},
    {"comps_no_options", "Egyik összetevőnek sincsenek telepítési beállításai."},
    {"options_select_all_IPs", "Az összes IP-cím használata"},
    {"confirm_uninstallation", "Biztosan el szeretné távolítani ezt: %s?"},
    {"confirm_uninstallation_title", "%s eltávolítása"},
    {"cancel_uninstallation", "Az eltávolítást a felhasználó megszakította."},

    // Progress, status, notice and error-report texts.
    {"download_file", "Fájl letöltése "},
    {"download_file_line", "Fájl letöltése %s: %s"},
    {"download_total_progress", "(%s / %s) "},
    {"download_retry_progress", " (%s. újrapróbálkozás / %s)"},
    {"download_completed", "kész."},
    {"download_done", "befejeződött."},
    {"download_retry", "%s. %s másodperc múlva újrapróbálkozik..."},
    {"download_retry_one", "%s. %s másodperc múlva újrapróbálkozik..."},
    {"download_waiting_host", "várakozás a(z) %s válaszára, legfeljebb még %s másodpercig..."},
    {"download_waiting_host_one", "várakozás a(z) %s válaszára, legfeljebb még %s másodpercig..."},
    {"download_unknown_address", "ismeretlen cím"},
    {"download_all_done", "Az összes fájl letöltése megtörtént."},
    {"download_ext_catalog_feed", "A bővítménykatalógus hírcsatornájának letöltése..."},
    {"progress_stage_init", "A Tavix Installer segédprogram elindult"},
    {"progress_stage_prep", "A rendszer előkészítése"},
    {"progress_stage_resolv", "Csomagfüggőségek feloldása"},
    {"progress_stage_download", "Csomagok letöltése"},
    {"install_start", "A módosítások alkalmazása a rendszeren"},
    {"dpkg_register_new_arch", "A(z) %s architektúra támogatásának regisztrálása"},
    {"process_apt_get_update", "A Debian APT csomagindex-fájljainak szinkronizálása..."},
    {"checking_deps", "Annak ellenőrzése, hogy a csomagfüggőségek fel vannak-e oldva."},
    {"still_working", "a munka még folyik, eddig %s másodperc telt el..."},
    {"still_working_one", "a munka még folyik, eddig %s másodperc telt el..."},
    {"installling_pkgs", "Csomagok telepítése"},
    {"upgrading_pkgs", "Csomagok verziófrissítése"},
    {"updating_pkgs", "Csomagok frissítése"},
    {"changing_pkgs", "Csomagok telepítése és eltávolítása"},
    {"removing_pkgs", "Csomagok eltávolítása"},
    {"run_started_install", "A telepítés elindult a háttérben"},
    {"run_started_upgrade", "A verziófrissítés elindult a háttérben"},
    {"run_started_update", "Az összetevők frissítése elindult a háttérben"},
    {"run_started_add_remove", "Az összetevők hozzáadása és eltávolítása elindult a háttérben"},
    {"run_started_removal", "Az összetevők eltávolítása elindult a háttérben"},
    {"run_time_install", "telepítési idő %s másodperc."},
    {"run_time_upgrade", "verziófrissítési idő %s másodperc."},
    {"run_time_update", "frissítési idő %s másodperc."},
    {"run_time_add_remove", "összetevők hozzáadásának és eltávolításának ideje %s másodperc."},
    {"run_time_removal", "eltávolítási idő %s másodperc."},
    {"install_remove", "Csomag eltávolítása: %s"},
    {"install_install_package", "Csomag telepítése: %s"},
    {"warn_apt_cdrom_in_source",
     "Figyelmeztetés: Az APT forráslistájában CD/DVD-források találhatók.\n"
     "Emiatt a Tavix Installer segédprogram lefagyhat, amikor az APT a CD/DVD-ről\n"
     "próbál telepíteni valamit."},
    {"warn_apt_sections_missing",
     "Figyelmeztetés: A rendszer kiadásának APT-forrásaiból (%s) hiányoznak a következő szakaszok: "
     "%s. Az ezekből a szakaszokból csomagokat igénylő összetevők nem telepíthetők: adja hozzá a "
     "szakaszokat az APT-források ezen soraihoz."},
    {"err_set_proxyvar", "Figyelmeztetés: Nem sikerült beállítani a http_proxy környezeti változót."},
    {"install_ok", "A módosítások alkalmazása sikerült."},
    {"changes_products", "Módosult termékek:"},
    {"changes_components", "Módosult összetevők:"},
    {"log_started", "%s %s (revízió: %s) elindítva (időzóna: %s) %s"},
    {"log_arguments", "Parancssori argumentumok: %s"},
    {"changes_installed", "telepítve"},
    {"changes_upgraded", "verziófrissítve"},
    {"changes_updated", "frissítve"},
    {"changes_removed", "eltávolítva"},
    {"err_send_mail", "Figyelmeztetés: Nem sikerült e-mailben elküldeni a telepítési jelentést."},
    {"examine_perform", "Az összetevő- és termékellenőrzők indítása..."},
    {"examine_unpassed", "Az összetevők és a termék ellenőrzése legalább egy fontos problémát talált:"},
    {"examine_post_results", "Az összetevők és a termék ellenőrzésének eredménye:\n%s"},
    {"check_system_packages", "Telepített csomagok ellenőrzése... "},
    {"read_system_packages", "A telepített csomagok adatainak lekérése... "},
    {"checking_comps_status", "A telepített termékösszetevők észlelése."},
    {"components_allready_installed",
     "Már telepítve vannak a termékek legújabb verziói és az összes kiválasztott összetevő. A telepítés "
     "nem folytatódik."},
    {"err_chk_md5", "Nem sikerült kiszámítani az ellenőrzőösszeget ehhez a fájlhoz: %s"},
    {"new_build_avail", "Figyelmeztetés: A kiszolgálón a termék új buildje érhető el."},
    {"err_read_prodsinfo", "Nem sikerült beolvasni a termékadatokat ebből a fájlból: %s: %s"},
    {"status_not_locked", "A Tavix Installer segédprogram nem fut."},
    {"status_locked_by_another", "A frissítési műveletet egy másik frissítési folyamat zárolta."},
    {"status_busy", "Már fut a Tavix Installer segédprogram egy másik példánya."},
    {"status_lock_holder", "A(z) %s folyamat tartja (%s)."},
    {"status_lock_advice", "Várja meg, amíg befejeződik, vagy állítsa le az 'installer stop' paranccsal."},
    {"status_daemon_launched", "A Tavix Installer démon elindult."},
    {"stop_already_stopped", "A Tavix Installer segédprogram nem fut."},
    {"stop_sent", "Leállítási kérés elküldve a Tavix Installer segédprogramnak."},
    {"interrupted_nothing_changed", "Semmi sem változott."},
    {"dry_run_nothing_installed", "Semmi sem lett telepítve (próbafuttatás)."},
    {"answer_sources_removed", "Az ehhez a válaszhoz felvett csomagforrásokat a telepítő utána eltávolította."},
    {"answer_sources_arch_removed", "Az ehhez a válaszhoz felvett csomagforrásokat és a(z) %s architektúrát a telepítő utána eltávolította."},
    {"tries_count_note", "--tries 1 összesen két próbálkozást jelent"},
    {"user_canceled", "Felhasználó által megszakítva"},
    {"error_sys_stable", "Nem minden csomag települt."},
    {"error_sys_unsure",
     "Figyelmeztetés! Nem minden csomag települt.\n"
     "Ellenőrizze, hogy működnek-e a rendszer szolgáltatásai."},
    {"error_sys_broken", "Figyelem! Előfordulhat, hogy a szoftver nem működőképes."},
    {"error_rep_again", "Később próbálja meg újra telepíteni a csomagokat."},
    {"error_supp_none", "Oldja meg a problémát, és próbálja meg újra telepíteni a csomagokat."},
    {"error_supp_maybe",
     "Oldja meg a problémát, és próbálja meg újra telepíteni a csomagokat.\n"
     "Megoldást a(z) " OM_SUPPORT_URL " címen kereshet."},
    {"error_supp_need", "Megoldást a(z) " OM_SUPPORT_URL " címen kereshet."},
    // No value of the retry field selects this row; it stays empty in every language.
    {"error_rep_none", ""},
    {"releases_reporter_no_updates", "Nincsenek frissítések. A telepített összetevők verziói naprakészek."},
    {"releases_reporter_list_empty", "Nincsenek megfelelő termékverziók."},
    {"err_dep_from_pkg_unresolved", "%s: Nem található megfelelő megoldás a(z) \"%s\" függőséghez.\n"},
    {"err_pkg_downgrade",
     "A(z) '%s' csomag nem állítható vissza a(z) %s verzióra:\n"
     "  jelenleg a(z) %s verzió van telepítve."},
    {"err_pkg_clash", "A(z) \"%s\" és a(z) \"%s\" csomag nem telepíthető egyszerre"},
    {"err_pkg_clash_alone", "A(z) \"%s\" és a(z) \"%s\" csomag nem telepíthető egyszerre."},
    {"err_pkg_fileconfl", "a(z) \"%s\" fájllal való ütközés miatt"},
    {"err_pkg_depconfl", "mert a(z) \"%s\" ütközik ezzel: \"%s\"."},
    {"pkg_select_reason", "A(z) \"%s\" csomag a következő függőségek miatt lett kiválasztva:"},
    {"pkg_select_depend", "    \"%s\" / \"%s\""},
    {"goto_webinterface_url",
     "\n"
     "A webes felület elindult.\n"
     "  Nyissa meg a(z) %s címet a böngészőjében.\n"
     "\n"},
    {"webinterface_exit_by_timeout", " A Tavix Installer segédprogram hosszú tétlenség miatt bezárult."},
    {"webinterface_stopped", "A webes felület leállt."},
    {"upgrade_from_not_supported_versions",
     "A(z) %s verziófrissítése csak a(z) %s vagy korábbi verzióig lehetséges. Ha a legújabb verzióra "
     "szeretné elvégezni a verziófrissítést, olvassa el a következő cikket: %s"},
    {"os_win2003_not_supported",
     "A Tavix már nem támogatja a Windows Server 2003 rendszert. Javasoljuk, hogy életciklus-szabályzatunknak "
     "megfelelően újabb operációsrendszer-verziókat használjon (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008_not_supported_product_installed",
     "A Tavix már nem támogatja a Windows Server 2008 rendszert. Javasoljuk, hogy életciklus-szabályzatunknak "
     "megfelelően újabb operációsrendszer-verziókat használjon (" OM_LIFECYCLE_POLICY_URL
     "). Olvassa el az áttelepítési útmutatót (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008_not_supported_product_not_installed",
     "A Tavix már nem támogatja a Windows Server 2008 rendszert. Javasoljuk, hogy életciklus-szabályzatunknak "
     "megfelelően újabb operációsrendszer-verziókat használjon (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008r2_not_supported_product_installed",
     "A Tavix már nem támogatja a Windows Server 2008 R2 rendszert. Javasoljuk, hogy "
     "életciklus-szabályzatunknak megfelelően újabb operációsrendszer-verziókat használjon "
     "(" OM_LIFECYCLE_POLICY_URL "). Olvassa el az áttelepítési útmutatót (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008r2_not_supported_product_not_installed",
     "A Tavix már nem támogatja a Windows Server 2008 R2 rendszert. Javasoljuk, hogy "
     "életciklus-szabályzatunknak megfelelően újabb operációsrendszer-verziókat használjon "
     "(" OM_LIFECYCLE_POLICY_URL ")."},

    // Rows that no operation shows; every language still carries them.
    {"searching_need_pkgs", "A telepítendő csomagok meghatározása."},
    {"installing_pkglist", "A következő csomagok telepítése:"},
    {"err_no_librpm", "Hiba: librpm nélkül nem telepíthetők RPM-csomagok."},
    {"deps_report_head", "A következők okozhatják a telepítés sikertelenségét:"},
    {"deps_long_report", "Más problémák is előfordultak. A részleteket lásd a naplófájlban: %s.\n"},
    {"examine_presetup", "Összetevők ellenőrzése frissítés előtt"},
    {"examine_postsetup", "Összetevők ellenőrzése frissítés után"},

    // Command-line usage: the extended option help, the command list and the help of
    // one command (whose rows are formatted with the product id, an example release
    // version and an example release id as %1%, %2% and %3%).
    {"usage_cmd_prefix", "Használat: installer "},
    {"usage_cmd_version", "A Tavix Installer segédprogram verzióadatainak megjelenítése."},
    {"usage_cmd_help", "Egy adott parancs súgójának megjelenítése vagy az összes parancs listázása."},
    {"usage_cmd_list_all", "A telepítési forrásból elérhető összes termék és kiadás listázása."},
    {"usage_cmd_list",
     "A jelenleg telepített operációs rendszerhez elérhető elemek listázása: termékek, kiadások, összetevők "
     "vagy előbeállítások."},
    {"usage_cmd_list_tail",
     "Példák:\n  Az elérhető termékek listázása:\n"
     "    list\n  Az alapértelmezett kiadási szintek legújabb elérhető Tavix-kiadásainak\n"
     "  listázása:\n"
     "    list %1%\n  Az összes elérhető Tavix-kiadás listázása:\n"
     "    list %1% all\n  A legújabb elérhető Tavix-előzetes kiadás megjelenítése\n"
     "  („testing” kiadási szint):\n    list %1% testing\n"
     "  A Tavix %2% összetevőinek listázása (termékazonosító és verzió alapján):\n"
     "    list %1% %2% --components\n"
     "  A Tavix %2% telepítési előbeállításainak listázása\n"
     "  (kiadásazonosító alapján):\n"
     "    list %3% --presets\n"},
    {"usage_cmd_install", "Termék telepítése meghatározott összetevőkészlettel."},
    {"usage_cmd_install_tail",
     "Példák:\n"
     "  A Tavix legújabb általánosan elérhető kiadása ajánlott összetevőkészletének\n"
     "  telepítése:\n"
     "    install\n"
     "  A legújabb elérhető Tavix-előzetes kiadás telepítése:\n"
     "    install testing\n"
     "  A Tavix %2% telepítése (verzió alapján):\n"
     "    install %1% %2%\n"
     "  A Tavix %2% teljes összetevőkészletének telepítése a „java” és a „horde”\n"
     "  kivételével (a kiadás azonosító alapján):\n"
     "    install %3% --preset Full --without java horde\n"},
    {"usage_cmd_upgrade", "Egy telepített termék verziófrissítése."},
    {"usage_cmd_upgrade_tail",
     "Példák:\n"
     "  A Tavix verziófrissítése a(z) %2% verzióra\n"
     "  (termékazonosító és verzió alapján):\n"
     "    upgrade %1% %2%\n"
     "  A Tavix verziófrissítése a(z) %2% verzióra\n"
     "  (kiadásazonosító alapján):\n"
     "    upgrade %3%\n"
     "  Verziófrissítés a legújabb elérhető stabil Tavix-kiadásra:\n"
     "    upgrade %1% stable\n"},
    {"usage_cmd_update", "Egy telepített termék frissítése."},
    {"usage_cmd_update_tail",
     "Példák:\n  Az összes telepített termék legújabb elérhető frissítéseinek telepítése:\n"
     "    update\n  A Tavix-telepítés frissítése:\n"
     "    update %1%\n  Csak a Tavix frissítéseinek telepítése, a Tavix által kezelt többi\n"
     "  szolgáltatás lehetőség szerinti frissítése nélkül (csak a(z) '%1%' termékre\n"
     "  vonatkozik):\n"
     "    update --panel-only\n"},
    {"usage_cmd_add", "Összetevők hozzáadása egy telepített termékhez."},
    {"usage_cmd_remove", "Összetevők eltávolítása egy telepített termékből."},
    {"usage_cmd_add_remove_tail", "A PRODUCT megadása kötelező, kivéve ha csak egy termék van telepítve.\n"},
    {"usage_cmd_stop", "Egy már futó Tavix Installer segédprogram leállítása."},
    {"usage_selector",
     "Minden SELECTOR a következők egyike:\n"
     "  termékazonosító,  pl. '%1%'\n"
     "  kiadási szint,    pl. 'stable', vagy 'all', ha nincs szintszűrés\n"
     "  kiadási verzió,   pl. '%2%'\n"
     "  kiadásazonosító,  pl. '%3%'\n"
     "\n"
     "Az érvényes választókat a „list” paranccsal ellenőrizheti.\n"},
    {"usage_components",
     "A COMPONENTS értéket fogadó kapcsolók több értéket is elfogadnak.\n"
     "Az alábbiak mind érvényes használati példák:\n"
     "  --components java --components horde\n"
     "  --components java horde\n"
     "  --components java,horde\n"},
    {"usage_product",
     "A PRODUCT egy termékazonosító-választó, pl. '%1%'.\n"
     "Az érvényes termékazonosítókat a „list” paranccsal ellenőrizheti.\n"},
    {"usage_verbose",
     "Az elérhető kapcsolók teljes listájához adja hozzá a parancssorhoz a '--verbose' vagy a '-v' "
     "kapcsolót."},
    {"usage_hdr_command_opts", "Parancskapcsolók"},
    {"usage_hdr_general_opts", "Általános kapcsolók"},
    {"usage_hdr_download_opts", "Letöltési kapcsolók"},
    {"usage_hdr_proxy_opts", "Proxykapcsolók"},
    {"usage_hdr_skip_opts", "A működés egyes részeit letiltó kapcsolók"},
    {"usage_hdr_env_opts", "Az észlelt operációsrendszer-környezet felülbírálására szolgáló kapcsolók"},
    {"usage_opt_source",
     "Telepítési forrás: egy tükörkiszolgáló URL-címe vagy egy olyan könyvtár abszolút elérési útja, amely a "
     "legfelső szintű products.inf3 fájlt tartalmazza"},
    {"usage_opt_target", "Az ideiglenes letöltött fájlok tárolására szolgáló könyvtár"},
    {"usage_opt_tries", "A letöltési műveletek újrapróbálkozásainak legnagyobb száma"},
    {"usage_opt_ext", "A Tavix bővítménykatalógus végpontjának URL-címe"},
    {"usage_opt_proxy_host", "A HTTP(S)-proxykiszolgáló tartományneve vagy IP-címe"},
    {"usage_opt_proxy_port", "A proxykiszolgáló portszáma"},
    {"usage_opt_proxy_user", "A proxykiszolgáló felhasználóneve"},
    {"usage_opt_proxy_pass", "A proxykiszolgáló felhasználójának jelszava"},
    {"usage_opt_skip_examine", "Nem futtatja a környezet és a termék állapotát ellenőrző parancsfájlokat"},
    {"usage_opt_skip_gpg", "Nem ellenőrzi a csomagok GPG-aláírását"},
    {"usage_opt_skip_cleanup", "Kilépéskor nem tisztítja meg a csomagtárolókat"},
    {"usage_opt_no_self_upgrade",
     "Nem engedi, hogy a Tavix Installer segédprogram saját magán verziófrissítést vagy "
     "visszaállítást végezzen"},
    {"usage_opt_help", "Megjeleníti ezt a súgóüzenetet"},
    {"usage_opt_xml",
     "XML formátumban adja meg a kimenetet. Ebben a módban a kilépési kód mindig nulla, és minden hiba az "
     "XML részeként jelenik meg"},
    {"usage_opt_debug", "A naplófájl részletességét a legnagyobbra állítja"},
    {"usage_opt_truncate_log", "A Tavix Installer segédprogram minden indításakor kiüríti a naplófájlt"},
    {"usage_opt_separate_log", "A Tavix Installer segédprogram minden indításakor új naplófájlt használ"},
    {"usage_opt_email", "Az az e-mail-cím, amelyre a Tavix Installer segédprogram a befejezése után jelentést küld"},
    {"usage_opt_verbose", "Részletesebbé teszi a súgóüzenetet"},
    {"usage_opt_completion", "Egy parancs súgóüzenete helyett géppel olvasható kapcsolólistát ad ki"},
    {"usage_opt_override_os_name", "Felülbírálja az észlelt operációs rendszer nevét"},
    {"usage_opt_override_os_vendor", "Felülbírálja az észlelt operációs rendszer gyártóját"},
    {"usage_opt_override_os_version", "Felülbírálja az észlelt operációs rendszer verzióját"},
    {"usage_opt_override_os_arch", "Felülbírálja az észlelt operációs rendszer architektúráját"},
    {"usage_opt_override_env", "Felülbírálja az észlelt környezetet (lehetséges értékek: 'dedicated', 'kq')"},
    {"usage_opt_list_presets", "Megjeleníti az elérhető telepítési előbeállítások nevét"},
    {"usage_opt_list_components", "Megjeleníti az elérhető összetevőket és telepítési állapotukat"},
    {"usage_opt_list_options", "Megjeleníti az egyes összetevők elérhető telepítési beállításait"},
    {"usage_opt_dry_run",
     "Ténylegesen nem hajtja végre a műveletet, hanem megjeleníti a telepítendő, frissítendő vagy eltávolítandó "
     "csomagokat, rendre [I], [U] és [R] jelöléssel"},
    {"usage_opt_install_preset",
     "Előre meghatározott összetevőkészletet telepít. Az elérhető előbeállításokat a 'list' "
     "parancs '--presets' kapcsolójával ellenőrizheti"},
    {"usage_opt_install_with", "Összetevőket ad a kiválasztott előbeállításhoz"},
    {"usage_opt_install_without", "Összetevőket vesz ki a kiválasztott előbeállításból"},
    {"usage_opt_install_components", "A megadott összetevőket telepíti"},
    {"usage_opt_install_options",
     "A termékösszetevők beállításait módosítja. Az elérhető beállításokat a 'list' parancs "
     "'--options' kapcsolójával ellenőrizheti"},
    {"usage_opt_update_panel_only", "Csak a Tavix csomagjait frissíti, a külső szolgáltatásokat lehetőség szerint nem"},
    {"usage_opt_addremove_components", "A megadott összetevőket adja hozzá vagy távolítja el"},
    {"usage_opt_stop_terminate",
     "A futó Tavix Installer segédprogramot a lehető leghamarabb leállítja, akkor is, ha "
     "telepítés, frissítés vagy verziófrissítés van folyamatban (FIGYELMEZTETÉS: ez inkonzisztens "
     "állapotban hagyhatja a rendszert)"},

    // The extended option help: usage_header, the sections from usage_install to
    // usage_help and usage_end are printed back to back, so each section opens with
    // a blank before its title and closes with an empty line.
    {"usage_header",
     "Használat: installer [OPTIONS]\n"
     "\n"
     "Ha kapcsolók nélkül futtatja a Tavix Installer segédprogramot, interaktív\n"
     "varázslóként indul el.\n"
     "\n"},
    {"usage_install",
     " Termék- és összetevő-telepítési kapcsolók:\n"
     "    --installation-type <típus neve>\n"
     "                         Előre meghatározott összetevőkészletet (telepítési\n"
     "                         típust) telepít. Ez a kapcsoló csak egy termék\n"
     "                         telepítésekor használható, akkor nem, ha a termék\n"
     "                         valamelyik verziója már telepítve van.\n"
     "                         Példák:\n"
     "                         1) A Tavix legújabb általánosan elérhető kiadása\n"
     "                         ajánlott összetevőkészletének telepítése:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-latest --installation-type Recommended\n"
     "                         2) A Tavix legújabb stabil kiadása összes\n"
     "                         összetevőjének telepítése:\n"
     "                           --select-product-id tavix --select-release-latest \\\n"
     "                           --tier stable --installation-type Full\n"
     "\n"
     "    --install-component <összetevő-azonosító>\n"
     "                         A megadott azonosítójú összetevőt telepíti. Ez a\n"
     "                         kapcsoló egy termék első telepítésekor és egy\n"
     "                         telepített termék összetevőkkel való bővítésekor is\n"
     "                         használható.\n"
     "                         Példák:\n"
     "                         1) A Tavix 12.5.30 telepítése a megadott összetevőkkel\n"
     "                         (az összetevők listája rövidítve):\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --install-component panel \\\n"
     "                           --install-component phpgroup \\\n"
     "                           --install-component web-hosting ...\n"
     "                         2) A „java” összetevő hozzáadása a telepített Tavixhoz:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --install-component java\n"
     "\n"
     "    --set-option <beállítás_neve>=<beállítás_értéke>\n"
     "                         Egy összetevő-beállítás értékét módosítja. Az összes\n"
     "                         elérhető beállítás listáját a --show-options kapcsoló\n"
     "                         jeleníti meg.\n"
     "\n"},
    {"usage_remove",
     " Termék- és összetevő-eltávolítási kapcsolók:\n"
     "    --remove-component <összetevő-azonosító>\n"
     "                         A megadott azonosítójú összetevőt távolítja el.\n"
     "                         Példák:\n"
     "                         1) A „horde” webmail-összetevő eltávolítása:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component horde\n"
     "                         2) A „qmail” levelezőkiszolgáló cseréje „postfix”-re:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component qmail --install-component postfix\n"
     "\n"
     "    --remove-everything  A kiválasztott termékverzió összes összetevőjét\n"
     "                         eltávolítja, vagyis gyakorlatilag eltávolítja a\n"
     "                         terméket.\n"
     "                         Példa:\n"
     "                           --select-product-id tavix --remove-everything\n"
     "\n"},
    {"usage_upgrade",
     " A termék frissítésének és verziófrissítésének kapcsolói:\n"
     "    --upgrade-installed-components\n"
     "                         A kiválasztott termékverzió összes telepített\n"
     "                         összetevőjét frissíti, vagy elvégzi a\n"
     "                         verziófrissítésüket.\n"
     "                         Példák:\n"
     "                         1) A Tavix telepített verziójához tartozó legújabb\n"
     "                         frissítések telepítése:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --upgrade-installed-components\n"
     "                         2) A Tavix verziófrissítése a 12.5.30-as verzióra:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --upgrade-installed-components\n"
     "\n"},
    {"usage_selectors",
     " Termék és verziója kiválasztására szolgáló kapcsolók:\n"
     "    --select-product-id <termékazonosító>\n"
     "                         Terméket választ ki az azonosítója alapján. A\n"
     "                         termékazonosítókat a --show-all-releases kapcsoló\n"
     "                         jeleníti meg. Ennél a kapcsolónál számít a sorrend: a\n"
     "                         kiadást kiválasztó kapcsolók előtt kell megadni.\n"
     "\n"
     "    --select-release-id <kiadásazonosító>\n"
     "                         Egy termékkiadást választ ki az azonosítója alapján.\n"
     "\n"
     "    --select-release-latest\n"
     "                         Az operációs rendszerhez a kiválasztott kiadási\n"
     "                         szinteken belül elérhető legújabb kiadást választja ki.\n"
     "\n"
     "    --select-release-current\n"
     "                         A telepített kiadást választja ki.\n"
     "\n"
     "    --tier <szintek>     A megadott kiadási szintek kiadásait választja ki. Több\n"
     "                         szintet vesszővel kell elválasztani.\n"
     "                         Például: --tier stable,release,testing\n"
     "\n"
     "    --all-versions       Nem szűri a kiadásokat kiadási szint szerint. A Tavix\n"
     "                         Installer segédprogram 3.11-es verziója óta minden\n"
     "                         termékverzió egy vagy több kiadási szinthez tartozik,\n"
     "                         és alapértelmezés szerint csak a\n"
     "                         „stable,release,current” szintek legújabb verziói,\n"
     "                         valamint a telepített verzió jelennek meg.\n"
     "\n"},
    {"usage_list",
     " A telepítési forrásban elérhető elemek listázására szolgáló kapcsolók:\n"
     "    --show-releases      Az operációs rendszerhez elérhető kiadásokat jeleníti\n"
     "                         meg azonosítóikkal, leírásukkal és kiadási szintjükkel.\n"
     "                         Az első oszlop a termékazonosító, a második a\n"
     "                         kiadásazonosító; ezek a --select-product-id, a\n"
     "                         --select-release-id és a --tier kapcsolóval\n"
     "                         használhatók.\n"
     "\n"
     "    --show-all-releases  A telepítési forrásban elérhető összes kiadást jeleníti\n"
     "                         meg ugyanebben a formátumban.\n"
     "\n"
     "    --show-os-list       A kiválasztott termékverzió által támogatott operációs\n"
     "                         rendszereket jeleníti meg.\n"
     "\n"
     "    --show-installation-types\n"
     "                         A kiválasztott termékverzió előre meghatározott\n"
     "                         összetevőkészleteinek (telepítési típusainak) nevét\n"
     "                         jeleníti meg.\n"
     "\n"
     "    --show-components    A kiválasztott termékverzió összetevőit jeleníti meg\n"
     "                         telepítési állapotukkal és leírásukkal.\n"
     "\n"
     "    --show-upgradable-components\n"
     "                         Azokat a telepített összetevőket jeleníti meg,\n"
     "                         amelyekhez frissítés érhető el.\n"
     "\n"
     "    --show-options       Az összetevők beállításait jeleníti meg. Ez a kapcsoló\n"
     "                         csak a --show-components vagy a\n"
     "                         --show-upgradable-components kapcsolóval együtt\n"
     "                         használható.\n"
     "\n"
     "    --show-packages      Semmit sem telepít, frissít vagy távolít el, hanem\n"
     "                         megjeleníti azokat a csomagokat, amelyeket telepítene,\n"
     "                         frissítene vagy eltávolítana, rendre [I], [U] és [R]\n"
     "                         jelöléssel.\n"
     "\n"},
    {"usage_feedback",
     " Visszajelzés-kezelési kapcsolók:\n"
     "    --enable-feedback    Elindítja a telepítési és verziófrissítési problémákról\n"
     "                         szóló jelentések automatikus küldését a Tavix\n"
     "                         részére.\n"
     "                         Fontos: Ez a kapcsoló a Tavixszal végzett összes\n"
     "                         további műveletre vonatkozik.\n"
     "\n"
     "    --disable-feedback   Leállítja a telepítési és verziófrissítési problémákról\n"
     "                         szóló jelentések automatikus küldését a Tavix\n"
     "                         részére.\n"
     "                         Fontos: Ez a kapcsoló a Tavixszal végzett összes\n"
     "                         további műveletre vonatkozik.\n"
     "\n"},
    {"usage_download",
     " Letöltési kapcsolók:\n"
     "    --source <URL vagy abszolút elérési út>\n"
     "                         Telepítési forrás: egy tükörkiszolgáló URL-címe vagy\n"
     "                         egy olyan könyvtár abszolút elérési útja, amely a\n"
     "                         legfelső szintű products.inf3 fájlt tartalmazza.\n"
     "                         Mintaértékek:\n"
     "                         " OM_UPDATE_SERVER_URL "\n"
     "                         /root/helvarine/\n"
     "                         " OM_UPDATE_SERVER_WINDOWS_URL "\n"
     "                         C:\\HelvarineInstaller\\helvarine\n"
     "\n"
     "    --target <könyvtár>  Az ideiglenes letöltött fájlok tárolására szolgáló\n"
     "                         könyvtár.\n"
     "                         Mintaérték:\n"
     "                         /root/helvarine/\n"
     "\n"
     "    --download-retry-count <szám>\n"
     "                         A letöltési műveletek újrapróbálkozásainak legnagyobb\n"
     "                         száma.\n"
     "\n"},
    {"usage_proxy",
     " Proxykiszolgáló-kapcsolók:\n"
     "    --proxy-host <gazdagép>\n"
     "                         A HTTP(S)-proxykiszolgáló tartományneve vagy IP-címe.\n"
     "\n"
     "    --proxy-port <port>  A proxykiszolgáló portszáma.\n"
     "\n"
     "    --proxy-user <felhasználó>\n"
     "                         A proxykiszolgálón történő hitelesítés felhasználónevét\n"
     "                         adja meg.\n"
     "\n"
     "    --proxy-password <jelszó>\n"
     "                         A proxykiszolgálón történő hitelesítés jelszavát adja\n"
     "                         meg.\n"
     "\n"},
    {"usage_override",
     " Az észlelt operációsrendszer-környezet felülbírálására szolgáló kapcsolók:\n"
     "    --override-os-name <argumentum>\n"
     "                         Felülbírálja az észlelt operációs rendszer nevét.\n"
     "\n"
     "    --override-os-vendor <argumentum>\n"
     "                         Felülbírálja az észlelt operációs rendszer gyártóját.\n"
     "\n"
     "    --override-os-version <argumentum>\n"
     "                         Felülbírálja az észlelt operációs rendszer verzióját.\n"
     "\n"
     "    --override-os-arch <argumentum>\n"
     "                         Felülbírálja az észlelt operációs rendszer\n"
     "                         architektúráját.\n"
     "\n"
     "    --override-environment <argumentum>\n"
     "                         Felülbírálja az észlelt környezetet (lehetséges\n"
     "                         értékek: 'dedicated', 'kq').\n"
     "\n"},
    {"usage_no_warn",
     " Figyelmeztetések letiltására szolgáló kapcsolók:\n"
     "    --skip-components-check\n"
     "                         Nem futtatja a környezet állapotát ellenőrző\n"
     "                         parancsfájlokat, a verziófrissítés előtti\n"
     "                         ellenőrzést sem. Ez a kapcsoló felügyelet nélküli\n"
     "                         módhoz készült, más esetben nem ajánlott.\n"
     "\n"},
    {"usage_automation",
     " Más szoftverekkel való együttműködés és frissítés-automatizálás kapcsolói:\n"
     "    --enable-xml-output  Minden kimenetet XML formátumban állít elő. A hibák az\n"
     "                         XML-kimenet részeként jelennek meg. Ebben a módban a\n"
     "                         kilépési kód mindig nulla.\n"
     "\n"
     "    --query-status       Ellenőrzi, hogy aktív-e a Tavix Installer segédprogram.\n"
     "                         Az állapotot kilépési kódként adja vissza (\n"
     "                         0 - a Tavix Installer segédprogram tétlen,\n"
     "                         1 - a Tavix Installer segédprogram fut és foglalt),\n"
     "                         vagy XML formátumban, ha az --enable-xml-output\n"
     "                         kapcsoló meg van adva.\n"
     "\n"
     "    --check-updates      Azokat a kiadásokat jeleníti meg, amelyekre a\n"
     "                         telepített termékverzió frissíthető, vagy amelyek\n"
     "                         verziófrissítéssel elérhetők.\n"
     "                         Példa:\n"
     "                           --select-product-id tavix --check-updates\n"
     "\n"
     "    --no-daemon          A telepítési folyamatot az előtérben hajtja végre.\n"
     "\n"},
    {"usage_web",
     " Webes felület kapcsolói:\n"
     "    --web-interface      Megnyitja a webes telepítővarázslót egy böngészőben.\n"
     "\n"
     "    --ssl-cert <fájl.pem>\n"
     "                         A webes telepítővarázslóhoz vezető kapcsolatok\n"
     "                         védelmére használt tanúsítványfájl.\n"
     "\n"
     "    --without-ssl        Nem védi a webes telepítővarázslóhoz vezető\n"
     "                         kapcsolatokat.\n"
     "\n"},
    {"usage_console",
     " Interaktív konzolos felület kapcsolói:\n"
     "    --no-clear           Nem törli a képernyőt a varázsló oldalai közötti\n"
     "                         váltáskor.\n"
     "\n"},
    {"usage_obsolete",
     " Elavult kapcsolók:\n"
     "    --disable-tavix-sys-updates\n"
     "                         Nem használja a Tavixszal és más termékekkel szállított\n"
     "                         operációsrendszer-frissítéseket.\n"
     "\n"
     "    --install-everything\n"
     "                         A kiválasztott termékverzió összes összetevőjét\n"
     "                         telepíti. Ha a termék kínálja ezt a telepítési típust,\n"
     "                         helyette használja a '--installation-type Full'\n"
     "                         kapcsolót.\n"
     "\n"},
    {"usage_deprecated",
     " Már nem használatos és figyelmen kívül hagyott kapcsolók:\n"
     "    --source-type        Ez a kapcsoló már nem használatos, és figyelmen kívül\n"
     "                         marad. A forrás típusa a --source kapcsoló értékéből\n"
     "                         derül ki.\n"
     "\n"
     "    --no-space-check     Ez a kapcsoló már nem használatos, és figyelmen kívül\n"
     "                         marad. A lemezterület ellenőrzésének kihagyásához\n"
     "                         használja a --skip-components-check kapcsolót.\n"
     "\n"
     "    --add-source         Ez a kapcsoló már nem használatos, és figyelmen kívül\n"
     "                         marad. A csomagtárolókat a rendszer csomagkezelőjével\n"
     "                         (apt vagy yum) adja hozzá.\n"
     "\n"
     "    --show-additional-source-types\n"
     "                         Ez a kapcsoló már nem használatos, és figyelmen kívül\n"
     "                         marad.\n"
     "\n"
     "    --show-additional-sources\n"
     "                         Ez a kapcsoló már nem használatos, és figyelmen kívül\n"
     "                         marad.\n"
     "\n"
     "    --allow-kernel-install\n"
     "                         Ez a kapcsoló már nem használatos, és figyelmen kívül\n"
     "                         marad. A korszerű termékverziókhoz nincs szükség\n"
     "                         kernelfrissítésre.\n"
     "\n"
     "    --install-system-only\n"
     "                         Ez a kapcsoló már nem használatos, és figyelmen kívül\n"
     "                         marad. A termékcsomagok mindig települnek.\n"
     "\n"
     "    --disable-major-updates\n"
     "                         Ez a kapcsoló már nem használatos, és figyelmen kívül\n"
     "                         marad. A csak javításokat tartalmazó frissítések már\n"
     "                         nem támogatottak; minden frissítés teljes kiadásként\n"
     "                         települ.\n"
     "\n"
     "    --reinstall-patch    Ez a kapcsoló már nem használatos, és figyelmen kívül\n"
     "                         marad. A Glarvant óta a javítások nincsenek\n"
     "                         használatban.\n"
     "\n"
     "    --repatch            Ez a kapcsoló már nem használatos, és figyelmen kívül\n"
     "                         marad. A Glarvant óta a javítások nincsenek\n"
     "                         használatban.\n"
     "\n"
     "    --mirror-os          Ez a kapcsoló már nem használatos, és figyelmen kívül\n"
     "                         marad.\n"
     "\n"},
    {"usage_logging",
     " Naplózási kapcsolók:\n"
     "    --notify-email <e-mail>\n"
     "                         Az az e-mail-cím, amelyre a Tavix Installer\n"
     "                         segédprogram egy feladat befejezése után jelentést\n"
     "                         küld.\n"
     "\n"
     "    --truncate-log       A Tavix Installer segédprogram minden indításakor\n"
     "                         kiüríti a naplófájlt.\n"
     "\n"
     "    --separate-log       A Tavix Installer segédprogram minden indításakor új\n"
     "                         naplófájlt használ.\n"
     "\n"
     "    --debug              A naplófájl részletességét a legnagyobbra állítja.\n"
     "\n"},
    {"usage_help",
     " A Tavix Installer segédprogramról tájékoztató kapcsolók:\n"
     "    --version            A Tavix Installer segédprogram verzióját jeleníti meg.\n"
     "\n"
     "    --usage,\n"
     "    --help               A fő súgóoldalt jeleníti meg.\n"
     "\n"
     "    --help-options       Ezt a súgóoldalt jeleníti meg.\n"
     "\n"},
    {"usage_end", "A parancsalapú felületről az „installer help” parancs ad tájékoztatást.\n"},

    // The command list in the English columns: four blanks, the command word, and its
    // description from the fifteenth column.
    {"usage_commands",
     "Használat: installer COMMAND [OPTIONS]\n"
     "\n"
     "A Tavix telepítése, frissítése vagy verziófrissítése.\n"
     "Ha nincs megadva parancs, a Tavix Installer segédprogram interaktív módban\n"
     "indul el.\n"
     "\n"
     "Parancsok:\n"
     "    list      Az elérhető termékek, kiadások, összetevők, előbeállítások\n"
     "              megjelenítése\n"
     "    list-all  Az összes termék és kiadás megjelenítése\n"
     "    install   Termék telepítése\n"
     "    update    Egy telepített termék frissítése\n"
     "    add       Összetevők hozzáadása egy telepített termékhez\n"
     "    remove    Összetevők eltávolítása egy telepített termékből\n"
     "    upgrade   Egy telepített termék verziófrissítése\n"
     "    stop      Egy már futó Tavix Installer segédprogram leállítása\n"
     "    version   A Tavix Installer segédprogram verzióadatainak megjelenítése\n"
     "    help      Egy adott parancs súgójának megjelenítése vagy az összes parancs\n"
     "              listázása\n"
     "\n"
     "Egy adott parancsról az 'installer help COMMAND' ad további tájékoztatást.\n"
     "A bővített, kapcsolóalapú felületről az 'installer --help-options' ad\n"
     "tájékoztatást.\n"},

    {"wizard_cancelled", "A telepítés megszakadt. Semmi sem változott."},
    {"wizard_cancelled_upgrade", "A verziófrissítés megszakadt. Semmi sem változott."},
    {"wizard_cancelled_update", "A frissítés megszakadt. Semmi sem változott."},
    {"wizard_cancelled_add_remove", "A módosítás megszakadt. Semmi sem változott."},
    {"wizard_cancelled_removal", "Az eltávolítás megszakadt. Semmi sem változott."},

    {"warn_deprecated_option",
     "FIGYELMEZTETÉS: A(z) '%s' parancssori kapcsoló már nem használatos, és figyelmen kívül marad."},
    {"self_upgrade_getting", "A(z) %s új verziójának letöltése..."},
    {"self_upgrade_got", "A letöltés kész, a(z) %s készen áll az újraindításra."},
    {"self_upgrade_restart", "A(z) %s újraindítása..."},
};

// Must follow uiTexts, since the macro is given the array by name. The array has static storage
// duration, so it lasts as long as the program and the table can refer to it throughout the run. A
// const object at namespace scope is local to its source file unless an earlier declaration makes
// it extern, so use from elsewhere depends on such a declaration. The language-specific namespace
// lets the plain names uiTexts and uiTable be used again for another language without a clash.
const CatalogueTable uiTable = OM_CATALOGUE_TABLE(uiTexts);
}  // namespace catalogue_hu_HU
