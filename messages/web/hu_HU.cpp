/*
 * Pairs the text keys of the web pages and of the page server's log with Hungarian strings in one
 * constant array, then wraps that array in a table object for the catalogue code. There is no
 * logic here: what a string must look like depends on where it ends up, be it page markup, a
 * script string, a format with %s fields or a single log line. The namespace carries the locale's
 * name, so the names webTexts and webTable can be used again for another language. Accented
 * letters stand directly in the literals, so the source has to stay in UTF-8 to match the locale.
 */
#include "messages/CatalogueTable.h"

// The Hungarian texts of the web wizard, laid over the English ones under "hu_HU.UTF-8".
// The user is addressed formally; actions are named by nouns ("Telepítés megszakítása"),
// labels of an ongoing state go without the three dots, and no text writes an ellipsis.
// Buttons are named by their labels without quotation marks ("kattintson a Folytatás
// gombra"). The installer is "Tavix Installer", in running text "Tavix Installer
// segédprogram"; only the self-upgrade notice says "Tavix Telepítő".
namespace catalogue_hu_HU {
// The %s fields carry no numbers, so only their order tells them apart: web_log_locked with 5, an
// address and 60 reads as five failed logins, from that address, refused for 60 seconds. The
// #{total} and #{selected} fields are named, which lets Hungarian put the total first. A Hungarian
// noun stays singular after a numeral, so most _one texts equal their plain form;
// web_login_refused_one differs and has no field. Adjacent literals join without a separator, so
// each piece ends with its own blank. Renaming web_continue, web_cancel_modifying or
// web_components_actions also means changing the sentences that quote those labels.
const CatalogueEntry webTexts[] = {
    // Head and footer of every page
    {"web_caption", "Tavix Installer"},
    // The page writes "&copy; " before the copyright line and a blank after it.
    {"web_copyright", "2024 Helvarine."},
    {"web_copyright_notice", "Minden jog fenntartva."},
    {"web_omnisetup_using", "A Tavix Installer segédprogram használatával elfogadja a"},
    {"web_terms_conditions", "felhasználási feltételeket"},

    // Login page (also shown after a failed login)
    {"web_intro1", "A Tavix telepítése és frissítése ezzel:"},
    {"web_intro2", "Tavix Installer"},
    {"web_language", "Nyelv"},
    {"web_user_notice",
     "Be kell jelentkeznie az operációs rendszer felhasználói fiókjába. A fióknak szoftvertelepítési "
     "joggal kell rendelkeznie."},
    {"web_login_link_refused",
     "Ezt a bejelentkezési hivatkozást már felhasználták, vagy nem érvényes: minden hivatkozás csak "
     "egyszer használható. Jelentkezzen be a jelszavával, vagy indítsa újra a webes felületet egy új "
     "hivatkozásért."},
    {"web_login", "Bejelentkezési név"},
    {"web_password", "Jelszó"},
    {"web_submit_user", "Bejelentkezés"},
    {"web_wait_note", "A rendszerkonfiguráció betöltése folyamatban. Ez több percig is eltarthat"},
    {"web_bad_login",
     "Nem sikerült bejelentkezni. Ellenőrizze, hogy helyes bejelentkezési nevet és jelszót adott-e meg, és "
     "hogy a felhasználói fiók létezik-e a rendszerben."},
    {"web_login_busy",
     "Egy másik bejelentkezés ellenőrzése folyik; próbálja újra egy pillanat múlva (%s mp)."},
    {"web_login_unfinished",
     "A jelszó ellenőrzése nem fejeződött be időben. Próbálja újra egy pillanat múlva."},
    {"web_login_not_answering", "A rendszer jelszó-ellenőrzése nem válaszol. Próbálja újra később."},
    {"web_login_refused", "Túl sok sikertelen bejelentkezés történt az Ön címéről: az innen érkező bejelentkezéseket a program a következő %s másodpercben elutasítja."},
    {"web_login_refused_one", "Túl sok sikertelen bejelentkezés történt az Ön címéről: az innen érkező bejelentkezéseket a program a következő másodpercben elutasítja."},
    {"web_login_form_expired", "A bejelentkezési űrlap lejárt. Jelentkezzen be újra."},
    {"web_logged_out_by_another", "Egy másik böngésző bejelentkezett; a folytatáshoz jelentkezzen be újra."},
    {"web_refused_bad_request", "A kérés nem értelmezhető"},
    {"web_refused_bad_request_text",
     "A böngésző olyan kérést küldött, amelyre ez a kiszolgáló nem válaszol. Lépjen vissza, és próbálja újra."},
    {"web_refused_forbidden", "A kiszolgáló nem fogadta el az űrlapot"},
    {"web_refused_forbidden_text",
     "Az űrlap egy elavult oldalról vagy egy másik webhelyről származik. Semmi sem változott. Lépjen vissza, és próbálja újra."},
    {"web_refused_not_found", "Az oldal nem található"},
    {"web_refused_not_found_text", "Ezen a címen nincs oldal."},
    {"web_refused_too_large", "A kérés túl nagy"},
    {"web_refused_too_large_text",
     "A böngésző több adatot küldött, mint amennyit ez a kiszolgáló elfogad. Semmi sem változott."},
    {"web_refused_busy", "A kiszolgáló foglalt"},
    {"web_refused_busy_text", "Jelenleg túl sok kapcsolat van nyitva. Néhány másodperc múlva próbálja újra."},
    {"web_refused_internal", "Belső hiba"},
    {"web_refused_back", "Vissza a Tavix Installerhez"},
    {"web_refused_method", "Az ilyen kérésre itt nem érkezik válasz"},
    {"web_refused_length", "A kérés nem adta meg a hosszát"},
    {"web_installer_stopped", "A telepítő leállt"},
    {"web_installer_stopped_text",
     "A telepítő befejeződött vagy nem válaszol, ezért ez az oldal nem jeleníthető meg. Indítsa újra a "
     "telepítőt azon a számítógépen, amelyen futott, majd nyissa meg az általa megjelenített címet."},
    {"web_wizard_restarted",
     "A varázsló újraindult az oldal betöltése után: az űrlap elküldése nem történt meg, és semmi sem "
     "változott. Jelentkezzen be újra, majd ismételje meg a lépést."},

    // Summary page: template texts
    {"web_short_intro", "A Tavix telepítése és frissítése"},
    {"web_summary_page", "Összesítő"},
    {"web_preferences_page", "Frissítési forrás és telepítési beállítások"},
    {"web_ins_upg_product", "Termék telepítése vagy frissítése"},
    {"web_ins_upg_product_rem", "Új termék telepítése vagy egy meglévő frissítése új verzióra"},
    {"web_update_components", "Összetevők frissítése"},
    {"web_update_components_rem", "Azon összetevők frissítése, amelyekhez frissítés érhető el"},

    // Summary page: texts built by the page code
    {"web_add_components", "Összetevők hozzáadása"},
    {"web_add_components_rem", "Összetevők hozzáadása egy telepített termékhez"},
    {"web_add_remove_components", "Összetevők hozzáadása és eltávolítása"},
    {"web_add_remove_components_rem", "Összetevők hozzáadása egy telepített termékhez vagy eltávolítása belőle"},
    {"web_products_summary", "Termékek összesítése:"},
    {"web_product_version", "Verzió"},
    {"web_product_not_installed", "Nincs telepítve"},
    {"web_product_upgrade_avail", "Legújabb elérhető verzió:"},
    {"web_prodversion_details", "Részletek"},
    {"web_product_update_avail", "Összetevőfrissítések érhetők el"},
    {"web_product_details", "Termékleírás"},
    // A format: its one field receives the description of the operating system.
    {"web_releases_no_avail",
     "Az Ön operációs rendszeréhez<br>( %s ) nem érhető el termék<br> a kiválasztott forrásból.<br><br>"
     "Megpróbálhat <a href=\"preferences.html\">másik forrást használni</a>.<br>"},
    {"web_warn_server",
     "A frissítési kiszolgáló jelenleg nem érhető el. Emiatt nem jeleníthetők meg adatok az elérhető és a már "
     "telepített termékekről és frissítésekről, és semmilyen művelet nem hajtható végre."},
    {"web_try_reconnect", "Újracsatlakozás"},
    {"web_warn_server_or", ", vagy"},
    {"web_check_settings", "ellenőrizze a frissítési kiszolgáló beállításait"},
    {"web_warn_server_end", "."},

    // Self-upgrade notice (the summary page while the installer upgrades itself)
    {"web_selfupgrade_prepare", "A Tavix Installer segédprogram új verziójának letöltése"},
    {"web_selfupgrade_ready", "A Tavix Installer frissítése megtörtént."},
    {"web_selfupgrade_autorefresh1",
     "Az oldal hamarosan automatikusan frissül.<br>Ha problémát tapasztal, kövesse ezt a "},
    {"web_selfupgrade_autorefresh2", "hivatkozást"},
    {"web_selfupgrade_autorefresh3", "."},

    // Preferences page
    {"web_product_source", "A Tavix és a frissítések forrása"},
    {"web_download_from", "Telepítőfájlok letöltése innen:"},
    {"web_official_server", "Hivatalos Tavix frissítési kiszolgáló"},
    {"web_mirror_server", "Tükörkiszolgáló"},
    {"web_local_media", "Helyi adathordozó"},
    {"web_field_locked_by_vendor", "Ezt a mezőt a gyártó zárolta."},
    {"web_enable_source_edit_hint",
     "A mező engedélyezéséhez távolítsa el a SOURCE beállítást a Tavix Installer segédprogram "
     "konfigurációs fájljából."},
    {"web_mirror_url", "A .inf3 fájlt tartalmazó könyvtár URL-címe "},
    {"web_local_path", "A .inf3 fájl abszolút elérési útja "},
    {"web_source_change_hint",
     "A telepítési és frissítési forrás módosítása nem ajánlott, kivéve ha tiszta telepítést végez, vagy egy "
     "terméket másik verzióra frissít."},
    {"web_storage_directory", "Telepítőfájlok tárolása ebben a könyvtárban"},
    {"web_proxy_using", "Csatlakozás proxykiszolgálón keresztül"},
    {"web_proxy_address", "Proxy címe és portja"},
    {"web_proxy_auth", "Hitelesítés megkövetelése"},
    {"web_installer_settings", "Telepítő beállításai"},
    {"web_interface_language", "Felület nyelve"},
    {"web_required_preferences", " - kötelező mezők"},
    {"web_save_preferences", "Mentés"},
    {"web_discard_changes", "Módosítások elvetése"},
    {"web_bad_fields_values", "Néhány mező nem megfelelő értéket tartalmaz. Adjon meg megfelelő értékeket."},

    // Product selection and installation types pages ("iup.html" and "installation_types.html", one template)
    {"web_short_or_intro", "A Tavix telepítése vagy frissítése"},
    {"web_select_products", "Válassza ki a telepíteni vagy frissíteni kívánt termékeket:"},
    {"web_select_products_install", "Válassza ki a telepíteni kívánt termékeket:"},
    {"web_select_products_upgrade",
     "Válassza ki azokat a termékeket, amelyeknek a verziófrissítését el kívánja végezni:"},
    {"web_select_installation_types", "Válassza ki a termékek telepítési típusát:"},
    {"web_upgrade_to", "Verziófrissítés erre:"},
    {"web_install_version", "Telepítendő verzió:"},
    {"web_installation_type", "Telepítési típus:"},
    {"web_preview_components", "Összetevők kiválasztásának előnézete"},
    {"web_bestwith_intro",
     "A kiválasztott termékverziók nem működnek jól együtt. Javasoljuk, hogy a termékverziókat a következők "
     "szerint válassza ki:"},
    // Between two products with their versions: "<product> v.<version> ... <product> v.<version>."
    {"web_works_better", " jobban működik ezzel: "},
    {"web_instead_of", "Az Ön választása: "},
    {"web_bestwith_outtro",
     "Válasszon más termékverziókat, vagy a kiválasztott termékverziókkal való folytatáshoz kattintson a "
     "Folytatás gombra."},
    {"web_customer_feedback",
     "Szeretnék segíteni a Tavixnak még jobb termékeket készíteni azzal, hogy információt küldök a telepítési "
     "és frissítési problémákról, valamint az esetleges egyéb problémákról."},
    {"web_products_allready_installed", "Már a legújabb termékverziók vannak telepítve. A telepítés nem folytatódik."},
    {"web_continue", "Folytatás"},
    {"web_examining_choice", "A választás ellenőrzése folyamatban"},
    {"web_saving_preferences", "A beállítások mentése folyamatban"},
    {"web_cancel_installation", "Telepítés megszakítása"},
    // Shown by the browser's confirmation dialog from inside onclick="...": "\\n" is the
    // script's line-break escape, not a line break.
    {"web_iup_cancel_confirm", "A termék telepítése nem fejeződött be.\\nMégis megszakítja?"},

    // Components page ("select_components.html", "update_components.html", "add_components.html")
    {"web_update_components_intro", "Termékösszetevők frissítése"},
    {"web_add_components_intro", "Termékösszetevők hozzáadása és eltávolítása"},
    {"web_components_intro",
     "Az egyes összetevők jele melletti Műveletek menüben válassza ki, mi történjen az összetevővel. "
     "Ahol a termék menü helyett jelölőnégyzeteket mutat, jelölje be a telepítendő összetevőket. Az "
     "alternatív összetevők közül egyet válasszon."},
    {"web_components_update",
     "Az alábbi lista azokat az összetevőket tartalmazza, amelyekhez frissítés érhető el. Válassza ki a "
     "frissíteni kívánt összetevőket."},
    {"web_components_add",
     "Válassza ki a telepíteni vagy eltávolítani kívánt összetevőket. Egy összetevő telepítésének vagy "
     "eltávolításának visszavonásához válassza ki az eredeti állapotát."},
    {"web_install_product_legend1", "Az összetevők állapota: "},
    {"web_install_product_legend2", "telepítve"},
    {"web_install_product_legend3", "frissítés érhető el"},
    {"web_install_product_legend4", "nincs telepítve"},
    {"web_components_deps_intro1",
     "A kiválasztott összetevők telepítéséhez a következő összetevők telepítése is szükséges:"},
    {"web_components_deps_outtro",
     "Ezek az összetevők alább ki vannak jelölve telepítésre. Az összes további összetevő telepítésének "
     "megerősítéséhez kattintson a Folytatás gombra. Az összetevők telepítésének visszavonásához törölje a "
     "megfelelő jelölőnégyzeteket, vagy válassza ki a megfelelő elemet a műveletlistából."},
    {"web_components_deps_remove_intro1",
     "A következő összetevők az eltávolítani kívánt összetevőktől függnek, vagy ütköznek a telepíteni kívánt "
     "összetevőkkel:"},
    {"web_components_deps_remove_outtro",
     "Ezek az összetevők alább ki vannak jelölve eltávolításra. Az összes további összetevő eltávolításának "
     "megerősítéséhez kattintson a Folytatás gombra. Egyes összetevők eltávolításának vagy telepítésének "
     "visszavonásához válassza ki a megfelelő elemet a műveletlistából."},
    {"web_components_deps_deselect_intro",
     "A kijelölése miatt a következő összetevők nem lesznek telepítve vagy verziófrissítve:"},
    {"web_components_deps_deselect_outro",
     "Ezeknek az összetevőknek a kijelölése alább megszűnt. A megerősítéshez kattintson a Folytatás "
     "gombra. Ha meg szeretné tartani őket, módosítsa azoknak az összetevőknek a kijelölését, amelyektől "
     "függnek."},
    {"web_components_deps_denied_remove_intro",
     "A következő összetevők az eltávolítani kívánt összetevőktől függnek, vagy ütköznek a telepíteni kívánt "
     "összetevőkkel, de közvetetten nem távolíthatók el:"},
    {"web_components_deps_denied_remove_outro",
     "Erősítse meg, hogy engedélyezi ezen összetevők eltávolítását, a megfelelő elem kiválasztásával a "
     "műveletlistából, vagy gondoskodjon róla, hogy ne távolítsa el azokat az összetevőket, amelyektől "
     "ezek függnek, és ne telepítse az ütköző összetevőket, majd kattintson a Folytatás gombra. Az "
     "összetevők eltávolításának elvetéséhez kattintson a Módosítás megszakítása gombra."},
    {"web_components_deps_conflict_intro",
     "A következő összetevők telepítési vagy eltávolítási kérelmei ütköznek egymással:"},
    {"web_components_deps_conflict_outro",
     "A frissítés folytatása előtt az összes ütközést meg kell oldani. Az ütközés megoldásához szüntesse meg "
     "egy vagy több felsorolt összetevő kijelölését. Az ütközés megoldása és a Folytatás gombra kattintás után "
     "további ütközések derülhetnek ki."},
    {"web_back", "Vissza"},
    {"web_cancel_updating", "Frissítés megszakítása"},
    {"web_cancel_modifying", "Módosítás megszakítása"},
    {"web_uc_cancel_confirm", "Az összetevők frissítése nem fejeződött be.\\nMégis megszakítja?"},
    {"web_ac_cancel_confirm", "Az összetevők hozzáadása vagy eltávolítása nem fejeződött be.\\nMégis megszakítja?"},

    // Components page script. These texts, like the confirmation questions above, stand
    // between single quotes in the page's script: an apostrophe only as \' and a line
    // break only as the two characters \n.
    {"web_show_only_installed", "Csak a nem telepített összetevők megjelenítése"},
    {"web_components_to_be_installed", "telepítés"},
    {"web_components_to_be_removed", "eltávolítás"},
    {"web_components_dropdown_to_install", "Telepítés"},
    {"web_components_dropdown_delete", "Eltávolítás"},
    {"web_components_dropdown_leave_installed", "Maradjon telepítve"},
    {"web_components_dropdown_do_not_install", "Ne telepítse"},
    {"web_components_uninstall_not_supported", "Nem távolítható el"},
    {"web_components_actions", "Műveletek"},
    {"web_components_group_hint_selected", "(#{total} összetevőből #{selected} kiválasztva)"},

    // Component settings page ("cp.html")
    {"web_components_params",
     "Néhány telepítésre vagy verziófrissítésre kiválasztott összetevőhöz bizonyos paramétereket "
     "meg kell adnia. Minden mező kitöltése kötelező."},
    {"web_params_note", "Minden mező kitöltése kötelező"},
    {"web_install_cancel_confirm", "A termék telepítése nem fejeződött be.\\nMégis megszakítja?"},
    {"web_err_pl_responce_no_prodname", "Hibás válasz a háttérrendszertől: hiányzik a termék neve."},

    // Examine page ("examine.html")
    {"web_confirm_continue_setup_ignore_issues", "Megerősítem, hogy a talált problémák ellenére folytatni szeretném."},
    {"web_select_checkbox_to_continue", "A telepítés folytatásához jelölje be a jelölőnégyzetet."},
    {"web_cancel_upgrade", "Frissítés megszakítása"},
    {"web_examine_before_installing", "Összetevők ellenőrzése telepítés előtt"},
    {"web_examine_before_changing", "Összetevők ellenőrzése módosítás előtt"},
    {"web_examine_before_removing", "Összetevők ellenőrzése eltávolítás előtt"},
    {"web_install_heading", "A Tavix telepítése"},
    {"web_upgrade_heading", "A Tavix verziófrissítése"},
    {"web_remove_components_heading", "Termékösszetevők eltávolítása"},
    {"web_cancel_product_upgrade", "Verziófrissítés megszakítása"},
    {"web_cancel_removal", "Eltávolítás megszakítása"},
    {"web_upgrade_cancel_confirm", "A termék verziófrissítése nem fejeződött be.\\nMégis megszakítja?"},
    {"web_removal_cancel_confirm", "Az összetevők eltávolítása nem fejeződött be.\\nMégis megszakítja?"},
    {"web_examine_before_upgrading", "Összetevők ellenőrzése verziófrissítés előtt"},

    // Progress page ("install_progress.html")
    {"web_progress_caption", "Feldolgozott termékek:"},
    {"web_progress_waiting", "Várakozás"},
    {"web_inprogress", "Folyamatban"},
    {"web_operations_log", "Műveletnapló:"},
    {"web_products_installed_success", "A termékekkel és összetevőkkel végzett összes művelet sikeresen befejeződött."},
    {"web_install_errors", "Hibák történtek a telepítés során."},
    {"web_download_error_log", "Hibanapló letöltése"},
    {"web_progress_inactivity",
     "Megjegyzés: A Tavix Installer segédprogram 30 perc tétlenség után automatikusan bezárul. Ebben az esetben "
     "a telepítővel való további munkához újra el kell indítania a telepítőt."},

    // Errors of the page server's reply checks
    {"web_err_pl_responce_no_root", "Hibás válasz a háttérrendszertől: nincs gyökérelem."},
    {"web_err_pl_responce_wrong_root", "Hibás válasz a háttérrendszertől: hibás gyökérelem."},
    {"web_err_pl_responce_no_status", "Hibás válasz a háttérrendszertől: hiányzik az állapotattribútum."},

    // Lines of the page server's log, read by the administrator: one line each.
    {"web_log_form_used",
     "Webes bejelentkezés: egy már felhasznált bejelentkezési űrlap érkezett innen: %s; elutasítva."},
    {"web_log_no_token",
     "Webes bejelentkezés: token nélküli bejelentkezési űrlap érkezett innen: %s; elutasítva."},
    {"web_log_wrong_password", "Webes bejelentkezés: hibás jelszó innen: %s."},
    {"web_log_check_unfinished",
     "Webes bejelentkezés: a(z) %s címről érkezett bejelentkezés jelszó-ellenőrzése nem fejeződött be időben."},
    {"web_log_not_answering",
     "Webes bejelentkezés: a rendszer jelszó-ellenőrzése nem válaszol; a(z) %s címről érkezett bejelentkezés nincs ellenőrizve."},
    {"web_log_locked",
     "Webes bejelentkezés: %s sikertelen bejelentkezés innen: %s; az erről a címről érkező "
     "bejelentkezések %s másodpercig elutasítva."},
    {"web_log_locked_one",
     "Webes bejelentkezés: %s sikertelen bejelentkezés innen: %s; az erről a címről érkező "
     "bejelentkezések %s másodpercig elutasítva."},
    {"web_log_held_back",
     "Webes bejelentkezés: további %s bejelentkezési sor visszatartva az utolsó %s másodpercben."},
    {"web_log_held_back_one",
     "Webes bejelentkezés: további %s bejelentkezési sor visszatartva az utolsó %s másodpercben."},
    {"web_log_connections_full",
     "Oldalkiszolgáló: a(z) %s címről %s kapcsolat van nyitva, összesen %s; a további kapcsolatok elutasítva."},
    {"web_log_connections_full_one",
     "Oldalkiszolgáló: a(z) %s címről %s kapcsolat van nyitva, összesen %s; a további kapcsolatok elutasítva."},
    {"web_log_accept_failed", "Oldalkiszolgáló: egy kapcsolatot nem sikerült fogadni: %s"},
    {"web_log_refused",
     "Webes bejelentkezés: egy bejelentkezés elutasítva innen: %s; az erről a címről érkező "
     "bejelentkezéseket %s másodperc múlva ellenőrzi újra."},
    {"web_log_refused_one",
     "Webes bejelentkezés: egy bejelentkezés elutasítva innen: %s; az erről a címről érkező "
     "bejelentkezéseket %s másodperc múlva ellenőrzi újra."},
    {"web_log_busy",
     "Webes bejelentkezés: nincs szabad hely jelszó-ellenőrzésre; a(z) %s cím %s másodperc múlva "
     "próbálkozhat újra."},
    {"web_log_busy_one",
     "Webes bejelentkezés: nincs szabad hely jelszó-ellenőrzésre; a(z) %s cím %s másodperc múlva "
     "próbálkozhat újra."},
};

// The macro receives the array by name and no entry count is written here, so a text is added or
// removed by editing the array alone. The line has to follow the array, whose size is known only
// once its initializer is complete. A const object at namespace scope is local to its source file
// unless an earlier declaration makes it extern, so code elsewhere can reach webTable only through
// such a declaration, under exactly this namespace and name.
const CatalogueTable webTable = OM_CATALOGUE_TABLE(webTexts);
}  // namespace catalogue_hu_HU
