/*
 * Pairs message keys with Finnish wording for the web wizard's pages, the script inside them and
 * the page server's log. The rows sit in one constant array, which a macro then turns into the
 * table defined right after it, so the array has to come first. No code here picks, joins or fills
 * a text; the rows only supply the pieces. Many of them are more than plain sentences: some hold
 * %s fields, some HTML tags, some script escapes, and some are fragments that read properly only
 * when joined. A translation has to carry those marks over along with the words.
 */
#include "messages/CatalogueTable.h"

// The Finnish texts of the web wizard, laid over the English ones under "fi_FI.UTF-8".
// The user is addressed in the singular; buttons are named by their labels without
// quotation marks ("napsauta Jatka"). The installer keeps its name and takes a Finnish
// noun after a hyphen in running text ("Tavix Installer -ohjelma").
namespace catalogue_fi_FI {
// The %s fields have no numbers, so their order in the wording decides which value lands where. In
// web_log_locked the values 5, A and 60 read as 5 failed logins from A, refused for 60 seconds;
// reworded with A first, it would still compile but mix them up. Its _one row is singular for the
// failures alone: 1, A, 60 still names 60 seconds. web_log_refused and its _one row match because
// "sekunnin" suits 1 and 30 alike. Long texts are adjacent literals that the compiler joins with
// nothing between, so each break needs its blank inside the quotes. #{selected} and #{total} are
// placeholders, not words to translate.
const CatalogueEntry webTexts[] = {
    // Head and footer of every page
    {"web_caption", "Tavix Installer"},
    // The page writes "&copy; " before the copyright line and a blank after it.
    {"web_copyright", "2024 Helvarine."},
    {"web_copyright_notice", "Kaikki oikeudet pidätetään."},
    {"web_omnisetup_using", "Käyttämällä Tavix Installer -ohjelmaa hyväksyt"},
    {"web_terms_conditions", "käyttöehdot"},

    // Login page (also shown after a failed login)
    {"web_intro1", "Asenna ja päivitä Tavix ohjelmalla"},
    {"web_intro2", "Tavix Installer"},
    {"web_language", "Kieli"},
    {"web_user_notice",
     "Sinun on kirjauduttava käyttöjärjestelmän käyttäjätilille. Tilillä on oltava oikeus asentaa "
     "ohjelmistoja."},
    {"web_login_link_refused",
     "Tätä kirjautumislinkkiä on jo käytetty tai se ei ole kelvollinen: kutakin linkkiä voi käyttää vain "
     "kerran. Kirjaudu salasanallasi tai käynnistä verkkokäyttöliittymä uudelleen, niin saat uuden linkin."},
    {"web_login", "Kirjautumisnimi"},
    {"web_password", "Salasana"},
    {"web_submit_user", "Kirjaudu sisään"},
    {"web_wait_note", "Ladataan järjestelmän määrityksiä... Tämä voi kestää useita minuutteja"},
    {"web_bad_login",
     "Kirjautuminen ei onnistunut. Tarkista, että annoit oikean kirjautumisnimen ja salasanan ja että "
     "käyttäjätili on olemassa järjestelmässä."},
    {"web_login_busy", "Toista kirjautumista tarkistetaan; yritä hetken päästä uudelleen (%s s)."},
    {"web_login_unfinished",
     "Salasanan tarkistus ei valmistunut ajoissa. Yritä hetken päästä uudelleen."},
    {"web_login_not_answering", "Järjestelmän salasanan tarkistus ei vastaa. Yritä myöhemmin uudelleen."},
    {"web_login_refused", "Osoitteestasi on liian monta epäonnistunutta kirjautumista: siitä tulevat kirjautumiset hylätään seuraavien %s sekunnin ajan."},
    {"web_login_refused_one", "Osoitteestasi on liian monta epäonnistunutta kirjautumista: siitä tulevat kirjautumiset hylätään seuraavan sekunnin ajan."},
    {"web_login_form_expired", "Kirjautumislomake on vanhentunut. Kirjaudu uudelleen."},
    {"web_logged_out_by_another", "Toinen selain kirjautui sisään; kirjaudu uudelleen jatkaaksesi."},
    {"web_refused_bad_request", "Pyyntöä ei ymmärretty"},
    {"web_refused_bad_request_text",
     "Selain lähetti pyynnön, johon tämä palvelin ei vastaa. Palaa takaisin ja yritä uudelleen."},
    {"web_refused_forbidden", "Lomaketta ei hyväksytty"},
    {"web_refused_forbidden_text",
     "Lomake tuli vanhentuneelta sivulta tai toiselta sivustolta. Mitään ei muutettu. Palaa takaisin ja yritä uudelleen."},
    {"web_refused_not_found", "Sivua ei löytynyt"},
    {"web_refused_not_found_text", "Tässä osoitteessa ei ole sivua."},
    {"web_refused_too_large", "Pyyntö on liian suuri"},
    {"web_refused_too_large_text", "Selain lähetti enemmän tietoja kuin tämä palvelin hyväksyy. Mitään ei muutettu."},
    {"web_refused_busy", "Palvelin on ruuhkautunut"},
    {"web_refused_busy_text",
     "Avoimia yhteyksiä on juuri nyt liian monta. Yritä uudelleen muutaman sekunnin kuluttua."},
    {"web_refused_internal", "Sisäinen virhe"},
    {"web_refused_back", "Takaisin Tavix Installer -ohjelmaan"},
    {"web_refused_method", "Tämänlaiseen pyyntöön ei vastata täällä"},
    {"web_refused_length", "Pyyntö ei ilmoittanut pituuttaan"},
    {"web_installer_stopped", "Asennusohjelma on pysähtynyt"},
    {"web_installer_stopped_text",
     "Asennusohjelma on päättynyt tai ei vastaa, joten tätä sivua ei voi näyttää. Käynnistä "
     "asennusohjelma uudelleen tietokoneessa, jossa se oli käynnissä, ja avaa sitten sen näyttämä "
     "osoite."},
    {"web_wizard_restarted",
     "Ohjattu toiminto käynnistettiin uudelleen tämän sivun latauksen jälkeen: lomaketta ei lähetetty "
     "eikä mitään muutettu. Kirjaudu uudelleen ja toista sitten vaihe."},

    // Summary page: template texts
    {"web_short_intro", "Asenna ja päivitä Tavix"},
    {"web_summary_page", "Yhteenveto"},
    {"web_preferences_page", "Päivityslähde ja asennusasetukset"},
    {"web_ins_upg_product", "Asenna tai päivitä tuote"},
    {"web_ins_upg_product_rem", "Asenna uusi tuote tai päivitä olemassa oleva tuote uuteen versioon"},
    {"web_update_components", "Päivitä komponentit"},
    {"web_update_components_rem", "Päivitä komponentit, joille on saatavana päivityksiä"},

    // Summary page: texts built by the page code
    {"web_add_components", "Lisää komponentteja"},
    {"web_add_components_rem", "Lisää komponentteja asennettuun tuotteeseen"},
    {"web_add_remove_components", "Lisää tai poista komponentteja"},
    {"web_add_remove_components_rem", "Lisää tai poista asennetun tuotteen komponentteja"},
    {"web_products_summary", "Tuotteiden yhteenveto:"},
    {"web_product_version", "Versio"},
    {"web_product_not_installed", "Ei asennettu"},
    {"web_product_upgrade_avail", "Uusin saatavana oleva versio:"},
    {"web_prodversion_details", "Tiedot"},
    {"web_product_update_avail", "Komponenttien päivityksiä on saatavana"},
    {"web_product_details", "Tuotteen kuvaus"},
    // A format: its one field receives the description of the operating system.
    {"web_releases_no_avail",
     "Käyttöjärjestelmällesi<br>( %s ) ei ole saatavana<br> tuotteita valitusta lähteestä.<br><br>Voit "
     "kokeilla <a href=\"preferences.html\">toista lähdettä</a>.<br>"},
    {"web_warn_server",
     "Päivityspalvelimeen ei saada tällä hetkellä yhteyttä. Siksi saatavana olevista ja jo asennetuista "
     "tuotteista ja päivityksistä ei voida näyttää tietoja eikä mitään toimintoja voida suorittaa."},
    {"web_try_reconnect", "Yritä muodostaa yhteys uudelleen"},
    {"web_warn_server_or", ", tai"},
    {"web_check_settings", "tarkista päivityspalvelimen asetukset"},
    {"web_warn_server_end", "."},

    // Self-upgrade notice (the summary page while the installer upgrades itself)
    {"web_selfupgrade_prepare", "Ladataan Tavix Installer -ohjelman uutta versiota..."},
    {"web_selfupgrade_ready", "Tavix Installer -ohjelma päivitettiin."},
    {"web_selfupgrade_autorefresh1",
     "Tämä sivu päivittyy automaattisesti hetken kuluttua.<br>Jos sinulla on ongelmia, käytä tätä "},
    {"web_selfupgrade_autorefresh2", "linkkiä"},
    {"web_selfupgrade_autorefresh3", "."},

    // Preferences page
    {"web_product_source", "Tavixin ja päivitysten lähde"},
    {"web_download_from", "Asennustiedostojen latauslähde"},
    {"web_official_server", "Tavixin virallinen päivityspalvelin"},
    {"web_mirror_server", "Peilipalvelin"},
    {"web_local_media", "Paikallinen tallennusväline"},
    {"web_field_locked_by_vendor", "Toimittaja on lukinnut tämän kentän."},
    {"web_enable_source_edit_hint",
     "Ota kenttä käyttöön poistamalla SOURCE-asetuksen Tavix Installer -ohjelman "
     "määritystiedostosta."},
    {"web_mirror_url", "URL-osoite hakemistoon, jossa on .inf3-tiedosto "},
    {"web_local_path", "Absoluuttinen polku .inf3-tiedostoon "},
    {"web_source_change_hint",
     "Asennus- ja päivityslähteen muuttamista ei suositella, ellet tee puhdasta asennusta tai päivitä "
     "tuotetta toiseen versioon."},
    {"web_storage_directory", "Tallenna asennustiedostot hakemistoon"},
    {"web_proxy_using", "Yhdistä välityspalvelimen kautta"},
    {"web_proxy_address", "Välityspalvelimen osoite ja portti"},
    {"web_proxy_auth", "Vaadi todennus"},
    {"web_installer_settings", "Asennusohjelman asetukset"},
    {"web_interface_language", "Käyttöliittymän kieli"},
    {"web_required_preferences", " - pakolliset kentät"},
    {"web_save_preferences", "Tallenna"},
    {"web_discard_changes", "Hylkää muutokset"},
    {"web_bad_fields_values", "Joissakin kentissä on virheellisiä arvoja. Anna kelvolliset arvot."},

    // Product selection and installation types pages ("iup.html" and "installation_types.html", one template)
    {"web_short_or_intro", "Asenna tai päivitä Tavix"},
    {"web_select_products", "Valitse tuotteet, jotka haluat asentaa tai päivittää:"},
    {"web_select_products_install", "Valitse tuotteet, jotka haluat asentaa:"},
    {"web_select_products_upgrade", "Valitse tuotteet, joille haluat tehdä versiopäivityksen:"},
    {"web_select_installation_types", "Valitse tuotteiden asennustyypit:"},
    {"web_upgrade_to", "Päivitä uudempaan versioon:"},
    {"web_install_version", "Asenna versio:"},
    {"web_installation_type", "Asennustyyppi:"},
    {"web_preview_components", "Esikatsele komponenttien valintaa"},
    {"web_bestwith_intro",
     "Valitsemasi tuoteversiot eivät toimi hyvin yhdessä. Suosittelemme, että valitset tuoteversiot "
     "seuraavasti:"},
    // Between two products with their versions: "<product> v.<version> ... <product> v.<version>."
    {"web_works_better", " toimii paremmin yhdessä tämän kanssa: "},
    {"web_instead_of", "Olet valinnut: "},
    {"web_bestwith_outtro", "Valitse muut tuoteversiot tai jatka valituilla tuoteversioilla napsauttamalla Jatka."},
    {"web_customer_feedback",
     "Haluan auttaa Tavixia kehittämään entistä parempia tuotteita lähettämällä tietoja asennus- ja "
     "päivitysongelmista sekä muista mahdollisista ongelmista."},
    {"web_products_allready_installed", "Sinulla on jo uusimmat tuoteversiot asennettuina. Asennusta ei jatketa."},
    {"web_continue", "Jatka"},
    {"web_examining_choice", "Valintaasi tarkistetaan..."},
    {"web_saving_preferences", "Asetuksia tallennetaan..."},
    {"web_cancel_installation", "Peruuta asennus"},
    // Shown by the browser's confirmation dialog from inside onclick="...": "\\n" is the
    // script's line-break escape, not a line break.
    {"web_iup_cancel_confirm", "Tuotteen asennus jäi kesken.\\nPeruutetaanko silti?"},

    // Components page ("select_components.html", "update_components.html", "add_components.html")
    {"web_update_components_intro", "Päivitä tuotteen komponentit"},
    {"web_add_components_intro", "Lisää ja poista tuotteen komponentteja"},
    {"web_components_intro",
     "Valitse kunkin komponentin merkin vieressä olevasta Toiminnot-valikosta, mitä komponentille "
     "tehdään. Jos tuote näyttää valikon sijaan valintaruudut, valitse asennettavat komponentit. "
     "Valitse vaihtoehtoisista komponenteista yksi."},
    {"web_components_update",
     "Alla on luettelo komponenteista, joille on saatavana päivityksiä. Valitse komponentit, jotka haluat "
     "päivittää."},
    {"web_components_add",
     "Valitse komponentit, jotka haluat asentaa tai poistaa. Voit peruuttaa komponentin asennuksen tai "
     "poiston valitsemalla sen alkuperäisen tilan."},
    {"web_install_product_legend1", "Komponenttien tila: "},
    {"web_install_product_legend2", "asennettu"},
    {"web_install_product_legend3", "päivityksiä saatavana"},
    {"web_install_product_legend4", "ei asennettu"},
    {"web_components_deps_intro1",
     "Valittujen komponenttien asennus edellyttää, että myös seuraavat komponentit asennetaan:"},
    {"web_components_deps_outtro",
     "Alla olevat komponentit on valittu asennettaviksi. Vahvista kaikkien lisäkomponenttien asennus napsauttamalla Jatka. Voit peruuttaa komponenttien asennuksen joko poistamalla vastaavien valintaruutujen valinnat tai valitsemalla toimintoluettelosta vastaavan vaihtoehdon."},
    {"web_components_deps_remove_intro1",
     "Seuraavat komponentit riippuvat komponenteista, jotka aiot poistaa, tai ovat ristiriidassa "
     "komponenttien kanssa, jotka aiot asentaa:"},
    {"web_components_deps_remove_outtro",
     "Nämä komponentit on valittu poistettaviksi alla. Vahvista kaikkien lisäkomponenttien poisto "
     "napsauttamalla Jatka. Voit peruuttaa tiettyjen komponenttien poiston tai asennuksen valitsemalla "
     "toimintoluettelosta vastaavan vaihtoehdon."},
    {"web_components_deps_deselect_intro",
     "Valintasi vuoksi seuraavia komponentteja ei asenneta eikä niille tehdä versiopäivitystä:"},
    {"web_components_deps_deselect_outro",
     "Näiden komponenttien valinta on poistettu alla. Vahvista napsauttamalla Jatka. Jos haluat säilyttää "
     "ne, muuta niiden komponenttien valintaa, joista ne riippuvat."},
    {"web_components_deps_denied_remove_intro",
     "Seuraavat komponentit riippuvat komponenteista, jotka aiot poistaa, tai ovat ristiriidassa "
     "komponenttien kanssa, jotka aiot asentaa, mutta niitä ei voi poistaa epäsuorasti:"},
    {"web_components_deps_denied_remove_outro",
     "Vahvista joko, että sallit näiden komponenttien poiston, valitsemalla toimintoluettelosta vastaavan "
     "vaihtoehdon, tai varmista, ettei komponentteja, joista nämä riippuvat, poisteta eikä ristiriitaisia "
     "komponentteja asenneta, ja napsauta sitten Jatka. Voit luopua komponenttien poistosta napsauttamalla "
     "Peruuta muokkaus."},
    {"web_components_deps_conflict_intro",
     "Seuraavien komponenttien asennus- tai poistopyynnöt ovat ristiriidassa keskenään:"},
    {"web_components_deps_conflict_outro",
     "Kaikki ristiriidat on ratkaistava ennen päivityksen jatkamista. Ratkaise ristiriita poistamalla "
     "yhden tai useamman luetellun komponentin valinta. Lisää ristiriitoja voidaan havaita, kun olet "
     "ratkaissut tämän ja napsauttanut Jatka."},
    {"web_back", "Takaisin"},
    {"web_cancel_updating", "Peruuta päivitys"},
    {"web_cancel_modifying", "Peruuta muokkaus"},
    {"web_uc_cancel_confirm", "Komponenttien päivitys jäi kesken.\\nPeruutetaanko silti?"},
    {"web_ac_cancel_confirm", "Komponenttien lisäys tai poisto jäi kesken.\\nPeruutetaanko silti?"},

    // Components page script. These texts, like the confirmation questions above, stand
    // between single quotes in the page's script: an apostrophe only as \' and a line
    // break only as the two characters \n.
    {"web_show_only_installed", "Näytä vain asentamattomat komponentit"},
    {"web_components_to_be_installed", "asennetaan"},
    {"web_components_to_be_removed", "poistetaan"},
    {"web_components_dropdown_to_install", "Asenna"},
    {"web_components_dropdown_delete", "Poista"},
    {"web_components_dropdown_leave_installed", "Jätä se asennetuksi"},
    {"web_components_dropdown_do_not_install", "Älä asenna"},
    {"web_components_uninstall_not_supported", "Ei voi poistaa"},
    {"web_components_actions", "Toiminnot"},
    {"web_components_group_hint_selected", "(#{selected} / #{total} valittu)"},

    // Component settings page ("cp.html")
    {"web_components_params",
     "Jotkin asennettaviksi tai uudempaan versioon päivitettäviksi valitut komponentit "
     "edellyttävät, että määrität tietyt parametrit. Kaikki kentät ovat pakollisia."},
    {"web_params_note", "Kaikki kentät ovat pakollisia"},
    {"web_install_cancel_confirm", "Tuotteen asennus jäi kesken.\\nPeruutetaanko silti?"},
    {"web_err_pl_responce_no_prodname", "Virheellinen vastaus taustajärjestelmältä: tuotteen nimi puuttuu."},

    // Examine page ("examine.html")
    {"web_confirm_continue_setup_ignore_issues", "Vahvistan, että haluan jatkaa löydetyistä ongelmista huolimatta."},
    {"web_select_checkbox_to_continue", "Jatka asennusta valitsemalla valintaruutu."},
    {"web_cancel_upgrade", "Peruuta päivitys"},
    {"web_examine_before_installing", "Komponenttien tarkistus ennen asennusta"},
    {"web_examine_before_changing", "Komponenttien tarkistus ennen muutoksia"},
    {"web_examine_before_removing", "Komponenttien tarkistus ennen poistoa"},
    {"web_install_heading", "Asenna Tavix"},
    {"web_upgrade_heading", "Päivitä Tavix uudempaan versioon"},
    {"web_remove_components_heading", "Poista tuotteen komponentteja"},
    {"web_cancel_product_upgrade", "Peruuta versiopäivitys"},
    {"web_cancel_removal", "Peruuta poisto"},
    {"web_upgrade_cancel_confirm", "Tuotteen versiopäivitys jäi kesken.\\nPeruutetaanko silti?"},
    {"web_removal_cancel_confirm", "Komponenttien poisto jäi kesken.\\nPeruutetaanko silti?"},
    {"web_examine_before_upgrading", "Komponenttien tarkistus ennen versiopäivitystä"},

    // Progress page ("install_progress.html")
    {"web_progress_caption", "Käsitellyt tuotteet:"},
    {"web_progress_waiting", "Odotetaan..."},
    {"web_inprogress", "Käsittelyssä..."},
    {"web_operations_log", "Toimintoloki:"},
    {"web_products_installed_success", "Kaikki tuotteiden ja komponenttien toiminnot on suoritettu onnistuneesti."},
    {"web_install_errors", "Asennuksen aikana tapahtui virheitä."},
    {"web_download_error_log", "Lataa virheloki"},
    {"web_progress_inactivity",
     "Huomautus: Tavix Installer -ohjelma sulkeutuu automaattisesti 30 minuutin käyttämättömyyden "
     "jälkeen. Jos näin käy, sinun on käynnistettävä asennusohjelma uudelleen, jotta voit jatkaa "
     "työskentelyä."},

    // Errors of the page server's reply checks
    {"web_err_pl_responce_no_root", "Virheellinen vastaus taustajärjestelmältä: juurielementti puuttuu."},
    {"web_err_pl_responce_wrong_root", "Virheellinen vastaus taustajärjestelmältä: väärä juurielementti."},
    {"web_err_pl_responce_no_status", "Virheellinen vastaus taustajärjestelmältä: tila-attribuutti puuttuu."},

    // Lines of the page server's log, read by the administrator: one line each.
    {"web_log_form_used",
     "Verkkokirjautuminen: osoitteesta %s lähetetty, jo käytetty kirjautumislomake hylättiin."},
    {"web_log_no_token",
     "Verkkokirjautuminen: osoitteesta %s lähetetty kirjautumislomake ilman tunnistetta hylättiin."},
    {"web_log_wrong_password", "Verkkokirjautuminen: väärä salasana osoitteesta %s."},
    {"web_log_check_unfinished",
     "Verkkokirjautuminen: salasanan tarkistus osoitteelle %s ei valmistunut ajoissa."},
    {"web_log_not_answering",
     "Verkkokirjautuminen: järjestelmän salasanan tarkistus ei vastaa; kirjautumista osoitteesta %s ei tarkistettu."},
    {"web_log_locked",
     "Verkkokirjautuminen: %s epäonnistunutta kirjautumista osoitteesta %s; tästä osoitteesta tulevat "
     "kirjautumiset hylätään %s sekunnin ajan."},
    {"web_log_locked_one",
     "Verkkokirjautuminen: %s epäonnistunut kirjautuminen osoitteesta %s; tästä osoitteesta tulevat "
     "kirjautumiset hylätään %s sekunnin ajan."},
    {"web_log_held_back",
     "Verkkokirjautuminen: %s muuta kirjautumisia koskevaa riviä jätettiin pois viimeisten %s sekunnin aikana."},
    {"web_log_held_back_one",
     "Verkkokirjautuminen: %s muu kirjautumisia koskeva rivi jätettiin pois viimeisten %s sekunnin aikana."},
    {"web_log_connections_full", "Sivupalvelin: osoitteella %s on %s yhteyttä auki, kaikkiaan %s; uudet hylätään."},
    {"web_log_connections_full_one", "Sivupalvelin: osoitteella %s on %s yhteys auki, kaikkiaan %s; uudet hylätään."},
    {"web_log_accept_failed", "Sivupalvelin: yhteyttä ei voitu hyväksyä: %s"},
    {"web_log_refused",
     "Verkkokirjautuminen: kirjautuminen osoitteesta %s hylättiin; tästä osoitteesta tulevat "
     "kirjautumiset tarkistetaan taas %s sekunnin kuluttua."},
    {"web_log_refused_one",
     "Verkkokirjautuminen: kirjautuminen osoitteesta %s hylättiin; tästä osoitteesta tulevat "
     "kirjautumiset tarkistetaan taas %s sekunnin kuluttua."},
    {"web_log_busy",
     "Verkkokirjautuminen: salasanan tarkistukselle ei ole vapaata paikkaa; osoitetta %s pyydettiin "
     "yrittämään uudelleen %s sekunnin kuluttua."},
    {"web_log_busy_one",
     "Verkkokirjautuminen: salasanan tarkistukselle ei ole vapaata paikkaa; osoitetta %s pyydettiin "
     "yrittämään uudelleen %s sekunnin kuluttua."},
};

// The macro gets the array by its own name, so its type still carries the bound that the compiler
// counted from the rows. No count is written here, and a row can be added or dropped without
// touching this line. The array must stay above it, because a name has to be declared before it is
// used. Both objects are const with static storage, so they last until the program ends. The
// compiler compares no keys: a misspelt or repeated one builds without an error, so copy a key
// exactly, including spellings such as "allready" and "responce".
const CatalogueTable webTable = OM_CATALOGUE_TABLE(webTexts);
}  // namespace catalogue_fi_FI
