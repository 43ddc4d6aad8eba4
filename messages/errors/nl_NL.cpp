/*
 * Supplies Dutch message texts as constant data and hands them on as one table; no function is
 * defined here. Each entry pairs an untranslated key with the text for it, so the key is what ties
 * a Dutch text to its English twin, and only the second string is meant for a reader. The entries
 * run in groups, from low-level system calls through options, packages, downloads and components
 * to console reports, and the array is then wrapped once, at the end, into the table object. The
 * texts hold letters such as "ë" and "é" directly, so the source has to stay in UTF-8 to agree
 * with the locale it serves.
 */
#include "messages/CatalogueTable.h"

// The Dutch error texts, laid over the English ones under "nl_NL.UTF-8". Each keeps the
// "%s" fields of its English twin in number and order, and the blanks and line breaks at
// either end where a raiser joins it to another text. The reader is "u"; quotation marks
// are the plain ASCII ones; the program is "Tavix Installer", never inflected, so
// possession takes "van". An identifier is an "ID", as the program prints it.
namespace catalogue_nl_NL {
// Fields carry no position numbers, so Dutch word order must bend to the argument order:
// "err_transfer_timed_out" takes host, port, then seconds, and with "example", "443" and "30"
// reads "De host example, poort 443, stuurde binnen de tijdslimiet van 30 s geen antwoord."
// Swapping two fields still compiles but puts values in the wrong places. Numbers use "%s" too.
// Long texts are adjacent literals that the compiler joins with nothing between them, so a blank
// at the break must stand inside one of the quotes. Keys ending in "_one" hold the singular,
// "teken" beside "tekens". Option names, commands and attribute names stay untranslated, because
// users must type or find them exactly so.
const CatalogueEntry errorTexts[] = {
    // Foundation: commands, locks, regular expressions, files
    {"err_exec_cmd", " Volledige opdracht: %s"},
    {"err_iface_socket", "Kan de socket niet maken:%s"},
    {"err_iface_query", "Kan SIOCGIFCONF niet opvragen: %s"},
    {"err_iface_alloc", "Kan de ifaceinfo-buffer voor %s elementen niet toewijzen"},
    {"err_iface_mac", "Kan het MAC-adres niet opvragen met SIOCGIFHWADDR"},
    {"err_sockaddr_null", "Het socketadres is NULL"},
    {"err_sockaddr_family", "Onverwachte protocolfamilie: %s"},
    {"err_addrinfo_family", "Onbekende protocolfamilie %s"},
    {"err_pipe_create", "Pipe: kan de pipe niet maken: %s"},
    {"err_pipe_closed", "Pipe: het uiteinde %s is al gesloten"},
    {"err_pipe_close", "Pipe: %s kan het uiteinde %s (descriptor %s) niet sluiten:%s"},
    {"err_exec_eventfd", "SystemCmd: kan de gebeurtenisdescriptor niet maken: %s"},
    {"err_exec_fdopen", "SystemCmd: kan geen FILE maken van de descriptor: %s"},
    {"err_exec_code", "Fout %s bij het uitvoeren van %s"},
    {"err_exec_poll", "Kan niet wachten op de uitvoer van een opdracht: %s"},
    {"err_exec_popen", "Kan '%s' niet uitvoeren"},
    {"err_exec_error", "Fout bij het uitvoeren van '%s'"},
    {"err_devnull_read", "Kan niet lezen uit '/dev/null'"},
    {"err_shm_access", "Geen toegang tot het gedeelde geheugensegment: %s"},
    {"err_shm_owner",
     "Geen toegang tot het gedeelde geheugensegment: het is geen eigendom van root (UID van de eigenaar %s)"},
    {"err_dpkg_query_read", "Kan de uitvoer van dpkg-query niet lezen: %s"},
    {"err_dpkg_query_failed", "De opdracht dpkg-query is mislukt"},
    {"err_pkg_object", "Kan geen pakketobject maken van het bestand %s"},
    {"err_md5_get", "Kan de MD5-checksum van het bestand %s niet bepalen."},
    {"err_md5_size", "De MD5-tekenreeks heeft geen 32 tekens maar %s: %s"},
    {"err_md5_symbol", "De MD5-tekenreeks bevat een teken dat geen hexadecimaal cijfer is: %s (%s)"},
    {"err_user_info", "Kan de gebruikersgegevens voor UID %s niet opvragen"},
    {"err_pam_start", "Kan de PAM-service %s niet starten: %s - %s"},
    {"err_opt_invalid_arg", "Ongeldig argument voor de optie --%s=%s"},
    {"err_options_ini_order",
     "Beschadigd options.ini-bestand van de componenten: [prod_id] moet voor alle regels name=val staan"},
    {"err_daemon_pipe", "Kan de pipe naar het achtergrondproces niet maken: %s"},
    {"err_daemon_fork", "Kan het achtergrondproces niet afsplitsen (fork): %s"},
    {"err_web_library", "Kan de ingebouwde webserver niet starten: deze heeft %s nodig"},
    {"err_port_in_use",
     "De webinterface kan niet starten: poort %s wordt gebruikt door %s. Stop dit programma en start het installatieprogramma opnieuw."},
    {"err_port_in_use_unknown",
     "De webinterface kan niet starten: poort %s wordt gebruikt door een ander programma. Stop dit programma en start het installatieprogramma opnieuw."},
    {"err_addon_compat", "Onjuiste compatibiliteitsgegevens van de invoegtoepassing: %s  van %s tot %s"},
    {"err_exec_pipefail", "Kan geen pipes maken voor de interne communicatie tussen processen."},
    {"err_exec_forkfail", "Kan een externe opdracht niet uitvoeren: de bewerking fork() is mislukt."},
    {"err_exec_execfail", "Kan een externe opdracht niet uitvoeren: de bewerking exec() is mislukt."},
    {"err_exec_signal",
     "Het uitgevoerde proces is beëindigd vanwege een onverwerkt signaal dat van het systeem is ontvangen."},
    // Ends without a stop, and names the command bare.
    {"err_exec_cmd_not_found", "Kan de externe opdracht %s niet uitvoeren: opdracht niet gevonden"},
    {"err_exec_non_zero", "De externe opdracht '%s' is beëindigd met een afsluitstatus anders dan nul: %s."},
    {"err_empty_output", "Er zijn geen gegevens ontvangen van het hulpprogramma %s."},
    {"err_lock_get", "Kan het bestand &lt;file name&gt; niet vergrendelen vanwege een systeemfout."},
    {"err_lock_locked", "Tavix Installer wordt reeds uitgevoerd."},
    {"err_lock_file", "Kan het bestand %s niet vergrendelen vanwege een systeemfout: %s"},
    {"err_lock_shutdown", "Kan de vergrendeling van het bestand %s niet opheffen"},
    {"err_bad_semnum",
     "Er is een fout opgetreden bij  een poging om een bestand te vergrendelen. Fout in Lock, regel .."},
    {"err_lock_failed", "Kan het bestand %s niet vergrendelen: %s"},
    {"err_unlock_failed", "Kan de vergrendeling van het bestand %s niet opheffen: %s"},
    {"err_lock_test", "Kan niet controleren of het bestand %s vergrendeld is: %s"},
    {"err_non_digit", "Ongeldige getalnotatie."},
    {"err_bad_regexp", "Kan de reguliere expressie '%s' niet compileren: %s"},
    {"err_bad_match_arg",
     "Interne fout in Installer: het argument NULL is opgegeven in plaats van een tekenreeks "
     "(Regexp:match(), regel 31)."},
    {"err_regexp_nomem", "Tijdens het zoeken met een reguliere expressie had het systeem onvoldoende geheugen."},
    {"err_bad_subexpr",
     "Kan de functie getNumSubexpr niet aanroepen: deze functie accepteert alleen reguliere expressies "
     "met subexpressies."},
    {"err_bad_subexpr2",
     "Kan de functie matchSub niet aanroepen: deze functie accepteert alleen reguliere expressies met "
     "subexpressies."},
    {"err_regexp_nomem2",
     "Bij het uitvoeren van een zoekopdracht met een reguliere expressie had het systeem onvoldoende "
     "geheugen."},
    {"err_bad_submatch",
     "Kan de functie getMatch niet aanroepen: deze functie accepteert alleen reguliere expressies die "
     "submatches ondersteunen."},
    {"err_badmatch",
     "Kan de functie getMatch niet aanroepen: deze functie ondersteunt geen subexpressies. "
     "Voor subexpressies is de functie matchSub nodig."},
    {"err_spsepval",
     "Er is een syntaxfout in de regel '%s':\n"
     "de waarden moeten door spaties worden gescheiden."},
    {"err_mkdir", "Kan de map %s niet maken: %s"},
    {"err_rmfile2", "Kan het bestand %s niet verwijderen: %s"},
    {"err_copy1", "Kan het bestand %s niet kopiëren omdat een dergelijk bestand niet bestaat."},
    {"err_copy2", "Kan het bestand %s niet kopiëren omdat %s een map is en geen bestand."},
    {"err_copy3", "Kan het bestand %s niet naar %s kopiëren omdat er al een bestand met die naam bestaat."},
    {"err_fileread1", "Kan het bestand %s niet openen: %s."},
    {"err_filewrite1", "Kan het bestand %s niet openen om te schrijven: %s."},
    {"err_fileread2", "Kan het bestand %s niet lezen: %s."},
    {"err_filewrite2", "Kan niet naar het bestand %s schrijven: %s."},
    {"err_misfile", "Het bestand %s is niet gevonden."},
    {"err_rcfile_open", "Kan het configuratiebestand %s van het installatieprogramma niet lezen."},
    // The advice keeps its English wording.
    {"err_unkn_option",
     "Er is een onbekende optie opgegeven. Voer Tavix Installer uit met de optie --help-options om de beschikbare "
     "opties te zien."},
    {"err_unkn_arg",
     "Parseerfout opdrachtregel: na de opties mogen geen argumenten meer volgen.\n"
     "De volgende argumenten zijn gevonden na de laatste optie:\n"},
    {"err_cmd_override",
     "Er is een verkeerde combinatie van opties opgegeven.\n"
     "De opties %s en %s kunnen niet tegelijkertijd worden gebruikt.\n"
     "Zie de helppagina van de installer voor details (voer Tavix Installer uit met de optie --help-options)."},
    {"err_bool_val",
     "Er is een verkeerde waarde '%s' opgegeven voor de parameter '%s'.\n"
     "U kunt voor deze parameter alleen 'yes' of 'no'-waarden gebruiken."},
    {"err_rc_syntax", "Syntaxfout in het configuratiebestand van Tavix Installer:"},
    {"err_rc_param", "WAARSCHUWING: Onbekende parameter in het configuratiebestand van Tavix Installer: %s"},
    {"err_rc_ignored", "WAARSCHUWING: Verouderde parameter genegeerd in het configuratiebestand van Tavix Installer: %s"},
    {"err_rc_line",
     "'%s'\n"
     "Elke regel moet de vorm 'naam_van_parameter=waarde_van_parameter' hebben."},
    {"err_rc_eqsign",
     "'%s'.\n"
     "Het isgelijkteken (=) ontbreekt.\n"
     "Elke regel moet de vorm 'naam_van_parameter=waarde_van_parameter' hebben."},
    {"err_rc_value",
     "'%s' - de waarde van de parameter ontbreekt.\n"
     "Elke regel moet de vorm 'naam_van_parameter=waarde_van_parameter' hebben."},
    {"err_noquote_closed", "Er is geen afsluitend aanhalingsteken gevonden."},
    {"err_file_create", "Kan het bestand %s niet maken"},
    // A mirror may not make the installer write outside its download directory.
    {"err_unsafe_file_path", "De catalogus noemt een bestand buiten de downloadmap"},
    {"err_ssl_strong_recomended",
     "Waarschuwing: We raden u aan verbinding te maken met de webgebaseerde\n"
     "installatiewizard via een beveiligde verbinding, zodat uw\n"
     "beheerderswachtwoord niet door derden kan worden onderschept. Geef hiervoor\n"
     "de opdracht installer_file_name --web-interface --ssl-cert\n"
     "/root/my_server_cert.pem, waarbij /root/my_server_cert.pem staat voor het pad\n"
     "naar het SSL-certificaatbestand dat u gebruikt om verbindingen met Tavix te\n"
     "beveiligen. Dit moet een geldig SSL-certificaat zijn dat is gekocht bij een\n"
     "certificeringsinstantie, of een zelfondertekend SSL-certificaat.\n"
     "Als u de beveiligingsrisico's kent en geen beveiligde verbinding wilt gebruiken,\n"
     "geef dan de opdracht installer_file_name --web-interface --without-ssl.\n"},
    {"err_param_invalid", "Kan de instelling '%s' niet toepassen vanwege een onjuiste waarde ('%s')"},
    {"param_path_not_valid", "Het opgegeven pad is ongeldig."},
    {"param_path_not_full", "Het opgegeven pad is niet volledig. Geef een volledig pad op."},
    {"param_path_not_directory", "Het opgegeven pad is geen map."},
    {"param_path_contains_invalid_characters",
     "Het opgegeven pad bevat niet-ondersteunde tekens. Alleen tekens van het Latijnse alfabet "
     "worden ondersteund."},
    {"param_path_not_exists", "Het opgegeven pad bestaat niet."},
    {"param_password_too_short",
     "Het opgegeven wachtwoord is te kort. Het wachtwoord moet minimaal %s tekens lang zijn."},
    {"param_password_too_short_one",
     "Het opgegeven wachtwoord is te kort. Het wachtwoord moet minimaal %s teken lang zijn."},
    {"param_password_too_long",
     "Het opgegeven wachtwoord is te lang. Het wachtwoord mag niet langer zijn dan %s tekens."},
    {"param_password_too_long_one",
     "Het opgegeven wachtwoord is te lang. Het wachtwoord mag niet langer zijn dan %s teken."},
    {"param_password_contains_invalid_characters", "Het opgegeven wachtwoord bevat niet-ondersteunde symbolen."},
    {"param_password_validation_failed",
     "Het opgegeven wachtwoord kan om een onbekende reden niet worden gevalideerd."},
    // Ends without a stop.
    {"err_retry_arg", "Onjuist argument voor de optie %s: het moet een positief geheel getal zijn"},
    {"err_opt_conflict", "De opties '--%s' en '--%s' kunnen niet samen worden opgegeven"},
    {"err_opt_requires", "Voor de optie '--%s' moet ook de optie '--%s' worden opgegeven"},
    {"err_opt_list_requires_exact_release",
     "Voor de opties --presets, --components en --options moet een exacte release worden opgegeven, "
     "als release-ID of als product-ID en versie"},
    {"err_opt_list_option_requires_release",
     "Voor de optie '--%s' moet een exacte release worden opgegeven: een release-ID, of een "
     "product-ID en een versie. Release-ID's: %s."},
    {"err_opt_version_requires_prod_id",
     "Samen met de versie '%s' moet een product-ID worden opgegeven om een release aan te duiden"},
    {"err_opt_no_rel_for_version_in_prod_id", "Kan de release met versie '%s' niet vinden in het product '%s'"},
    {"err_opt_no_rel_id", "Kan de release met ID '%s' niet vinden"},
    {"err_opt_only_prod_id_selector", "Voor de opdracht '%s' is alleen de selector product-ID toegestaan."},
    {"err_opt_no_installed_prods",
     "Er zijn nog geen producten geïnstalleerd. Gebruik eerst de opdracht 'install' om er een te installeren."},
    {"err_opt_panel_only_requires_tavix",
     "Voor de optie --panel-only moet de selector product-ID '%s' zijn, opgegeven: '%s'"},
    {"err_opt_need_prod_id",
     "Geef het product op dat u wilt wijzigen door de selector product-ID aan de opdrachtregel toe te "
     "voegen. De volgende producten zijn momenteel geïnstalleerd: %s."},
    {"err_opt_unknown_command",
     "Onbekende opdracht: %s\n"
     "Gebruik de opdracht 'help' zonder argumenten voor de lijst met opdrachten."},
    {"err_opt_selector_no_match",
     "Selector '%s' komt niet overeen met een product-ID, release-ID, releaseniveau of "
     "releaseversie. "},
    {"err_opt_selector_ambigous", "Selector '%s' is niet eenduidig. "},
    {"err_opt_selector_use_list", "Gebruik de opdracht 'list' of 'list-all' om de bekende items te tonen."},
    {"err_opt_selector_multiple_prod_ids", "Kan niet meerdere producten tegelijk selecteren: %s. "},
    {"err_opt_selector_multiple_rel_ids", "Kan niet meerdere release-ID's tegelijk selecteren: %s. "},
    {"err_opt_selector_multiple_versions", "Kan niet meerdere versies tegelijk selecteren: %s. "},
    {"err_opt_selector_rel_id_and_version", "Kan release-ID '%s' en versie '%s' niet tegelijk selecteren. "},
    {"err_opt_selector_only_one", "Geef er slechts één op op de opdrachtregel."},
    {"err_opt_show_options_wo_components", "De optie --show-options wordt alleen met --show-components gebruikt"},
    {"err_opt_int_uninst_wo_rm_everything",
     "De optie --interactive-uninstall wordt alleen met --remove-everything gebruikt"},

    // Package model, versions, package cache and installed packages
    {"err_no_debpartver", "Er is een interne fout opgetreden in DebVersion, regel &lt;line number&gt;"},
    {"err_bad_pkgtag", "Er is een fout in het configuratiebestand van Tavix Installer."},
    {"err_basepkg_noread", "Interne fout: de methode readInfo() wordt niet ondersteund door de klasse Package"},
    {"err_cache_pkgvers", "Het versienummer ontbreekt in de pakketbeschrijving."},
    {"err_cache_semicolon", "Onjuiste vermelding in de pakketbeschrijving: het tweede teken is geen dubbele punt."},
    {"err_cache_shortline",
     "Onjuiste pakketbeschrijving:\n"
     "een van de regels is te kort voor een beschrijving."},
    {"err_cache_multitag", "Dubbele vermeldingen in de pakketbeschrijving."},
    {"err_cache_descend", "Onjuiste pakketbeschrijving."},
    {"err_cache_unexpend", "Het bestand is onvolledig"},
    {"err_deps_nochance",
     "Kan de geselecteerde componenten niet installeren vanwege problemen met pakketafhankelijkheden."},
    {"err_bad_deps", "Kan de geselecteerde componenten niet installeren vanwege problemen met pakketafhankelijkheden."},
    {"err_deps_badpkg",
     "De installatie kan niet worden voortgezet totdat het pakket %s van het systeem is verwijderd."},
    {"err_deps_resolve_build", "Kan het pakket \"%s\" niet installeren."},
    // The second line begins without a blank.
    {"err_deps_install_build",
     "De afhankelijkheidsrelatie voor \"%s\" die wordt vereist\n"
     "door het pakket \"%s\" kan niet worden opgelost."},
    {"err_rpm_read_config", "Kan de RPM-bibliotheek niet initialiseren."},
    {"err_deb_info_brief",
     "Kan de gegevens over de op het systeem geïnstalleerde pakketten niet ophalen:\n"
     "Kan de uitvoer van het hulpprogramma dpkg-query niet lezen."},
    {"err_rpm_info_brief",
     "Kan de gegevens over de op het systeem geïnstalleerde pakketten niet ophalen:\n"
     "Kan de uitvoer van het hulpprogramma rpm niet lezen."},
    {"err_rpm_info_full",
     "Kan de gedetailleerde gegevens over de pakketten die op het systeem zijn geïnstalleerd niet ophalen:"},
    {"err_rpm_info_full_read",
     "Kan de gedetailleerde gegevens over de pakketten die op het systeem zijn geïnstalleerd niet ophalen:\n"
     "Kan de uitvoer van het hulpprogramma rpm niet openen."},
    {"err_rpm_info_full_read_done",
     "Kan de gedetailleerde gegevens over de pakketten die op het systeem zijn geïnstalleerd niet ophalen:\n"
     "Kan de uitvoer van het hulpprogramma rpm niet lezen."},
    {"err_empty_version", "Er is geen versie opgegeven. Fout in Version."},
    {"err_pkgread", "Kan het pakketbestand %s niet lezen."},

    // Product catalogue files and downloads
    {"err_inf3_parse",
     "Syntaxfout in bestand %s:\n"
     "%s"},
    {"err_inf3_root", "Er is geen XML-hoofdelement gevonden in het bestand %s"},
    {"err_inf3_nonprod",
     "Syntaxfout in bestand %s:\n"
     "het hoofdelement heeft een onjuiste naam."},
    {"err_inf3_noid", "Het attribuut 'id' van het hoofdelement is niet gevonden in het bestand %s"},
    {"err_prod_keypkg", "De lijst met sleutelpakketten van het product is niet gevonden in het bestand %s"},
    {"err_inf3_norel", "Er is geen lijst met releaseversies van het product in het bestand %s"},
    {"err_inf3_relid", "Het releaseversie-attribuut 'id' is niet gevonden in bestand %s, bij %s"},
    {"err_inf3_relname", "Het releaseversie-attribuut 'name' is niet gevonden in bestand %s, bij %s"},
    {"err_inf3_relver", "Het releaseversie-attribuut 'version' is niet gevonden in bestand %s, bij %s"},
    {"err_inf3_upgalw", "Het releaseversie-attribuut 'upgrade_allowed_from' is niet gevonden in bestand %s, bij %s"},
    {"err_inf3_vndr", "Het build-attribuut 'os_vendor' is niet gevonden in bestand %s, bij %s"},
    {"err_inf3_osname", "Het build-attribuut 'os_name' is niet gevonden in bestand %s, bij %s"},
    {"err_inf3_osver", "Het build-attribuut 'os_version' is niet gevonden in bestand %s, bij %s"},
    {"err_inf3_osarch", "Het build-attribuut 'os_arch' is niet gevonden in bestand %s bij %s"},
    {"err_inf3_bcfg", "Het build-attribuut 'config' is niet gevonden in bestand %s, bij %s"},
    {"err_missing_attr", "Het attribuut %s is niet gevonden."},
    {"err_inf_fname", "Het build-attribuut 'config' is leeg."},
    {"err_config_parse",
     "Syntaxfout in bestand %s:\n"
     "%s"},
    {"err_binf3_build", "Het hoofdelement heeft een onjuiste naam in het bestand %s"},
    {"err_binf3_comps", "De lijst met productcomponenten is niet gevonden in het bestand %s"},
    {"err_binf3_compkey", "De lijst met sleutelpakketten van het component %s is leeg."},
    {"err_incompatible_products", "De producten '%s' en '%s' kunnen niet op dezelfde server worden geïnstalleerd."},
    {"err_build_incomp", "De build-versie die u probeerde te installeren is niet geschikt voor uw besturingssysteem."},
    {"err_curl_init", "Kan de 'curl'-bibliotheek niet initialiseren."},
    {"err_srcs_empty",
     "Kan geen pakketten ophalen omdat u niet hebt opgegeven waarvandaan de pakketten moeten worden gedownload."},
    {"err_curl_setup", "Het instellen van de curl-library is mislukt."},
    {"err_pkg_dwnld",
     "Het downloaden van het bestand %s is mislukt:\n"
     "%s"},
    {"err_source_unreachable",
     "De installatiebron %s kan niet worden gelezen. Controleer het adres en of de bron antwoordt, "
     "geef met --source een andere bron op, of laat elk bestand vaker proberen met %s."},
    {"err_source_no_answer", "De installatiebron %s antwoordde niet (verbinding geweigerd, of host onbekend of onbereikbaar). Controleer het adres, of geef met --source een andere bron op."},
    {"err_source_too_slow", "De installatiebron %s antwoordde niet op tijd. Verhoog het aantal pogingen per bestand met %s."},
    {"err_source_silent", "De installatiebron %s stuurde geen antwoord vóór de time-out. Controleer het adres en of een proxy of firewall onderweg de verbinding tegenhoudt, of geef met --source een andere bron op."},
    {"err_redirect_silent", "De installatiebron %s stuurde het verzoek door naar de host %s, die geen antwoord stuurde vóór de time-out. Controleer of een proxy of firewall onderweg de verbinding met die host tegenhoudt, of geef met --source een andere bron op."},
    {"err_host_not_asked_again", "De host %s antwoordde eerder in deze uitvoering niet en wordt niet opnieuw benaderd."},
    {"err_transfer_resolve_host", "De naam van de host %s kon niet worden omgezet."},
    {"err_transfer_resolve_proxy", "De naam van de proxy %s kon niet worden omgezet."},
    {"err_transfer_connect", "Er kon geen verbinding worden gemaakt met de host %s, poort %s."},
    {"err_transfer_timed_out", "De host %s, poort %s, stuurde binnen de tijdslimiet van %s s geen antwoord."},
    {"err_transfer_too_slow", "De host %s stuurde %s s achter elkaar te weinig gegevens."},
    {"err_transfer_tls", "De beveiligde verbinding met de host %s, poort %s, kon niet tot stand worden gebracht."},
    {"err_transfer_certificate", "Het certificaat van de host %s kon niet worden geverifieerd."},
    {"err_transfer_http_status", "De host %s antwoordde met de HTTP-status %s."},
    {"err_transfer_write", "De ontvangen gegevens konden niet worden geschreven."},
    {"err_transfer_broken", "De verbinding met de host %s werd verbroken voordat het hele antwoord was ontvangen."},
    {"err_transfer_redirects", "De host %s heeft het verzoek te vaak doorgestuurd."},
    {"err_transfer_aborted", "De overdracht vanaf de host %s werd gestopt."},
    {"err_transfer_other", "De overdracht vanaf de host %s is mislukt (overdrachtsfout %s)."},
    {"err_transfer_protocol", "Het adres %s, of een adres waarnaar het doorverwijst, gebruikt een protocol dat hier niet is toegestaan."},
    {"err_transfer_shorter", "Het bestand dat van de host %s is ontvangen, is korter dan bij een eerdere poging."},
    {"err_source_dir_missing",
     "De map %s van de installatiebron is niet gevonden. Geef met --source een bestaande map op."},
    {"err_mk5check",
     "De MD5-checksum van het bestand %s komt niet overeen met de waarde die is opgegeven in het "
     "configuratiebestand. Verwacht: %s, daadwerkelijk: %s."},
    {"err_rel_notsupp", "De releaseversie die u hebt geselecteerd is niet beschikbaar voor uw besturingssysteem."},
    {"err_no_prod_rel_id_advice",
     "Voer Tavix Installer uit met de optie --show-releases of de opdracht 'list' voor de lijst met "
     "producten en hun nieuwste releases die voor installatie beschikbaar zijn. Gebruik de optie "
     "--show-all-releases of de opdracht 'list-all' voor de lijst met alle producten en hun releases "
     "op de installatiebron."},
    {"err_no_product_id", "Er is geen product met ID '%s' aanwezig op de installatiebron."},
    {"err_no_release_id", "Er is geen release met ID '%s' van product '%s' aanwezig op de installatiebron."},
    {"err_no_space2", "Kan het bestand niet downloaden, waarschijnlijk omdat er onvoldoende vrije schijfruimte is.\n"},
    {"err_md5_pre", "Kan de MD5-checksum van het bestand %s niet berekenen."},
    {"err_bad_keypackages", "Kan geen lijst met belangrijkste pakketten van het productcomponent '%s' samenstellen."},
    // No blank between the word and the directory name.
    {"err_download_mkdir", "Kan de map %s niet maken."},
    {"err_ext_catalog_feed_parse", "Het parseren van de feed van de Uitbreidingscatalogus is mislukt: %s."},
    {"err_ext_catalog_feed_parse_item",
     "Het parseren van een item van de feed van de Uitbreidingscatalogus is mislukt: %s."},
    {"err_ext_catalog_collect_packages", "Het verzamelen van cataloguspakketten voor uitbreidingen is mislukt: %s."},

    // Component trees and selection
    {"err_bad_component", "U hebt geen componentnaam opgegeven in de beschrijving van een component."},
    {"err_unkn_comp_status", "er is een onbekende code toegewezen aan het productcomponent."},
    {"err_binf3_nocomps2", "De lijst met productcomponenten is leeg."},
    {"err_comp_notavail", "Het component %s is niet beschikbaar."},
    {"err_comp_required",
     "Kan het component %s niet uitsluiten:\n"
     "het is een vereist component."},
    {"err_comprem_required",
     "Kan het component %s niet verwijderen:\n"
     "het is een vereist component."},
    {"err_misheaders",
     "De configuratiebestanden %s en %s van Tavix Installer bevatten lijsten met pakketten die niet "
     "overeenkomen."},
    {"err_mispkg", "Het pakket %s is in geen enkele pakketbron gevonden en kan daarom niet worden geïnstalleerd."},
    {"err_empty_comp", "Er zijn geen pakketten in het component %s."},
    {"err_examine_launch_failed", "Kan het controlescript '%s' niet starten."},
    {"err_comps_not_found", "De volgende productcomponenten zijn niet gevonden: %s. "},
    {"err_comps_not_found_in_prod", "De volgende componenten zijn niet gevonden in het product '%s': %s. "},
    {"err_comps_not_found_use_list",
     "Gebruik de opdracht 'list' om de namen van de beschikbare componenten te controleren."},
    {"err_deb_info_apt_cache", "Kan de gegevens over het pakket %s niet ophalen uit de apt-pakketbron."},
    {"err_exec_dpkg_arch_register", "Kan de opdracht `/usr/bin/dpkg --add-architecture %s` niet uitvoeren"},
    {"err_dpkg_arch_register",
     "Kan de architectuur %s niet toevoegen. Voer de opdracht `/usr/bin/dpkg --add-architecture %s` "
     "handmatig uit en start de installatie of upgrade opnieuw."},
    // Names the tool, as English does: the reader has to know which cache failed.
    {"err_aptget_update_exec", "Kan de apt-cache niet bijwerken."},
    {"err_no_apt", "Het hulpprogramma 'apt' is niet gevonden op het systeem."},
    {"err_debinstall", "Er is een fout opgetreden bij een poging om pakketten te installeren."},
    {"err_deb_inst_exec", "Het uitvoeren van een opdracht voor pakketinstallatie is mislukt."},
    {"err_downgrade",
     "Er is een nieuwere versie van het pakket %s op uw systeem geïnstalleerd.\n"
     "De installatie wordt niet voortgezet."},
    {"err_unkn_pkgtype", "Interne fout in Installer, regel 251: onbekend pakkettype."},
    {"err_prep_group",
     "Kan de gevraagde pakketten niet installeren omdat er problemen zijn met de afhankelijkheid van pakketten."},
    {"err_syscache_open", "Kan het bestand %s niet openen."},
    {"err_syscache_read", "Kan geen beschrijving van pakketten lezen uit het bestand %s."},
    {"err_no_cm", "Interne fout in SourceSysStd, regel 36: het object ComponentManager ontbreekt."},
    {"err_deb_initobj", "Interne fout: incompatibel type systeemconfigurator."},
    {"err_yum_not_found", "Het hulpprogramma Yum is niet op uw systeem geïnstalleerd."},
    {"err_yum_no_repos", "Er zijn geen ingeschakelde Yum-pakketbronnen. Installatie is niet mogelijk."},
    {"err_pkginst_yum", "Het hulpprogramma Yum kan de vereiste pakketten niet installeren."},
    {"err_installation_stopped", "De installatie wordt niet voortgezet"},
    // The package manager's output stands in the log just before this line.
    {"err_installation_stopped_apt_error", "Het hulpprogramma 'apt' kan de vereiste pakketten niet installeren."},
    {"err_prodpkg_read", "Kan de gegevens over de productpakketten niet lezen."},
    {"err_sysconf_init", "Interne fout: onjuiste volgorde van aangeroepen functies."},
    {"err_prep_actions_failed",
     "Er is een fout opgetreden bij het uitvoeren van de PREP-acties van de installatie (zie het logbestand "
     "voor details). De installatie is teruggedraaid."},
    {"err_post_actions_failed",
     "Er is een fout opgetreden bij het uitvoeren van de POST-acties van de installatie (zie het logbestand "
     "voor details)."},
    {"err_ext_package_install",
     "Kan de extensie '%s' (pakket: %s) niet installeren:\n"
     "%s"},
    {"err_ext_package_remove",
     "Kan de extensie '%s' (pakket: %s) niet verwijderen:\n"
     "%s"},

    // Start-up, run control and self-upgrade
    {"err_self_upgrade_no_md5sum",
     "Kan de MD5-checksum voor het nieuwe binaire bestand van Tavix Installer niet downloaden."},
    {"err_selfupg_avail_ver_too_low",
     "De gedownloade versie %s is niet geschikt voor de installatie van het product dat u hebt geselecteerd."},
    {"err_unable_to_satisfy_version",
     "De vereiste versie '%s' is niet gevonden op de server.\n"
     "Dit kan komen door een configuratiefout op de installatiebron."},
    {"err_self_upgrade_failed", "Kan de juiste versie van Tavix Installer niet verkrijgen: "},
    {"err_deps_conflict",
     "Er is een conflict tussen de installatie- of verwijderingsverzoeken voor de volgende componenten: "},
    {"err_deps_deny_implicit_remove",
     "Om een aantal van de gevraagde componenten te verwijderen, moet u ook de volgende componenten "
     "uitdrukkelijk verwijderen: "},
    {"err_no_inst_types", "U kunt geen installatietype selecteren voor producten die al geïnstalleerd zijn."},
    {"err_undef_wmode", "Interne fout in main, regel 348: onbekende bedrijfsmodus."},
    {"err_rel_nocurrent",
     "De momenteel geïnstalleerde versie van het product met ID '%s' is niet langer beschikbaar "
     "op de installatiebron.\n"
     "Upgrade naar de volgende beschikbare productversie om software-updates te ontvangen."},
    {"err_prod_nocurrent", "Het product '%s' is nog niet geïnstalleerd."},
    {"err_no_command",
     "Er is geen opdrachtoptie opgegeven.\n"
     "Voer Tavix Installer uit met de optie --help-options voor de lijst met opdrachtopties."},
    {"err_stopped_by_user", "De installatie is afgebroken op verzoek van een gebruiker. "},
    {"err_chk_exclusive", "Kan niet controleren of Tavix Installer al wordt uitgevoerd."},
    {"err_examine_stopped",
     "\n"
     " Los alle problemen op die zijn gevonden en voer Tavix Installer opnieuw uit."},
    {"err_custom_installation_in_non_interactive_mode",
     "--installation-type Custom is niet toegestaan in de niet-interactieve modus. Gebruik de optie "
     "--install-component voor een aangepaste installatie."},
    {"err_not_root", "Tavix Installer moet met rootbevoegdheden worden uitgevoerd."},
    {"err_not_root_hint", "Voer het uit als root, bijvoorbeeld met sudo."},
    {"err_opt_parse_add",
     "Voer Tavix Installer uit met de opties 'help %s -v' voor meer informatie over de opties van deze opdracht."},
    {"err_prod_ver_already_installed",
     "Versie %s van het product '%s' is al geïnstalleerd. Gebruik de opdracht 'update' om het bij te "
     "werken of de opdracht 'add' om extra componenten te installeren."},

    // Console pages and reports
    {"err_comp_instalr", "Het component %s is al geïnstalleerd."},
    {"err_comp_uninstall_not_supported", "Het component %s kan niet worden verwijderd."},
    {"err_src_xmlblist", "De opties --enable-xml-output en --show-os-list kunnen niet samen worden gebruikt."},
    {"err_user_lost", "U hebt zojuist uw sessie beëindigd door op Ctrl + D te drukken."},
    {"err_show_pkglist", "Kan geen lijst met pakketten tonen."},
    {"err_passwds_missmatch", "De opgegeven wachtwoorden komen niet overeen"},
    {"err_cmd_upgrade_no_smth", "Voor de opdracht 'upgrade' moet de release uitdrukkelijk worden opgegeven. "},
    {"err_cmd_upgrade_no_product",
     "Begin met het toevoegen van het ID van het product waarnaar u wilt upgraden aan de "
     "opdrachtregel; zie de tabel hierboven of de uitvoer van de opdracht 'list'."},
    {"err_cmd_upgrade_no_release",
     "Zorg ervoor dat de opdrachtregel ofwel het product-ID en de releaseversie, ofwel het "
     "release-ID bevat. Zie de tabel hierboven of de uitvoer van de opdracht 'list' voor de "
     "mogelijke waarden."},
    {"err_no_such_inst_type", "Er is geen installatietype '%s' van het product '%s'. Installatietypen: %s."},
    {"err_pm_stopped_unchanged", "Het pakketbeheer is gestopt voordat het een pakket had gewijzigd."},
    {"err_pm_let_finish_succeeded",
     "Het pakketbeheer was al begonnen pakketten te wijzigen en mocht afmaken: de "
     "transactie is geslaagd. De acties na de installatie zijn niet uitgevoerd."},
    {"err_pm_let_finish_failed",
     "Het pakketbeheer was al begonnen pakketten te wijzigen en mocht "
     "afmaken: de transactie is mislukt (afsluitstatus %s)."},
    {"err_apt_policy_empty", "(apt-cache policy gaf geen uitvoer; afsluitstatus %s)"},
    {"log_termination_waits", "Het beëindigen wacht tot '%s' de begonnen wijzigingen heeft voltooid."},
    {"log_termination_signal",
     "Het proces %s heeft een beëindigingssignaal ontvangen en stopt met werken (signaalnummer %s)."},
    {"log_termination", "Het proces %s heeft een beëindigingssignaal ontvangen en stopt met werken."},
    {"warn_works_better_with", "%s werkt beter met %s %s, maar %s is geselecteerd."},
    {"warn_sources_not_removed", "De tijdelijke pakketbronnen konden niet worden verwijderd."},
    {"warn_config_not_rolled_back", "De configuratie van de pakketbeheerder kon niet worden hersteld."},
    {"err_catalogue_file_failed", "Kan %s niet verwerken: %s"},
    {"err_files_or", "%s of %s"},
};

// Has to follow the array, since the macro is given errorTexts by name. The array's length comes
// from its initialiser and no count is written here, so adding or dropping an entry above needs no
// edit to this line. The array has static storage duration and therefore lasts for the whole run,
// as does this table. The enclosing namespace carries the locale in its name, which keeps the
// plain names errorTexts and errorTable from clashing with the same names in a namespace for
// another language.
const CatalogueTable errorTable = OM_CATALOGUE_TABLE(errorTexts);
}  // namespace catalogue_nl_NL
