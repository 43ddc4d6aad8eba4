/*
 * Holds constant pairs of key and text for the wizard pages, the progress and error lines and the
 * command-line help, and wraps them in one table object for catalogue code to use. Nothing here
 * does any formatting: placeholders stay in the texts for whoever prints them. Many rows are
 * fragments that form a sentence only when printed together, so their edge blanks, line breaks and
 * punctuation count as content. The OM_ address macros are spliced in by joining adjacent literals
 * at compile time, so each must expand to a plain string literal.
 */
#include "messages/Addresses.h"
#include "messages/CatalogueTable.h"

// The Finnish console and usage texts, laid over the English ones under "fi_FI.UTF-8".
// The seven English-only keys are not written here.
//
// The user is addressed in the informal singular; instructions are imperatives of that
// form, progress lines passive present, and option descriptions third person. Finnish
// has one word for update and upgrade ("päivittää"). "Tavix" takes its case endings
// directly ("Tavixin"); the installer in running text is "Tavix Installer -ohjelma".
// Quotation marks are the plain ASCII ones. Whatever the program reads or runs stays as
// in English: legend letters, the answers Y and N, option names, command words, sample
// command lines, configuration keys, file names and the value names in angle brackets.

namespace catalogue_fi_FI {
// Each row is a key, then its text; keys are lookup names and must stay untranslated. Plain %s
// marks carry no position, so their number and order form a contract with the printing code: "(%s
// / %s) " filled with 3 and 12 gives "(3 / 12) ". Numbered marks such as %1% may repeat or move. A
// key ending in _one is the singular partner of the same key without it, and both exist even where
// the Finnish is identical. Adjacent literals join with nothing between them, so a wrapped
// sentence needs its own blank at the break.
const CatalogueEntry uiTexts[] = {
    {"Omnisetup", "Tavix Installer"},

    // Console wizard: page headers and bodies, legends, prompts, questions, and the
    // command line's notices about component dependencies.
    {"wizard_legend_header", "Käytettävissä olevat toiminnot:"},
    {"wizard_legend_f_forward", "(F) Siirry eteenpäin"},
    {"wizard_legend_b_back", "(B) Siirry takaisin"},
    {"wizard_legend_q_quit", "(Q) Peruuta asennus"},
    {"wizard_legend_q_quit_upgrade", "(Q) Peruuta versiopäivitys"},
    {"wizard_legend_q_quit_update", "(Q) Peruuta päivitys"},
    {"wizard_legend_q_quit_add_remove", "(Q) Peruuta muokkaus"},
    {"wizard_legend_q_quit_removal", "(Q) Peruuta poisto"},
    {"wizard_legend_s_advanced_settings", "(S) Näytä lisäasetukset"},
    {"wizard_legend_a_select_all", "(A) Valitse kaikki"},
    {"wizard_legend_d_deselect_all", "(D) Poista kaikkien valinta"},
    {"wizard_legend_f_forward_specify_params", "(F) Siirry eteenpäin ja määritä kaikkien komponenttien parametrit"},
    {"wizard_legend_f_forward_skip_params", "(F) Siirry eteenpäin ja ohita parametrien määritys"},
    {"wizard_legend_u_specify_undefined_params", "(U) Siirry eteenpäin ja määritä vain määrittämättömät parametrit"},
    {"wizard_legend_r_redefine_params_all", "(R) Määritä kaikkien komponenttien parametrit uudelleen"},
    {"wizard_legend_r_redefine_params_one", "(R) Määritä juuri antamasi arvot uudelleen"},
    {"wizard_legend_s_show_packages", "(S) Näytä pakettiluettelo"},
    {"wizard_prompt_action", "Valitse toiminto"},
    {"wizard_prompt_action_retry", "Kirjoita jokin yllä olevan selitteen merkeistä"},
    {"wizard_prompt_action_or_number", "Valitse toiminto tai numero"},
    {"wizard_prompt_action_or_number_retry", "Kirjoita numero tai yllä olevan selitteen toiminnon merkki"},
    {"wizard_prompt_number", "Valitse numero"},
    {"wizard_prompt_number_retry", "Valitse kohde kirjoittamalla numero yllä olevasta luettelosta"},
    {"yesno_retry", "Valitse Y (Kyllä) tai N (Ei)"},
    {"message_press_enter", "(Jatka painamalla Enter-näppäintä)"},
    {"retype_password", "Kirjoita salasana uudelleen: "},
    {"hello_page_hdr",
     "Tavixin ohjattu asennus ja versiopäivitys opastaa sinua\n"
     "asennuksen tai versiopäivityksen vaiheiden läpi."},
    {"hello_page_body",
     "------ TÄRKEÄÄ ------\n"
     "\n"
     "* Tuotteiden uusi asennus tulee tehdä vain puhtaille palvelimille.\n"
     "\n"
     "* Varmuuskopioi tietosi ennen Tavixin versiopäivitystä.\n"
     "\n"
     "* Käyttämällä tätä ohjattua toimintoa hyväksyt osoitteessa\n"
     "  " OM_LEGAL_TERMS_URL " kuvatut ehdot sekä Tavixin\n"
     "  käyttöoikeussopimuksen ehdot.\n"},
    {"settings_page_hdr", "Lisäasetukset"},
    {"wizard_current_settings", "Nykyiset asetukset:"},
    // No colon: the page prints the source directly after "kohteesta".
    {"source_product_source", " Tuotteiden asennuslähde: "},
    {"source_from_tavix", "Tavixin virallinen päivityspalvelin"},
    {"source_from_local", "paikallinen tallennusväline"},
    {"source_from_network", "muu verkkosijainti"},
    {"source_target_dir", " Tallenna ladatut tiedostot hakemistoon: "},
    {"proxy_proxy_host", " Käytä välityspalvelinta (isäntä:portti) "},
    {"proxy_auth", " Todenna välityspalvelimelle käyttäjänä "},
    {"proxy_no_auth", " Älä käytä välityspalvelimen todennusta"},
    {"proxy_no_proxy", " Älä käytä välityspalvelinta."},
    {"settings_download_retries", " Latauksen uudelleenyritysten enimmäismäärä: "},
    // The rows join their cells without aligning them; only the heading keeps the
    // English runs of blanks.
    {"settings_page_body",
     "Nämä asetukset (tuotteiden jakelupakettien sijainti, ladattujen tiedostojen\n"
     "tallennuspaikka, välityspalvelimen asetukset, latausasetukset) voi antaa\n"
     "joko komentorivin argumentteina tai määritystiedostossa.\n"
     "\n"
     " Komentorivi                | Määritystiedosto           | Yhteenveto\n"
     " ---------------------------+----------------------------+----------------------\n"
     " --source <URL or path>     | SOURCE = <URL or path>     | asennuslähde\n"
     " --target <dir>             | TARGET = <dir>             | lataushakemisto\n"
     " --proxy-host <isäntä>      | PROXY_HOST = <isäntä>      | välityspalvelimen\n"
     "                            |                            | nimi tai IP\n"
     " --proxy-port <portti>      | PROXY_PORT = <portti>      | välityspalvelimen\n"
     "                            |                            | porttinumero\n"
     " --proxy-user <user>        | PROXY_USER = <user>        | välityspalvelimen\n"
     "                            |                            | käyttäjä\n"
     " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | välityspalvelimen\n"
     "                            |                            | salasana\n"
     " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | uudelleenyrityksiä\n"
     "                            |                            | enintään\n"
     "\n"
     "Jos haluat muuttaa näitä asetuksia, lopeta asennusohjelma ja käynnistä se\n"
     "uusin asetuksin. Lisätietoja komentorivin valinnoista saat käynnistämällä\n"
     "asennusohjelman valinnalla '--help-options'.\n"},
    {"settings_page_cfg", "Asennusohjelman määritystiedoston sijainti: "},
    {"releases_page_hdr", "Valitse asennettavat tuotteet ja niiden versiot"},
    {"releases_page_body", "Seuraavat tuoteversiot ovat saatavana:"},
    {"releases_currently_installed", "tällä hetkellä asennettu"},
    {"releases_no_avail",
     "Asennusta ei jatketa, koska käyttöjärjestelmääsi\n"
     "\"%s\" ei tueta.\n"
     "\n"
     "Tuettujen käyttöjärjestelmien täydellinen luettelo\n"
     "on Tavixin julkaisutiedoissa.\n"},
    {"releases_no_selected", "Tuoteversiota ei valittu."},
    // The full stop follows the version directly; the question stands on its own line.
    {"releases_upgrade_request1", "Järjestelmääsi on asennettu tuoteversio "},
    {"releases_upgrade_request2", ".\nHaluatko päivittää sen uudempaan versioon?"},
    {"ask_customer_feedback",
     "Haluatko auttaa Tavixia kehittämään parempia tuotteita lähettämällä tietoja \n"
     "ilmenneistä ongelmista, myös asennus- ja versiopäivitysongelmista?"},
    {"insttypes_page_hdr", "Valitse asennustyyppi"},
    {"insttypes_page_hdr1", "Valitse asennustyyppi tuotteelle %s"},
    {"insttypes_page_body", "Tuotteen asennustyypit:"},
    {"components_page_hdr", "Pääkomponenttien luettelo"},
    {"components_page_hdr_group", "Pääkomponenttien luettelo / %s"},
    {"components_page_hdr1", "Pääkomponenttien luettelo tuotteelle "},
    {"components_page_body1", "Näytä tuotteen komponentit:"},
    {"components_page_num_selected", "%s / %s komponenttia valittu"},
    {"components_page_num_selected_one", "%s / %s komponentti valittu"},
    {"components_page_body2", "Valitse tuotteen %s komponentit, jotka haluat asentaa:"},
    {"components_page_body3", "Valitse komponentit, jotka haluat asentaa:"},
    {"components_page_body2_change",
     "Valitse tuotteen %s komponentit, jotka haluat asentaa, päivittää uudempaan versioon tai "
     "poistaa:"},
    {"components_page_body3_change",
     "Valitse komponentit, jotka haluat asentaa, päivittää uudempaan versioon tai poistaa:"},
    {"components_page_bottom_toggle_components", "Vaihda komponentin tila kirjoittamalla sen numero."},
    {"components_page_bottom_toggle_groups",
     "Vaihda komponentin tila tai näytä ryhmä (merkitty <+>) kirjoittamalla sen numero."},
    {"components_atleast_one", "Jotta voit jatkaa, sinun on valittava vähintään yksi komponentti."},
    {"components_toggle_also", "Jotta voit vaihtaa tämän komponentin tilan, sinun on myös"},
    {"components_group_toggle_also", "Jotta voit vaihtaa näiden komponenttien tilan, sinun on myös"},
    {"components_install_also", "asennettava tai päivitettävä uudempaan versioon seuraavat komponentit: "},
    {"components_remove_also", "poistettava seuraavat komponentit: "},
    {"components_unmark_also", "poistettava seuraavien komponenttien valinta: "},
    {"components_install_remove_them", "Haluatko tehdä tämän?"},
    {"components_group_deny_conflict",
     "Näiden komponenttien tilaa ei voi vaihtaa, koska se rikkoisi seuraavien komponenttien "
     "riippuvuudet: "},
    {"components_group_deny_conflict_suggestion", "Kokeile sen sijaan vaihtaa komponenttien tila yksi kerrallaan."},
    {"components_deny_implicit_remove",
     "Jotta voit poistaa tämän komponentin tai komponenttiryhmän, sinun on ensin poistettava "
     "komponentit, joita ei voi poistaa epäsuorasti: "},
    {"options_page_hdr", "Komponenttien parametrien määritys"},
    {"options_page_body1", " asennettavaksi valittua komponenttia edellyttää, että määrität tietyt asetukset.\n"},
    {"options_page_body1_one", " asennettavaksi valittu komponentti edellyttää, että määrität tietyt asetukset.\n"},
    {"options_page_body3", "Määritä nyt jokainen parametri, jota sinulta kysytään.\n"},
    {"options_page_body2", "%s komponentin parametrit on määritettävä.\n"},
    {"options_page_body2_one", "%s komponentin parametrit on määritettävä.\n"},
    {"options_page_body4", "Kaikkien komponenttien parametrit on jo määritetty.\n"},
    {"options_page_body5", "\nKomponentti '%s': kaikki vaaditut parametrit on määritetty.\n"},
    {"options_page_component", "%s) Komponentti: %s"},
    {"packages_page_hdr", "Järjestelmän valmistelu tuotteen asennusta varten"},
    {"packages_page_hdr_upgrade", "Järjestelmän valmistelu tuotteen versiopäivitystä varten"},
    {"packages_page_hdr_update", "Järjestelmän valmistelu komponenttien päivitystä varten"},
    {"packages_page_hdr_add_remove", "Järjestelmän valmistelu komponenttien lisäystä ja poistoa varten"},
    {"packages_page_hdr_removal", "Järjestelmän valmistelu komponenttien poistoa varten"},
    {"packages_page_body_install",
     "Tuotteen moitteeton toiminta edellyttää %s pakettia, joita\n"
     "ei löytynyt järjestelmästäsi.\n"},
    {"packages_page_body_install_one",
     "Tuotteen moitteeton toiminta edellyttää %s pakettia, jota\n"
     "ei löytynyt järjestelmästäsi.\n"},
    {"packages_page_body_upgrade", "%s pakettia päivitetään uudempaan versioon.\n"},
    {"packages_page_body_upgrade_one", "%s paketti päivitetään uudempaan versioon.\n"},
    {"packages_page_body_update", "%s pakettia päivitetään.\n"},
    {"packages_page_body_update_one", "%s paketti päivitetään.\n"},
    {"packages_page_body_remove", "%s pakettia on asennettu, mutta ne poistetaan.\n"},
    {"packages_page_body_remove_one", "%s paketti on asennettu, mutta se poistetaan.\n"},
    {"packages_no_reqpackages", "Valittujen komponenttien asennus ei edellytä lisäpaketteja."},
    {"err_no_pagers", "Varoitus: Apuohjelmia 'less' ja 'more' ei löytynyt."},
    {"question_continue", "Haluatko jatkaa?"},
    {"examine_skip_yesno",
     "Asennuksen tai versiopäivityksen jatkaminen ratkaisematta löydettyjä\n"
     "ongelmia voi vioittaa tietojasi.\n"},
    {"question_show_settings",
     "Syynä voi olla ongelma asennuslähteessä, yhteydessäsi tai asennusohjelman asetuksissa.\n"
     "Haluatko nähdä asennusohjelman nykyiset asetukset ja ohjeet niiden muuttamiseen?"},
    {"need_also_message", "Valitsemasi komponentit edellyttävät pakettien asentamista seuraavista komponenteista: \n"},
    {"need_also_remove_message",
     "Valitsemasi komponentit edellyttävät pakettien poistamista seuraavista komponenteista: \n"},
    {"install_again",
     "Huomautus: Tuotteesta julkaistiin uusi koontiversio, kun Tavix Installer -ohjelma asensi "
     "paketteja.\nHaluatko asentaa sen?"},
    {"press_enter_to_exit", "Lopeta painamalla ENTER ..."},
    {"added_comps_by_deps", "Seuraavat komponentit asennetaan, koska valitsemasi komponentit edellyttävät niitä:%s"},
    {"removed_comps_by_deps",
     "Seuraavat komponentit poistetaan, koska ne ovat ristiriidassa asennettavaksi valitsemiesi "
     "komponenttien kanssa tai edellyttävät poistettavaksi valitsemiasi komponentteja:%s"},
    {"comps_no_options", "Millään komponentilla ei ole asennusasetuksia."},
    {"options_select_all_IPs", "Käytä kaikkia IP-osoitteita"},
    {"confirm_uninstallation", "Haluatko varmasti poistaa kohteen %s?"},
    {"confirm_uninstallation_title", "Kohteen %s poisto"},
    {"cancel_uninstallation", "Käyttäjä peruutti poiston."},

    // Progress, status, notice and error-report texts.
    {"download_file", "Ladataan tiedostoa "},
    {"download_file_line", "Ladataan tiedostoa %s: %s"},
    {"download_total_progress", "(%s / %s) "},
    {"download_retry_progress", " (uudelleenyritys %s / %s)"},
    {"download_completed", "valmis."},
    {"download_done", "valmistui."},
    {"download_retry", "%s. Yritetään uudelleen %s sekunnin kuluttua..."},
    {"download_retry_one", "%s. Yritetään uudelleen %s sekunnin kuluttua..."},
    {"download_waiting_host", "odotetaan vastausta isännältä %s, enintään vielä %s sekunnin ajan..."},
    {"download_waiting_host_one", "odotetaan vastausta isännältä %s, enintään vielä %s sekunnin ajan..."},
    {"download_unknown_address", "tuntematon osoite"},
    {"download_all_done", "Kaikki tiedostot ladattiin."},
    {"download_ext_catalog_feed", "Ladataan laajennusluettelon syötettä..."},
    {"progress_stage_init", "Tavix Installer -ohjelma käynnistettiin"},
    {"progress_stage_prep", "Järjestelmää valmistellaan"},
    {"progress_stage_resolv", "Paketin riippuvuuksia ratkaistaan"},
    {"progress_stage_download", "Paketteja ladataan"},
    {"install_start", "Muutoksia otetaan käyttöön järjestelmässä"},
    {"dpkg_register_new_arch", "Rekisteröidään arkkitehtuurin %s tuki"},
    {"process_apt_get_update", "Synkronoidaan Debian APT -pakettihakemistotiedostoja..."},
    {"checking_deps", "Tarkistetaan, onko pakettien riippuvuudet ratkaistu."},
    {"still_working", "työ on yhä käynnissä, sitä on jatkunut %s sekunnin ajan..."},
    {"still_working_one", "työ on yhä käynnissä, sitä on jatkunut %s sekunnin ajan..."},
    {"installling_pkgs", "Paketteja asennetaan"},
    {"upgrading_pkgs", "Paketteja päivitetään uudempaan versioon"},
    {"updating_pkgs", "Paketteja päivitetään"},
    {"changing_pkgs", "Paketteja asennetaan ja poistetaan"},
    {"removing_pkgs", "Paketteja poistetaan"},
    {"run_started_install", "Asennus käynnistettiin taustalla"},
    {"run_started_upgrade", "Versiopäivitys käynnistettiin taustalla"},
    {"run_started_update", "Komponenttien päivitys käynnistettiin taustalla"},
    {"run_started_add_remove", "Komponenttien lisäys ja poisto käynnistettiin taustalla"},
    {"run_started_removal", "Komponenttien poisto käynnistettiin taustalla"},
    {"run_time_install", "asennuksen kesto %s s."},
    {"run_time_upgrade", "versiopäivityksen kesto %s s."},
    {"run_time_update", "päivityksen kesto %s s."},
    {"run_time_add_remove", "komponenttien lisäyksen ja poiston kesto %s s."},
    {"run_time_removal", "poiston kesto %s s."},
    {"install_remove", "Poistetaan paketti %s"},
    {"install_install_package", "Asennetaan paketti %s"},
    {"warn_apt_cdrom_in_source",
     "Varoitus: APT-lähdeluettelosta löytyi CD/DVD-lähteitä.\n"
     "Tavix Installer -ohjelma voi jumiutua, kun APT yrittää asentaa jotakin CD/DVD-levyltä."},
    {"warn_apt_sections_missing",
     "Varoitus: Tämän järjestelmän julkaisun APT-lähteistä (%s) puuttuvat osiot %s. Komponentteja, jotka tarvitsevat paketteja näistä osioista, ei voi asentaa: lisää osiot APT-lähteiden näille riveille."},
    {"err_set_proxyvar", "Varoitus: Ympäristömuuttujan http_proxy asettaminen epäonnistui."},
    {"install_ok", "Muutokset otettiin käyttöön."},
    {"changes_products", "Muuttuneet tuotteet:"},
    {"changes_components", "Muuttuneet komponentit:"},
    {"log_started", "%s %s (revisio %s) käynnistetty (aikavyöhyke %s) %s"},
    {"log_arguments", "Komentorivin argumentit: %s"},
    {"changes_installed", "asennettu"},
    {"changes_upgraded", "päivitetty uudempaan versioon"},
    {"changes_updated", "päivitetty"},
    {"changes_removed", "poistettu"},
    {"err_send_mail", "Varoitus: Asennusraportin lähettäminen sähköpostitse epäonnistui."},
    {"examine_perform", "Käynnistetään komponenttien ja tuotteen tarkistukset..."},
    {"examine_unpassed", "Komponenttien ja tuotteen tarkistus havaitsi vähintään yhden tärkeän ongelman:"},
    {"examine_post_results", "Komponenttien ja tuotteen tarkistuksen tulokset:\n%s"},
    {"check_system_packages", "Tarkistetaan asennettuja paketteja... "},
    {"read_system_packages", "Haetaan asennettujen pakettien tietoja... "},
    {"checking_comps_status", "Tunnistetaan tuotteen asennettuja komponentteja."},
    {"components_allready_installed",
     "Sinulla on jo tuotteiden uusin versio ja kaikki valitut komponentit asennettuina. Asennusta ei "
     "jatketa."},
    {"err_chk_md5", "Tarkistussummaa ei voitu laskea tiedostosta %s"},
    {"new_build_avail", "Varoitus: Palvelimella on saatavana tuotteen uusi koontiversio."},
    {"err_read_prodsinfo", "Tuotetietojen lukeminen epäonnistui tiedostosta %s: %s"},
    {"status_not_locked", "Tavix Installer -ohjelma ei ole käynnissä."},
    {"status_locked_by_another", "Toinen päivitysprosessi on lukinnut päivitystoiminnon."},
    {"status_busy", "Toinen Tavix Installer -ohjelman instanssi on jo käynnissä."},
    {"status_lock_holder", "Sitä pitää prosessi %s (%s)."},
    {"status_lock_advice", "Odota, että se päättyy, tai pysäytä se komennolla 'installer stop'."},
    {"status_daemon_launched", "Tavix Installer -ohjelman taustaprosessi käynnistettiin."},
    {"stop_already_stopped", "Tavix Installer -ohjelma ei ole käynnissä."},
    {"stop_sent", "Tavix Installer -ohjelman pysäyttämistä pyydettiin."},
    {"interrupted_nothing_changed", "Mitään ei muutettu."},
    {"dry_run_nothing_installed", "Mitään ei asennettu (testiajo)."},
    {"answer_sources_removed", "Tätä vastausta varten rekisteröidyt pakettilähteet poistettiin jälkeenpäin."},
    {"answer_sources_arch_removed", "Tätä vastausta varten rekisteröidyt pakettilähteet ja arkkitehtuuri %s poistettiin jälkeenpäin."},
    {"tries_count_note", "--tries 1 tekee yhteensä kaksi yritystä"},
    {"user_canceled", "Käyttäjän keskeyttämä"},
    {"error_sys_stable", "Kaikkia paketteja ei asennettu."},
    {"error_sys_unsure",
     "Varoitus! Kaikkia paketteja ei asennettu.\n"
     "Tarkista, toimivatko järjestelmäsi palvelut."},
    {"error_sys_broken", "Huomio! Ohjelmistosi ei ehkä toimi."},
    {"error_rep_again", "Yritä asentaa paketit uudelleen myöhemmin."},
    {"error_supp_none", "Ratkaise tämä ongelma ja yritä asentaa paketit uudelleen."},
    {"error_supp_maybe",
     "Ratkaise tämä ongelma ja yritä asentaa paketit uudelleen.\n"
     "Etsi ratkaisua osoitteesta " OM_SUPPORT_URL "."},
    {"error_supp_need", "Etsi ratkaisua osoitteesta " OM_SUPPORT_URL "."},
    // No value of the retry field selects this row; it stays empty in every language.
    {"error_rep_none", ""},
    {"releases_reporter_no_updates", "Päivityksiä ei ole. Asennettujen komponenttien versiot ovat ajan tasalla."},
    {"releases_reporter_list_empty", "Sopivia tuoteversioita ei ole."},
    {"err_dep_from_pkg_unresolved", "%s: Sopivia ratkaisuja ei löytynyt\nriippuvuudelle \"%s\".\n"},
    {"err_pkg_downgrade",
     "Pakettia '%s' ei voi vaihtaa vanhempaan versioon %s:\n"
     "  versio %s on nyt asennettuna."},
    {"err_pkg_clash", "Paketteja \"%s\" ja \"%s\" ei voi asentaa samanaikaisesti"},
    {"err_pkg_clash_alone", "Paketteja \"%s\" ja \"%s\" ei voi asentaa samanaikaisesti."},
    {"err_pkg_fileconfl", "koska ne ovat ristiriidassa tiedoston \"%s\" kanssa"},
    {"err_pkg_depconfl", "koska \"%s\" on ristiriidassa paketin \"%s\" kanssa."},
    {"pkg_select_reason", "Paketti \"%s\" valittiin seuraavien riippuvuuksien vuoksi:"},
    {"pkg_select_depend", "    \"%s\", jota \"%s\" vaatii"},
    {"goto_webinterface_url", "\nVerkkokäyttöliittymä on nyt käynnistetty.\n  Avaa selaimessasi osoite %s.\n\n"},
    {"webinterface_exit_by_timeout", " Tavix Installer -ohjelma suljettiin pitkän käyttämättömyyden vuoksi."},
    {"webinterface_stopped", "Verkkokäyttöliittymä pysäytettiin."},
    {"upgrade_from_not_supported_versions",
     "Tuotteen %s versiopäivitys on mahdollinen vain versioon %s tai sitä vanhempaan. Jos haluat "
     "päivittää uusimpaan versioon, katso seuraava artikkeli: %s"},
    {"os_win2003_not_supported",
     "Tavix ei enää tue Windows Server 2003 -käyttöjärjestelmää. Suosittelemme uudempia "
     "käyttöjärjestelmäversioita elinkaarikäytäntömme mukaisesti (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008_not_supported_product_installed",
     "Tavix ei enää tue Windows Server 2008 -käyttöjärjestelmää. Suosittelemme uudempia "
     "käyttöjärjestelmäversioita elinkaarikäytäntömme mukaisesti (" OM_LIFECYCLE_POLICY_URL
     "). Katso siirtymisopas (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008_not_supported_product_not_installed",
     "Tavix ei enää tue Windows Server 2008 -käyttöjärjestelmää. Suosittelemme uudempia "
     "käyttöjärjestelmäversioita elinkaarikäytäntömme mukaisesti (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008r2_not_supported_product_installed",
     "Tavix ei enää tue Windows Server 2008 R2 -käyttöjärjestelmää. Suosittelemme uudempia "
     "käyttöjärjestelmäversioita elinkaarikäytäntömme mukaisesti (" OM_LIFECYCLE_POLICY_URL
     "). Katso siirtymisopas (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008r2_not_supported_product_not_installed",
     "Tavix ei enää tue Windows Server 2008 R2 -käyttöjärjestelmää. Suosittelemme uudempia "
     "käyttöjärjestelmäversioita elinkaarikäytäntömme mukaisesti (" OM_LIFECYCLE_POLICY_URL ")."},

    // Rows that no operation shows; every language still carries them.
    {"searching_need_pkgs", "Selvitetään asennettavat paketit."},
    {"installing_pkglist", "Asennetaan seuraavat paketit:"},
    {"err_no_librpm", "Virhe: RPM-paketteja ei voi asentaa ilman librpm-kirjastoa."},
    {"deps_report_head", "Seuraavat voivat aiheuttaa asennuksen epäonnistumisen:"},
    {"deps_long_report", "Havaittiin myös muita ongelmia. Lisätietoja on\nlokitiedostossa: %s.\n"},
    {"examine_presetup", "Komponenttien tarkistus ennen päivitystä"},
    {"examine_postsetup", "Komponenttien tarkistus päivityksen jälkeen"},

    // Command-line usage: the extended option help, the command list and the help of
    // one command (whose rows are formatted with the product id, an example release
    // version and an example release id as %1%, %2% and %3%).
    {"usage_cmd_prefix", "Käyttö: installer "},
    {"usage_cmd_version", "Näytä Tavix Installer -ohjelman versiotiedot."},
    {"usage_cmd_help", "Näytä annetun komennon ohje tai luettele kaikki komennot."},
    {"usage_cmd_list_all", "Luettele kaikki asennuslähteestä saatavana olevat tuotteet ja julkaisut."},
    {"usage_cmd_list",
     "Luettele nykyiselle käyttöjärjestelmälle saatavana olevat kohteet: tuotteet, julkaisut, "
     "komponentit tai esiasetukset."},
    // The captions after the first stand three blanks in.
    {"usage_cmd_list_tail",
     "Esimerkkejä:\n"
     "  Luettele saatavana olevat tuotteet:\n"
     "    list\n"
     "  Luettele Tavixin uusimmat saatavana olevat julkaisut oletustasoilla:\n"
     "    list %1%\n"
     "  Luettele kaikki Tavixin saatavana olevat julkaisut:\n"
     "    list %1% all\n"
     "  Näytä Tavixin uusin saatavana oleva esiversio (taso 'testing'):\n"
     "    list %1% testing\n"
     "  Luettele Tavix %2% -version komponentit (valittu tuotteen tunnuksella\n"
     "  ja versiolla):\n"
     "    list %1% %2% --components\n"
     "  Luettele Tavix %2% -version asennuksen esiasetukset (valittu julkaisun\n"
     "  tunnuksella):\n"
     "    list %3% --presets\n"},
    {"usage_cmd_install", "Asenna tuote käyttäen tiettyä komponenttijoukkoa."},
    {"usage_cmd_install_tail",
     "Esimerkkejä:\n"
     "  Asenna Tavixin uusimman yleisesti saatavana olevan julkaisun suositeltu\n"
     "  komponenttijoukko:\n"
     "    install\n"
     "  Asenna Tavixin uusin saatavana oleva esiversio:\n"
     "    install testing\n"
     "  Asenna Tavix %2% (valittu versiolla):\n"
     "    install %1% %2%\n"
     "  Asenna Tavix %2% -version koko komponenttijoukko paitsi 'java' ja 'horde'\n"
     "  (julkaisu valittu tunnuksella):\n"
     "    install %3% --preset Full --without java horde\n"},
    {"usage_cmd_upgrade", "Päivitä asennettu tuote uudempaan versioon."},
    // The example command lines stand three blanks in.
    {"usage_cmd_upgrade_tail",
     "Esimerkkejä:\n"
     "  Päivitä Tavix versioon %2% (valittu tuotteen tunnuksella ja versiolla):\n"
     "    upgrade %1% %2%\n"
     "  Päivitä Tavix versioon %2% (valittu julkaisun tunnuksella):\n"
     "    upgrade %3%\n"
     "  Päivitä Tavixin uusimpaan saatavana olevaan vakaaseen julkaisuun:\n"
     "    upgrade %1% stable\n"},
    {"usage_cmd_update", "Asenna asennetun tuotteen päivitykset."},
    {"usage_cmd_update_tail",
     "Esimerkkejä:\n  Asenna kaikkien asennettujen tuotteiden uusimmat päivitykset:\n"
     "    update\n  Päivitä Tavix-asennus:\n"
     "    update %1%\n  Asenna vain Tavixin päivitykset äläkä päivitä muita Tavixin hallitsemia\n"
     "  palveluja, jos mahdollista (koskee vain tuotetta '%1%'):\n"
     "    update --panel-only\n"},
    {"usage_cmd_add", "Lisää komponentteja asennettuun tuotteeseen."},
    {"usage_cmd_remove", "Poista komponentteja asennetusta tuotteesta."},
    {"usage_cmd_add_remove_tail", "PRODUCT on annettava, ellei asennettuna ole vain yksi tuote.\n"},
    {"usage_cmd_stop", "Pysäytä jo käynnissä oleva Tavix Installer -ohjelma."},
    {"usage_selector",
     "Kukin SELECTOR on jokin seuraavista:\n"
     "  tuotteen tunnus,   esim. '%1%'\n"
     "  julkaisutaso,      esim. 'stable' tai 'all', jos tasoja ei suodateta\n"
     "  julkaisuversio,    esim. '%2%'\n"
     "  julkaisun tunnus,  esim. '%3%'\n"
     "\n"
     "Tarkista kelvolliset valitsimet komennolla 'list'.\n"},
    {"usage_components",
     "Valinnat, joille annetaan COMPONENTS-arvoja, hyväksyvät useita arvoja.\n"
     "Kaikki seuraavat ovat kelvollisia käyttöesimerkkejä:\n"
     "  --components java --components horde\n"
     "  --components java horde\n"
     "  --components java,horde\n"},
    {"usage_product",
     "PRODUCT on tuotteen tunnuksen valitsin, esim. '%1%'.\n"
     "Tarkista kelvolliset tuotteiden tunnukset komennolla 'list'.\n"},
    {"usage_verbose", "Saat kaikkien valintojen luettelon näkyviin lisäämällä komentoriville '--verbose' tai '-v'."},
    {"usage_hdr_command_opts", "Komennon valinnat"},
    {"usage_hdr_general_opts", "Yleiset valinnat"},
    {"usage_hdr_download_opts", "Latausvalinnat"},
    {"usage_hdr_proxy_opts", "Välityspalvelimen valinnat"},
    {"usage_hdr_skip_opts", "Valinnat toiminnan osien poistamiseen käytöstä"},
    {"usage_hdr_env_opts", "Valinnat tunnistetun käyttöjärjestelmäympäristön ohittamiseen"},
    {"usage_opt_source",
     "Asennuslähde: peilin URL-osoite tai absoluuttinen polku hakemistoon, jossa on ylätason tiedosto "
     "products.inf3"},
    {"usage_opt_target", "Hakemisto, johon väliaikaiset ladatut tiedostot tallennetaan"},
    {"usage_opt_tries", "Lataustoimintojen uudelleenyritysten enimmäismäärä"},
    {"usage_opt_ext", "Tavixin laajennusluettelon päätepisteen URL-osoite"},
    {"usage_opt_proxy_host", "HTTP(S)-välityspalvelimen toimialueen nimi tai IP-osoite"},
    {"usage_opt_proxy_port", "Välityspalvelimen porttinumero"},
    {"usage_opt_proxy_user", "Välityspalvelimen käyttäjänimi"},
    {"usage_opt_proxy_pass", "Välityspalvelimen käyttäjän salasana"},
    {"usage_opt_skip_examine", "Jättää ympäristön ja tuotteen tilan tarkistuskomentosarjat suorittamatta"},
    {"usage_opt_skip_gpg", "Jättää pakettien GPG-allekirjoitukset tarkistamatta"},
    {"usage_opt_skip_cleanup", "Jättää pakettivarastot siivoamatta lopetettaessa"},
    {"usage_opt_no_self_upgrade",
     "Estää Tavix Installer -ohjelmaa päivittämästä itseään uudempaan versioon tai palaamasta "
     "vanhempaan"},
    {"usage_opt_help", "Näyttää tämän ohjeen"},
    {"usage_opt_xml",
     "Muotoilee tulosteen XML-muotoon. Tässä tilassa paluukoodi on aina nolla ja kaikki virheet "
     "raportoidaan osana XML-tulostetta"},
    {"usage_opt_debug", "Lisää lokitiedoston yksityiskohtaisuuden enimmilleen"},
    {"usage_opt_truncate_log", "Tyhjentää lokitiedoston aina, kun Tavix Installer -ohjelma käynnistyy"},
    {"usage_opt_separate_log", "Käyttää uutta lokitiedostoa aina, kun Tavix Installer -ohjelma käynnistyy"},
    {"usage_opt_email", "Sähköpostiosoite, johon raportti lähetetään, kun Tavix Installer -ohjelma on valmis"},
    {"usage_opt_verbose", "Laajentaa ohjetta"},
    {"usage_opt_completion", "Tulostaa komennon ohjeen sijaan koneluettavan valintaluettelon"},
    {"usage_opt_override_os_name", "Ohittaa tunnistetun käyttöjärjestelmän nimen"},
    {"usage_opt_override_os_vendor", "Ohittaa tunnistetun käyttöjärjestelmän toimittajan"},
    {"usage_opt_override_os_version", "Ohittaa tunnistetun käyttöjärjestelmän version"},
    {"usage_opt_override_os_arch", "Ohittaa tunnistetun käyttöjärjestelmän arkkitehtuurin"},
    {"usage_opt_override_env", "Ohittaa tunnistetun ympäristön (mahdolliset arvot: 'dedicated', 'kq')"},
    {"usage_opt_list_presets", "Näyttää käytettävissä olevien asennuksen esiasetusten nimet"},
    {"usage_opt_list_components", "Näyttää käytettävissä olevat komponentit ja niiden asennustilan"},
    {"usage_opt_list_options", "Näyttää kunkin komponentin käytettävissä olevat asennusasetukset"},
    {"usage_opt_dry_run",
     "Ei suorita toimintoa todellisuudessa, vaan näyttää paketit, jotka asennettaisiin, päivitettäisiin "
     "tai poistettaisiin, merkittyinä vastaavasti [I], [U] ja [R]"},
    {"usage_opt_install_preset",
     "Asentaa ennalta määritetyn komponenttijoukon. Käytettävissä olevat esiasetukset näet komennolla "
     "'list' ja valinnalla '--presets'"},
    {"usage_opt_install_with", "Lisää komponentteja valittuun esiasetukseen"},
    {"usage_opt_install_without", "Poistaa komponentteja valitusta esiasetuksesta"},
    {"usage_opt_install_components", "Asentaa annetut komponentit"},
    {"usage_opt_install_options",
     "Muuttaa tuotteen komponenttien asetuksia. Käytettävissä olevat asetukset näet komennolla 'list' "
     "ja valinnalla '--options'"},
    {"usage_opt_update_panel_only",
     "Päivittää vain Tavixin paketit eikä päivitä kolmannen osapuolen palveluja, jos mahdollista"},
    {"usage_opt_addremove_components", "Lisää tai poistaa annetut komponentit"},
    {"usage_opt_stop_terminate",
     "Lopettaa käynnissä olevan Tavix Installer -ohjelman mahdollisimman pian, vaikka asennus, "
     "päivitys tai versiopäivitys olisi jo käynnissä (VAROITUS: järjestelmä voi jäädä "
     "epäyhtenäiseen tilaan)"},

    // The extended option help: usage_header, the sections from usage_install to
    // usage_help and usage_end are printed back to back, so each section opens with
    // a blank before its title and closes with an empty line. Descriptions continue
    // 26 blanks in, the example command lines of the first three sections 29.
    {"usage_header",
     "Käyttö: installer [OPTIONS]\n"
     "\n"
     "Käynnistä Tavix Installer -ohjelma ilman valintoja, niin se käynnistyy\n"
     "vuorovaikutteisena ohjattuna toimintona.\n"
     "\n"},
    {"usage_install",
     " Tuotteen ja komponenttien asennusvalinnat:\n"
     "    --installation-type <type name>\n"
     "                         Asentaa ennalta määritetyn komponenttijoukon\n"
     "                         (asennustyypin). Valintaa voi käyttää vain tuotetta\n"
     "                         asennettaessa, ei silloin, kun tuotteen jokin versio on\n"
     "                         jo asennettu.\n"
     "                         Esimerkkejä:\n"
     "                         1) Asenna Tavixin uusimman yleisesti saatavana olevan\n"
     "                         julkaisun suositeltu komponenttijoukko:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-latest --installation-type Recommended\n"
     "                         2) Asenna kaikki komponentit Tavixin uusimmasta\n"
     "                         vakaasta julkaisusta:\n"
     "                           --select-product-id tavix --select-release-latest \\\n"
     "                           --tier stable --installation-type Full\n"
     "\n"
     "    --install-component <component id>\n"
     "                         Asentaa komponentin, jolla on annettu tunnus. Valintaa\n"
     "                         voi käyttää sekä tuotteen ensimmäisessä asennuksessa\n"
     "                         että komponenttien lisäämisessä asennettuun\n"
     "                         tuotteeseen.\n"
     "                         Esimerkkejä:\n"
     "                         1) Asenna Tavix 12.5.30 annetuin komponentein\n"
     "                         (komponenttiluetteloa on lyhennetty):\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --install-component panel \\\n"
     "                           --install-component phpgroup \\\n"
     "                           --install-component web-hosting ...\n"
     "                         2) Lisää komponentti 'java' asennettuun Tavixiin:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --install-component java\n"
     "\n"
     "    --set-option <setting_name>=<setting_value>\n"
     "                         Muuttaa komponentin asetuksen arvoa. Kaikkien\n"
     "                         käytettävissä olevien asetusten luettelon näet\n"
     "                         valinnalla --show-options.\n"
     "\n"},
    {"usage_remove",
     " Tuotteen ja komponenttien poistovalinnat:\n"
     "    --remove-component <component id>\n"
     "                         Poistaa komponentin, jolla on annettu tunnus.\n"
     "                         Esimerkkejä:\n"
     "                         1) Poista webmail-komponentti 'horde':\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component horde\n"
     "                         2) Korvaa sähköpostipalvelin 'qmail' palvelimella\n"
     "                         'postfix':\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component qmail --install-component postfix\n"
     "\n"
     "    --remove-everything  Poistaa valitun tuoteversion kaikki komponentit, mikä\n"
     "                         käytännössä poistaa tuotteen.\n"
     "                         Esimerkki:\n"
     "                           --select-product-id tavix --remove-everything\n"
     "\n"},
    {"usage_upgrade",
     " Tuotteen päivitys- ja versiopäivitysvalinnat:\n"
     "    --upgrade-installed-components\n"
     "                         Päivittää valitun tuoteversion kaikki asennetut\n"
     "                         komponentit tai päivittää ne uudempaan versioon.\n"
     "                         Esimerkkejä:\n"
     "                         1) Asenna Tavixin asennetun version uusimmat\n"
     "                         päivitykset:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --upgrade-installed-components\n"
     "                         2) Päivitä Tavix uudempaan versioon 12.5.30:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --upgrade-installed-components\n"
     "\n"},
    {"usage_selectors",
     " Valinnat tuotteen ja sen version valitsemiseen:\n"
     "    --select-product-id <product id>\n"
     "                         Valitsee tuotteen sen tunnuksen perusteella. Tuotteiden\n"
     "                         tunnukset näet valinnalla --show-all-releases. Valinnan\n"
     "                         paikalla on merkitystä: se on annettava ennen julkaisun\n"
     "                         valitsevia valintoja.\n"
     "\n"
     "    --select-release-id <release id>\n"
     "                         Valitsee tuotteen julkaisun sen tunnuksen perusteella.\n"
     "\n"
     "    --select-release-latest\n"
     "                         Valitsee uusimman tälle käyttöjärjestelmälle saatavana\n"
     "                         olevan julkaisun valituilta tasoilta.\n"
     "\n"
     "    --select-release-current\n"
     "                         Valitsee asennetun julkaisun.\n"
     "\n"
     "    --tier <tiers>       Valitsee annettujen tasojen julkaisut. Erota useat\n"
     "                         tasot toisistaan pilkuilla.\n"
     "                         Esimerkki: --tier stable,release,testing\n"
     "\n"
     "    --all-versions       Ei suodata julkaisuja tasojen mukaan.\n"
     "                         Tavix Installer -ohjelman versiosta 3.11 alkaen\n"
     "                         jokainen tuoteversio kuuluu yhdelle tai useammalle\n"
     "                         tasolle, ja oletusarvoisesti näytetään vain tasojen\n"
     "                         'stable,release,current' uusimmat versiot sekä\n"
     "                         asennettu versio.\n"
     "\n"},
    {"usage_list",
     " Asennuslähteen kohteiden luettelointivalinnat:\n"
     "    --show-releases      Näyttää tälle käyttöjärjestelmälle saatavana olevat\n"
     "                         julkaisut tunnuksineen, kuvauksineen ja tasoineen.\n"
     "                         Ensimmäinen sarake on tuotteen tunnus ja toinen\n"
     "                         julkaisun tunnus; niitä käytetään valintojen\n"
     "                         --select-product-id, --select-release-id ja --tier\n"
     "                         kanssa.\n"
     "\n"
     "    --show-all-releases  Näyttää samassa muodossa kaikki asennuslähteen\n"
     "                         julkaisut.\n"
     "\n"
     "    --show-os-list       Näyttää valitun tuoteversion tukemat\n"
     "                         käyttöjärjestelmät.\n"
     "\n"
     "    --show-installation-types\n"
     "                         Näyttää valitun tuoteversion ennalta määritettyjen\n"
     "                         komponenttijoukkojen (asennustyyppien) nimet.\n"
     "\n"
     "    --show-components    Näyttää valitun tuoteversion komponentit\n"
     "                         asennustiloineen ja kuvauksineen.\n"
     "\n"
     "    --show-upgradable-components\n"
     "                         Näyttää asennetut komponentit, joille on päivityksiä.\n"
     "\n"
     "    --show-options       Näyttää komponenttien asetukset. Valintaa voi käyttää\n"
     "                         vain yhdessä valinnan --show-components tai\n"
     "                         --show-upgradable-components kanssa.\n"
     "\n"
     "    --show-packages      Ei asenna, päivitä tai poista mitään, vaan näyttää\n"
     "                         paketit, jotka asennettaisiin, päivitettäisiin tai\n"
     "                         poistettaisiin, merkittyinä vastaavasti [I], [U] ja\n"
     "                         [R].\n"
     "\n"},
    {"usage_feedback",
     " Palautteen hallintavalinnat:\n"
     "    --enable-feedback    Aloittaa asennus- ja versiopäivitysongelmia koskevien\n"
     "                         raporttien automaattisen lähettämisen Tavixille.\n"
     "                         Tärkeää: Valinta koskee kaikkia myöhempiä Tavixilla\n"
     "                         tehtäviä toimintoja.\n"
     "\n"
     "    --disable-feedback   Lopettaa asennus- ja versiopäivitysongelmia koskevien\n"
     "                         raporttien automaattisen lähettämisen Tavixille.\n"
     "                         Tärkeää: Valinta koskee kaikkia myöhempiä Tavixilla\n"
     "                         tehtäviä toimintoja.\n"
     "\n"},
    {"usage_download",
     " Latausvalinnat:\n"
     "    --source <URL or absolute path>\n"
     "                         Asennuslähde: peilin URL-osoite tai absoluuttinen polku\n"
     "                         hakemistoon, jossa on ylätason tiedosto products.inf3.\n"
     "                         Esimerkkiarvoja:\n"
     "                         " OM_UPDATE_SERVER_URL "\n"
     "                         /root/helvarine/\n"
     "                         " OM_UPDATE_SERVER_WINDOWS_URL "\n"
     "                         C:\\HelvarineInstaller\\helvarine\n"
     "\n"
     "    --target <dir>       Hakemisto, johon väliaikaiset ladatut tiedostot\n"
     "                         tallennetaan.\n"
     "                         Esimerkkiarvo:\n"
     "                         /root/helvarine/\n"
     "\n"
     "    --download-retry-count <number>\n"
     "                         Lataustoimintojen uudelleenyritysten enimmäismäärä.\n"
     "\n"},
    {"usage_proxy",
     " Välityspalvelimen valinnat:\n"
     "    --proxy-host <host>  HTTP(S)-välityspalvelimen toimialueen nimi tai\n"
     "                         IP-osoite.\n"
     "\n"
     "    --proxy-port <port>  Välityspalvelimen porttinumero.\n"
     "\n"
     "    --proxy-user <user>  Asettaa välityspalvelimen todennuksen käyttäjänimen.\n"
     "\n"
     "    --proxy-password <password>\n"
     "                         Asettaa välityspalvelimen todennuksen salasanan.\n"
     "\n"},
    {"usage_override",
     " Valinnat tunnistetun käyttöjärjestelmäympäristön ohittamiseen:\n"
     "    --override-os-name <arg>\n"
     "                         Ohittaa tunnistetun käyttöjärjestelmän nimen.\n"
     "\n"
     "    --override-os-vendor <arg>\n"
     "                         Ohittaa tunnistetun käyttöjärjestelmän toimittajan.\n"
     "\n"
     "    --override-os-version <arg>\n"
     "                         Ohittaa tunnistetun käyttöjärjestelmän version.\n"
     "\n"
     "    --override-os-arch <arg>\n"
     "                         Ohittaa tunnistetun käyttöjärjestelmän arkkitehtuurin.\n"
     "\n"
     "    --override-environment <arg>\n"
     "                         Ohittaa tunnistetun ympäristön (mahdolliset arvot:\n"
     "                         'dedicated', 'kq').\n"
     "\n"},
    {"usage_no_warn",
     " Varoitusten ohitusvalinnat:\n"
     "    --skip-components-check\n"
     "                         Ei suorita ympäristön tilan tarkistuskomentosarjoja, ei\n"
     "                         myöskään versiopäivitystä edeltävää tarkistusta.\n"
     "                         Valinta on tarkoitettu valvomattomaan tilaan, eikä sitä\n"
     "                         suositella muuhun käyttöön.\n"
     "\n"},
    {"usage_automation",
     " Valinnat muiden ohjelmien kanssa toimimiseen ja päivitysten automatisointiin:\n"
     "    --enable-xml-output  Tuottaa kaiken tulosteen XML-muodossa. Virheet\n"
     "                         raportoidaan osana XML-tulostetta. Tässä tilassa\n"
     "                         paluukoodi on aina nolla.\n"
     "\n"
     "    --query-status       Tarkistaa, onko Tavix Installer -ohjelma toiminnassa.\n"
     "                         Tila palautetaan paluukoodina (\n"
     "                         0 - Tavix Installer -ohjelma on vapaa,\n"
     "                         1 - Tavix Installer -ohjelma on käynnissä ja varattu),\n"
     "                         tai XML-muodossa, kun valinta --enable-xml-output on\n"
     "                         annettu.\n"
     "\n"
     "    --check-updates      Näyttää julkaisut, joihin asennetun tuoteversion voi\n"
     "                         päivittää tai päivittää uudempaan versioon.\n"
     "                         Esimerkki:\n"
     "                           --select-product-id tavix --check-updates\n"
     "\n"
     "    --no-daemon          Suorittaa asennuksen etualalla.\n"
     "\n"},
    {"usage_web",
     " Verkkokäyttöliittymän valinnat:\n"
     "    --web-interface      Avaa ohjatun verkkoasennuksen selaimessa.\n"
     "\n"
     "    --ssl-cert <file.pem>\n"
     "                         Varmennetiedosto, jolla yhteydet ohjattuun\n"
     "                         verkkoasennukseen suojataan.\n"
     "\n"
     "    --without-ssl        Ei suojaa yhteyksiä ohjattuun verkkoasennukseen.\n"
     "\n"},
    {"usage_console",
     " Vuorovaikutteisen konsolikäyttöliittymän valinnat:\n"
     "    --no-clear           Ei tyhjennä näyttöä ohjatun toiminnon sivujen välillä\n"
     "                         siirryttäessä.\n"
     "\n"},
    {"usage_obsolete",
     " Vanhentuneet valinnat:\n"
     "    --disable-tavix-sys-updates\n"
     "                         Ei käytä Tavixin ja muiden tuotteiden mukana\n"
     "                         toimitettuja käyttöjärjestelmän päivityksiä.\n"
     "\n"
     "    --install-everything\n"
     "                         Asentaa valitun tuoteversion kaikki komponentit. Käytä\n"
     "                         sen sijaan valintaa '--installation-type Full', jos\n"
     "                         tuote tarjoaa tämän asennustyypin.\n"
     "\n"},
    {"usage_deprecated",
     " Käytöstä poistuvat ja ohitettavat valinnat:\n"
     "    --source-type        Valinta on poistumassa käytöstä, ja se ohitetaan.\n"
     "                         Lähteen tyyppi tunnistetaan valinnan --source arvosta.\n"
     "\n"
     "    --no-space-check     Valinta on poistumassa käytöstä, ja se ohitetaan.\n"
     "                         Levytilan tarkistuksen voi ohittaa valinnalla\n"
     "                         --skip-components-check.\n"
     "\n"
     "    --add-source         Valinta on poistumassa käytöstä, ja se ohitetaan. Lisää\n"
     "                         pakettivarastot järjestelmän paketinhallinnalla (apt\n"
     "                         tai yum).\n"
     "\n"
     "    --show-additional-source-types\n"
     "                         Valinta on poistumassa käytöstä, ja se ohitetaan.\n"
     "\n"
     "    --show-additional-sources\n"
     "                         Valinta on poistumassa käytöstä, ja se ohitetaan.\n"
     "\n"
     "    --allow-kernel-install\n"
     "                         Valinta on poistumassa käytöstä, ja se ohitetaan.\n"
     "                         Nykyiset tuoteversiot eivät tarvitse ytimen päivitystä.\n"
     "\n"
     "    --install-system-only\n"
     "                         Valinta on poistumassa käytöstä, ja se ohitetaan.\n"
     "                         Tuotteen paketit asennetaan aina.\n"
     "\n"
     "    --disable-major-updates\n"
     "                         Valinta on poistumassa käytöstä, ja se ohitetaan.\n"
     "                         Pelkkiä korjaustiedostoja sisältäviä päivityksiä ei\n"
     "                         enää tueta; jokainen päivitys asennetaan kokonaisena\n"
     "                         julkaisuna.\n"
     "\n"
     "    --reinstall-patch    Valinta on poistumassa käytöstä, ja se ohitetaan.\n"
     "                         Korjaustiedostoja ei ole käytetty Glarvant-versiosta\n"
     "                         lähtien.\n"
     "\n"
     "    --repatch            Valinta on poistumassa käytöstä, ja se ohitetaan.\n"
     "                         Korjaustiedostoja ei ole käytetty Glarvant-versiosta\n"
     "                         lähtien.\n"
     "\n"
     "    --mirror-os          Valinta on poistumassa käytöstä, ja se ohitetaan.\n"
     "\n"},
    {"usage_logging",
     " Lokin hallintavalinnat:\n"
     "    --notify-email <email>\n"
     "                         Sähköpostiosoite, johon raportit lähetetään, kun\n"
     "                         Tavix Installer -ohjelma on suorittanut tehtävän.\n"
     "\n"
     "    --truncate-log       Tyhjentää lokitiedoston aina, kun\n"
     "                         Tavix Installer -ohjelma käynnistyy.\n"
     "\n"
     "    --separate-log       Käyttää uutta lokitiedostoa aina, kun\n"
     "                         Tavix Installer -ohjelma käynnistyy.\n"
     "\n"
     "    --debug              Lisää lokitiedoston yksityiskohtaisuuden enimmilleen.\n"
     "\n"},
    {"usage_help",
     " Valinnat tietojen saamiseksi Tavix Installer -ohjelmasta:\n"
     "    --version            Näyttää Tavix Installer -ohjelman version.\n"
     "\n"
     "    --usage,\n"
     "    --help               Näyttää pääohjesivun.\n"
     "\n"
     "    --help-options       Näyttää tämän ohjesivun.\n"
     "\n"},
    {"usage_end", "Komentopohjaisen käyttöliittymän ohjeet näet komennolla 'installer help'.\n"},

    // The command list in the English columns: four blanks, the command word, and its
    // description from the fifteenth column.
    {"usage_commands",
     "Käyttö: installer COMMAND [OPTIONS]\n"
     "\n"
     "Asenna Tavix, päivitä se tai päivitä se uudempaan versioon.\n"
     "Jos komentoa ei anneta, Tavix Installer -ohjelma käynnistyy\n"
     "vuorovaikutteisessa tilassa.\n"
     "\n"
     "Komennot:\n"
     "    list      Näytä saatavana olevat tuotteet, julkaisut, komponentit tai\n"
     "              esiasetukset\n"
     "    list-all  Näytä kaikki tuotteet ja julkaisut\n"
     "    install   Asenna tuote\n"
     "    update    Asenna asennetun tuotteen päivitykset\n"
     "    add       Lisää komponentteja asennettuun tuotteeseen\n"
     "    remove    Poista komponentteja asennetusta tuotteesta\n"
     "    upgrade   Päivitä asennettu tuote uudempaan versioon\n"
     "    stop      Pysäytä jo käynnissä oleva Tavix Installer -ohjelma\n"
     "    version   Näytä Tavix Installer -ohjelman versiotiedot\n"
     "    help      Näytä annetun komennon ohje tai luettele kaikki komennot\n"
     "\n"
     "Tietoja yksittäisestä komennosta näet komennolla 'installer help COMMAND'.\n"
     "Laajennetun valintapohjaisen käyttöliittymän ohjeet näet komennolla\n"
     "'installer --help-options'.\n"},

    {"wizard_cancelled", "Asennus peruutettiin. Mitään ei muutettu."},
    {"wizard_cancelled_upgrade", "Versiopäivitys peruutettiin. Mitään ei muutettu."},
    {"wizard_cancelled_update", "Päivitys peruutettiin. Mitään ei muutettu."},
    {"wizard_cancelled_add_remove", "Muokkaus peruutettiin. Mitään ei muutettu."},
    {"wizard_cancelled_removal", "Poisto peruutettiin. Mitään ei muutettu."},

    {"warn_deprecated_option", "VAROITUS: Komentorivin valinta '%s' on poistumassa käytöstä, ja se ohitetaan."},
    {"self_upgrade_getting", "Haetaan ohjelman %s uutta versiota..."},
    {"self_upgrade_got", "Lataus on valmis, ja ohjelma %s voidaan käynnistää uudelleen."},
    {"self_upgrade_restart", "Ohjelma %s käynnistetään uudelleen..."},
};

// Wraps the whole array, whose length comes from its initialiser, so adding or dropping a row
// needs no count changed by hand. It has to stand after uiTexts because it names that array. Being
// const at namespace scope, uiTable is private to this translation unit unless an earlier
// declaration makes it extern, so its name, type and namespace must match any such declaration.
// The enclosing namespace carries the locale, which lets short names like uiTexts and uiTable be
// reused for another language without clashing.
const CatalogueTable uiTable = OM_CATALOGUE_TABLE(uiTexts);
}  // namespace catalogue_fi_FI
