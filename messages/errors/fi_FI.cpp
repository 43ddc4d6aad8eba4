/*
 * Holds Finnish wording for the installer's error, warning and log messages as constant data, with
 * no logic of its own. Each row pairs a message key with its text, and the rows are grouped by the
 * area of the program they concern, from system calls and locks through package handling to
 * console pages. The finished array is then wrapped in a single table object, which is what stands
 * for the whole set. A text reaches the user only after its "%s" fields are filled, so key, field
 * order and outer blanks matter to callers as much as the wording does.
 */
#include "messages/CatalogueTable.h"

// The Finnish error texts, laid over the English ones under "fi_FI.UTF-8". Each keeps
// the "%s" fields of its English twin in number and order, and the blanks and line
// breaks at either end where a raiser joins it to another text. Finnish cannot put a
// case ending on a value it does not know, so a value stands next to the noun that
// names it ("tiedostoa %s"). Quotation marks are the plain ASCII ones; the installer is
// "Tavix Installer -ohjelma" with the ending on the noun after the hyphen.
namespace catalogue_fi_FI {
// The key is the program's handle for a text, so its spelling stays as it is, even in
// "err_opt_selector_ambigous"; only the second string is translated. Fields are filled by
// position: "err_mk5check" takes file, expected sum, actual sum, and a reworded sentence that
// swapped the last two would still compile but report them reversed. Neighbouring literals join
// with nothing between them, so a wrapped line carries its own blank or "\n". Keys ending in
// "_one" serve the singular: "vähintään 8 merkkiä" but "vähintään 1 merkki". The letters ä and ö
// need the file kept in UTF-8.
const CatalogueEntry errorTexts[] = {
    // Foundation: commands, locks, regular expressions, files
    {"err_exec_cmd", " Koko komento oli: %s"},
    {"err_iface_socket", "Pistoketta ei voi luoda:%s"},
    {"err_iface_query", "SIOCGIFCONF-kyselyä ei voi tehdä: %s"},
    {"err_iface_alloc", "ifaceinfo-puskuria ei voi varata %s alkiolle"},
    {"err_iface_mac", "MAC-osoitetta ei voi hakea SIOCGIFHWADDR-kutsulla"},
    {"err_sockaddr_null", "Pistokkeen osoite on NULL"},
    {"err_sockaddr_family", "Odottamaton protokollaperhe: %s"},
    {"err_addrinfo_family", "Tuntematon protokollaperhe %s"},
    {"err_pipe_create", "Putki: putkea ei voi luoda: %s"},
    {"err_pipe_closed", "Putki: pää %s on jo suljettu"},
    {"err_pipe_close", "Putki: %s päätä %s (kuvaaja %s) ei voi sulkea:%s"},
    {"err_exec_eventfd", "SystemCmd: tapahtumakuvaajaa ei voi luoda: %s"},
    {"err_exec_fdopen", "SystemCmd: kuvaajasta ei voi luoda FILE-virtaa: %s"},
    {"err_exec_code", "Virhe %s suoritettaessa ohjelmaa %s"},
    {"err_exec_poll", "Komennon tulostetta ei voi odottaa: %s"},
    {"err_exec_popen", "Ohjelmaa '%s' ei voi suorittaa"},
    {"err_exec_error", "Virhe suoritettaessa ohjelmaa '%s'"},
    {"err_devnull_read", "Tiedostosta '/dev/null' ei voi lukea"},
    {"err_shm_access", "Jaettuun muistisegmenttiin ei päästä: %s"},
    {"err_shm_owner", "Jaettuun muistisegmenttiin ei päästä: sen omistaja ei ole root (omistajan UID %s)"},
    {"err_dpkg_query_read", "dpkg-query-ohjelman tulostetta ei voi lukea: %s"},
    {"err_dpkg_query_failed", "dpkg-query-komento epäonnistui"},
    {"err_pkg_object", "Tiedostosta %s ei voi luoda pakettioliota"},
    {"err_md5_get", "Tiedoston %s MD5-tarkistussummaa ei voi laskea."},
    {"err_md5_size", "MD5-merkkijonossa ei ole 32 merkkiä vaan %s: %s"},
    {"err_md5_symbol", "MD5-merkkijonossa on merkki, joka ei ole heksadesimaalinumero: %s (%s)"},
    {"err_user_info", "Käyttäjätietoja ei voi hakea UID:lle %s"},
    {"err_pam_start", "PAM-palvelua %s ei voi käynnistää: %s - %s"},
    {"err_opt_invalid_arg", "Virheellinen argumentti valinnalle --%s=%s"},
    {"err_options_ini_order", "Komponenttien options.ini-tiedosto on rikki: [prod_id] on oltava ennen name=val-rivejä"},
    {"err_daemon_pipe", "Putkea taustaprosessiin ei voi luoda: %s"},
    {"err_daemon_fork", "Taustaprosessia ei voi käynnistää (fork): %s"},
    {"err_web_library", "Sisäänrakennettua verkkopalvelinta ei voi käynnistää: se tarvitsee kirjaston %s"},
    {"err_port_in_use",
     "Verkkokäyttöliittymä ei voi käynnistyä: porttia %s käyttää %s. Pysäytä se ja käynnistä asennusohjelma sitten uudelleen."},
    {"err_port_in_use_unknown",
     "Verkkokäyttöliittymä ei voi käynnistyä: porttia %s käyttää toinen ohjelma. Pysäytä se ja käynnistä asennusohjelma sitten uudelleen."},
    {"err_addon_compat", "Lisäosan yhteensopivuustiedot ovat virheelliset: %s  versiosta %s versioon %s"},
    {"err_exec_pipefail", "Prosessien välisen sisäisen tiedonsiirron putkia ei voitu luoda."},
    {"err_exec_forkfail", "Ulkoisen komennon suoritus epäonnistui: fork()-toiminto epäonnistui."},
    {"err_exec_execfail", "Ulkoisen komennon suoritus epäonnistui: exec()-toiminto epäonnistui."},
    {"err_exec_signal", "Suoritettu prosessi päättyi, koska se sai järjestelmältä signaalin, jota ei käsitelty."},
    {"err_exec_cmd_not_found", "Ulkoisen komennon '%s' suoritus epäonnistui: komentoa ei löytynyt."},
    {"err_exec_non_zero", "Ulkoinen komento '%s' päättyi nollasta poikkeavaan tilakoodiin %s."},
    {"err_empty_output", "Apuohjelmalta %s ei saatu tietoja."},
    {"err_lock_get", "Tiedostoa &lt;tiedoston nimi&gt; ei voitu lukita järjestelmävirheen vuoksi."},
    {"err_lock_locked", "Tavix Installer -ohjelma on jo käynnissä."},
    {"err_lock_file", "Tiedostoa %s ei voitu lukita järjestelmävirheen vuoksi: %s"},
    {"err_lock_shutdown", "Tiedoston %s lukitusta ei voitu poistaa"},
    {"err_bad_semnum", "Tiedoston lukitusyrityksessä tapahtui virhe. Virhe kohteessa Lock, rivi .."},
    {"err_lock_failed", "Tiedostoa %s ei voitu lukita: %s"},
    {"err_unlock_failed", "Tiedoston %s lukitusta ei voitu poistaa: %s"},
    {"err_lock_test", "Ei voitu tarkistaa, onko tiedosto %s lukittu: %s"},
    {"err_non_digit", "Virheellinen numeromuoto."},
    {"err_bad_regexp", "Säännöllistä lauseketta '%s' ei voitu kääntää: %s"},
    {"err_bad_match_arg",
     "Asennusohjelman sisäinen virhe: tekstimerkkijonon sijaan annettiin NULL-argumentti "
     "(Regexp:match(), rivi 31)."},
    {"err_regexp_nomem", "Järjestelmän muisti loppui säännöllisellä lausekkeella tehdyn haun aikana."},
    {"err_bad_subexpr",
     "Funktion getNumSubexpr kutsu epäonnistui: funktio hyväksyy vain säännöllisiä lausekkeita, joissa on "
     "alilausekkeita."},
    {"err_bad_subexpr2",
     "Funktion matchSub kutsu epäonnistui: funktio hyväksyy vain säännöllisiä lausekkeita, joissa on "
     "alilausekkeita."},
    {"err_regexp_nomem2", "Järjestelmän muisti loppui, kun hakua suoritettiin säännöllisellä lausekkeella."},
    {"err_bad_submatch",
     "Funktion getMatch kutsu epäonnistui: funktio hyväksyy vain säännöllisiä lausekkeita, jotka tukevat "
     "osaosumia."},
    {"err_badmatch",
     "Funktion getMatch kutsu epäonnistui: funktio ei tue alilausekkeita. Alilausekkeisiin tarvitaan "
     "funktiota matchSub."},
    {"err_spsepval",
     "Rivillä '%s' on syntaksivirhe:\n"
     "arvot on erotettava toisistaan välilyönneillä."},
    {"err_mkdir", "Hakemistoa %s ei voitu luoda: %s"},
    {"err_rmfile2", "Tiedostoa %s ei voitu poistaa: %s"},
    {"err_copy1", "Tiedostoa %s ei voitu kopioida, koska tiedostoa ei ole."},
    {"err_copy2", "Tiedostoa %s ei voi kopioida, koska %s on hakemisto eikä tiedosto."},
    {"err_copy3", "Tiedostoa %s ei voitu kopioida kohteeseen %s, koska samanniminen tiedosto on jo olemassa."},
    {"err_fileread1", "Tiedoston %s avaaminen epäonnistui: %s."},
    {"err_filewrite1", "Tiedoston %s avaaminen kirjoittamista varten epäonnistui: %s."},
    {"err_fileread2", "Tiedoston %s lukeminen epäonnistui: %s."},
    {"err_filewrite2", "Tiedostoon %s kirjoittaminen epäonnistui: %s."},
    {"err_misfile", "Tiedostoa %s ei löytynyt."},
    {"err_rcfile_open", "Asennusohjelman määritystiedostoa %s ei voitu lukea."},
    {"err_unkn_option",
     "Annettiin tuntematon valinta. Käynnistä Tavix Installer -ohjelma valinnalla --help-options, niin näet "
     "käyttämäsi valintapohjaisen käyttöliittymän valinnat."},
    {"err_unkn_arg",
     "Komentorivin jäsennysvirhe: valintojen jälkeen ei saa olla muita argumentteja.\n"
     "Viimeisen valinnan jälkeen löytyivät seuraavat argumentit:\n"},
    {"err_cmd_override",
     "Annettiin virheellinen valintojen yhdistelmä.\n"
     "Valintoja %s ja %s ei voi käyttää yhdessä.\n"
     "Lisätietoja on asennusohjelman ohjesivulla (käynnistä Tavix Installer -ohjelma valinnalla "
     "--help-options)."},
    {"err_bool_val",
     "Väärä arvo '%s' annettiin parametrille '%s'.\n"
     "Tälle parametrille voi antaa vain arvon 'yes' tai 'no'."},
    {"err_rc_syntax", "Syntaksivirhe Tavix Installer -ohjelman määritystiedostossa:"},
    {"err_rc_param", "VAROITUS: Tuntematon parametri Tavix Installer -ohjelman määritystiedostossa: %s"},
    {"err_rc_ignored",
     "VAROITUS: Ohitettiin käytöstä poistuva parametri Tavix Installer -ohjelman määritystiedostossa: %s"},
    {"err_rc_line",
     "'%s'\n"
     "Kaikkien rivien on oltava muotoa 'parametrin_nimi=parametrin_arvo'."},
    {"err_rc_eqsign",
     "'%s'.\n"
     "Yhtäsuuruusmerkki (=) puuttuu.\n"
     "Kaikkien rivien on oltava muotoa 'parametrin_nimi=parametrin_arvo'."},
    {"err_rc_value",
     "'%s' - parametrin arvo puuttuu.\n"
     "Kaikkien rivien on oltava muotoa 'parametrin_nimi=parametrin_arvo'."},
    {"err_noquote_closed", "Loppulainausmerkkiä ei löytynyt."},
    {"err_file_create", "Tiedostoa %s ei voitu luoda"},
    // A mirror may not make the installer write outside its download directory.
    {"err_unsafe_file_path", "Tuoteluettelo nimeää tiedoston, joka on lataushakemiston ulkopuolella"},
    {"err_ssl_strong_recomended",
     "Varoitus: Suosittelemme, että muodostat yhteyden verkkopohjaiseen\n"
     "ohjattuun asennukseen suojatulla yhteydellä, jotta kolmas osapuoli\n"
     "ei voi siepata järjestelmänvalvojan salasanaasi. Anna tätä varten\n"
     "komento asennusohjelman_tiedostonimi --web-interface --ssl-cert\n"
     "/root/my_server_cert.pem, jossa /root/my_server_cert.pem on sen\n"
     "SSL-varmennetiedoston polku, jolla Tavixin yhteydet suojataan.\n"
     "Varmenteen on oltava joko varmentajalta ostettu kelvollinen\n"
     "SSL-varmenne tai itse allekirjoitettu SSL-varmenne.\n"
     "Jos ymmärrät tietoturvariskit etkä halua käyttää suojattua yhteyttä,\n"
     "anna komento asennusohjelman_tiedostonimi --web-interface --without-ssl.\n"},
    {"err_param_invalid", "Asetusta '%s' ei voitu ottaa käyttöön, koska sen arvo ('%s') on virheellinen"},
    {"param_path_not_valid", "Annettu polku ei kelpaa."},
    {"param_path_not_full", "Annettu polku ei ole täydellinen. Anna täydellinen polku."},
    {"param_path_not_directory", "Annettu polku ei ole hakemisto."},
    {"param_path_contains_invalid_characters",
     "Annetussa polussa on merkkejä, joita ei tueta. Vain latinalaisten aakkosten merkkejä tuetaan."},
    {"param_path_not_exists", "Annettua polkua ei ole olemassa."},
    {"param_password_too_short", "Annettu salasana on liian lyhyt. Salasanassa on oltava vähintään %s merkkiä."},
    {"param_password_too_short_one", "Annettu salasana on liian lyhyt. Salasanassa on oltava vähintään %s merkki."},
    {"param_password_too_long", "Annettu salasana on liian pitkä. Salasanassa saa olla enintään %s merkkiä."},
    {"param_password_too_long_one", "Annettu salasana on liian pitkä. Salasanassa saa olla enintään %s merkki."},
    {"param_password_contains_invalid_characters", "Annetussa salasanassa on merkkejä, joita ei tueta."},
    {"param_password_validation_failed", "Annettua salasanaa ei voitu tarkistaa tuntemattomasta syystä."},
    {"err_retry_arg", "Valinnan %s argumentti on virheellinen: sen on oltava positiivinen kokonaisluku."},
    {"err_opt_conflict", "Valintoja '--%s' ja '--%s' ei voi antaa yhdessä"},
    {"err_opt_requires", "Valinta '--%s' edellyttää, että myös valinta '--%s' annetaan"},
    {"err_opt_list_requires_exact_release",
     "Valinnat --presets, --components ja --options edellyttävät, että julkaisu annetaan tarkasti joko "
     "julkaisun tunnuksena tai tuotteen tunnuksena ja versiona"},
    {"err_opt_list_option_requires_release",
     "Valinta '--%s' edellyttää tarkkaa julkaisua: julkaisun tunnusta tai tuotteen tunnusta ja "
     "versiota. Julkaisujen tunnukset: %s."},
    {"err_opt_version_requires_prod_id",
     "Version '%s' lisäksi on annettava tuotteen tunnus, jotta julkaisu voidaan määrittää"},
    {"err_opt_no_rel_for_version_in_prod_id", "Versiota '%s' vastaavaa julkaisua ei löydy tuotteesta '%s'"},
    {"err_opt_no_rel_id", "Julkaisua, jonka tunnus on '%s', ei löydy"},
    {"err_opt_only_prod_id_selector", "Komennolle '%s' voi antaa vain tuotteen tunnuksen valitsimen."},
    {"err_opt_no_installed_prods", "Tuotteita ei ole vielä asennettu. Asenna ensin tuote komennolla 'install'."},
    {"err_opt_panel_only_requires_tavix",
     "Valinta --panel-only edellyttää, että tuotteen tunnuksen valitsin on '%s'; annettu: '%s'"},
    {"err_opt_need_prod_id",
     "Anna muutettava tuote lisäämällä komentoriville tuotteen tunnuksen valitsin. Tällä hetkellä on "
     "asennettu seuraavat tuotteet: %s."},
    {"err_opt_unknown_command",
     "Tuntematon komento: %s\n"
     "Komento 'help' ilman argumentteja luettelee käytettävissä olevat komennot."},
    {"err_opt_selector_no_match",
     "Valitsin '%s' ei vastaa mitään tuotteen tunnusta, julkaisun tunnusta, julkaisutasoa tai "
     "julkaisuversiota. "},
    {"err_opt_selector_ambigous", "Valitsin '%s' on moniselitteinen. "},
    {"err_opt_selector_use_list", "Saat tunnetut kohteet näkyviin komennolla 'list' tai 'list-all'."},
    {"err_opt_selector_multiple_prod_ids", "Useita tuotteita ei voi valita kerralla: %s. "},
    {"err_opt_selector_multiple_rel_ids", "Useita julkaisun tunnuksia ei voi valita kerralla: %s. "},
    {"err_opt_selector_multiple_versions", "Useita versioita ei voi valita kerralla: %s. "},
    {"err_opt_selector_rel_id_and_version", "Julkaisun tunnusta '%s' ja versiota '%s' ei voi valita samanaikaisesti. "},
    {"err_opt_selector_only_one", "Anna komentorivillä vain yksi niistä."},
    {"err_opt_show_options_wo_components",
     "Valintaa --show-options käytetään vain yhdessä valinnan --show-components kanssa"},
    {"err_opt_int_uninst_wo_rm_everything",
     "Valintaa --interactive-uninstall käytetään vain yhdessä valinnan --remove-everything kanssa"},

    // Package model, versions, package cache and installed packages
    {"err_no_debpartver", "Kohteessa DebVersion tapahtui sisäinen virhe, rivi &lt;rivin numero&gt;"},
    {"err_bad_pkgtag", "Tavix Installer -ohjelman määritystiedostossa on virhe."},
    {"err_basepkg_noread", "Sisäinen virhe: luokka Package ei tue metodia readInfo()"},
    {"err_cache_pkgvers", "Paketin kuvauksesta puuttuu versionumero."},
    {"err_cache_semicolon", "Virheellinen merkintä paketin kuvauksessa: toinen merkki ei ole kaksoispiste."},
    {"err_cache_shortline",
     "Virheellinen paketin kuvaus:\n"
     "jokin riveistä on liian lyhyt ollakseen kuvaus."},
    {"err_cache_multitag", "Paketin kuvauksessa on päällekkäisiä merkintöjä."},
    {"err_cache_descend", "Virheellinen paketin kuvaus."},
    {"err_cache_unexpend", "Tiedosto on vajaa"},
    {"err_deps_nochance", "Valittuja komponentteja ei voitu asentaa pakettien riippuvuusongelmien vuoksi."},
    {"err_bad_deps", "Valittuja komponentteja ei voi asentaa pakettien riippuvuusongelmien vuoksi."},
    {"err_deps_badpkg", "Asennusta ei voi jatkaa, ennen kuin paketti %s on poistettu järjestelmästä."},
    {"err_deps_resolve_build", "Pakettia \"%s\" ei voitu asentaa."},
    {"err_deps_install_build",
     "Riippuvuutta \"%s\", jota paketti\n"
     " \"%s\" edellyttää, ei voitu ratkaista."},
    {"err_rpm_read_config", "RPM-kirjaston alustus epäonnistui."},
    {"err_deb_info_brief",
     "Järjestelmään asennettujen pakettien tietoja ei voitu hakea:\n"
     "Apuohjelman dpkg-query tulosteen lukeminen epäonnistui."},
    {"err_rpm_info_brief",
     "Järjestelmään asennettujen pakettien tietoja ei voitu hakea:\n"
     "Apuohjelman rpm tulosteen lukeminen epäonnistui."},
    {"err_rpm_info_full", "Järjestelmään asennettujen pakettien yksityiskohtaisia tietoja ei voitu hakea:"},
    {"err_rpm_info_full_read",
     "Järjestelmään asennettujen pakettien yksityiskohtaisia tietoja ei voitu hakea:\n"
     "Apuohjelman rpm tulosteen avaaminen epäonnistui."},
    {"err_rpm_info_full_read_done",
     "Järjestelmään asennettujen pakettien yksityiskohtaisia tietoja ei voitu hakea:\n"
     "Apuohjelman rpm tulosteen lukeminen epäonnistui."},
    {"err_empty_version", "Versiota ei ole annettu. Virhe kohteessa Version."},
    {"err_pkgread", "Pakettitiedoston %s lukeminen epäonnistui."},

    // Product catalogue files and downloads
    {"err_inf3_parse",
     "Syntaksivirhe tiedostossa %s:\n"
     "%s"},
    {"err_inf3_root", "Tiedostosta %s ei löytynyt XML-juurielementtiä"},
    {"err_inf3_nonprod",
     "Syntaksivirhe tiedostossa %s:\n"
     "juurielementin nimi on virheellinen."},
    {"err_inf3_noid", "Juurielementin määritettä 'id' ei löytynyt tiedostosta %s"},
    {"err_prod_keypkg", "Tuotteen avainpakettien luetteloa ei löytynyt tiedostosta %s"},
    {"err_inf3_norel", "Tiedostossa %s ei ole tuotteen julkaisuversioiden luetteloa"},
    {"err_inf3_relid", "Julkaisuversion määritettä 'id' ei löytynyt tiedostosta %s, kohdasta %s"},
    {"err_inf3_relname", "Julkaisuversion määritettä 'name' ei löytynyt tiedostosta %s, kohdasta %s"},
    {"err_inf3_relver", "Julkaisuversion määritettä 'version' ei löytynyt tiedostosta %s, kohdasta %s"},
    {"err_inf3_upgalw", "Julkaisuversion määritettä 'upgrade_allowed_from' ei löytynyt tiedostosta %s, kohdasta %s"},
    {"err_inf3_vndr", "Koontiversion määritettä 'os_vendor' ei löytynyt tiedostosta %s, kohdasta %s"},
    {"err_inf3_osname", "Koontiversion määritettä 'os_name' ei löytynyt tiedostosta %s, kohdasta %s"},
    {"err_inf3_osver", "Koontiversion määritettä 'os_version' ei löytynyt tiedostosta %s, kohdasta %s"},
    {"err_inf3_osarch", "Koontiversion määritettä 'os_arch' ei löytynyt tiedostosta %s kohdasta %s"},
    {"err_inf3_bcfg", "Koontiversion määritettä 'config' ei löytynyt tiedostosta %s, kohdasta %s"},
    {"err_missing_attr", "Määritettä %s ei löytynyt."},
    {"err_inf_fname", "Koontiversion määrite 'config' on tyhjä."},
    {"err_config_parse",
     "Syntaksivirhe tiedostossa %s:\n"
     "%s"},
    {"err_binf3_build", "Juurielementin nimi on virheellinen tiedostossa %s"},
    {"err_binf3_comps", "Tuotteen komponenttien luetteloa ei löytynyt tiedostosta %s"},
    {"err_binf3_compkey", "Komponentin %s avainpakettien luettelo on tyhjä."},
    {"err_incompatible_products", "Tuotteita '%s' ja '%s' ei voi asentaa samalle palvelimelle."},
    {"err_build_incomp", "Koontiversio, jota yritit asentaa, ei sovi käyttöjärjestelmääsi."},
    {"err_curl_init", "Kirjaston 'curl' alustus epäonnistui."},
    {"err_srcs_empty", "Paketteja ei voitu noutaa, koska et antanut paikkaa, josta paketit ladataan."},
    {"err_curl_setup", "Kirjaston 'curl' määritys epäonnistui."},
    {"err_pkg_dwnld",
     "Tiedoston %s lataus epäonnistui:\n"
     "%s"},
    {"err_source_unreachable",
     "Asennuslähdettä %s ei voitu lukea. Tarkista sen osoite ja että se vastaa, anna toinen lähde "
     "valinnalla --source tai kasvata tiedostokohtaisten uusintayritysten määrää valinnalla %s."},
    {"err_source_no_answer", "Asennuslähde %s ei vastannut (yhteys torjuttiin, tai isäntä on tuntematon tai tavoittamattomissa). Tarkista sen osoite tai anna toinen lähde valinnalla --source."},
    {"err_source_too_slow",
     "Asennuslähde %s ei vastannut ajoissa. Kasvata tiedostokohtaisten uusintayritysten määrää "
     "valinnalla %s."},
    {"err_source_silent", "Asennuslähde %s ei lähettänyt vastausta ennen aikakatkaisua. Tarkista sen osoite ja se, pidättääkö jokin välityspalvelin tai palomuuri matkalla yhteyttä, tai anna toinen lähde valinnalla --source."},
    {"err_redirect_silent", "Asennuslähde %s ohjasi pyynnön isännälle %s, joka ei lähettänyt vastausta ennen aikakatkaisua. Tarkista, pidättääkö jokin välityspalvelin tai palomuuri matkalla yhteyttä tähän isäntään, tai anna toinen lähde valinnalla --source."},
    {"err_host_not_asked_again", "Isäntä %s ei vastannut aiemmin tämän ajon aikana, eikä siltä kysytä uudelleen."},
    {"err_transfer_resolve_host", "Isännän %s nimeä ei voitu selvittää."},
    {"err_transfer_resolve_proxy", "Välityspalvelimen %s nimeä ei voitu selvittää."},
    {"err_transfer_connect", "Yhteyttä isäntään %s, porttiin %s, ei voitu muodostaa."},
    {"err_transfer_timed_out", "Isäntä %s, portti %s, ei lähettänyt vastausta %s s:n aikarajan kuluessa."},
    {"err_transfer_too_slow", "Isäntä %s lähetti liian vähän tietoja %s s:n ajan peräkkäin."},
    {"err_transfer_tls", "Suojattua yhteyttä isäntään %s, porttiin %s, ei voitu muodostaa."},
    {"err_transfer_certificate", "Isännän %s varmennetta ei voitu tarkistaa."},
    {"err_transfer_http_status", "Isäntä %s vastasi HTTP-tilalla %s."},
    {"err_transfer_write", "Vastaanotettuja tietoja ei voitu kirjoittaa."},
    {"err_transfer_broken", "Yhteys isäntään %s katkesi ennen kuin koko vastaus oli vastaanotettu."},
    {"err_transfer_redirects", "Isäntä %s ohjasi pyynnön eteenpäin liian monta kertaa."},
    {"err_transfer_aborted", "Siirto isännästä %s pysäytettiin."},
    {"err_transfer_other", "Siirto isännästä %s epäonnistui (siirtovirhe %s)."},
    {"err_transfer_protocol", "Osoite %s tai osoite, johon se ohjaa, käyttää protokollaa, jota ei sallita tässä."},
    {"err_transfer_shorter", "Isännästä %s vastaanotettu tiedosto on lyhyempi kuin aiemmalla yrityksellä."},
    {"err_source_dir_missing",
     "Asennuslähteen hakemistoa %s ei löytynyt. Anna olemassa oleva hakemisto valinnalla --source."},
    {"err_mk5check",
     "Tiedoston %s MD5-tarkistussumma ei vastaa määritystiedostossa annettua arvoa. Odotettu: %s, "
     "todellinen: %s."},
    {"err_rel_notsupp", "Valitsemasi julkaisuversio ei ole saatavana käyttöjärjestelmällesi."},
    {"err_no_prod_rel_id_advice",
     "Saat luettelon tuotteista ja niiden uusimmista asennettavissa olevista julkaisuista käynnistämällä "
     "Tavix Installer -ohjelman valinnalla --show-releases tai komennolla 'list'. Saat luettelon kaikista "
     "asennuslähteen tuotteista ja niiden julkaisuista valinnalla --show-all-releases tai komennolla "
     "'list-all'."},
    {"err_no_product_id", "Asennuslähteessä ei ole tuotetta, jonka tunnus on '%s'."},
    {"err_no_release_id", "Asennuslähteessä ei ole julkaisua, jonka tunnus on '%s' (tuote '%s')."},
    {"err_no_space2", "Tiedostoa ei voitu ladata, luultavasti siksi, ettei levytilaa ole riittävästi.\n"},
    {"err_md5_pre", "Tiedoston %s MD5-tarkistussummaa ei voitu laskea."},
    {"err_bad_keypackages", "Tuotteen komponentin '%s' avainpakettien luetteloa ei voitu koota."},
    {"err_download_mkdir", "Hakemistoa %s ei voitu luoda."},
    {"err_ext_catalog_feed_parse", "Laajennusluettelon syötteen jäsennys epäonnistui: %s."},
    {"err_ext_catalog_feed_parse_item", "Laajennusluettelon syötteen kohteen jäsennys epäonnistui: %s."},
    {"err_ext_catalog_collect_packages", "Laajennusluettelon pakettien kerääminen epäonnistui: %s."},

    // Component trees and selection
    {"err_bad_component", "Komponentin kuvauksessa ei ole annettu komponentin nimeä."},
    {"err_unkn_comp_status", "tuotteen komponentille on annettu tuntematon koodi."},
    {"err_binf3_nocomps2", "Tuotteen komponenttien luettelo on tyhjä."},
    {"err_comp_notavail", "Komponentti %s ei ole saatavana."},
    {"err_comp_required",
     "Komponenttia %s ei voi jättää pois:\n"
     "se on pakollinen komponentti."},
    {"err_comprem_required",
     "Komponenttia %s ei voi poistaa:\n"
     "se on pakollinen komponentti."},
    {"err_misheaders",
     "Tavix Installer -ohjelman määritystiedostoissa %s ja %s on pakettiluettelot, jotka eivät vastaa "
     "toisiaan."},
    {"err_mispkg", "Pakettia %s ei löytynyt mistään pakettivarastosta, joten sitä ei voi asentaa."},
    {"err_empty_comp", "Komponentissa %s ei ole paketteja."},
    {"err_examine_launch_failed", "Tarkistuskomentosarjan '%s' käynnistys epäonnistui."},
    {"err_comps_not_found", "Seuraavia tuotteen komponentteja ei löytynyt: %s. "},
    {"err_comps_not_found_in_prod", "Seuraavia komponentteja ei löytynyt tuotteesta '%s': %s. "},
    {"err_comps_not_found_use_list", "Tarkista käytettävissä olevien komponenttien nimet komennolla 'list'."},
    {"err_deb_info_apt_cache", "Paketin %s tietojen hakeminen apt-pakettivarastosta epäonnistui."},
    {"err_exec_dpkg_arch_register", "Komentoa `/usr/bin/dpkg --add-architecture %s` ei voitu suorittaa"},
    {"err_dpkg_arch_register",
     "Arkkitehtuuria %s ei voitu lisätä. Suorita komento `/usr/bin/dpkg --add-architecture %s` "
     "käsin ja käynnistä asennus tai versiopäivitys uudelleen."},
    {"err_aptget_update_exec", "Apt-välimuistin päivitys epäonnistui."},
    {"err_no_apt", "Apuohjelmaa 'apt' ei löytynyt järjestelmästä."},
    {"err_debinstall", "Pakettien asennusyrityksessä tapahtui virhe."},
    {"err_deb_inst_exec", "Paketin asennuskomennon suoritus epäonnistui."},
    {"err_downgrade",
     "Järjestelmääsi on asennettu paketin %s uudempi versio.\n"
     "Asennusta ei jatketa."},
    {"err_unkn_pkgtype", "Sisäinen virhe kohteessa Installer, rivi 251: tuntematon pakettityyppi."},
    {"err_prep_group", "Pyydettyjä paketteja ei voi asentaa, koska pakettien riippuvuuksissa on ongelmia."},
    {"err_syscache_open", "Tiedoston %s avaaminen epäonnistui."},
    {"err_syscache_read", "Pakettien kuvauksen lukeminen tiedostosta %s epäonnistui."},
    {"err_no_cm", "Sisäinen virhe kohteessa SourceSysStd, rivi 36: ComponentManager-objekti puuttuu."},
    {"err_deb_initobj", "Sisäinen virhe: järjestelmän määritysohjelman tyyppi ei ole yhteensopiva."},
    {"err_yum_not_found", "Apuohjelmaa Yum ei ole asennettu järjestelmääsi."},
    {"err_yum_no_repos", "Käytössä ei ole yhtään Yum-pakettivarastoa. Asennus ei ole mahdollinen."},
    {"err_pkginst_yum", "Apuohjelma Yum ei pystynyt asentamaan tarvittavia paketteja."},
    {"err_installation_stopped", "Asennusta ei jatketa"},
    // The raiser appends nothing: the package manager's output stands in the log, above the error.
    {"err_installation_stopped_apt_error", "Apuohjelma 'apt' ei pystynyt asentamaan tarvittavia paketteja."},
    {"err_prodpkg_read", "Tuotteen pakettien tietojen lukeminen epäonnistui."},
    {"err_sysconf_init", "Sisäinen virhe: funktioita kutsuttiin väärässä järjestyksessä."},
    {"err_prep_actions_failed",
     "Asennuksen PREP-toimintojen suorituksessa tapahtui virhe (lisätietoja on lokissa). Asennus "
     "peruttiin."},
    {"err_post_actions_failed", "Asennuksen POST-toimintojen suorituksessa tapahtui virhe (lisätietoja on lokissa)."},
    {"err_ext_package_install",
     "Laajennuksen '%s' asennus epäonnistui (paketti: %s):\n"
     "%s"},
    {"err_ext_package_remove",
     "Laajennuksen '%s' poisto epäonnistui (paketti: %s):\n"
     "%s"},

    // Start-up, run control and self-upgrade
    {"err_self_upgrade_no_md5sum", "Tavix Installer -ohjelman uuden binaaritiedoston MD5-summaa ei voitu ladata."},
    {"err_selfupg_avail_ver_too_low", "Ladattu versio %s ei sovi valitsemasi tuotteen asentamiseen."},
    {"err_unable_to_satisfy_version",
     "Tarvittavaa versiota '%s' ei löytynyt palvelimelta.\n"
     "Syynä voi olla asennuslähteen määritysvirhe."},
    {"err_self_upgrade_failed", "Tavix Installer -ohjelman tarvittavaa versiota ei voitu hankkia: "},
    {"err_deps_conflict", "Seuraavien komponenttien asennus- tai poistopyynnöt ovat ristiriidassa keskenään: "},
    {"err_deps_deny_implicit_remove",
     "Jotta voit poistaa osan pyydetyistä komponenteista, sinun on poistettava erikseen myös seuraavat "
     "komponentit: "},
    {"err_no_inst_types", "Jo asennetuille tuotteille ei voi valita asennustyyppiä."},
    {"err_undef_wmode", "Sisäinen virhe kohteessa main, rivi 348: tuntematon toimintatila."},
    {"err_rel_nocurrent",
     "Tuotteen, jonka tunnus on '%s', tällä hetkellä asennettu versio ei ole enää saatavana "
     "asennuslähteestä.\n"
     "Päivitä seuraavaan saatavana olevaan tuoteversioon, jotta saat ohjelmistopäivityksiä."},
    {"err_prod_nocurrent", "Tuotetta '%s' ei ole vielä asennettu."},
    {"err_no_command",
     "Komentovalintaa ei annettu.\n"
     "Saat komentovalintojen luettelon käynnistämällä Tavix Installer -ohjelman valinnalla "
     "--help-options."},
    {"err_stopped_by_user", "Asennus pysäytettiin käyttäjän pyynnöstä. "},
    {"err_chk_exclusive", "Ei voitu tarkistaa, onko Tavix Installer -ohjelma jo käynnissä."},
    {"err_examine_stopped",
     "\n"
     " Korjaa kaikki löydetyt ongelmat ja suorita Tavix Installer -ohjelma uudelleen."},
    {"err_custom_installation_in_non_interactive_mode",
     "Valintaa --installation-type Custom ei sallita ei-vuorovaikutteisessa tilassa. Mukautettuun "
     "asennukseen käytä valintaa --install-component."},
    {"err_not_root", "Tavix Installer -ohjelma on suoritettava pääkäyttäjän oikeuksin."},
    {"err_not_root_hint", "Suorita se pääkäyttäjänä, esimerkiksi komennolla sudo."},
    {"err_opt_parse_add",
     "Käynnistä Tavix Installer -ohjelma valinnoilla 'help %s -v', niin näet tämän komennon kanssa "
     "käytettävissä olevat valinnat."},
    {"err_prod_ver_already_installed",
     "Versio %s tuotteesta '%s' on jo asennettu. Päivitä se komennolla 'update' tai asenna lisää "
     "komponentteja komennolla 'add'."},

    // Console pages and reports
    {"err_comp_instalr", "Komponentti %s on jo asennettu."},
    {"err_comp_uninstall_not_supported", "Komponenttia %s ei voi poistaa."},
    {"err_src_xmlblist", "Valintoja --enable-xml-output ja --show-os-list ei voi käyttää yhtä aikaa."},
    {"err_user_lost", "Lopetit juuri istuntosi painamalla Ctrl + D."},
    {"err_show_pkglist", "Pakettiluetteloa ei voitu näyttää."},
    {"err_passwds_missmatch", "Annetut salasanat eivät täsmää"},
    {"err_cmd_upgrade_no_smth", "Komento 'upgrade' edellyttää, että julkaisu annetaan nimenomaisesti. "},
    {"err_cmd_upgrade_no_product",
     "Lisää ensin komentoriville sen tuotteen tunnus, jonka versioon haluat päivittää, yllä "
     "olevasta taulukosta tai komennon 'list' tulosteesta."},
    {"err_cmd_upgrade_no_release",
     "Varmista, että komentorivillä on joko sekä tuotteen tunnus että julkaisuversio tai julkaisun "
     "tunnus. Mahdolliset arvot näet yllä olevasta taulukosta tai komennon 'list' tulosteesta."},

    // Kept for compatibility; nothing raises them at present
    {"err_msi_info_brief",
     "Järjestelmään asennettujen pakettien tietoja ei voitu hakea:\n"
     "Asennettujen tuotteiden luettelon hakeminen epäonnistui."},
    {"err_inst_rpms_cmd", "Pakettien asennuksen aikana tapahtui virhe."},
    {"err_inst_rpms_cmd_exec", "Paketin asennuskomennon suoritus epäonnistui."},
    {"err_rpmtrans_pipe",
     "RPM-transaktiota ei voitu suorittaa.\n"
     "Putken luominen epäonnistui: %s"},
    {"err_rpmtrans_fork",
     "RPM-transaktiota ei voitu suorittaa.\n"
     "Fork-toiminto epäonnistui: %s"},
    {"err_rpmtrans_noblock",
     "RPM-transaktiota ei voitu suorittaa.\n"
     "Putken vaihtaminen estämättömään tilaan epäonnistui:\n"
     "%s"},
    {"err_rpmtrans_read",
     "RPM-transaktion suorituksen aikana tapahtui virhe:\n"
     "putkesta lukeminen epäonnistui."},
    {"err_rpmtrans_sig",
     "RPM-transaktion suorituksen aikana tapahtui virhe:\n"
     "järjestelmältä saatiin signaali, jota ei käsitelty."},
    {"err_rpmtrans_failed", "Pakettien asennuksen aikana tapahtui virhe."},
    {"err_rpmdb_open", "RPM-tietokantaa ei voitu avata."},
    {"err_pkgopen", "Pakettia %s ei voitu asentaa, koska pakettitiedoston avaaminen epäonnistui."},
    {"err_pkgread_rpmts", "Pakettia %s ei voitu asentaa, koska paketin otsakkeen lukeminen epäonnistui."},
    {"err_pkg_instadd", "Pakettia %s ei voitu asentaa, koska paketin lisääminen RPM-transaktioon epäonnistui."},
    {"err_rpmtrans_check",
     "Pakettien asennus epäonnistui:\n"
     "Tavix Installer -ohjelma ei pystynyt ratkaisemaan pakettien riippuvuuksia."},
    {"err_rpmtrans_err", "Pakettien asennuksen aikana tapahtui virhe."},
    {"err_opendir", "Hakemiston %s avaaminen epäonnistui: %s."},
    {"err_component_not_resolved", "Tavix Installer -ohjelmassa tapahtui sisäinen virhe, Component, rivi 47."},
    {"err_no_such_inst_type", "Asennustyyppiä '%s' ei ole tuotteella '%s'. Asennustyypit: %s."},
    {"err_pm_stopped_unchanged", "Paketinhallinta pysäytettiin ennen kuin se muutti yhtään pakettia."},
    {"err_pm_let_finish_succeeded",
     "Paketinhallinta oli jo alkanut muuttaa paketteja, joten sen annettiin päättyä: sen "
     "transaktio onnistui. Asennuksen jälkeisiä toimintoja ei suoritettu."},
    {"err_pm_let_finish_failed",
     "Paketinhallinta oli jo alkanut muuttaa paketteja, joten sen annettiin "
     "päättyä: sen transaktio epäonnistui (paluuarvo %s)."},
    {"err_apt_policy_empty", "(apt-cache policy ei tulostanut mitään; paluuarvo %s)"},
    {"log_termination_waits", "Lopetus odottaa, kunnes '%s' on saanut aloittamansa muutokset valmiiksi."},
    {"log_termination_signal", "Prosessi %s on saanut lopetussignaalin ja lopettaa toimintansa (signaalin numero %s)."},
    {"log_termination", "Prosessi %s on saanut lopetussignaalin ja lopettaa toimintansa."},
    {"warn_works_better_with", "%s toimii paremmin yhdessä tuotteen %s %s kanssa, mutta valittiin %s."},
    {"warn_sources_not_removed", "Väliaikaisia pakettilähteitä ei voitu poistaa."},
    {"warn_config_not_rolled_back", "Paketinhallinnan asetuksia ei voitu palauttaa."},
    {"err_catalogue_file_failed", "Tiedostoa %s ei voi käsitellä: %s"},
    {"err_files_or", "%s tai %s"},
};

// Has to stand below the array, since it names it. The array's length comes from its initializer,
// so a new row needs no count changed here. Being const at namespace scope, the object is private
// to this source file unless an earlier declaration makes it extern, so its name, namespace and
// type have to agree with any such declaration. The enclosing namespace carries the language in
// its name, which lets the plain names errorTexts and errorTable be used again for another
// language without a clash.
const CatalogueTable errorTable = OM_CATALOGUE_TABLE(errorTexts);
}  // namespace catalogue_fi_FI
