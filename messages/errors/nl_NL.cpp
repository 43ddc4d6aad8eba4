#include "messages/Catalogues.h"

// The Dutch error texts, laid over the English ones under "nl_NL.UTF-8". Each keeps the
// "%s" fields of its English twin in number and order, and the blanks and line breaks at
// either end where a raiser joins it to another text. The reader is "u"; quotation marks
// are the plain ASCII ones; the program is "Tavix Installer", never inflected, so
// possession takes "van". An identifier is a "kenmerk", never "ID".
namespace catalogue_nl_NL {
void fillErrorCatalogue(MessageMap& m) {
    // Foundation: commands, locks, regular expressions, files
    m["err_exec_cmd"] = " Volledige opdracht: %s";
    m["err_exec_pipefail"] = "Kan geen pipes maken voor de interne communicatie tussen processen.";
    m["err_exec_forkfail"] = "Kan een externe opdracht niet uitvoeren: de bewerking fork() is mislukt.";
    m["err_exec_execfail"] = "Kan een externe opdracht niet uitvoeren: de bewerking exec() is mislukt.";
    m["err_exec_signal"] =
        "Het uitgevoerde proces is beëindigd vanwege een onverwerkt signaal dat van het systeem is ontvangen.";
    // Ends without a stop, and names the command bare.
    m["err_exec_cmd_not_found"] = "Kan de externe opdracht %s niet uitvoeren: opdracht niet gevonden";
    m["err_exec_non_zero"] = "De externe opdracht '%s' is beëindigd met een afsluitstatus anders dan nul: %s.";
    m["err_empty_output"] = "Er zijn geen gegevens ontvangen van het hulpprogramma %s.";
    m["err_lock_get"] = "Kan het bestand &lt;file name&gt; niet vergrendelen vanwege een systeemfout.";
    m["err_lock_locked"] = "Tavix Installer wordt reeds uitgevoerd.";
    m["err_lock_file"] = "Kan het bestand %s niet vergrendelen vanwege een systeemfout: %s";
    m["err_lock_shutdown"] = "Kan de vergrendeling van het bestand %s niet opheffen";
    m["err_bad_semnum"] =
        "Er is een fout opgetreden bij  een poging om een bestand te vergrendelen. Fout in Lock, regel ..";
    m["err_lock_failed"] = "Kan het bestand %s niet vergrendelen: %s";
    m["err_unlock_failed"] = "Kan de vergrendeling van het bestand %s niet opheffen: %s";
    m["err_lock_test"] = "Kan niet controleren of het bestand %s vergrendeld is: %s";
    m["err_non_digit"] = "Ongeldige getalnotatie.";
    m["err_bad_regexp"] = "Kan de regular expression '%s' niet compileren: %s";
    m["err_bad_match_arg"] =
        "Interne fout in Installer: het argument NULL is opgegeven in plaats van een tekenreeks "
        "(Regexp:match(), regel 31).";
    m["err_regexp_nomem"] = "Tijdens het zoeken met een regular expression had het systeem onvoldoende geheugen.";
    m["err_bad_subexpr"] =
        "Kan de functie getNumSubexpr niet aanroepen: deze functie accepteert alleen regular expressions "
        "met subexpressies.";
    m["err_bad_subexpr2"] =
        "Kan de functie matchSub niet aanroepen: deze functie accepteert alleen regular expressions "
        "met subexpressies.";
    m["err_regexp_nomem2"] =
        "Bij het uitvoeren van een zoekopdracht met een regular expression had het systeem onvoldoende geheugen.";
    m["err_bad_submatch"] =
        "Kan de functie getMatch niet aanroepen: deze functie accepteert alleen regular expressions die "
        "submatches ondersteunen.";
    m["err_badmatch"] =
        "Kan de functie getMatch niet aanroepen: deze functie ondersteunt geen subexpressies. "
        "Voor subexpressies is de functie matchSub nodig.";
    m["err_spsepval"] =
        "Er is een syntaxfout in de regel '%s':\n"
        "de waarden moeten door spaties worden gescheiden.";
    m["err_mkdir"] = "Kan de map %s niet maken: %s";
    m["err_rmfile2"] = "Kan het bestand %s niet verwijderen: %s";
    m["err_copy1"] = "Kan het bestand %s niet kopiëren omdat een dergelijk bestand niet bestaat.";
    m["err_copy2"] = "Kan het bestand %s niet kopiëren omdat %s een map is en geen bestand.";
    m["err_copy3"] = "Kan het bestand %s niet naar %s kopiëren omdat er al een bestand met die naam bestaat.";
    m["err_fileread1"] = "Kan het bestand %s niet openen: %s.";
    m["err_filewrite1"] = "Kan het bestand %s niet openen om te schrijven: %s.";
    m["err_fileread2"] = "Kan het bestand %s niet lezen: %s.";
    m["err_filewrite2"] = "Kan niet naar het bestand %s schrijven: %s.";
    m["err_misfile"] = "Het bestand %s is niet gevonden.";
    m["err_rcfile_open"] = "Kan het configuratiebestand %s van Helvarine Products Installer niet lezen.";
    // The advice keeps its English wording.
    m["err_unkn_option"] =
        "Er is een onbekende optie opgegeven. Run Tavix Installer with the --help-options option to see "
        "options available in the option-based interface you are using.";
    m["err_unkn_arg"] =
        "Parseerfout opdrachtregel: er mogen na de opties geen argumenten meer worden opgegeven.\n"
        "De volgende argumenten zijn gevonden na de laatste optie:\n";
    m["err_cmd_override"] =
        "Er is een verkeerde combinatie van opties opgegeven.\n"
        "De opties %s en %s kunnen niet tegelijkertijd worden gebruikt.\n"
        "Zie de helppagina van de installer voor details (voer Tavix Installer uit met de optie --help-options).";
    m["err_bool_val"] =
        "Er is een verkeerde waarde '%s' opgegeven voor de parameter '%s'.\n"
        "U kunt voor deze parameter alleen 'yes' of 'no'-waarden gebruiken.";
    m["err_rc_syntax"] = "Syntaxfout in het configuratiebestand van Tavix Installer:";
    m["err_rc_param"] = "WAARSCHUWING: Onbekende parameter in het configuratiebestand van Tavix Installer: ";
    m["err_rc_ignored"] =
        "WAARSCHUWING: Vervallen parameter genegeerd in het configuratiebestand van Tavix Installer: ";
    m["err_rc_line"] =
        "%s'\n"
        "Alle regels moeten zijn opgesteld in de notatie 'naam_van_parameter=waarde_van_parameter'.";
    m["err_rc_eqsign"] =
        "%s' .\n"
        "Het isgelijkteken (=) ontbreekt.\n"
        "Alle regels moeten zijn opgesteld in de notatie 'naam_van_parameter=waarde_van_parameter'.";
    m["err_rc_value"] =
        "%s' - de waarde van de parameter ontbreekt.\n"
        "Alle regels moeten zijn opgesteld in de notatie 'naam_van_parameter=waarde_van_parameter'.";
    m["err_noquote_closed"] = "Er is geen afsluitend aanhalingsteken gevonden.";
    m["err_file_create"] = "Kan het bestand %s niet maken";
    // A mirror may not make the installer write outside its download directory.
    m["err_unsafe_file_path"] = "De catalogus noemt een bestand buiten de downloadmap";
    m["err_ssl_strong_recomended"] =
        "Waarschuwing: We raden u aan verbinding te maken met de webgebaseerde\n"
        "installatiewizard via een beveiligde verbinding, zodat uw beheerderswachtwoord\n"
        "niet door derden kan worden onderschept. Geef hiervoor de\n"
        "volgende opdracht: bestandsnaam_van_installer --web-interface --ssl-cert\n"
        "/root/mijn_server_cert.pem, waarbij /root/mijn_server_cert.pem staat voor het zoekpad \n"
        "naar het SSL-certificaatbestand dat u gebruikt om verbindingen te beveiligen \n"
        "met Tavix. Dit moet een geldig SSL-certificaat zijn dat is gekocht bij\n"
        "een certificeringsinstantie, of een zelfondertekend SSL-certificaat.\n"
        "Als u de beveiligingsrisico's begrijpt en geen beveiligde verbinding wilt gebruiken,\n"
        "geef dan de volgende opdracht: bestandsnaam_van_installer --web-interface --without-ssl.\n";
    m["err_param_invalid"] = "Kan de instelling '%s' niet toepassen vanwege een onjuiste waarde ('%s')";
    m["param_path_not_valid"] = "Het opgegeven zoekpad is ongeldig.";
    m["param_path_not_full"] = "Het opgegeven zoekpad is niet volledig. Geef een volledig zoekpad op.";
    m["param_path_not_directory"] = "Het opgegeven zoekpad is geen map.";
    m["param_path_contains_invalid_characters"] =
        "Het opgegeven zoekpad bevat niet-ondersteunde tekens. Alleen tekens van het Latijnse alfabet "
        "worden ondersteund.";
    m["param_path_not_exists"] = "Het opgegeven zoekpad bestaat niet.";
    m["param_password_too_short"] =
        "Het opgegeven wachtwoord is te kort. Het wachtwoord moet minimaal %s tekens lang zijn.";
    m["param_password_too_long"] =
        "Het opgegeven wachtwoord is te lang. Het wachtwoord mag niet langer zijn dan %s tekens.";
    m["param_password_contains_invalid_characters"] = "Het opgegeven wachtwoord bevat niet-ondersteunde symbolen.";
    m["param_password_validation_failed"] =
        "Het opgegeven wachtwoord kan om een onbekende reden niet worden gevalideerd.";
    // Ends without a stop.
    m["err_retry_arg"] = "Onjuist argument voor de optie %s: het moet een positief geheel getal zijn";
    m["err_opt_conflict"] = "De opties '--%s' en '--%s' kunnen niet samen worden opgegeven";
    m["err_opt_requires"] = "Voor de optie '--%s' moet ook de optie '--%s' worden opgegeven";
    m["err_opt_list_requires_exact_release"] =
        "Voor de opties --presets, --components en --options moet een exacte release worden opgegeven, "
        "als releasekenmerk of als productkenmerk en versie";
    m["err_opt_version_requires_prod_id"] =
        "Samen met de versie '%s' moet een productkenmerk worden opgegeven om een release aan te duiden";
    m["err_opt_no_rel_for_version_in_prod_id"] = "Kan de release met versie '%s' niet vinden in het product '%s'";
    m["err_opt_no_rel_id"] = "Kan de release met kenmerk '%s' niet vinden";
    m["err_opt_only_prod_id_selector"] = "Voor de opdracht '%s' is alleen de selector productkenmerk toegestaan.";
    m["err_opt_no_installed_prods"] =
        "Er zijn nog geen producten geïnstalleerd. Gebruik eerst de opdracht 'install' om er een te installeren.";
    m["err_opt_panel_only_requires_tavix"] =
        "Voor de optie --panel-only moet de selector productkenmerk '%s' zijn, opgegeven: '%s'";
    m["err_opt_need_prod_id"] =
        "Geef het product op dat u wilt wijzigen door de selector productkenmerk aan de opdrachtregel toe te "
        "voegen. De volgende producten zijn momenteel geïnstalleerd: %s.";
    m["err_opt_unknown_command"] =
        "Onbekende opdracht: %s\n"
        "Gebruik de opdracht 'help' zonder argumenten voor de lijst met beschikbare opdrachten.";
    m["err_opt_selector_no_match"] =
        "Selector '%s' komt niet overeen met een productkenmerk, releasekenmerk, releaseniveau of "
        "releaseversie. ";
    m["err_opt_selector_ambigous"] = "Selector '%s' is niet eenduidig. ";
    m["err_opt_selector_use_list"] = "Gebruik de opdracht 'list' of 'list-all' om de bekende items te tonen.";
    m["err_opt_selector_multiple_prod_ids"] = "Kan niet meerdere producten tegelijk selecteren: %s. ";
    m["err_opt_selector_multiple_rel_ids"] = "Kan niet meerdere releasekenmerken tegelijk selecteren: %s. ";
    m["err_opt_selector_multiple_versions"] = "Kan niet meerdere versies tegelijk selecteren: %s. ";
    m["err_opt_selector_rel_id_and_version"] = "Kan releasekenmerk '%s' en versie '%s' niet tegelijk selecteren. ";
    m["err_opt_selector_only_one"] = "Specificeer slechts een van hen op de opdrachtregel.";
    m["err_opt_show_options_wo_components"] = "De optie --show-options wordt alleen met --show-components gebruikt";
    m["err_opt_int_uninst_wo_rm_everything"] =
        "De optie --interactive-uninstall wordt alleen met --remove-everything gebruikt";

    // Package model, versions, package cache and installed packages
    m["err_no_debpartver"] = "Er is een interne fout opgetreden in DebVersion, regel &lt;line number&gt;";
    m["err_bad_pkgtag"] = "Er is een fout in het configuratiebestand van Tavix Installer.";
    m["err_basepkg_noread"] = "Interne fout: de methode readInfo() wordt niet ondersteund door de pakketclass";
    m["err_cache_pkgvers"] = "Het versienummer ontbreekt in de pakketbeschrijving.";
    m["err_cache_semicolon"] = "Onjuiste vermelding in de pakketbeschrijving: het tweede teken is geen dubbele punt.";
    m["err_cache_shortline"] =
        "Onjuiste pakketbeschrijving:\n"
        "een van de regels is te kort voor een beschrijving.";
    m["err_cache_multitag"] = "Dubbele vermeldingen in de pakketbeschrijving.";
    m["err_cache_descend"] = "Onjuiste pakketbeschrijving.";
    m["err_cache_unexpend"] = "Het bestand is onvolledig";
    m["err_deps_nochance"] =
        "Kan de geselecteerde componenten niet installeren vanwege problemen met pakketafhankelijkheden.";
    m["err_bad_deps"] =
        "Kan de geselecteerde componenten niet installeren vanwege problemen met pakketafhankelijkheden.";
    m["err_deps_badpkg"] =
        "De installatie kan niet worden voortgezet totdat het pakket %s van het systeem is verwijderd.";
    m["err_deps_resolve_build"] = "Kan het pakket \"%s\" niet installeren.";
    // The second line begins without a blank.
    m["err_deps_install_build"] =
        "De afhankelijkheidsrelatie voor \"%s\" die wordt vereist\n"
        "door het pakket \"%s\" kan niet worden opgelost.";
    m["err_rpm_read_config"] = "Kan de RPM-bibliotheek niet initialiseren.";
    m["err_deb_info_brief"] =
        "Kan de gegevens over de pakketten die op het systeem zijn geïnstalleerd niet ophalen:\n"
        "Kan de uitvoer van het hulpprogramma dpkg-query niet lezen.";
    m["err_rpm_info_brief"] =
        "Kan de gegevens over de pakketten die op het systeem zijn geïnstalleerd niet ophalen:\n"
        "Kan de uitvoer van het hulpprogramma rpm niet lezen.";
    m["err_rpm_info_full"] =
        "Kan de gedetailleerde gegevens over de pakketten die op het systeem zijn geïnstalleerd niet ophalen:";
    m["err_rpm_info_full_read"] =
        "Kan de gedetailleerde gegevens over de pakketten die op het systeem zijn geïnstalleerd niet ophalen:\n"
        "Kan de uitvoer van het hulpprogramma rpm niet openen.";
    m["err_rpm_info_full_read_done"] =
        "Kan de gedetailleerde gegevens over de pakketten die op het systeem zijn geïnstalleerd niet ophalen:\n"
        "Kan de uitvoer van het hulpprogramma rpm niet lezen.";
    m["err_empty_version"] = "Er is geen versie opgegeven. Fout in Version.";
    m["err_pkgread"] = "Kan het pakketbestand %s niet lezen.";

    // Product catalogue files and downloads
    m["err_inf3_parse"] =
        "Syntaxfout in bestand %s:\n"
        "%s";
    m["err_inf3_root"] = "Er is geen XML-hoofdelement gevonden in het bestand %s";
    m["err_inf3_nonprod"] =
        "Syntaxfout in bestand %s:\n"
        "het hoofdelement heeft een onjuiste naam.";
    m["err_inf3_noid"] = "Het attribuut 'id' van het hoofdelement is niet gevonden in het bestand %s";
    m["err_prod_keypkg"] = "De lijst met sleutelpakketten van het product is niet gevonden in het bestand %s";
    m["err_inf3_norel"] = "Er is geen lijst met releaseversies van het product in het bestand %s";
    m["err_inf3_relid"] = "Het releaseversie-attribuut 'id' is niet gevonden in bestand %s, bij %s";
    m["err_inf3_relname"] = "Het releaseversie-attribuut 'name' is niet gevonden in bestand %s, bij %s";
    m["err_inf3_relver"] = "Het releaseversie-attribuut 'version' is niet gevonden in bestand %s, bij %s";
    m["err_inf3_upgalw"] = "Het releaseversie-attribuut 'upgrade_allowed_from' is niet gevonden in bestand %s, bij %s";
    m["err_inf3_vndr"] = "Het build-attribuut 'os_vendor' is niet gevonden in bestand %s, bij %s";
    m["err_inf3_osname"] = "Het build-attribuut 'os_name' is niet gevonden in bestand %s, bij %s";
    m["err_inf3_osver"] = "Het build-attribuut 'os_version' is niet gevonden in bestand %s, bij %s";
    m["err_inf3_osarch"] = "Het build-attribuut 'os_arch' is niet gevonden in bestand %s bij %s";
    m["err_inf3_bcfg"] = "Het build-attribuut 'config' is niet gevonden in bestand %s, bij %s";
    m["err_missing_attr"] = "Het attribuut %s is niet gevonden.";
    m["err_inf_fname"] = "Het build-attribuut 'config' is leeg.";
    m["err_config_parse"] =
        "Syntaxfout in bestand %s:\n"
        "%s";
    m["err_binf3_build"] = "Het hoofdelement heeft een onjuiste naam in het bestand %s";
    m["err_binf3_comps"] = "De lijst met productcomponenten is niet gevonden in het bestand %s";
    m["err_binf3_compkey"] = "De lijst met sleutelpakketten van het component %s is leeg.";
    m["err_incompatible_products"] = "De producten '%s' en '%s' kunnen niet op dezelfde server worden geïnstalleerd.";
    m["err_build_incomp"] =
        "De build-versie die u probeerde te installeren is niet geschikt voor uw besturingssysteem.";
    m["err_curl_init"] = "Kan de 'curl'-bibliotheek niet initialiseren.";
    m["err_srcs_empty"] =
        "Kan geen pakketten ophalen omdat u niet hebt opgegeven waarvandaan de pakketten moeten worden gedownload.";
    m["err_curl_setup"] = "Het instellen van de curl-library is mislukt.";
    m["err_pkg_dwnld"] =
        "Het downloaden van het bestand %s is mislukt:\n"
        "%s";
    m["err_mk5check"] =
        "De MD5-checksum van het bestand %s komt niet overeen met de waarde die is opgegeven in het "
        "configuratiebestand. Verwacht: %s, daadwerkelijk: %s.";
    m["err_rel_notsupp"] = "De releaseversie die u hebt geselecteerd is niet beschikbaar voor uw besturingssysteem.";
    m["err_no_prod_rel_id_advice"] =
        "Voer Tavix Installer uit met de optie --show-releases of de opdracht 'list' voor de lijst met "
        "producten en hun nieuwste releases die voor installatie beschikbaar zijn. Gebruik de optie "
        "--show-all-releases of de opdracht 'list-all' voor de lijst met alle producten en hun releases "
        "op de installatiebron.";
    m["err_no_product_id"] = "Er is geen product met kenmerk '%s' aanwezig op de installatiebron.";
    m["err_no_release_id"] = "Er is geen release met kenmerk '%s' van product '%s' aanwezig op de installatiebron.";
    m["err_no_space2"] =
        "Kan het bestand niet downloaden, waarschijnlijk omdat er onvoldoende vrije schijfruimte is.\n";
    m["err_md5_pre"] = "Kan de MD5-checksum van het bestand %s niet berekenen.";
    m["err_bad_keypackages"] = "Kan geen lijst met belangrijkste pakketten van het productcomponent '%s' samenstellen.";
    // No blank between the word and the directory name.
    m["err_download_mkdir"] = "Kan de map%s niet maken.";
    m["err_ext_catalog_feed_parse"] = "Het parseren van de feed van de Uitbreidingscatalogus is mislukt: %s.";
    m["err_ext_catalog_feed_parse_item"] =
        "Het parseren van een item van de feed van de Uitbreidingscatalogus is mislukt: %s.";
    m["err_ext_catalog_collect_packages"] = "Het verzamelen van cataloguspakketten voor uitbreidingen is mislukt: %s.";

    // Component trees and selection
    m["err_bad_component"] = "U hebt geen componentnaam opgegeven in de beschrijving van een component.";
    m["err_unkn_comp_status"] = "er is een onbekende code toegewezen aan het productcomponent.";
    m["err_binf3_nocomps2"] = "De lijst met productcomponenten is leeg.";
    m["err_comp_notavail"] = "Het component %s is niet beschikbaar.";
    m["err_comp_required"] =
        "Kan het component %s niet uitsluiten:\n"
        "het is een vereist component.";
    m["err_comprem_required"] =
        "Kan het component %s niet verwijderen:\n"
        "het is een vereist component.";
    m["err_misheaders"] =
        "De configuratiebestanden %s en %s van Tavix Installer bevatten lijsten met pakketten die niet "
        "overeenkomen.";
    m["err_mispkg"] =
        "Het pakket %s is in geen enkele opslaglocatie voor pakketten gevonden en kan daarom niet worden "
        "geïnstalleerd.";
    m["err_empty_comp"] = "Er zijn geen pakketten in het component %s.";
    m["err_examine_launch_failed"] = "Kan het controlescript '%s' niet starten.";
    m["err_comps_not_found"] = "De volgende productcomponenten zijn niet gevonden: %s. ";
    m["err_comps_not_found_in_prod"] = "De volgende componenten zijn niet gevonden in het product '%s': %s. ";
    m["err_comps_not_found_use_list"] =
        "Gebruik de opdracht 'list' om de namen van de beschikbare componenten te controleren.";
    m["err_deb_info_apt_cache"] = "Kan de gegevens over het pakket %s niet ophalen uit de apt-opslag.";
    m["err_exec_dpkg_arch_register"] = "Kan de opdracht `/usr/bin/dpkg --add-architecture %s` niet uitvoeren";
    m["err_dpkg_arch_register"] =
        "Kan de architectuur %s niet toevoegen. Voer de opdracht `/usr/bin/dpkg --add-architecture %s` "
        "handmatig uit en start de installatie of upgrade opnieuw.";
    // Names the tool, as English does: the reader has to know which cache failed.
    m["err_aptget_update_exec"] = "Kan de apt-cache niet bijwerken.";
    m["err_no_apt"] = "Het hulpprogramma 'apt' is niet gevonden op het systeem.";
    m["err_debinstall"] = "Er is een fout opgetreden bij een poging om pakketten te installeren.";
    m["err_deb_inst_exec"] = "Het uitvoeren van een opdracht voor pakketinstallatie is mislukt.";
    m["err_downgrade"] =
        "Er is een nieuwere versie van het pakket %s op uw systeem geïnstalleerd.\n"
        "De installatie wordt niet voortgezet.";
    m["err_unkn_pkgtype"] = "Interne fout in Installer, regel 251: onbekend pakkettype.";
    m["err_prep_group"] =
        "Kan de gevraagde pakketten niet installeren omdat er problemen zijn met de afhankelijkheid van pakketten.";
    m["err_syscache_open"] = "Kan het bestand %s niet openen.";
    m["err_syscache_read"] = "Kan geen beschrijving van pakketten lezen uit het bestand %s.";
    m["err_no_cm"] = "Interne fout in SourceSysStd, regel 36: het object ComponentManager ontbreekt.";
    m["err_deb_initobj"] = "Interne fout: incompatibel type systeemconfigurator.";
    m["err_yum_not_found"] = "Het hulpprogramma Yum is niet op uw systeem geïnstalleerd.";
    m["err_yum_no_repos"] = "Er zijn geen ingeschakelde Yum-opslagen. Installatie is niet mogelijk.";
    m["err_pkginst_yum"] = "Het hulpprogramma Yum kan de vereiste pakketten niet installeren.";
    m["err_installation_stopped"] = "De installatie wordt niet voortgezet";
    // The package manager's output stands in the log just before this line.
    m["err_installation_stopped_apt_error"] = "De opdracht apt-get is mislukt met de volgende melding:";
    m["err_prodpkg_read"] = "Kan de gegevens over de productpakketten niet lezen.";
    m["err_sysconf_init"] = "Interne fout: onjuiste volgorde van aangeroepen functies.";
    m["err_prep_actions_failed"] =
        "Er is een fout opgetreden bij het uitvoeren van de PREP-acties van de installatie (zie het logbestand "
        "voor details). De installatie is teruggedraaid.";
    m["err_post_actions_failed"] =
        "Er is een fout opgetreden bij het uitvoeren van de POST-acties van de installatie (zie het logbestand "
        "voor details).";
    m["err_ext_package_install"] =
        "Kan de extensie '%s' (pakket: %s) niet installeren:\n"
        "%s";
    m["err_ext_package_remove"] =
        "Kan de extensie '%s' (pakket: %s) niet verwijderen:\n"
        "%s";

    // Start-up, run control and self-upgrade
    m["err_self_upgrade_no_md5sum"] =
        "Kan de MD5-checksum voor het nieuwe binaire bestand van Tavix Installer niet downloaden.";
    m["err_selfupg_avail_ver_too_low"] =
        "De gedownloade versie %s is niet geschikt voor de installatie van het product dat u hebt geselecteerd.";
    m["err_unable_to_satisfy_version"] =
        "De vereiste versie '%s' is niet gevonden op de server.\n"
        "Dit kan komen door een configuratiefout op de installatiebron.";
    m["err_self_upgrade_failed"] = "Kan de juiste versie van Tavix Installer niet verkrijgen: ";
    m["err_deps_conflict"] =
        "Er is een conflict tussen de installatie- of verwijderingsverzoeken voor de volgende componenten: ";
    m["err_deps_deny_implicit_remove"] =
        "Om een aantal van de gevraagde componenten te verwijderen, moet u ook de volgende componenten "
        "uitdrukkelijk verwijderen: ";
    m["err_no_inst_types"] = "U kunt geen installatietype selecteren voor producten die al geïnstalleerd zijn.";
    m["err_undef_wmode"] = "Interne fout in main, regel 348: onbekende bedrijfsmodus.";
    m["err_rel_nocurrent"] =
        "De momenteel geïnstalleerde versie van het product met kenmerk '%s' is niet langer beschikbaar "
        "op de installatiebron.\n"
        "Upgrade naar de volgende beschikbare productversie om software-updates te ontvangen.";
    m["err_prod_nocurrent"] = "Het product '%s' is nog niet geïnstalleerd.";
    m["err_no_command"] =
        "Er is geen opdrachtoptie opgegeven.\n"
        "Voer Tavix Installer uit met de optie --help-options voor de lijst met opdrachtopties.";
    m["err_stopped_by_user"] = "De installatie is afgebroken op verzoek van een gebruiker. ";
    m["err_chk_exclusive"] = "Kan niet controleren of Tavix Installer al wordt uitgevoerd.";
    m["err_examine_stopped"] =
        "\n"
        " Los alle problemen op die zijn gevonden en voer Tavix Installer opnieuw uit.";
    m["err_custom_installation_in_non_interactive_mode"] =
        "--installation-type Custom is niet toegestaan in de niet-interactieve modus. Gebruik de optie "
        "--install-component voor een aangepaste installatie.";
    m["err_not_root"] = "Tavix Installer moet met rootbevoegdheden worden uitgevoerd.";
    // Kept in English.
    m["err_opt_parse_add"] =
        "Run Tavix Installer with the 'help %s -v' options for details on the options available "
        "with this command.";
    m["err_prod_ver_already_installed"] =
        "Versie %s van het product '%s' is al geïnstalleerd. Gebruik de opdracht 'update' om het bij te "
        "werken of de opdracht 'add' om extra componenten te installeren.";

    // Console pages and reports
    m["err_comp_instalr"] = "Het component %s is al geïnstalleerd.";
    m["err_comp_uninstall_not_supported"] = "Het component %s kan niet worden verwijderd.";
    m["err_src_xmlblist"] = "De opties --enable-xml-output en --show-os-list kunnen niet samen worden gebruikt.";
    m["err_user_lost"] = "U hebt zojuist uw sessie beëindigd door op Ctrl + D te drukken.";
    m["err_show_pkglist"] = "Kan geen lijst met pakketten tonen.";
    m["err_passwds_missmatch"] = "De opgegeven wachtwoorden komen niet overeen";
    m["err_cmd_upgrade_no_smth"] = "Voor de opdracht 'upgrade' moet de release uitdrukkelijk worden opgegeven. ";
    m["err_cmd_upgrade_no_product"] =
        "Begin met het toevoegen van het kenmerk van het product waarnaar u wilt upgraden aan de "
        "opdrachtregel; zie de tabel hierboven of de uitvoer van de opdracht 'list'.";
    m["err_cmd_upgrade_no_release"] =
        "Zorg ervoor dat de opdrachtregel ofwel het productkenmerk en de releaseversie, ofwel het "
        "releasekenmerk bevat. Zie de tabel hierboven of de uitvoer van de opdracht 'list' voor de "
        "mogelijke waarden.";
    m["err_no_such_inst_type"] = "Er is geen installatietype '%s' van het product '%s'. Installatietypen: %s.";
    m["err_pm_stopped_unchanged"] = "Het pakketbeheer is gestopt voordat het een pakket had gewijzigd.";
    m["err_pm_let_finish_succeeded"] =
        "Het pakketbeheer was al begonnen pakketten te wijzigen en mocht afmaken: de "
        "transactie is geslaagd. De acties na de installatie zijn niet uitgevoerd.";
    m["err_pm_let_finish_failed"] =
        "Het pakketbeheer was al begonnen pakketten te wijzigen en mocht "
        "afmaken: de transactie is mislukt (afsluitstatus %s).";
    m["err_apt_policy_empty"] = "(apt-cache policy gaf geen uitvoer; afsluitstatus %s)";
}
}  // namespace catalogue_nl_NL
