#include "messages/Catalogues.h"

// The Finnish error texts, laid over the English ones under "fi_FI.UTF-8". Each keeps
// the "%s" fields of its English twin in number and order, and the blanks and line
// breaks at either end where a raiser joins it to another text. Finnish cannot put a
// case ending on a value it does not know, so a value stands next to the noun that
// names it ("tiedostoa %s"). Quotation marks are the plain ASCII ones; the installer is
// "Tavix Installer -ohjelma" with the ending on the noun after the hyphen.
namespace catalogue_fi_FI {
void fillErrorCatalogue(MessageMap& m) {
    // Foundation: commands, locks, regular expressions, files
    m["err_exec_cmd"] = " Koko komento oli: %s";
    m["err_exec_pipefail"] = "Prosessien välisen sisäisen tiedonsiirron putkia ei voitu luoda.";
    m["err_exec_forkfail"] = "Ulkoisen komennon suoritus epäonnistui: fork()-toiminto epäonnistui.";
    m["err_exec_execfail"] = "Ulkoisen komennon suoritus epäonnistui: exec()-toiminto epäonnistui.";
    m["err_exec_signal"] = "Suoritettu prosessi päättyi, koska se sai järjestelmältä signaalin, jota ei käsitelty.";
    m["err_exec_cmd_not_found"] = "Ulkoisen komennon '%s' suoritus epäonnistui: komentoa ei löytynyt.";
    m["err_exec_non_zero"] = "Ulkoinen komento '%s' päättyi nollasta poikkeavaan tilakoodiin %s.";
    m["err_empty_output"] = "Apuohjelmalta %s ei saatu tietoja.";
    m["err_lock_get"] = "Tiedostoa &lt;tiedoston nimi&gt; ei voitu lukita järjestelmävirheen vuoksi.";
    m["err_lock_locked"] = "Tavix Installer -ohjelma on jo käynnissä.";
    m["err_lock_file"] = "Tiedostoa %s ei voitu lukita järjestelmävirheen vuoksi: %s";
    m["err_lock_shutdown"] = "Tiedoston %s lukitusta ei voitu poistaa";
    m["err_bad_semnum"] = "Tiedoston lukitusyrityksessä tapahtui virhe. Virhe kohteessa Lock, rivi ..";
    m["err_lock_failed"] = "Tiedostoa %s ei voitu lukita: %s";
    m["err_unlock_failed"] = "Tiedoston %s lukitusta ei voitu poistaa: %s";
    m["err_lock_test"] = "Ei voitu tarkistaa, onko tiedosto %s lukittu: %s";
    m["err_non_digit"] = "Virheellinen numeromuoto.";
    m["err_bad_regexp"] = "Säännöllistä lauseketta '%s' ei voitu kääntää: %s";
    m["err_bad_match_arg"] =
        "Asennusohjelman sisäinen virhe: tekstimerkkijonon sijaan annettiin NULL-argumentti "
        "(Regexp:match(), rivi 31).";
    m["err_regexp_nomem"] = "Järjestelmän muisti loppui säännöllisellä lausekkeella tehdyn haun aikana.";
    m["err_bad_subexpr"] =
        "Funktion getNumSubexpr kutsu epäonnistui: funktio hyväksyy vain säännöllisiä lausekkeita, joissa on "
        "alilausekkeita.";
    m["err_bad_subexpr2"] =
        "Funktion matchSub kutsu epäonnistui: funktio hyväksyy vain säännöllisiä lausekkeita, joissa on "
        "alilausekkeita.";
    m["err_regexp_nomem2"] = "Järjestelmän muisti loppui, kun hakua suoritettiin säännöllisellä lausekkeella.";
    m["err_bad_submatch"] =
        "Funktion getMatch kutsu epäonnistui: funktio hyväksyy vain säännöllisiä lausekkeita, jotka tukevat "
        "osaosumia.";
    m["err_badmatch"] =
        "Funktion getMatch kutsu epäonnistui: funktio ei tue alilausekkeita. Alilausekkeisiin tarvitaan "
        "funktiota matchSub.";
    m["err_spsepval"] =
        "Rivillä '%s' on syntaksivirhe:\n"
        "arvot on erotettava toisistaan välilyönneillä.";
    m["err_mkdir"] = "Hakemistoa %s ei voitu luoda: %s";
    m["err_rmfile2"] = "Tiedostoa %s ei voitu poistaa: %s";
    m["err_copy1"] = "Tiedostoa %s ei voitu kopioida, koska tiedostoa ei ole.";
    m["err_copy2"] = "Tiedostoa %s ei voi kopioida, koska %s on hakemisto eikä tiedosto.";
    m["err_copy3"] = "Tiedostoa %s ei voitu kopioida kohteeseen %s, koska samanniminen tiedosto on jo olemassa.";
    m["err_fileread1"] = "Tiedoston %s avaaminen epäonnistui: %s.";
    m["err_filewrite1"] = "Tiedoston %s avaaminen kirjoittamista varten epäonnistui: %s.";
    m["err_fileread2"] = "Tiedoston %s lukeminen epäonnistui: %s.";
    m["err_filewrite2"] = "Tiedostoon %s kirjoittaminen epäonnistui: %s.";
    m["err_misfile"] = "Tiedostoa %s ei löytynyt.";
    m["err_rcfile_open"] = "Asennusohjelman määritystiedostoa %s ei voitu lukea.";
    m["err_unkn_option"] =
        "Annettiin tuntematon valinta. Käynnistä Tavix Installer -ohjelma valinnalla --help-options, niin näet "
        "käyttämäsi valintapohjaisen käyttöliittymän valinnat.";
    m["err_unkn_arg"] =
        "Komentorivin jäsennysvirhe: valintojen jälkeen ei saa olla muita argumentteja.\n"
        "Viimeisen valinnan jälkeen löytyivät seuraavat argumentit:\n";
    m["err_cmd_override"] =
        "Annettiin virheellinen valintojen yhdistelmä.\n"
        "Valintoja %s ja %s ei voi käyttää yhdessä.\n"
        "Lisätietoja on asennusohjelman ohjesivulla (käynnistä Tavix Installer -ohjelma valinnalla "
        "--help-options).";
    m["err_bool_val"] =
        "Väärä arvo '%s' annettiin parametrille '%s'.\n"
        "Tälle parametrille voi antaa vain arvon 'yes' tai 'no'.";
    m["err_rc_syntax"] = "Syntaksivirhe Tavix Installer -ohjelman määritystiedostossa:";
    m["err_rc_param"] = "VAROITUS: Tuntematon parametri Tavix Installer -ohjelman määritystiedostossa: ";
    m["err_rc_ignored"] =
        "VAROITUS: Ohitettiin käytöstä poistuva parametri Tavix Installer -ohjelman määritystiedostossa: ";
    m["err_rc_line"] =
        "'%s'\n"
        "Kaikkien rivien on oltava muotoa 'parametrin_nimi=parametrin_arvo'.";
    m["err_rc_eqsign"] =
        "'%s'.\n"
        "Yhtäsuuruusmerkki (=) puuttuu.\n"
        "Kaikkien rivien on oltava muotoa 'parametrin_nimi=parametrin_arvo'.";
    m["err_rc_value"] =
        "'%s' - parametrin arvo puuttuu.\n"
        "Kaikkien rivien on oltava muotoa 'parametrin_nimi=parametrin_arvo'.";
    m["err_noquote_closed"] = "Loppulainausmerkkiä ei löytynyt.";
    m["err_file_create"] = "Tiedostoa %s ei voitu luoda";
    // A mirror may not make the installer write outside its download directory.
    m["err_unsafe_file_path"] = "Tuoteluettelo nimeää tiedoston, joka on lataushakemiston ulkopuolella";
    m["err_ssl_strong_recomended"] =
        "Varoitus: Suosittelemme, että muodostat yhteyden verkkopohjaiseen\n"
        "ohjattuun asennukseen suojatulla yhteydellä, jotta kolmas osapuoli\n"
        "ei voi siepata järjestelmänvalvojan salasanaasi. Anna tätä varten\n"
        "komento asennusohjelman_tiedostonimi --web-interface --ssl-cert\n"
        "/root/my_server_cert.pem, jossa /root/my_server_cert.pem on sen\n"
        "SSL-varmennetiedoston polku, jolla Tavixin yhteydet suojataan.\n"
        "Varmenteen on oltava joko varmentajalta ostettu kelvollinen\n"
        "SSL-varmenne tai itse allekirjoitettu SSL-varmenne.\n"
        "Jos ymmärrät tietoturvariskit etkä halua käyttää suojattua yhteyttä,\n"
        "anna komento asennusohjelman_tiedostonimi --web-interface --without-ssl.\n";
    m["err_param_invalid"] = "Asetusta '%s' ei voitu ottaa käyttöön, koska sen arvo ('%s') on virheellinen";
    m["param_path_not_valid"] = "Annettu polku ei kelpaa.";
    m["param_path_not_full"] = "Annettu polku ei ole täydellinen. Anna täydellinen polku.";
    m["param_path_not_directory"] = "Annettu polku ei ole hakemisto.";
    m["param_path_contains_invalid_characters"] =
        "Annetussa polussa on merkkejä, joita ei tueta. Vain latinalaisten aakkosten merkkejä tuetaan.";
    m["param_path_not_exists"] = "Annettua polkua ei ole olemassa.";
    m["param_password_too_short"] = "Annettu salasana on liian lyhyt. Salasanassa on oltava vähintään %s merkkiä.";
    m["param_password_too_long"] = "Annettu salasana on liian pitkä. Salasanassa saa olla enintään %s merkkiä.";
    m["param_password_contains_invalid_characters"] = "Annetussa salasanassa on merkkejä, joita ei tueta.";
    m["param_password_validation_failed"] = "Annettua salasanaa ei voitu tarkistaa tuntemattomasta syystä.";
    m["err_retry_arg"] = "Valinnan %s argumentti on virheellinen: sen on oltava positiivinen kokonaisluku.";
    m["err_opt_conflict"] = "Valintoja '--%s' ja '--%s' ei voi antaa yhdessä";
    m["err_opt_requires"] = "Valinta '--%s' edellyttää, että myös valinta '--%s' annetaan";
    m["err_opt_list_requires_exact_release"] =
        "Valinnat --presets, --components ja --options edellyttävät, että julkaisu annetaan tarkasti joko "
        "julkaisun tunnuksena tai tuotteen tunnuksena ja versiona";
    m["err_opt_version_requires_prod_id"] =
        "Version '%s' lisäksi on annettava tuotteen tunnus, jotta julkaisu voidaan määrittää";
    m["err_opt_no_rel_for_version_in_prod_id"] = "Versiota '%s' vastaavaa julkaisua ei löydy tuotteesta '%s'";
    m["err_opt_no_rel_id"] = "Julkaisua, jonka tunnus on '%s', ei löydy";
    m["err_opt_only_prod_id_selector"] = "Komennolle '%s' voi antaa vain tuotteen tunnuksen valitsimen.";
    m["err_opt_no_installed_prods"] = "Tuotteita ei ole vielä asennettu. Asenna ensin tuote komennolla 'install'.";
    m["err_opt_panel_only_requires_tavix"] =
        "Valinta --panel-only edellyttää, että tuotteen tunnuksen valitsin on '%s'; annettu: '%s'";
    m["err_opt_need_prod_id"] =
        "Anna muutettava tuote lisäämällä komentoriville tuotteen tunnuksen valitsin. Tällä hetkellä on "
        "asennettu seuraavat tuotteet: %s.";
    m["err_opt_unknown_command"] =
        "Tuntematon komento: %s\n"
        "Saat käytettävissä olevien komentojen luettelon komennolla 'help' ilman argumentteja.";
    m["err_opt_selector_no_match"] =
        "Valitsin '%s' ei vastaa mitään tuotteen tunnusta, julkaisun tunnusta, julkaisutasoa tai "
        "julkaisuversiota. ";
    m["err_opt_selector_ambigous"] = "Valitsin '%s' on moniselitteinen. ";
    m["err_opt_selector_use_list"] = "Saat tunnetut kohteet näkyviin komennolla 'list' tai 'list-all'.";
    m["err_opt_selector_multiple_prod_ids"] = "Useita tuotteita ei voi valita kerralla: %s. ";
    m["err_opt_selector_multiple_rel_ids"] = "Useita julkaisun tunnuksia ei voi valita kerralla: %s. ";
    m["err_opt_selector_multiple_versions"] = "Useita versioita ei voi valita kerralla: %s. ";
    m["err_opt_selector_rel_id_and_version"] =
        "Julkaisun tunnusta '%s' ja versiota '%s' ei voi valita samanaikaisesti. ";
    m["err_opt_selector_only_one"] = "Anna komentorivillä vain yksi niistä.";
    m["err_opt_show_options_wo_components"] =
        "Valintaa --show-options käytetään vain yhdessä valinnan --show-components kanssa";
    m["err_opt_int_uninst_wo_rm_everything"] =
        "Valintaa --interactive-uninstall käytetään vain yhdessä valinnan --remove-everything kanssa";

    // Package model, versions, package cache and installed packages
    m["err_no_debpartver"] = "Kohteessa DebVersion tapahtui sisäinen virhe, rivi &lt;rivin numero&gt;";
    m["err_bad_pkgtag"] = "Tavix Installer -ohjelman määritystiedostossa on virhe.";
    m["err_basepkg_noread"] = "Sisäinen virhe: luokka Package ei tue metodia readInfo()";
    m["err_cache_pkgvers"] = "Paketin kuvauksesta puuttuu versionumero.";
    m["err_cache_semicolon"] = "Virheellinen merkintä paketin kuvauksessa: toinen merkki ei ole kaksoispiste.";
    m["err_cache_shortline"] =
        "Virheellinen paketin kuvaus:\n"
        "jokin riveistä on liian lyhyt ollakseen kuvaus.";
    m["err_cache_multitag"] = "Paketin kuvauksessa on päällekkäisiä merkintöjä.";
    m["err_cache_descend"] = "Virheellinen paketin kuvaus.";
    m["err_cache_unexpend"] = "Tiedosto on vajaa";
    m["err_deps_nochance"] = "Valittuja komponentteja ei voitu asentaa pakettien riippuvuusongelmien vuoksi.";
    m["err_bad_deps"] = "Valittuja komponentteja ei voi asentaa pakettien riippuvuusongelmien vuoksi.";
    m["err_deps_badpkg"] = "Asennusta ei voi jatkaa, ennen kuin paketti %s on poistettu järjestelmästä.";
    m["err_deps_resolve_build"] = "Pakettia \"%s\" ei voitu asentaa.";
    m["err_deps_install_build"] =
        "Riippuvuutta \"%s\", jota paketti\n"
        " \"%s\" edellyttää, ei voitu ratkaista.";
    m["err_rpm_read_config"] = "RPM-kirjaston alustus epäonnistui.";
    m["err_deb_info_brief"] =
        "Järjestelmään asennettujen pakettien tietoja ei voitu hakea:\n"
        "Apuohjelman dpkg-query tulosteen lukeminen epäonnistui.";
    m["err_rpm_info_brief"] =
        "Järjestelmään asennettujen pakettien tietoja ei voitu hakea:\n"
        "Apuohjelman rpm tulosteen lukeminen epäonnistui.";
    m["err_rpm_info_full"] = "Järjestelmään asennettujen pakettien yksityiskohtaisia tietoja ei voitu hakea:";
    m["err_rpm_info_full_read"] =
        "Järjestelmään asennettujen pakettien yksityiskohtaisia tietoja ei voitu hakea:\n"
        "Apuohjelman rpm tulosteen avaaminen epäonnistui.";
    m["err_rpm_info_full_read_done"] =
        "Järjestelmään asennettujen pakettien yksityiskohtaisia tietoja ei voitu hakea:\n"
        "Apuohjelman rpm tulosteen lukeminen epäonnistui.";
    m["err_empty_version"] = "Versiota ei ole annettu. Virhe kohteessa Version.";
    m["err_pkgread"] = "Pakettitiedoston %s lukeminen epäonnistui.";

    // Product catalogue files and downloads
    m["err_inf3_parse"] =
        "Syntaksivirhe tiedostossa %s:\n"
        "%s";
    m["err_inf3_root"] = "Tiedostosta %s ei löytynyt XML-juurielementtiä";
    m["err_inf3_nonprod"] =
        "Syntaksivirhe tiedostossa %s:\n"
        "juurielementin nimi on virheellinen.";
    m["err_inf3_noid"] = "Juurielementin määritettä 'id' ei löytynyt tiedostosta %s";
    m["err_prod_keypkg"] = "Tuotteen avainpakettien luetteloa ei löytynyt tiedostosta %s";
    m["err_inf3_norel"] = "Tiedostossa %s ei ole tuotteen julkaisuversioiden luetteloa";
    m["err_inf3_relid"] = "Julkaisuversion määritettä 'id' ei löytynyt tiedostosta %s, kohdasta %s";
    m["err_inf3_relname"] = "Julkaisuversion määritettä 'name' ei löytynyt tiedostosta %s, kohdasta %s";
    m["err_inf3_relver"] = "Julkaisuversion määritettä 'version' ei löytynyt tiedostosta %s, kohdasta %s";
    m["err_inf3_upgalw"] = "Julkaisuversion määritettä 'upgrade_allowed_from' ei löytynyt tiedostosta %s, kohdasta %s";
    m["err_inf3_vndr"] = "Koontiversion määritettä 'os_vendor' ei löytynyt tiedostosta %s, kohdasta %s";
    m["err_inf3_osname"] = "Koontiversion määritettä 'os_name' ei löytynyt tiedostosta %s, kohdasta %s";
    m["err_inf3_osver"] = "Koontiversion määritettä 'os_version' ei löytynyt tiedostosta %s, kohdasta %s";
    m["err_inf3_osarch"] = "Koontiversion määritettä 'os_arch' ei löytynyt tiedostosta %s kohdasta %s";
    m["err_inf3_bcfg"] = "Koontiversion määritettä 'config' ei löytynyt tiedostosta %s, kohdasta %s";
    m["err_missing_attr"] = "Määritettä %s ei löytynyt.";
    m["err_inf_fname"] = "Koontiversion määrite 'config' on tyhjä.";
    m["err_config_parse"] =
        "Syntaksivirhe tiedostossa %s:\n"
        "%s";
    m["err_binf3_build"] = "Juurielementin nimi on virheellinen tiedostossa %s";
    m["err_binf3_comps"] = "Tuotteen komponenttien luetteloa ei löytynyt tiedostosta %s";
    m["err_binf3_compkey"] = "Komponentin %s avainpakettien luettelo on tyhjä.";
    m["err_incompatible_products"] = "Tuotteita '%s' ja '%s' ei voi asentaa samalle palvelimelle.";
    m["err_build_incomp"] = "Koontiversio, jota yritit asentaa, ei sovi käyttöjärjestelmääsi.";
    m["err_curl_init"] = "Kirjaston 'curl' alustus epäonnistui.";
    m["err_srcs_empty"] = "Paketteja ei voitu noutaa, koska et antanut paikkaa, josta paketit ladataan.";
    m["err_curl_setup"] = "Kirjaston 'curl' määritys epäonnistui.";
    m["err_pkg_dwnld"] =
        "Tiedoston %s lataus epäonnistui:\n"
        "%s";
    m["err_mk5check"] =
        "Tiedoston %s MD5-tarkistussumma ei vastaa määritystiedostossa annettua arvoa. Odotettu: %s, "
        "todellinen: %s.";
    m["err_rel_notsupp"] = "Valitsemasi julkaisuversio ei ole saatavana käyttöjärjestelmällesi.";
    m["err_no_prod_rel_id_advice"] =
        "Saat luettelon tuotteista ja niiden uusimmista asennettavissa olevista julkaisuista käynnistämällä "
        "Tavix Installer -ohjelman valinnalla --show-releases tai komennolla 'list'. Saat luettelon kaikista "
        "asennuslähteen tuotteista ja niiden julkaisuista valinnalla --show-all-releases tai komennolla "
        "'list-all'.";
    m["err_no_product_id"] = "Asennuslähteessä ei ole tuotetta, jonka tunnus on '%s'.";
    m["err_no_release_id"] = "Asennuslähteessä ei ole julkaisua, jonka tunnus on '%s' (tuote '%s').";
    m["err_no_space2"] = "Tiedostoa ei voitu ladata, luultavasti siksi, ettei levytilaa ole riittävästi.\n";
    m["err_md5_pre"] = "Tiedoston %s MD5-tarkistussummaa ei voitu laskea.";
    m["err_bad_keypackages"] = "Tuotteen komponentin '%s' avainpakettien luetteloa ei voitu koota.";
    m["err_download_mkdir"] = "Hakemistoa %s ei voitu luoda.";
    m["err_ext_catalog_feed_parse"] = "Laajennusluettelon syötteen jäsennys epäonnistui: %s.";
    m["err_ext_catalog_feed_parse_item"] = "Laajennusluettelon syötteen kohteen jäsennys epäonnistui: %s.";
    m["err_ext_catalog_collect_packages"] = "Laajennusluettelon pakettien kerääminen epäonnistui: %s.";

    // Component trees and selection
    m["err_bad_component"] = "Komponentin kuvauksessa ei ole annettu komponentin nimeä.";
    m["err_unkn_comp_status"] = "tuotteen komponentille on annettu tuntematon koodi.";
    m["err_binf3_nocomps2"] = "Tuotteen komponenttien luettelo on tyhjä.";
    m["err_comp_notavail"] = "Komponentti %s ei ole saatavana.";
    m["err_comp_required"] =
        "Komponenttia %s ei voi jättää pois:\n"
        "se on pakollinen komponentti.";
    m["err_comprem_required"] =
        "Komponenttia %s ei voi poistaa:\n"
        "se on pakollinen komponentti.";
    m["err_misheaders"] =
        "Tavix Installer -ohjelman määritystiedostoissa %s ja %s on pakettiluettelot, jotka eivät vastaa "
        "toisiaan.";
    m["err_mispkg"] = "Pakettia %s ei löytynyt mistään pakettivarastosta, joten sitä ei voi asentaa.";
    m["err_empty_comp"] = "Komponentissa %s ei ole paketteja.";
    m["err_examine_launch_failed"] = "Tarkistuskomentosarjan '%s' käynnistys epäonnistui.";
    m["err_comps_not_found"] = "Seuraavia tuotteen komponentteja ei löytynyt: %s. ";
    m["err_comps_not_found_in_prod"] = "Seuraavia komponentteja ei löytynyt tuotteesta '%s': %s. ";
    m["err_comps_not_found_use_list"] = "Tarkista käytettävissä olevien komponenttien nimet komennolla 'list'.";
    m["err_deb_info_apt_cache"] = "Paketin %s tietojen hakeminen apt-pakettivarastosta epäonnistui.";
    m["err_exec_dpkg_arch_register"] = "Komentoa `/usr/bin/dpkg --add-architecture %s` ei voitu suorittaa";
    m["err_dpkg_arch_register"] =
        "Arkkitehtuuria %s ei voitu lisätä. Suorita komento `/usr/bin/dpkg --add-architecture %s` käsin ja "
        "käynnistä asennus tai päivitys uudelleen.";
    m["err_aptget_update_exec"] = "Apt-välimuistin päivitys epäonnistui.";
    m["err_no_apt"] = "Apuohjelmaa 'apt' ei löytynyt järjestelmästä.";
    m["err_debinstall"] = "Pakettien asennusyrityksessä tapahtui virhe.";
    m["err_deb_inst_exec"] = "Paketin asennuskomennon suoritus epäonnistui.";
    m["err_downgrade"] =
        "Järjestelmääsi on asennettu paketin %s uudempi versio.\n"
        "Asennusta ei jatketa.";
    m["err_unkn_pkgtype"] = "Sisäinen virhe kohteessa Installer, rivi 251: tuntematon pakettityyppi.";
    m["err_prep_group"] = "Pyydettyjä paketteja ei voi asentaa, koska pakettien riippuvuuksissa on ongelmia.";
    m["err_syscache_open"] = "Tiedoston %s avaaminen epäonnistui.";
    m["err_syscache_read"] = "Pakettien kuvauksen lukeminen tiedostosta %s epäonnistui.";
    m["err_no_cm"] = "Sisäinen virhe kohteessa SourceSysStd, rivi 36: ComponentManager-objekti puuttuu.";
    m["err_deb_initobj"] = "Sisäinen virhe: järjestelmän määritysohjelman tyyppi ei ole yhteensopiva.";
    m["err_yum_not_found"] = "Apuohjelmaa Yum ei ole asennettu järjestelmääsi.";
    m["err_yum_no_repos"] = "Käytössä ei ole yhtään Yum-pakettivarastoa. Asennus ei ole mahdollinen.";
    m["err_pkginst_yum"] = "Apuohjelma Yum ei pystynyt asentamaan tarvittavia paketteja.";
    m["err_installation_stopped"] = "Asennusta ei jatketa";
    // The raiser appends nothing: the package manager's output stands in the log, above the error.
    m["err_installation_stopped_apt_error"] = "Apuohjelma 'apt' ei pystynyt asentamaan tarvittavia paketteja.";
    m["err_prodpkg_read"] = "Tuotteen pakettien tietojen lukeminen epäonnistui.";
    m["err_sysconf_init"] = "Sisäinen virhe: funktioita kutsuttiin väärässä järjestyksessä.";
    m["err_prep_actions_failed"] =
        "Asennuksen PREP-toimintojen suorituksessa tapahtui virhe (lisätietoja on lokissa). Asennus "
        "peruttiin.";
    m["err_post_actions_failed"] = "Asennuksen POST-toimintojen suorituksessa tapahtui virhe (lisätietoja on lokissa).";
    m["err_ext_package_install"] =
        "Laajennuksen '%s' asennus epäonnistui (paketti: %s):\n"
        "%s";
    m["err_ext_package_remove"] =
        "Laajennuksen '%s' poisto epäonnistui (paketti: %s):\n"
        "%s";

    // Start-up, run control and self-upgrade
    m["err_self_upgrade_no_md5sum"] = "Tavix Installer -ohjelman uuden binaaritiedoston MD5-summaa ei voitu ladata.";
    m["err_selfupg_avail_ver_too_low"] = "Ladattu versio %s ei sovi valitsemasi tuotteen asentamiseen.";
    m["err_unable_to_satisfy_version"] =
        "Tarvittavaa versiota '%s' ei löytynyt palvelimelta.\n"
        "Syynä voi olla asennuslähteen määritysvirhe.";
    m["err_self_upgrade_failed"] = "Tavix Installer -ohjelman tarvittavaa versiota ei voitu hankkia: ";
    m["err_deps_conflict"] = "Seuraavien komponenttien asennus- tai poistopyynnöt ovat ristiriidassa keskenään: ";
    m["err_deps_deny_implicit_remove"] =
        "Jotta voit poistaa osan pyydetyistä komponenteista, sinun on poistettava erikseen myös seuraavat "
        "komponentit: ";
    m["err_no_inst_types"] = "Jo asennetuille tuotteille ei voi valita asennustyyppiä.";
    m["err_undef_wmode"] = "Sisäinen virhe kohteessa main, rivi 348: tuntematon toimintatila.";
    m["err_rel_nocurrent"] =
        "Tuotteen, jonka tunnus on '%s', tällä hetkellä asennettu versio ei ole enää saatavana "
        "asennuslähteestä.\n"
        "Päivitä seuraavaan saatavana olevaan tuoteversioon, jotta saat ohjelmistopäivityksiä.";
    m["err_prod_nocurrent"] = "Tuotetta '%s' ei ole vielä asennettu.";
    m["err_no_command"] =
        "Komentovalintaa ei annettu.\n"
        "Saat komentovalintojen luettelon käynnistämällä Tavix Installer -ohjelman valinnalla "
        "--help-options.";
    m["err_stopped_by_user"] = "Asennus pysäytettiin käyttäjän pyynnöstä. ";
    m["err_chk_exclusive"] = "Ei voitu tarkistaa, onko Tavix Installer -ohjelma jo käynnissä.";
    m["err_examine_stopped"] =
        "\n"
        " Korjaa kaikki löydetyt ongelmat ja käynnistä Tavix Installer -ohjelma uudelleen.";
    m["err_custom_installation_in_non_interactive_mode"] =
        "Valintaa --installation-type Custom ei sallita ei-vuorovaikutteisessa tilassa. Mukautettuun "
        "asennukseen käytä valintaa --install-component.";
    m["err_not_root"] = "Tavix Installer -ohjelma on suoritettava pääkäyttäjän oikeuksin.";
    m["err_opt_parse_add"] =
        "Käynnistä Tavix Installer -ohjelma valinnoilla 'help %s -v', niin näet tämän komennon kanssa "
        "käytettävissä olevat valinnat.";
    m["err_prod_ver_already_installed"] =
        "Versio %s tuotteesta '%s' on jo asennettu. Päivitä se komennolla 'update' tai asenna lisää "
        "komponentteja komennolla 'add'.";

    // Console pages and reports
    m["err_comp_instalr"] = "Komponentti %s on jo asennettu.";
    m["err_comp_uninstall_not_supported"] = "Komponenttia %s ei voi poistaa.";
    m["err_src_xmlblist"] = "Valintoja --enable-xml-output ja --show-os-list ei voi käyttää yhtä aikaa.";
    m["err_user_lost"] = "Lopetit juuri istuntosi painamalla Ctrl + D.";
    m["err_show_pkglist"] = "Pakettiluetteloa ei voitu näyttää.";
    m["err_passwds_missmatch"] = "Annetut salasanat eivät täsmää";
    m["err_cmd_upgrade_no_smth"] = "Komento 'upgrade' edellyttää, että julkaisu annetaan nimenomaisesti. ";
    m["err_cmd_upgrade_no_product"] =
        "Lisää ensin komentoriville sen tuotteen tunnus, johon haluat päivittää, yllä olevasta taulukosta "
        "tai komennon 'list' tulosteesta.";
    m["err_cmd_upgrade_no_release"] =
        "Varmista, että komentorivillä on joko sekä tuotteen tunnus että julkaisuversio tai julkaisun "
        "tunnus. Mahdolliset arvot näet yllä olevasta taulukosta tai komennon 'list' tulosteesta.";

    // Kept for compatibility; nothing raises them at present
    m["err_msi_info_brief"] =
        "Järjestelmään asennettujen pakettien tietoja ei voitu hakea:\n"
        "Asennettujen tuotteiden luettelon hakeminen epäonnistui.";
    m["err_inst_rpms_cmd"] = "Pakettien asennuksen aikana tapahtui virhe.";
    m["err_inst_rpms_cmd_exec"] = "Paketin asennuskomennon suoritus epäonnistui.";
    m["err_rpmtrans_pipe"] =
        "RPM-transaktiota ei voitu suorittaa.\n"
        "Putken luominen epäonnistui: %s";
    m["err_rpmtrans_fork"] =
        "RPM-transaktiota ei voitu suorittaa.\n"
        "Fork-toiminto epäonnistui: %s";
    m["err_rpmtrans_noblock"] =
        "RPM-transaktiota ei voitu suorittaa.\n"
        "Putken vaihtaminen estämättömään tilaan epäonnistui:\n"
        "%s";
    m["err_rpmtrans_read"] =
        "RPM-transaktion suorituksen aikana tapahtui virhe:\n"
        "putkesta lukeminen epäonnistui.";
    m["err_rpmtrans_sig"] =
        "RPM-transaktion suorituksen aikana tapahtui virhe:\n"
        "järjestelmältä saatiin signaali, jota ei käsitelty.";
    m["err_rpmtrans_failed"] = "Pakettien asennuksen aikana tapahtui virhe.";
    m["err_rpmdb_open"] = "RPM-tietokantaa ei voitu avata.";
    m["err_pkgopen"] = "Pakettia %s ei voitu asentaa, koska pakettitiedoston avaaminen epäonnistui.";
    m["err_pkgread_rpmts"] = "Pakettia %s ei voitu asentaa, koska paketin otsakkeen lukeminen epäonnistui.";
    m["err_pkg_instadd"] = "Pakettia %s ei voitu asentaa, koska paketin lisääminen RPM-transaktioon epäonnistui.";
    m["err_rpmtrans_check"] =
        "Pakettien asennus epäonnistui:\n"
        "Tavix Installer -ohjelma ei pystynyt ratkaisemaan pakettien riippuvuuksia.";
    m["err_rpmtrans_err"] = "Pakettien asennuksen aikana tapahtui virhe.";
    m["err_opendir"] = "Hakemiston %s avaaminen epäonnistui: %s.";
    m["err_component_not_resolved"] = "Tavix Installer -ohjelmassa tapahtui sisäinen virhe, Component, rivi 47.";
    m["err_no_such_inst_type"] = "Asennustyyppiä '%s' ei ole tuotteella '%s'. Asennustyypit: %s.";
    m["err_pm_stopped_unchanged"] = "Paketinhallinta pysäytettiin ennen kuin se muutti yhtään pakettia.";
    m["err_pm_let_finish_succeeded"] =
        "Paketinhallinta oli jo alkanut muuttaa paketteja, joten sen annettiin päättyä: sen "
        "transaktio onnistui. Asennuksen jälkeisiä toimintoja ei suoritettu.";
    m["err_pm_let_finish_failed"] =
        "Paketinhallinta oli jo alkanut muuttaa paketteja, joten sen annettiin "
        "päättyä: sen transaktio epäonnistui (paluuarvo %s).";
    m["err_apt_policy_empty"] = "(apt-cache policy ei tulostanut mitään; paluuarvo %s)";
}
}  // namespace catalogue_fi_FI
