#include "messages/Addresses.h"
#include "messages/Catalogues.h"

// The Finnish console and usage texts, laid over the English ones under "fi_FI.UTF-8".
// The five English-only keys are not written here.
//
// The user is addressed in the informal singular; instructions are imperatives of that
// form, progress lines passive present, and option descriptions third person. Finnish
// has one word for update and upgrade ("päivittää"). "Tavix" takes its case endings
// directly ("Tavixin"); the installer in running text is "Tavix Installer -ohjelma".
// Quotation marks are the plain ASCII ones. Whatever the program reads or runs stays as
// in English: legend letters, the answers Y and N, option names, command words, sample
// command lines, configuration keys, file names and the value names in angle brackets.

namespace catalogue_fi_FI {
namespace {

// Console wizard: page headers and bodies, legends, prompts, questions, and the
// command line's notices about component dependencies.
void fillWizardTexts(MessageMap& m) {
    m["wizard_legend_header"] = "Käytettävissä olevat toiminnot:";
    m["wizard_legend_f_forward"] = "(F) Siirry eteenpäin";
    m["wizard_legend_b_back"] = "(B) Siirry takaisin";
    m["wizard_legend_q_quit"] = "(Q) Peruuta asennus";
    m["wizard_legend_s_advanced_settings"] = "(S) Näytä lisäasetukset";
    m["wizard_legend_a_select_all"] = "(A) Valitse kaikki";
    m["wizard_legend_d_deselect_all"] = "(D) Poista kaikkien valinta";
    m["wizard_legend_f_forward_specify_params"] = "(F) Siirry eteenpäin ja määritä kaikkien komponenttien parametrit";
    m["wizard_legend_f_forward_skip_params"] = "(F) Siirry eteenpäin ja ohita parametrien määritys";
    m["wizard_legend_u_specify_undefined_params"] = "(U) Siirry eteenpäin ja määritä vain määrittämättömät parametrit";
    m["wizard_legend_r_redefine_params_all"] = "(R) Määritä kaikkien komponenttien parametrit uudelleen";
    m["wizard_legend_r_redefine_params_one"] = "(R) Määritä juuri antamasi arvot uudelleen";
    m["wizard_legend_s_show_packages"] = "(S) Näytä pakettiluettelo";
    m["wizard_prompt_action"] = "Valitse toiminto";
    m["wizard_prompt_action_retry"] = "Kirjoita jokin yllä olevan selitteen merkeistä";
    m["wizard_prompt_action_or_number"] = "Valitse toiminto tai numero";
    m["wizard_prompt_action_or_number_retry"] = "Kirjoita numero tai yllä olevan selitteen toiminnon merkki";
    m["wizard_prompt_number"] = "Valitse numero";
    m["wizard_prompt_number_retry"] = "Valitse kohde kirjoittamalla numero yllä olevasta luettelosta";
    m["yesno_retry"] = "Valitse Y (Kyllä) tai N (Ei)";
    m["message_press_enter"] = "(Jatka painamalla Enter-näppäintä)";
    m["retype_password"] = "Kirjoita salasana uudelleen: ";
    m["hello_page_hdr"] =
        "Tavixin ohjattu asennus ja päivitys opastaa sinua\n"
        " asennuksen tai päivityksen vaiheiden läpi.";
    m["hello_page_body"] =
        "------ TÄRKEÄÄ ------\n"
        "\n"
        "* Tuotteiden uusi asennus tulee tehdä vain puhtaille palvelimille.\n"
        "\n"
        "* Varmuuskopioi tietosi ennen Tavixin päivittämistä.\n"
        "\n"
        "* Käyttämällä tätä ohjattua toimintoa hyväksyt osoitteessa\n"
        "  " OM_LEGAL_TERMS_URL
        " kuvatut ehdot sekä Tavixin\n"
        "  käyttöoikeussopimuksen ehdot.\n";
    m["settings_page_hdr"] = "Lisäasetukset";
    m["wizard_current_settings"] = "Nykyiset asetukset:";
    // No colon: the page prints the source directly after "kohteesta".
    m["source_product_source"] = " Asenna tuotteita kohteesta ";
    m["source_from_tavix"] = "Tavixin virallinen päivityspalvelin";
    m["source_from_local"] = "paikallinen tallennusväline";
    m["source_from_network"] = "muu verkkosijainti";
    m["source_target_dir"] = " Tallenna ladatut tiedostot hakemistoon: ";
    m["proxy_proxy_host"] = " Käytä välityspalvelinta (isäntä:portti) ";
    m["proxy_auth"] = " Todenna välityspalvelimelle käyttäjänä ";
    m["proxy_no_auth"] = " Älä käytä välityspalvelimen todennusta";
    m["proxy_no_proxy"] = " Älä käytä välityspalvelinta.";
    m["settings_download_retries"] = " Latauksen uudelleenyritysten enimmäismäärä: ";
    // The rows join their cells without aligning them; only the heading keeps the
    // English runs of blanks.
    m["settings_page_body"] =
        "Nämä asetukset (tuotteiden jakelupakettien sijainti, ladattujen tiedostojen\n"
        "tallennuspaikka, välityspalvelimen asetukset, latausasetukset) voi antaa\n"
        "joko komentorivin argumentteina tai määritystiedostossa.\n"
        "\n"
        " Komentorivi               | Määritystiedosto         | Yhteenveto\n"
        " ---------------------------+----------------------------+---------------------\n"
        " --source <URL or path> | SOURCE = <URL or path> | asennuslähde\n"
        " --target <dir> | TARGET = <dir> | lataushakemisto\n"
        " --proxy-host <isäntä> | PROXY_HOST = <isäntä> | välityspalvelimen nimi tai IP\n"
        " --proxy-port <portti> | PROXY_PORT = <portti> | välityspalvelimen porttinumero\n"
        " --proxy-user <user> | PROXY_USER = <user> | välityspalvelimen käyttäjä\n"
        " --proxy-password <pass> | PROXY_PASSWORD = <pass> | välityspalvelimen salasana\n"
        " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | uusintoja enintään\n"
        "\n"
        "Jos haluat muuttaa näitä asetuksia, lopeta asennusohjelma ja käynnistä se\n"
        "uusin asetuksin. Lisätietoja komentorivin valinnoista saat käynnistämällä\n"
        "asennusohjelman valinnalla '--help-options'.\n";
    m["settings_page_cfg"] = "Asennusohjelman määritystiedoston sijainti: ";
    m["releases_page_hdr"] = "Valitse asennettavat tuotteet ja niiden versiot";
    m["releases_page_body"] = "Seuraavat tuoteversiot ovat saatavana:";
    m["releases_no_avail"] =
        "Asennusta ei jatketa, koska käyttöjärjestelmääsi\n"
        "\"%s\" ei tueta.\n"
        "\nTuettujen käyttöjärjestelmien täydellinen luettelo\n"
        "on Tavixin julkaisutiedoissa\n"
        ".\n";
    m["releases_no_selected"] = "Tuoteversiota ei valittu.";
    // The full stop follows the version directly; the question stands on its own line.
    m["releases_upgrade_request1"] = "Järjestelmääsi on asennettu tuoteversio ";
    m["releases_upgrade_request2"] = ".\nHaluatko päivittää sen?";
    m["ask_customer_feedback"] =
        "Haluatko auttaa Tavixia kehittämään parempia tuotteita lähettämällä tietoja \n"
        "ilmenneistä ongelmista, myös asennus- ja päivitysongelmista?";
    m["insttypes_page_hdr"] = "Valitse asennustyyppi";
    m["insttypes_page_hdr1"] = "Valitse asennustyyppi tuotteelle %s";
    m["insttypes_page_body"] = "Tuotteen asennustyypit:";
    m["components_page_hdr"] = "Pääkomponenttien luettelo";
    m["components_page_hdr1"] = "Pääkomponenttien luettelo tuotteelle ";
    m["components_page_body1"] = "Näytä tuotteen komponentit:";
    m["components_page_num_selected"] = "%s / %s komponenttia valittu";
    m["components_page_body2"] = "Valitse tuotteen %s komponentit, jotka haluat asentaa:";
    m["components_page_body3"] = "Valitse komponentit, jotka haluat asentaa:";
    m["components_page_bottom_toggle_components"] = "Vaihda komponentin tila kirjoittamalla sen numero.";
    m["components_page_bottom_toggle_groups"] =
        "Vaihda komponentin tila tai näytä ryhmä (merkitty <+>) kirjoittamalla sen numero.";
    m["components_atleast_one"] = "Jotta voit jatkaa, sinun on valittava vähintään yksi komponentti.";
    m["components_toggle_also"] = "Jotta voit vaihtaa tämän komponentin tilan, sinun on myös";
    m["components_group_toggle_also"] = "Jotta voit vaihtaa näiden komponenttien tilan, sinun on myös";
    m["components_install_also"] = "asennettava tai päivitettävä seuraavat komponentit: ";
    m["components_remove_also"] = "poistettava seuraavat komponentit: ";
    m["components_unmark_also"] = "poistettava seuraavien komponenttien valinta: ";
    m["components_install_remove_them"] = "Haluatko tehdä tämän?";
    m["components_group_deny_conflict"] =
        "Näiden komponenttien tilaa ei voi vaihtaa, koska se rikkoisi seuraavien komponenttien "
        "riippuvuudet: ";
    m["components_group_deny_conflict_suggestion"] = "Kokeile sen sijaan vaihtaa komponenttien tila yksi kerrallaan.";
    m["components_deny_implicit_remove"] =
        "Jotta voit poistaa tämän komponentin tai komponenttiryhmän, sinun on ensin poistettava "
        "komponentit, joita ei voi poistaa epäsuorasti: ";
    m["options_page_hdr"] = "Komponenttien parametrien määritys";
    m["options_page_body1"] = " asennettavaksi valittua komponenttia edellyttää, että määrität tietyt asetukset.\n";
    m["options_page_body3"] = "Määritä nyt jokainen parametri, jota sinulta kysytään.\n";
    m["options_page_body2"] = "%s komponentin parametrit on määritettävä.\n";
    m["options_page_body4"] = "Kaikkien komponenttien parametrit on jo määritetty.\n";
    m["options_page_body5"] = "\nKomponentti '%s': kaikki vaaditut parametrit on määritetty.\n";
    m["packages_page_hdr"] = "Järjestelmän valmistelu tuotteen asennusta varten";
    m["packages_page_body_install"] =
        "Tuotteen moitteeton toiminta edellyttää %s pakettia, joita\n"
        "ei löytynyt järjestelmästäsi.\n";
    m["packages_page_body_upgrade"] =
        "%s pakettia on päivitettävä,\n"
        "jotta tuote voidaan asentaa.\n";
    m["packages_page_body_remove"] = "%s pakettia on asennettu, mutta ne poistetaan.\n";
    m["packages_no_reqpackages"] = "Valittujen komponenttien asennus ei edellytä lisäpaketteja.";
    m["err_no_pagers"] = "Varoitus: Apuohjelmia 'less' ja 'more' ei löytynyt.";
    m["question_continue"] = "Haluatko jatkaa?";
    m["examine_skip_yesno"] =
        "Asennuksen tai päivityksen jatkaminen ratkaisematta löydettyjä\n"
        "ongelmia voi vioittaa tietojasi.\n";
    m["question_show_settings"] =
        "Syynä voi olla ongelma asennuslähteessä, yhteydessäsi tai asennusohjelman asetuksissa.\n"
        "Asennusohjelma lopetetaan virheen vuoksi, josta ei voi toipua.\n"
        "Haluatko nähdä asennusohjelman nykyiset asetukset ja ohjeet niiden muuttamiseen?";
    m["need_also_message"] =
        "Valitsemasi komponentit edellyttävät pakettien asentamista seuraavista komponenteista: \n";
    m["need_also_remove_message"] =
        "Valitsemasi komponentit edellyttävät pakettien poistamista seuraavista komponenteista: \n";
    m["install_again"] =
        "Huomautus: Tuotteesta julkaistiin uusi koontiversio, kun Tavix Installer -ohjelma asensi "
        "paketteja.\nHaluatko asentaa sen?";
    m["press_enter_to_exit"] = "Lopeta painamalla ENTER ...";
    m["added_comps_by_deps"] = "Seuraavat komponentit asennetaan, koska valitsemasi komponentit edellyttävät niitä:";
    m["removed_comps_by_deps"] =
        "Seuraavat komponentit poistetaan, koska ne ovat ristiriidassa asennettavaksi valitsemiesi "
        "komponenttien kanssa tai edellyttävät poistettavaksi valitsemiasi komponentteja:";
    m["comps_no_options"] = "Millään komponentilla ei ole asennusasetuksia.";
    m["options_select_all_IPs"] = "Käytä kaikkia IP-osoitteita";
    m["confirm_uninstallation"] = "Haluatko varmasti poistaa kohteen %s?";
    m["confirm_uninstallation_title"] = "Kohteen %s poisto";
    m["cancel_uninstallation"] = "Käyttäjä peruutti poiston.";
}

// Progress, status, notice and error-report texts.
void fillProgressTexts(MessageMap& m) {
    m["download_file"] = "Ladataan tiedostoa ";
    m["download_total_progress"] = "(%s / %s) ";
    m["download_retry_progress"] = " (uudelleenyritys %s / %s)";
    m["download_completed"] = "valmis.";
    m["download_done"] = "valmistui.";
    m["download_retry"] = "%s. Yritetään uudelleen %s sekunnissa...";
    m["download_all_done"] = "Kaikki tiedostot ladattiin.";
    m["download_ext_catalog_feed"] = "Ladataan laajennusluettelon syötettä...";
    m["progress_stage_init"] = "Tavix Installer -ohjelma käynnistettiin";
    m["progress_stage_prep"] = "Järjestelmää valmistellaan";
    m["progress_stage_resolv"] = "Paketin riippuvuuksia ratkaistaan";
    m["progress_stage_download"] = "Paketteja ladataan";
    m["install_start"] = "Muutoksia otetaan käyttöön järjestelmässä";
    m["dpkg_register_new_arch"] = "Rekisteröidään arkkitehtuurin %s tuki";
    m["process_apt_get_update"] = "Synkronoidaan Debian APT -pakettihakemistotiedostoja...";
    m["checking_deps"] = "Tarkistetaan, onko pakettien riippuvuudet ratkaistu.";
    m["installling_pkgs"] = "Paketteja asennetaan";
    m["install_remove"] = "Poistetaan paketti ";
    m["install_install_package"] = "Asennetaan paketti ";
    m["warn_apt_cdrom_in_source"] =
        "Varoitus: APT-lähdeluettelosta löytyi CD/DVD-lähteitä.\n"
        "Tavix Installer -ohjelma voi jumiutua, kun APT yrittää asentaa jotakin CD/DVD-levyltä.";
    m["err_set_proxyvar"] = "Varoitus: Ympäristömuuttujan http_proxy asettaminen epäonnistui.";
    m["install_ok"] = "Muutokset otettiin käyttöön.";
    m["err_send_mail"] = "Varoitus: Asennusraportin lähettäminen sähköpostitse epäonnistui.";
    m["examine_perform"] = "Käynnistetään komponenttien ja tuotteen tarkistukset...";
    m["examine_unpassed"] = "Komponenttien ja tuotteen tarkistus havaitsi vähintään yhden tärkeän ongelman:";
    m["examine_post_results"] = "Komponenttien ja tuotteen tarkistuksen tulokset:";
    m["check_system_packages"] = "Tarkistetaan asennettuja paketteja... ";
    m["read_system_packages"] = "Haetaan asennettujen pakettien tietoja... ";
    m["checking_comps_status"] = "Tunnistetaan tuotteen asennettuja komponentteja.";
    m["components_allready_installed"] =
        "Sinulla on jo tuotteiden uusin versio ja kaikki valitut komponentit asennettuina. Asennusta ei "
        "jatketa.";
    m["err_chk_md5"] = "Tarkistussumman laskeminen epäonnistui tiedostolle ";
    m["new_build_avail"] = "Varoitus: Palvelimella on saatavana tuotteen uusi koontiversio.";
    m["err_read_prodsinfo"] = "Tuotetietojen lukeminen epäonnistui tiedostosta ";
    m["status_not_locked"] = "Tavix Installer -ohjelma ei ole käynnissä.";
    m["status_locked_by_another"] = "Toinen päivitysprosessi on lukinnut päivitystoiminnon.";
    m["status_busy"] = "Toinen Tavix Installer -ohjelman instanssi on jo käynnissä.";
    m["status_daemon_launched"] = "Tavix Installer -ohjelman taustaprosessi käynnistettiin.";
    m["stop_already_stopped"] = "Tavix Installer -ohjelma ei ole käynnissä.";
    m["stop_sent"] = "Tavix Installer -ohjelman pysäyttämistä pyydettiin.";
    m["user_canceled"] = "Käyttäjän keskeyttämä";
    m["error_sys_stable"] = "Kaikkia paketteja ei asennettu.";
    m["error_sys_unsure"] =
        "Varoitus! Kaikkia paketteja ei asennettu.\n"
        "Tarkista, toimivatko järjestelmäsi palvelut.";
    m["error_sys_broken"] = "Huomio! Ohjelmistosi ei ehkä toimi.";
    m["error_rep_again"] = "Yritä asentaa paketit uudelleen myöhemmin.";
    m["error_supp_none"] = "Ratkaise tämä ongelma ja yritä asentaa paketit uudelleen.";
    m["error_supp_maybe"] =
        "Ratkaise tämä ongelma ja yritä asentaa paketit uudelleen.\n"
        "Etsi ratkaisua osoitteesta " OM_SUPPORT_URL ".";
    m["error_supp_need"] = "Etsi ratkaisua osoitteesta " OM_SUPPORT_URL ".";
    // No value of the retry field selects this row; it stays empty in every language.
    m["error_rep_none"] = "";
    m["releases_reporter_no_updates"] = "Päivityksiä ei ole. Asennettujen komponenttien versiot ovat ajan tasalla.";
    m["releases_reporter_list_empty"] = "Sopivia tuoteversioita ei ole.";
    m["err_dep_from_pkg_unresolved"] = "%s: Sopivia ratkaisuja ei löytynyt\nriippuvuudelle \"%s\".\n";
    m["err_pkg_downgrade"] =
        "Pakettia '%s' ei voi vaihtaa vanhempaan versioon %s:\n"
        " versio %s on nyt asennettuna.";
    m["err_pkg_clash"] = "Paketteja \"%s\" ja \"%s\" ei voi asentaa samanaikaisesti";
    m["err_pkg_fileconfl"] = "koska ne ovat ristiriidassa tiedoston \"%s\" kanssa";
    m["err_pkg_depconfl"] = "koska \"%s\" on ristiriidassa paketin \"%s\" kanssa.";
    m["pkg_select_reason"] = "Paketti \"%s\" valittiin seuraavien riippuvuuksien vuoksi:";
    m["pkg_select_depend"] = " \"%s\" kohteesta \"%s\"";
    m["goto_webinterface_url"] = "\nVerkkokäyttöliittymä on nyt käynnistetty.\n Avaa selaimessasi osoite %s.\n\n";
    m["webinterface_exit_by_timeout"] = " Tavix Installer -ohjelma suljettiin pitkän käyttämättömyyden vuoksi.";
    m["upgrade_from_not_supported_versions"] =
        "Tuotteen %s voi päivittää vain versioon %s tai sitä vanhempaan. Jos haluat päivittää uusimpaan "
        "versioon, katso seuraava artikkeli: %s";
    m["os_win2003_not_supported"] =
        "Tavix ei enää tue Windows Server 2003 -käyttöjärjestelmää. Suosittelemme uudempia "
        "käyttöjärjestelmäversioita elinkaarikäytäntömme mukaisesti (" OM_LIFECYCLE_POLICY_URL ").";
    m["os_win2008_not_supported_product_installed"] =
        "Tavix ei enää tue Windows Server 2008 -käyttöjärjestelmää. Suosittelemme uudempia "
        "käyttöjärjestelmäversioita elinkaarikäytäntömme mukaisesti (" OM_LIFECYCLE_POLICY_URL
        "). Katso siirtymisopas (" OM_MIGRATION_GUIDE_URL ").";
    m["os_win2008_not_supported_product_not_installed"] =
        "Tavix ei enää tue Windows Server 2008 -käyttöjärjestelmää. Suosittelemme uudempia "
        "käyttöjärjestelmäversioita elinkaarikäytäntömme mukaisesti (" OM_LIFECYCLE_POLICY_URL ").";
    m["os_win2008r2_not_supported_product_installed"] =
        "Tavix ei enää tue Windows Server 2008 R2 -käyttöjärjestelmää. Suosittelemme uudempia "
        "käyttöjärjestelmäversioita elinkaarikäytäntömme mukaisesti (" OM_LIFECYCLE_POLICY_URL
        "). Katso siirtymisopas (" OM_MIGRATION_GUIDE_URL ").";
    m["os_win2008r2_not_supported_product_not_installed"] =
        "Tavix ei enää tue Windows Server 2008 R2 -käyttöjärjestelmää. Suosittelemme uudempia "
        "käyttöjärjestelmäversioita elinkaarikäytäntömme mukaisesti (" OM_LIFECYCLE_POLICY_URL ").";

    // Rows that no operation shows; every language still carries them.
    m["searching_need_pkgs"] = "Selvitetään asennettavat paketit.";
    m["installing_pkglist"] = "Asennetaan seuraavat paketit:";
    m["err_no_librpm"] = "Virhe: RPM-paketteja ei voi asentaa ilman librpm-kirjastoa.";
    m["deps_report_head"] = "Seuraavat voivat aiheuttaa asennuksen epäonnistumisen:";
    m["deps_long_report"] = "Havaittiin myös muita ongelmia. Lisätietoja on\nlokitiedostossa: %s.\n";
    m["examine_presetup"] = "Komponenttien tarkistus ennen päivitystä";
    m["examine_postsetup"] = "Komponenttien tarkistus päivityksen jälkeen";
}

// Command-line usage: the extended option help, the command list and the help of
// one command (whose rows are formatted with the product id, an example release
// version and an example release id as %1%, %2% and %3%).
void fillUsageTexts(MessageMap& m) {
    m["usage_cmd_prefix"] = "Käyttö: asennusohjelma ";
    m["usage_cmd_version"] = "Näytä Tavix Installer -ohjelman versiotiedot.";
    m["usage_cmd_help"] = "Näytä annetun komennon ohje tai luettele kaikki komennot.";
    m["usage_cmd_list_all"] = "Luettele kaikki asennuslähteestä saatavana olevat tuotteet ja julkaisut.";
    m["usage_cmd_list"] =
        "Luettele nykyiselle käyttöjärjestelmälle saatavana olevat kohteet: tuotteet, julkaisut, "
        "komponentit tai esiasetukset.";
    // The captions after the first stand three blanks in.
    m["usage_cmd_list_tail"] =
        "Esimerkkejä:\n  Luettele saatavana olevat tuotteet:\n"
        "    list\n   Luettele Tavixin uusimmat saatavana olevat julkaisut oletustasoilla:\n"
        "    list %1%\n   Luettele kaikki Tavixin saatavana olevat julkaisut:\n"
        "    list %1% all\n   Näytä Tavixin uusin saatavana oleva esiversio (taso 'testing'):\n"
        "    list %1% testing\n"
        "   Luettele Tavix %2% -version komponentit (valittu tuotteen tunnuksella\n"
        "   ja versiolla):\n"
        "    list %1% %2% --components\n"
        "   Luettele Tavix %2% -version asennuksen esiasetukset (valittu julkaisun\n"
        "   tunnuksella):\n"
        "    list %3% --presets\n";
    m["usage_cmd_install"] = "Asenna tuote käyttäen tiettyä komponenttijoukkoa.";
    m["usage_cmd_install_tail"] =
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
        "    install %3% --preset Full --without java horde\n";
    m["usage_cmd_upgrade"] = "Päivitä asennettu tuote.";
    // The example command lines stand three blanks in.
    m["usage_cmd_upgrade_tail"] =
        "Esimerkkejä:\n  Päivitä versioon Tavix %2% (valittu tuotteen tunnuksella ja versiolla):\n"
        "   upgrade %1% %2%\n"
        "  Päivitä versioon Tavix %2% (valittu julkaisun tunnuksella):\n"
        "   upgrade %3%\n  Päivitä Tavixin uusimpaan saatavana olevaan vakaaseen julkaisuun:\n"
        "   upgrade %1% stable\n";
    m["usage_cmd_update"] = "Asenna asennetun tuotteen päivitykset.";
    m["usage_cmd_update_tail"] =
        "Esimerkkejä:\n  Asenna kaikkien asennettujen tuotteiden uusimmat päivitykset:\n"
        "    update\n  Päivitä Tavix-asennus:\n"
        "    update %1%\n  Asenna vain Tavixin päivitykset äläkä päivitä muita Tavixin hallitsemia\n"
        "  palveluja, jos mahdollista (koskee vain tuotetta '%1%'):\n"
        "    update --panel-only\n";
    m["usage_cmd_add"] = "Lisää komponentteja asennettuun tuotteeseen.";
    m["usage_cmd_remove"] = "Poista komponentteja asennetusta tuotteesta.";
    m["usage_cmd_add_remove_tail"] = "TUOTE on annettava, ellei asennettuna ole vain yksi tuote.\n";
    m["usage_cmd_stop"] = "Pysäytä jo käynnissä oleva Tavix Installer -ohjelma.";
    m["usage_selector"] =
        "Kukin VALITSIN on jokin seuraavista:\n"
        "  tuotteen tunnus,   esim. '%1%'\n"
        "  julkaisutaso,      esim. 'stable' tai 'all', jos tasoja ei suodateta\n"
        "  julkaisuversio,    esim. '%2%'\n"
        "  julkaisun tunnus,  esim. '%3%'\n"
        "\nTarkista kelvolliset valitsimet komennolla 'list'.\n";
    m["usage_components"] =
        "Valinnat, joille annetaan KOMPONENTTEJA, hyväksyvät useita arvoja.\n"
        "Kaikki seuraavat ovat kelvollisia käyttöesimerkkejä:\n"
        "  --components java --components horde\n"
        "  --components java horde\n"
        "  --components java,horde\n";
    m["usage_product"] =
        "TUOTE on tuotteen tunnuksen valitsin, esim. '%1%'.\n"
        "Tarkista kelvolliset tuotteiden tunnukset komennolla 'list'.\n";
    m["usage_verbose"] = "Saat kaikkien valintojen luettelon näkyviin lisäämällä komentoriville '--verbose' tai '-v'.";
    m["usage_hdr_command_opts"] = "Komennon valinnat";
    m["usage_hdr_general_opts"] = "Yleiset valinnat";
    m["usage_hdr_download_opts"] = "Latausvalinnat";
    m["usage_hdr_proxy_opts"] = "Välityspalvelimen valinnat";
    m["usage_hdr_skip_opts"] = "Valinnat toiminnan osien poistamiseen käytöstä";
    m["usage_hdr_env_opts"] = "Valinnat tunnistetun käyttöjärjestelmäympäristön ohittamiseen";
    m["usage_opt_source"] =
        "Asennuslähde: peilin URL-osoite tai absoluuttinen polku hakemistoon, jossa on ylätason tiedosto "
        "products.inf3";
    m["usage_opt_target"] = "Hakemisto, johon väliaikaiset ladatut tiedostot tallennetaan";
    m["usage_opt_tries"] = "Lataustoimintojen uudelleenyritysten enimmäismäärä";
    m["usage_opt_ext"] = "Tavixin laajennusluettelon päätepisteen URL-osoite";
    m["usage_opt_proxy_host"] = "HTTP(S)-välityspalvelimen toimialueen nimi tai IP-osoite";
    m["usage_opt_proxy_port"] = "Välityspalvelimen porttinumero";
    m["usage_opt_proxy_user"] = "Välityspalvelimen käyttäjänimi";
    m["usage_opt_proxy_pass"] = "Välityspalvelimen käyttäjän salasana";
    m["usage_opt_skip_examine"] = "Jättää ympäristön ja tuotteen tilan tarkistuskomentosarjat suorittamatta";
    m["usage_opt_skip_gpg"] = "Jättää pakettien GPG-allekirjoitukset tarkistamatta";
    m["usage_opt_skip_cleanup"] = "Jättää pakettivarastot siivoamatta lopetettaessa";
    m["usage_opt_no_self_upgrade"] = "Estää Tavix Installer -ohjelmaa päivittämästä itseään uudempaan tai vanhempaan";
    m["usage_opt_help"] = "Näyttää tämän ohjeen";
    m["usage_opt_xml"] =
        "Muotoilee tulosteen XML-muotoon. Tässä tilassa paluukoodi on aina nolla ja kaikki virheet "
        "raportoidaan osana XML-tulostetta";
    m["usage_opt_debug"] = "Lisää lokitiedoston yksityiskohtaisuuden enimmilleen";
    m["usage_opt_truncate_log"] = "Tyhjentää lokitiedoston aina, kun Tavix Installer -ohjelma käynnistyy";
    m["usage_opt_separate_log"] = "Käyttää uutta lokitiedostoa aina, kun Tavix Installer -ohjelma käynnistyy";
    m["usage_opt_email"] = "Sähköpostiosoite, johon raportti lähetetään, kun Tavix Installer -ohjelma on valmis";
    m["usage_opt_verbose"] = "Laajentaa ohjetta";
    m["usage_opt_completion"] = "Tulostaa komennon ohjeen sijaan koneluettavan valintaluettelon";
    m["usage_opt_override_os_name"] = "Ohittaa tunnistetun käyttöjärjestelmän nimen";
    m["usage_opt_override_os_vendor"] = "Ohittaa tunnistetun käyttöjärjestelmän toimittajan";
    m["usage_opt_override_os_version"] = "Ohittaa tunnistetun käyttöjärjestelmän version";
    m["usage_opt_override_os_arch"] = "Ohittaa tunnistetun käyttöjärjestelmän arkkitehtuurin";
    m["usage_opt_override_env"] = "Ohittaa tunnistetun ympäristön (mahdolliset arvot: 'dedicated', 'kq')";
    m["usage_opt_list_presets"] = "Näyttää käytettävissä olevien asennuksen esiasetusten nimet";
    m["usage_opt_list_components"] = "Näyttää käytettävissä olevat komponentit ja niiden asennustilan";
    m["usage_opt_list_options"] = "Näyttää kunkin komponentin käytettävissä olevat asennusasetukset";
    m["usage_opt_dry_run"] =
        "Ei suorita toimintoa todellisuudessa, vaan näyttää paketit, jotka asennettaisiin, päivitettäisiin "
        "tai poistettaisiin, merkittyinä vastaavasti [I], [U] ja [R]";
    m["usage_opt_install_preset"] =
        "Asentaa ennalta määritetyn komponenttijoukon. Käytettävissä olevat esiasetukset näet komennolla "
        "'list' ja valinnalla '--presets'";
    m["usage_opt_install_with"] = "Lisää komponentteja valittuun esiasetukseen";
    m["usage_opt_install_without"] = "Poistaa komponentteja valitusta esiasetuksesta";
    m["usage_opt_install_components"] = "Asentaa annetut komponentit";
    m["usage_opt_install_options"] =
        "Muuttaa tuotteen komponenttien asetuksia. Käytettävissä olevat asetukset näet komennolla 'list' "
        "ja valinnalla '--options'";
    m["usage_opt_update_panel_only"] =
        "Päivittää vain Tavixin paketit eikä päivitä kolmannen osapuolen palveluja, jos mahdollista";
    m["usage_opt_addremove_components"] = "Lisää tai poistaa annetut komponentit";
    m["usage_opt_stop_terminate"] =
        "Lopettaa käynnissä olevan Tavix Installer -ohjelman mahdollisimman pian, vaikka asennus tai "
        "päivitys olisi jo käynnissä (VAROITUS: järjestelmä voi jäädä epäyhtenäiseen tilaan)";

    // The extended option help: usage_header, the sections from usage_install to
    // usage_help and usage_end are printed back to back, so each section opens with
    // a blank before its title and closes with an empty line. Descriptions continue
    // 26 blanks in, the example command lines of the first three sections 29.
    m["usage_header"] =
        "Käyttö: asennusohjelma [VALINNAT]\n"
        "\n"
        "Käynnistä Tavix Installer -ohjelma ilman valintoja, niin se käynnistyy\n"
        "vuorovaikutteisena ohjattuna toimintona.\n"
        "\n";
    m["usage_install"] =
        " Tuotteen ja komponenttien asennusvalinnat:\n"
        "    --installation-type <type name>\n"
        "                          Asentaa ennalta määritetyn komponenttijoukon\n"
        "                          (asennustyypin). Valintaa voi käyttää vain tuotetta\n"
        "                          asennettaessa, ei silloin, kun tuotteen jokin versio\n"
        "                          on jo asennettu.\n"
        "                          Esimerkkejä:\n"
        "                          1) Asenna Tavixin uusimman yleisesti saatavana olevan\n"
        "                          julkaisun suositeltu komponenttijoukko:\n"
        "                             --select-product-id tavix \\\n"
        "                             --select-release-latest --installation-type Recommended\n"
        "                          2) Asenna kaikki komponentit Tavixin uusimmasta\n"
        "                          vakaasta julkaisusta:\n"
        "                             --select-product-id tavix --select-release-latest \\\n"
        "                             --tier stable --installation-type Full\n"
        "\n"
        "    --install-component <component id>\n"
        "                          Asentaa komponentin, jolla on annettu tunnus. Valintaa\n"
        "                          voi käyttää sekä tuotteen ensimmäisessä asennuksessa\n"
        "                          että komponenttien lisäämisessä asennettuun\n"
        "                          tuotteeseen.\n"
        "                          Esimerkkejä:\n"
        "                          1) Asenna Tavix 12.5.30 annetuin komponentein\n"
        "                          (komponenttiluetteloa on lyhennetty):\n"
        "                             --select-product-id tavix \\\n"
        "                             --select-release-id TAVIX_12_5_30 \\\n"
        "                             --install-component panel \\\n"
        "                             --install-component phpgroup \\\n"
        "                             --install-component web-hosting ...\n"
        "                          2) Lisää komponentti 'java' asennettuun Tavixiin:\n"
        "                             --select-product-id tavix --select-release-current \\\n"
        "                             --install-component java\n"
        "\n"
        "    --set-option <setting_name>=<setting_value>\n"
        "                          Muuttaa komponentin asetuksen arvoa.\n"
        "                          Kaikkien käytettävissä olevien asetusten luettelon\n"
        "                          näet valinnalla --show-options.\n"
        "\n";
    m["usage_remove"] =
        " Tuotteen ja komponenttien poistovalinnat:\n"
        "    --remove-component <component id>\n"
        "                          Poistaa komponentin, jolla on annettu tunnus.\n"
        "                          Esimerkkejä:\n"
        "                          1) Poista webmail-komponentti 'horde':\n"
        "                             --select-product-id tavix --select-release-current \\\n"
        "                             --remove-component horde\n"
        "                          2) Korvaa sähköpostipalvelin 'qmail' palvelimella\n"
        "                          'postfix':\n"
        "                             --select-product-id tavix --select-release-current \\\n"
        "                             --remove-component qmail --install-component postfix\n"
        "\n"
        "    --remove-everything   Poistaa valitun tuoteversion kaikki komponentit, mikä\n"
        "                          käytännössä poistaa tuotteen.\n"
        "                          Esimerkki:\n"
        "                             --select-product-id tavix --remove-everything\n"
        "\n";
    m["usage_upgrade"] =
        " Tuotteen päivitysvalinnat:\n"
        "    --upgrade-installed-components\n"
        "                          Päivittää valitun tuoteversion kaikki asennetut\n"
        "                          komponentit.\n"
        "                          Esimerkkejä:\n"
        "                          1) Asenna Tavixin asennetun version uusimmat\n"
        "                          päivitykset:\n"
        "                             --select-product-id tavix --select-release-current \\\n"
        "                             --upgrade-installed-components\n"
        "                          2) Päivitä Tavix versioon 12.5.30:\n"
        "                             --select-product-id tavix \\\n"
        "                             --select-release-id TAVIX_12_5_30 \\\n"
        "                             --upgrade-installed-components\n"
        "\n";
    m["usage_selectors"] =
        " Valinnat tuotteen ja sen version valitsemiseen:\n"
        "    --select-product-id <product id>\n"
        "                          Valitsee tuotteen sen tunnuksen perusteella.\n"
        "                          Tuotteiden tunnukset näet valinnalla\n"
        "                          --show-all-releases.\n"
        "                          Valinnan paikalla on merkitystä: se on annettava ennen\n"
        "                          julkaisun valitsevia valintoja.\n"
        "\n"
        "    --select-release-id <release id>\n"
        "                          Valitsee tuotteen julkaisun sen tunnuksen perusteella.\n"
        "\n"
        "    --select-release-latest\n"
        "                          Valitsee uusimman tälle käyttöjärjestelmälle saatavana\n"
        "                          olevan julkaisun valituilta tasoilta.\n"
        "\n"
        "    --select-release-current\n"
        "                          Valitsee asennetun julkaisun.\n"
        "\n"
        "    --tier <tiers>        Valitsee annettujen tasojen julkaisut. Erota useat\n"
        "                          tasot toisistaan pilkuilla.\n"
        "                          Esimerkki: --tier stable,release,testing\n"
        "\n"
        "    --all-versions        Ei suodata julkaisuja tasojen mukaan.\n"
        "                          Tavix Installer -ohjelman versiosta 3.11 alkaen\n"
        "                          jokainen tuoteversio kuuluu yhdelle tai useammalle\n"
        "                          tasolle, ja oletusarvoisesti näytetään vain tasojen\n"
        "                          'stable,release,current' uusimmat versiot sekä\n"
        "                          asennettu versio.\n"
        "\n";
    m["usage_list"] =
        " Asennuslähteen kohteiden luettelointivalinnat:\n"
        "    --show-releases       Näyttää tälle käyttöjärjestelmälle saatavana olevat\n"
        "                          julkaisut tunnuksineen, kuvauksineen ja tasoineen.\n"
        "                          Ensimmäinen sarake on tuotteen tunnus ja toinen\n"
        "                          julkaisun tunnus; niitä käytetään valintojen\n"
        "                          --select-product-id, --select-release-id ja --tier\n"
        "                          kanssa.\n"
        "\n"
        "    --show-all-releases   Näyttää samassa muodossa kaikki asennuslähteen\n"
        "                          julkaisut.\n"
        "\n"
        "    --show-os-list        Näyttää valitun tuoteversion tukemat\n"
        "                          käyttöjärjestelmät.\n"
        "\n"
        "    --show-installation-types\n"
        "                          Näyttää valitun tuoteversion ennalta määritettyjen\n"
        "                          komponenttijoukkojen (asennustyyppien) nimet.\n"
        "\n"
        "    --show-components     Näyttää valitun tuoteversion komponentit\n"
        "                          asennustiloineen ja kuvauksineen.\n"
        "\n"
        "    --show-upgradable-components\n"
        "                          Näyttää asennetut komponentit, joille on päivityksiä.\n"
        "\n"
        "    --show-options        Näyttää komponenttien asetukset. Valintaa voi käyttää\n"
        "                          vain yhdessä valinnan --show-components tai\n"
        "                          --show-upgradable-components kanssa.\n"
        "\n"
        "    --show-packages       Ei asenna, päivitä tai poista mitään, vaan näyttää\n"
        "                          paketit, jotka asennettaisiin, päivitettäisiin tai\n"
        "                          poistettaisiin, merkittyinä vastaavasti [I], [U] ja\n"
        "                          [R].\n"
        "\n";
    m["usage_feedback"] =
        " Palautteen hallintavalinnat:\n"
        "    --enable-feedback     Aloittaa asennus- ja päivitysongelmia koskevien\n"
        "                          raporttien automaattisen lähettämisen Tavixille.\n"
        "                          Tärkeää: Valinta koskee kaikkia myöhempiä Tavixilla\n"
        "                          tehtäviä toimintoja.\n"
        "\n"
        "    --disable-feedback    Lopettaa asennus- ja päivitysongelmia koskevien\n"
        "                          raporttien automaattisen lähettämisen Tavixille.\n"
        "                          Tärkeää: Valinta koskee kaikkia myöhempiä Tavixilla\n"
        "                          tehtäviä toimintoja.\n"
        "\n";
    m["usage_download"] =
        " Latausvalinnat:\n"
        "    --source <URL or absolute path>\n"
        "                          Asennuslähde: peilin URL-osoite tai absoluuttinen\n"
        "                          polku hakemistoon, jossa on ylätason tiedosto\n"
        "                          products.inf3.\n"
        "                          Esimerkkiarvoja:\n"
        "                          " OM_UPDATE_SERVER_URL
        "\n"
        "                          /root/helvarine/\n"
        "                          " OM_UPDATE_SERVER_WINDOWS_URL
        "\n"
        "                          C:\\HelvarineInstaller\\helvarine\n"
        "\n"
        "    --target <dir>        Hakemisto, johon väliaikaiset ladatut tiedostot\n"
        "                          tallennetaan.\n"
        "                          Esimerkkiarvo:\n"
        "                          /root/helvarine/\n"
        "\n"
        "    --download-retry-count <number>\n"
        "                          Lataustoimintojen uudelleenyritysten enimmäismäärä.\n"
        "\n";
    m["usage_proxy"] =
        " Välityspalvelimen valinnat:\n"
        "    --proxy-host <host> HTTP(S)-välityspalvelimen toimialueen nimi tai\n"
        "                          IP-osoite.\n"
        "\n"
        "    --proxy-port <port> Välityspalvelimen porttinumero.\n"
        "\n"
        "    --proxy-user <user> Asettaa välityspalvelimen todennuksen käyttäjänimen.\n"
        "\n"
        "    --proxy-password <password>\n"
        "                          Asettaa välityspalvelimen todennuksen salasanan.\n"
        "\n";
    m["usage_override"] =
        " Valinnat tunnistetun käyttöjärjestelmäympäristön ohittamiseen:\n"
        "    --override-os-name <arg>\n"
        "                          Ohittaa tunnistetun käyttöjärjestelmän nimen.\n"
        "\n"
        "    --override-os-vendor <arg>\n"
        "                          Ohittaa tunnistetun käyttöjärjestelmän toimittajan.\n"
        "\n"
        "    --override-os-version <arg>\n"
        "                          Ohittaa tunnistetun käyttöjärjestelmän version.\n"
        "\n"
        "    --override-os-arch <arg>\n"
        "                          Ohittaa tunnistetun käyttöjärjestelmän arkkitehtuurin.\n"
        "\n"
        "    --override-environment <arg>\n"
        "                          Ohittaa tunnistetun ympäristön\n"
        "                          (mahdolliset arvot: 'dedicated', 'kq').\n"
        "\n";
    m["usage_no_warn"] =
        " Varoitusten ohitusvalinnat:\n"
        "    --skip-components-check\n"
        "                          Ei suorita ympäristön tilan tarkistuskomentosarjoja,\n"
        "                          ei myöskään päivitystä edeltävää tarkistusta. Valinta\n"
        "                          on tarkoitettu valvomattomaan tilaan, eikä sitä\n"
        "                          suositella muuhun käyttöön.\n"
        "\n";
    m["usage_automation"] =
        " Valinnat muiden ohjelmien kanssa toimimiseen ja päivitysten automatisointiin:\n"
        "    --enable-xml-output   Tuottaa kaiken tulosteen XML-muodossa. Virheet\n"
        "                          raportoidaan osana XML-tulostetta. Tässä tilassa\n"
        "                          paluukoodi on aina nolla.\n"
        "\n"
        "    --query-status        Tarkistaa, onko Tavix Installer -ohjelma toiminnassa.\n"
        "                          Tila palautetaan paluukoodina (\n"
        "                          0 - Tavix Installer -ohjelma on vapaa,\n"
        "                          1 - Tavix Installer -ohjelma on käynnissä ja varattu),\n"
        "                          tai XML-muodossa, kun valinta --enable-xml-output on\n"
        "                          annettu.\n"
        "\n"
        "    --check-updates       Näyttää julkaisut, joihin asennetun tuoteversion voi\n"
        "                          päivittää.\n"
        "                          Esimerkki:\n"
        "                          --select-product-id tavix --check-updates\n"
        "\n"
        "    --no-daemon           Suorittaa asennuksen etualalla.\n"
        "\n";
    m["usage_web"] =
        " Verkkokäyttöliittymän valinnat:\n"
        "    --web-interface       Avaa ohjatun verkkoasennuksen selaimessa.\n"
        "\n"
        "    --ssl-cert <file.pem>\n"
        "                          Varmennetiedosto, jolla yhteydet ohjattuun\n"
        "                          verkkoasennukseen suojataan.\n"
        "\n"
        "    --without-ssl         Ei suojaa yhteyksiä ohjattuun verkkoasennukseen.\n"
        "\n";
    m["usage_console"] =
        " Vuorovaikutteisen konsolikäyttöliittymän valinnat:\n"
        "    --no-clear            Ei tyhjennä näyttöä ohjatun toiminnon sivujen välillä\n"
        "                          siirryttäessä.\n"
        "\n";
    m["usage_obsolete"] =
        " Vanhentuneet valinnat:\n"
        "    --disable-tavix-sys-updates\n"
        "                          Ei käytä Tavixin ja muiden tuotteiden mukana\n"
        "                          toimitettuja käyttöjärjestelmän päivityksiä.\n"
        "\n"
        "    --install-everything  Asentaa valitun tuoteversion kaikki komponentit. Käytä\n"
        "                          sen sijaan valintaa '--installation-type Full', jos\n"
        "                          tuote tarjoaa tämän asennustyypin.\n"
        "\n";
    m["usage_deprecated"] =
        " Käytöstä poistuvat ja ohitettavat valinnat:\n"
        "    --source-type         Valinta on poistumassa käytöstä, ja se ohitetaan.\n"
        "                          Lähteen tyyppi tunnistetaan kohteesta\n"
        "                          --source option value.\n"
        "\n"
        "    --no-space-check      Valinta on poistumassa käytöstä, ja se ohitetaan.\n"
        "                          Levytilan tarkistuksen voi ohittaa valinnalla\n"
        "                          --skip-components-check.\n"
        "\n"
        "    --add-source          Valinta on poistumassa käytöstä, ja se ohitetaan.\n"
        "                          Lisää pakettivarastot järjestelmän paketinhallinnalla\n"
        "                          (apt tai yum).\n"
        "\n"
        "    --show-additional-source-types\n"
        "                          Valinta on poistumassa käytöstä, ja se ohitetaan.\n"
        "\n"
        "    --show-additional-sources\n"
        "                          Valinta on poistumassa käytöstä, ja se ohitetaan.\n"
        "\n"
        "    --allow-kernel-install\n"
        "                          Valinta on poistumassa käytöstä, ja se ohitetaan.\n"
        "                          Nykyiset tuoteversiot eivät tarvitse ytimen\n"
        "                          päivitystä.\n"
        "\n"
        "    --install-system-only\n"
        "                          Valinta on poistumassa käytöstä, ja se ohitetaan.\n"
        "                          Tuotteen paketit asennetaan aina.\n"
        "\n"
        "    --disable-major-updates\n"
        "                          Valinta on poistumassa käytöstä, ja se ohitetaan.\n"
        "                          Pelkkiä korjaustiedostoja sisältäviä päivityksiä ei\n"
        "                          enää tueta; jokainen päivitys asennetaan kokonaisena\n"
        "                          julkaisuna.\n"
        "\n"
        "    --reinstall-patch     Valinta on poistumassa käytöstä, ja se ohitetaan.\n"
        "                          Korjaustiedostoja ei ole käytetty Glarvant-versiosta\n"
        "                          lähtien.\n"
        "\n"
        "    --repatch             Valinta on poistumassa käytöstä, ja se ohitetaan.\n"
        "                          Korjaustiedostoja ei ole käytetty Glarvant-versiosta\n"
        "                          lähtien.\n"
        "\n"
        "    --mirror-os           Valinta on poistumassa käytöstä, ja se ohitetaan.\n"
        "\n";
    m["usage_logging"] =
        " Lokin hallintavalinnat:\n"
        "    --notify-email <email>\n"
        "                          Sähköpostiosoite, johon raportit lähetetään, kun\n"
        "                          Tavix Installer -ohjelma on suorittanut tehtävän.\n"
        "\n"
        "    --truncate-log        Tyhjentää lokitiedoston aina, kun\n"
        "                          Tavix Installer -ohjelma käynnistyy.\n"
        "\n"
        "    --separate-log        Käyttää uutta lokitiedostoa aina, kun\n"
        "                          Tavix Installer -ohjelma käynnistyy.\n"
        "\n"
        "    --debug               Lisää lokitiedoston yksityiskohtaisuuden enimmilleen.\n"
        "\n";
    m["usage_help"] =
        " Valinnat tietojen saamiseksi Tavix Installer -ohjelmasta:\n"
        "    --version             Näyttää Tavix Installer -ohjelman version.\n"
        "\n"
        "    --usage,\n"
        "    --help                Näyttää pääohjesivun.\n"
        "\n"
        "    --help-options        Näyttää tämän ohjesivun.\n"
        "\n";
    m["usage_end"] = "Komentopohjaisen käyttöliittymän ohjeet näet komennolla 'installer help'.\n";

    // The command list: three blanks before each command word, its description one to
    // three blanks after it.
    m["usage_commands"] =
        "Käyttö: asennusohjelman KOMENTO [VALINNAT]\n"
        "\n"
        "Asenna tai päivitä Tavix.\n"
        "Jos komentoa ei anneta, Tavix Installer -ohjelma käynnistyy\n"
        "vuorovaikutteisessa tilassa.\n"
        "\n"
        "Komennot:\n"
        "   list Näytä saatavana olevat tuotteet, julkaisut, komponentit tai esiasetukset\n"
        "   list-all Näytä kaikki tuotteet ja julkaisut\n"
        "   install Asenna tuote\n"
        "   update  Asenna asennetun tuotteen päivitykset\n"
        "   add Lisää komponentteja asennettuun tuotteeseen\n"
        "   remove Poista komponentteja asennetusta tuotteesta\n"
        "   upgrade Päivitä asennettu tuote\n"
        "   stop Pysäytä jo käynnissä oleva Tavix Installer -ohjelma\n"
        "   version Näytä Tavix Installer -ohjelman versiotiedot\n"
        "   help   Näytä annetun komennon ohje tai luettele kaikki komennot\n"
        "\n"
        "Tietoja yksittäisestä komennosta näet komennolla 'installer help COMMAND'.\n"
        "Laajennetun valintapohjaisen käyttöliittymän ohjeet näet komennolla\n"
        "'installer --help-options'.\n";

    m["warn_deprecated_option"] = "VAROITUS: Komentorivin valinta '%s' on poistumassa käytöstä, ja se ohitetaan.";
}

}  // namespace

void fillUiCatalogue(MessageMap& m) {
    m["Omnisetup"] = "Tavix Installer";
    fillWizardTexts(m);
    fillProgressTexts(m);
    fillUsageTexts(m);
}

}  // namespace catalogue_fi_FI
