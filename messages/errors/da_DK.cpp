/*
 * Holds the Danish wording of the installer's errors, warnings and log lines as constant data,
 * with no function of its own. Each row of errorTexts pairs a message key with its text, and
 * errorTable wraps the whole array through OM_CATALOGUE_TABLE, so a row added to the array needs
 * no second entry elsewhere in the code below. The namespace carries the locale's name, which lets
 * the plain names errorTexts and errorTable be used again for another language without a clash.
 * Rows are grouped by subject, not sorted by key.
 */
#include "messages/CatalogueTable.h"

// The Danish error texts, laid over the English ones under "da_DK.UTF-8". Each keeps the
// "%s" fields of its English twin in number and order, and the blanks and line breaks at
// either end where a raiser joins it to another text. The reader is "du"; quotation
// marks are the plain ASCII ones; the program keeps its name "Tavix Installer". Danish
// also writes the rows that nothing raises any more, like every other row.
namespace catalogue_da_DK {
// The key comes first and stays untranslated; the text follows. Literals on neighbouring lines are
// joined with nothing between them, so a split sentence needs its blank before the closing quote:
// "gøre det " and "færdigt" give "gøre det færdigt". Fields are plain %s even for numbers, and
// carry no position: in err_copy3 the first is the file, the second its target, so a sentence must
// be built around that order. Commands, options and the values 'yes' and 'no' stay in English
// because the user types them so. The too_short and too_short_one rows match because "tegn" is
// both singular and plural.
const CatalogueEntry errorTexts[] = {
    // Foundation: commands, locks, regular expressions, files
    {"err_exec_cmd", " Hele kommandoen var: %s"},
    {"err_iface_socket", "Kan ikke oprette socket:%s"},
    {"err_iface_query", "Kan ikke forespørge SIOCGIFCONF: %s"},
    {"err_iface_alloc", "Kan ikke allokere ifaceinfo-bufferen til %s elementer"},
    {"err_iface_mac", "Kan ikke hente MAC-adressen med SIOCGIFHWADDR"},
    {"err_sockaddr_null", "Socketadressen er NULL"},
    {"err_sockaddr_family", "Uventet protokolfamilie: %s"},
    {"err_addrinfo_family", "Ukendt protokolfamilie %s"},
    {"err_pipe_create", "Pipe: Kan ikke oprette pipe: %s"},
    {"err_pipe_closed", "Pipe: Enden %s er allerede lukket"},
    {"err_pipe_close", "Pipe: %s Kan ikke lukke enden %s (deskriptor %s):%s"},
    {"err_exec_eventfd", "SystemCmd: Kan ikke oprette hændelsesdeskriptoren: %s"},
    {"err_exec_fdopen", "SystemCmd: Kan ikke oprette en FILE ud fra deskriptoren: %s"},
    {"err_exec_code", "Fejl %s under kørsel af %s"},
    {"err_exec_poll", "Kan ikke vente på output fra en kommando: %s"},
    {"err_exec_popen", "Kan ikke køre '%s'"},
    {"err_exec_error", "Fejl under kørsel af '%s'"},
    {"err_devnull_read", "Kan ikke læse fra '/dev/null'"},
    {"err_shm_access", "Ingen adgang til det delte hukommelsessegment: %s"},
    {"err_shm_owner", "Ingen adgang til det delte hukommelsessegment: Det ejes ikke af root (ejerens UID %s)"},
    {"err_dpkg_query_read", "Kan ikke læse output fra dpkg-query: %s"},
    {"err_dpkg_query_failed", "Kommandoen dpkg-query mislykkedes"},
    {"err_pkg_object", "Kan ikke oprette et pakkeobjekt ud fra filen %s"},
    {"err_md5_get", "Kan ikke hente MD5-kontrolsummen for filen %s."},
    {"err_md5_size", "MD5-strengen har ikke 32 tegn, men %s: %s"},
    {"err_md5_symbol", "MD5-strengen indeholder et tegn, der ikke er hexadecimalt: %s (%s)"},
    {"err_user_info", "Kan ikke hente brugeroplysningerne for UID %s"},
    {"err_pam_start", "Kan ikke starte PAM-tjenesten %s: %s - %s"},
    {"err_opt_invalid_arg", "Ugyldigt argument til tilvalget --%s=%s"},
    {"err_options_ini_order",
     "Komponenternes options.ini-fil er beskadiget: [prod_id] skal stå før alle linjer name=val"},
    {"err_daemon_pipe", "Kan ikke oprette pipe til baggrundsprocessen: %s"},
    {"err_daemon_fork", "Kan ikke starte baggrundsprocessen (fork): %s"},
    {"err_web_library", "Kan ikke starte den indbyggede webserver: Den kræver %s"},
    {"err_port_in_use",
     "Webgrænsefladen kan ikke starte: Port %s bruges af %s. Stop programmet, og start installationsprogrammet igen."},
    {"err_port_in_use_unknown",
     "Webgrænsefladen kan ikke starte: Port %s bruges af et andet program. Stop programmet, og start installationsprogrammet igen."},
    {"err_addon_compat", "Forkerte kompatibilitetsoplysninger for tilføjelsen: %s  fra %s til %s"},
    {"err_exec_pipefail", "Kunne ikke oprette pipes til intern kommunikation mellem processer."},
    {"err_exec_forkfail", "Kunne ikke udføre en ekstern kommando: handlingen fork() mislykkedes."},
    {"err_exec_execfail", "Kunne ikke udføre en ekstern kommando: handlingen exec() mislykkedes."},
    {"err_exec_signal",
     "Den udførte proces blev afsluttet på grund af et ubehandlet signal, der blev modtaget fra systemet."},
    {"err_exec_cmd_not_found", "Kunne ikke udføre den eksterne kommando '%s': kommandoen blev ikke fundet."},
    {"err_exec_non_zero", "Den eksterne kommando '%s' sluttede med en status forskellig fra nul: %s."},
    {"err_empty_output", "Der blev ikke modtaget data fra værktøjet %s."},
    {"err_lock_get", "Kunne ikke låse filen &lt;filnavn&gt; på grund af en systemfejl."},
    {"err_lock_locked", "Tavix Installer kører allerede."},
    {"err_lock_file", "Kunne ikke låse filen %s på grund af en systemfejl: %s"},
    {"err_lock_shutdown", "Kan ikke låse filen %s op"},
    {"err_bad_semnum", "Der opstod en fejl under et forsøg på at låse en fil. Fejl i Lock, linje .."},
    {"err_lock_failed", "Kan ikke låse filen %s: %s"},
    {"err_unlock_failed", "Kan ikke låse filen %s op: %s"},
    {"err_lock_test", "Kan ikke kontrollere, om filen %s er låst: %s"},
    {"err_non_digit", "Ugyldigt talformat."},
    {"err_bad_regexp", "Kan ikke kompilere det regulære udtryk '%s': %s"},
    {"err_bad_match_arg",
     "Intern fejl i installationsprogrammet: argumentet NULL er angivet i stedet for en tekststreng "
     "(Regexp:match(), linje 31)."},
    {"err_regexp_nomem", "Under søgningen med et regulært udtryk løb systemet tør for hukommelse."},
    {"err_bad_subexpr",
     "Kunne ikke kalde funktionen getNumSubexpr: Denne funktion accepterer kun regulære udtryk, der "
     "indeholder underudtryk."},
    {"err_bad_subexpr2",
     "Kunne ikke kalde funktionen matchSub: Denne funktion accepterer kun regulære udtryk, der "
     "indeholder underudtryk."},
    {"err_regexp_nomem2", "Under kørslen af en søgning med et regulært udtryk løb systemet tør for hukommelse."},
    {"err_bad_submatch",
     "Kunne ikke kalde funktionen getMatch: Denne funktion accepterer kun regulære udtryk, der "
     "understøtter delmatch."},
    {"err_badmatch",
     "Kunne ikke kalde funktionen getMatch: Denne funktion understøtter ikke underudtryk. "
     "Underudtryk kræver funktionen matchSub."},
    {"err_spsepval",
     "Der er en syntaksfejl i linjen '%s':\n"
     "værdierne skal adskilles med mellemrum."},
    {"err_mkdir", "Kunne ikke oprette mappen %s: %s"},
    {"err_rmfile2", "Kan ikke slette filen %s: %s"},
    {"err_copy1", "Kan ikke kopiere filen %s, fordi den ikke findes."},
    {"err_copy2", "Kan ikke kopiere filen %s, fordi %s er en mappe og ikke en fil."},
    {"err_copy3", "Kan ikke kopiere filen %s til %s, fordi der allerede findes en fil med det navn."},
    {"err_fileread1", "Kunne ikke åbne filen %s: %s."},
    {"err_filewrite1", "Kunne ikke åbne filen %s til skrivning: %s."},
    {"err_fileread2", "Kunne ikke læse filen %s: %s."},
    {"err_filewrite2", "Kunne ikke skrive til filen %s: %s."},
    {"err_misfile", "Filen %s blev ikke fundet."},
    {"err_rcfile_open", "Kan ikke læse installationsprogrammets konfigurationsfil %s."},
    {"err_unkn_option",
     "Der blev angivet et ukendt tilvalg. Kør Tavix Installer med tilvalget --help-options for at se de "
     "tilvalg, der findes i den tilvalgsbaserede grænseflade, du bruger."},
    {"err_unkn_arg",
     "Fortolkningsfejl i kommandolinjen: ingen argumenter må følge tilvalgene.\n"
     "Følgende argumenter blev fundet efter det sidste tilvalg:\n"},
    {"err_cmd_override",
     "Der blev angivet en forkert kombination af tilvalg.\n"
     "Tilvalgene %s og %s kan ikke bruges sammen.\n"
     "Se installationsprogrammets hjælpeside for at få flere oplysninger (kør Tavix Installer med tilvalget --help-options)."},
    {"err_bool_val",
     "Den forkerte værdi '%s' blev angivet for parameteren '%s'.\n"
     "Du kan kun bruge værdierne 'yes' eller 'no' med denne parameter."},
    {"err_rc_syntax", "Syntaksfejl i konfigurationsfilen til Tavix Installer:"},
    {"err_rc_param", "ADVARSEL: Ukendt parameter i konfigurationsfilen til Tavix Installer: %s"},
    {"err_rc_ignored", "ADVARSEL: Udfaset parameter ignoreret i konfigurationsfilen til Tavix Installer: %s"},
    {"err_rc_line",
     "'%s'\n"
     "Alle linjer skal have formatet 'parameternavn=parameterværdi'."},
    {"err_rc_eqsign",
     "'%s'.\n"
     "Lighedstegnet (=) mangler.\n"
     "Alle linjer skal have formatet 'parameternavn=parameterværdi'."},
    {"err_rc_value",
     "'%s' - parameterværdien mangler.\n"
     "Alle linjer skal have formatet 'parameternavn=parameterværdi'."},
    {"err_noquote_closed", "Et afsluttende anførselstegn blev ikke fundet."},
    {"err_file_create", "Kan ikke oprette filen %s"},
    // A mirror may not make the installer write outside its download directory.
    {"err_unsafe_file_path", "Kataloget angiver en fil uden for downloadmappen"},
    {"err_ssl_strong_recomended",
     "Advarsel: Vi anbefaler, at du opretter forbindelse til den webbaserede\n"
     "installationsguide via en sikker forbindelse, så din administratoradgangskode\n"
     "ikke kan opsnappes af tredjepart. Det gør du ved at køre kommandoen\n"
     "installationsfilnavn --web-interface --ssl-cert /root/mit_server_cert.pem,\n"
     "hvor /root/mit_server_cert.pem er stien til den SSL-certifikatfil, som du vil\n"
     "bruge til at sikre forbindelser til Tavix. Det skal enten være et gyldigt\n"
     "SSL-certifikat købt hos en certifikatudsteder eller et selvsigneret\n"
     "SSL-certifikat.\n"
     "Hvis du forstår sikkerhedsrisiciene og ikke vil bruge en sikker forbindelse,\n"
     "skal du køre kommandoen installationsfilnavn --web-interface --without-ssl.\n"},
    {"err_param_invalid", "Kan ikke anvende indstillingen '%s' på grund af en forkert værdi ('%s')"},
    {"param_path_not_valid", "Den angivne sti er ugyldig."},
    {"param_path_not_full", "Den angivne sti er ikke fuldstændig. Angiv en fuld sti."},
    {"param_path_not_directory", "Den angivne sti er ikke en mappe."},
    {"param_path_contains_invalid_characters",
     "Den angivne sti indeholder tegn, der ikke understøttes. Kun tegn fra det latinske alfabet "
     "understøttes."},
    {"param_path_not_exists", "Den angivne sti findes ikke."},
    {"param_password_too_short", "Den angivne adgangskode er for kort. Adgangskoden skal være på mindst %s tegn."},
    {"param_password_too_short_one", "Den angivne adgangskode er for kort. Adgangskoden skal være på mindst %s tegn."},
    {"param_password_too_long", "Den angivne adgangskode er for lang. Adgangskoden må højst være på %s tegn."},
    {"param_password_too_long_one", "Den angivne adgangskode er for lang. Adgangskoden må højst være på %s tegn."},
    {"param_password_contains_invalid_characters",
     "Den angivne adgangskode indeholder symboler, der ikke understøttes."},
    {"param_password_validation_failed", "Den angivne adgangskode kunne ikke valideres af en ukendt årsag."},
    {"err_retry_arg", "Forkert argument til tilvalget %s: det skal være et positivt heltal."},
    {"err_opt_conflict", "Tilvalgene '--%s' og '--%s' kan ikke angives sammen"},
    {"err_opt_requires", "Tilvalget '--%s' kræver, at tilvalget '--%s' også angives"},
    {"err_opt_list_requires_exact_release",
     "Tilvalgene --presets, --components og --options kræver, at der angives en bestemt release, enten "
     "som release-id eller som produkt-id og version"},
    {"err_opt_list_option_requires_release",
     "Tilvalget '--%s' kræver en bestemt release: et release-id eller et produkt-id og en version. "
     "Release-id'er: %s."},
    {"err_opt_version_requires_prod_id",
     "Der skal angives et produkt-id sammen med versionen '%s' for at angive en release"},
    {"err_opt_no_rel_for_version_in_prod_id", "Kan ikke finde releasen med versionen '%s' i produktet '%s'"},
    {"err_opt_no_rel_id", "Kan ikke finde releasen med id'et '%s'"},
    {"err_opt_only_prod_id_selector", "Kun vælgeren produkt-id er tilladt for kommandoen '%s'."},
    {"err_opt_no_installed_prods",
     "Der er endnu ikke installeret nogen produkter. Brug først kommandoen 'install' til at installere et."},
    {"err_opt_panel_only_requires_tavix",
     "Tilvalget --panel-only kræver, at vælgeren produkt-id er '%s', angivet: '%s'"},
    {"err_opt_need_prod_id",
     "Angiv det produkt, der skal ændres, ved at tilføje vælgeren produkt-id på kommandolinjen. Følgende "
     "produkter er installeret i øjeblikket: %s."},
    {"err_opt_unknown_command",
     "Ukendt kommando: %s\n"
     "Brug kommandoen 'help' uden argumenter for at se de tilgængelige kommandoer."},
    {"err_opt_selector_no_match",
     "Vælgeren '%s' svarer ikke til noget produkt-id, release-id, release-niveau eller release-version. "},
    {"err_opt_selector_ambigous", "Vælgeren '%s' er tvetydig. "},
    {"err_opt_selector_use_list", "Brug kommandoen 'list' eller 'list-all' til at vise de kendte enheder."},
    {"err_opt_selector_multiple_prod_ids", "Kan ikke vælge flere produkter på én gang: %s. "},
    {"err_opt_selector_multiple_rel_ids", "Kan ikke vælge flere release-id'er på én gang: %s. "},
    {"err_opt_selector_multiple_versions", "Kan ikke vælge flere versioner på én gang: %s. "},
    {"err_opt_selector_rel_id_and_version", "Kan ikke vælge release-id '%s' og version '%s' på én gang. "},
    {"err_opt_selector_only_one", "Angiv kun én værdi på kommandolinjen."},
    {"err_opt_show_options_wo_components", "Tilvalget --show-options bruges kun sammen med --show-components"},
    {"err_opt_int_uninst_wo_rm_everything",
     "Tilvalget --interactive-uninstall bruges kun sammen med --remove-everything"},

    // Package model, versions, package cache and installed packages
    {"err_no_debpartver", "Der opstod en intern fejl i DebVersion, linje &lt;linjenummer&gt;"},
    {"err_bad_pkgtag", "Der er en fejl i konfigurationsfilen til Tavix Installer."},
    {"err_basepkg_noread", "Intern fejl: metoden readInfo() understøttes ikke af klassen Package"},
    {"err_cache_pkgvers", "Versionsnummeret mangler i pakkebeskrivelsen."},
    {"err_cache_semicolon", "Forkert udformet post i pakkebeskrivelsen: det andet tegn er ikke et kolon."},
    {"err_cache_shortline",
     "Forkert udformet pakkebeskrivelse:\n"
     "en af linjerne er for kort til at være en beskrivelse."},
    {"err_cache_multitag", "Dobbelte poster i pakkebeskrivelsen."},
    {"err_cache_descend", "Forkert udformet pakkebeskrivelse."},
    {"err_cache_unexpend", "Filen er ufuldstændig"},
    {"err_deps_nochance", "Kan ikke installere de valgte komponenter på grund af problemer med pakkeafhængigheder."},
    {"err_bad_deps", "Kan ikke installere de valgte komponenter på grund af problemer med pakkeafhængigheder."},
    {"err_deps_badpkg", "Kan ikke fortsætte installationen, før pakken %s er fjernet fra systemet."},
    {"err_deps_resolve_build", "Kan ikke installere pakken \"%s\"."},
    {"err_deps_install_build",
     "Afhængigheden for \"%s\", som kræves\n"
     " af pakken \"%s\", kunne ikke løses."},
    {"err_rpm_read_config", "Kunne ikke initialisere RPM-biblioteket."},
    {"err_deb_info_brief",
     "Kan ikke hente oplysningerne om de pakker, der er installeret på systemet:\n"
     "Kunne ikke læse output fra værktøjet dpkg-query."},
    {"err_rpm_info_brief",
     "Kan ikke hente oplysningerne om de pakker, der er installeret på systemet:\n"
     "Kunne ikke læse output fra værktøjet rpm."},
    {"err_rpm_info_full", "Kan ikke hente de detaljerede oplysninger om de pakker, der er installeret på systemet:"},
    {"err_rpm_info_full_read",
     "Kan ikke hente de detaljerede oplysninger om de pakker, der er installeret på systemet:\n"
     "Kunne ikke åbne output fra værktøjet rpm."},
    {"err_rpm_info_full_read_done",
     "Kan ikke hente de detaljerede oplysninger om de pakker, der er installeret på systemet:\n"
     "Kunne ikke læse output fra værktøjet rpm."},
    {"err_empty_version", "Versionen er ikke angivet. Fejl i Version."},
    {"err_pkgread", "Kunne ikke læse pakkefilen %s."},

    // Product catalogue files and downloads
    {"err_inf3_parse",
     "Syntaksfejl i filen %s:\n"
     "%s"},
    {"err_inf3_root", "Der blev ikke fundet et XML-rodelement i filen %s"},
    {"err_inf3_nonprod",
     "Syntaksfejl i filen %s:\n"
     "rodelementet har et forkert navn."},
    {"err_inf3_noid", "Rodelementets attribut 'id' blev ikke fundet i filen %s"},
    {"err_prod_keypkg", "Listen over produktets nøglepakker blev ikke fundet i filen %s"},
    {"err_inf3_norel", "Der er ingen liste over produktets release-versioner i filen %s"},
    {"err_inf3_relid", "Release-versionens attribut 'id' blev ikke fundet i filen %s, ved %s"},
    {"err_inf3_relname", "Release-versionens attribut 'name' blev ikke fundet i filen %s, ved %s"},
    {"err_inf3_relver", "Release-versionens attribut 'version' blev ikke fundet i filen %s, ved %s"},
    {"err_inf3_upgalw", "Release-versionens attribut 'upgrade_allowed_from' blev ikke fundet i filen %s, ved %s"},
    {"err_inf3_vndr", "Buildets attribut 'os_vendor' blev ikke fundet i filen %s, ved %s"},
    {"err_inf3_osname", "Buildets attribut 'os_name' blev ikke fundet i filen %s, ved %s"},
    {"err_inf3_osver", "Buildets attribut 'os_version' blev ikke fundet i filen %s, ved %s"},
    {"err_inf3_osarch", "Buildets attribut 'os_arch' blev ikke fundet i filen %s ved %s"},
    {"err_inf3_bcfg", "Buildets attribut 'config' blev ikke fundet i filen %s, ved %s"},
    {"err_missing_attr", "Attributten %s blev ikke fundet."},
    {"err_inf_fname", "Buildets attribut 'config' er tom."},
    {"err_config_parse",
     "Syntaksfejl i filen %s:\n"
     "%s"},
    {"err_binf3_build", "Rodelementet har et forkert navn i filen %s"},
    {"err_binf3_comps", "Listen over produktkomponenter blev ikke fundet i filen %s"},
    {"err_binf3_compkey", "Listen over nøglepakker for komponenten %s er tom."},
    {"err_incompatible_products", "Produkterne '%s' og '%s' kan ikke installeres på samme server."},
    {"err_build_incomp", "Den build-version, du forsøgte at installere, passer ikke til dit operativsystem."},
    {"err_curl_init", "Kunne ikke initialisere biblioteket 'curl'."},
    {"err_srcs_empty", "Kan ikke hente pakker, fordi du ikke har angivet, hvorfra pakkerne skal downloades."},
    {"err_curl_setup", "Kunne ikke konfigurere biblioteket 'curl'."},
    {"err_pkg_dwnld",
     "Kunne ikke downloade filen %s:\n"
     "%s"},
    {"err_source_unreachable",
     "Installationskilden %s kunne ikke læses. Kontrollér dens adresse, og at den svarer, angiv en "
     "anden kilde med --source, eller lad hver fil blive forsøgt flere gange med %s."},
    {"err_source_no_answer", "Installationskilden %s svarede ikke (forbindelsen blev afvist, eller værten er ukendt eller kan ikke nås). Kontrollér dens adresse, eller angiv en anden kilde med --source."},
    {"err_source_too_slow", "Installationskilden %s svarede ikke i tide. Øg antallet af forsøg pr. fil med %s."},
    {"err_source_silent", "Installationskilden %s sendte intet svar, før tidsgrænsen udløb. Kontrollér dens adresse, og om en proxy eller en firewall undervejs holder forbindelsen tilbage, eller angiv en anden kilde med --source."},
    {"err_redirect_silent", "Installationskilden %s sendte forespørgslen videre til værten %s, som ikke sendte noget svar, før tidsgrænsen udløb. Kontrollér, om en proxy eller en firewall undervejs holder forbindelsen til den vært tilbage, eller angiv en anden kilde med --source."},
    {"err_host_not_asked_again", "Værten %s svarede ikke tidligere i denne kørsel og bliver ikke spurgt igen."},
    {"err_transfer_resolve_host", "Navnet på værten %s kunne ikke slås op."},
    {"err_transfer_resolve_proxy", "Navnet på proxyen %s kunne ikke slås op."},
    {"err_transfer_connect", "Der kunne ikke oprettes forbindelse til værten %s, port %s."},
    {"err_transfer_timed_out", "Værten %s, port %s, sendte intet svar inden for tidsgrænsen på %s s."},
    {"err_transfer_too_slow", "Værten %s sendte for få data i %s s i træk."},
    {"err_transfer_tls", "Den sikre forbindelse til værten %s, port %s, kunne ikke oprettes."},
    {"err_transfer_certificate", "Certifikatet for værten %s kunne ikke bekræftes."},
    {"err_transfer_http_status", "Værten %s svarede med HTTP-status %s."},
    {"err_transfer_write", "De modtagne data kunne ikke skrives."},
    {"err_transfer_broken", "Forbindelsen til værten %s blev afbrudt, før hele svaret var modtaget."},
    {"err_transfer_redirects", "Værten %s sendte anmodningen videre for mange gange."},
    {"err_transfer_aborted", "Overførslen fra værten %s blev stoppet."},
    {"err_transfer_other", "Overførslen fra værten %s mislykkedes (overførselsfejl %s)."},
    {"err_transfer_protocol", "Adressen %s, eller en adresse, den viderestiller til, bruger en protokol, der ikke er tilladt her."},
    {"err_transfer_shorter", "Filen, der blev modtaget fra værten %s, er kortere end ved et tidligere forsøg."},
    {"err_source_dir_missing",
     "Mappen %s på installationskilden blev ikke fundet. Angiv en eksisterende mappe med --source."},
    {"err_mk5check",
     "MD5-kontrolsummen for filen %s svarer ikke til den værdi, der er angivet i konfigurationsfilen. "
     "Forventet: %s, faktisk: %s."},
    {"err_rel_notsupp", "Den release-version, du har valgt, er ikke tilgængelig for dit operativsystem."},
    {"err_no_prod_rel_id_advice",
     "Kør Tavix Installer med tilvalget --show-releases eller kommandoen 'list' for at få listen over "
     "produkter og deres nyeste releases, der kan installeres. Brug tilvalget --show-all-releases eller "
     "kommandoen 'list-all' for at få listen over alle produkter og deres releases fra "
     "installationskilden."},
    {"err_no_product_id", "Der er intet produkt med id'et '%s' på installationskilden."},
    {"err_no_release_id", "Der er ingen release med id'et '%s' af produktet '%s' på installationskilden."},
    {"err_no_space2", "Filen kunne ikke downloades, sandsynligvis på grund af for lidt ledig diskplads.\n"},
    {"err_md5_pre", "Kan ikke beregne MD5-kontrolsummen for filen %s."},
    {"err_bad_keypackages", "Kunne ikke sammensætte en liste over nøglepakker for produktkomponenten '%s'."},
    {"err_download_mkdir", "Kan ikke oprette mappen %s."},
    {"err_ext_catalog_feed_parse", "Kunne ikke fortolke feedet fra Extensions Catalog: %s."},
    {"err_ext_catalog_feed_parse_item", "Kunne ikke fortolke et element i feedet fra Extensions Catalog: %s."},
    {"err_ext_catalog_collect_packages", "Kunne ikke indsamle pakker fra Extensions Catalog: %s."},

    // Component trees and selection
    {"err_bad_component", "Du har ikke angivet et komponentnavn i en komponentbeskrivelse."},
    {"err_unkn_comp_status", "der blev tildelt en ukendt kode til produktkomponenten."},
    {"err_binf3_nocomps2", "Listen over produktkomponenter er tom."},
    {"err_comp_notavail", "Komponenten %s er ikke tilgængelig."},
    {"err_comp_required",
     "Kan ikke udelade komponenten %s:\n"
     "den er en påkrævet komponent."},
    {"err_comprem_required",
     "Kan ikke fjerne komponenten %s:\n"
     "den er en påkrævet komponent."},
    {"err_misheaders",
     "Konfigurationsfilerne %s og %s til Tavix Installer indeholder pakkelister, der ikke stemmer overens."},
    {"err_mispkg", "Pakken %s blev ikke fundet i nogen af pakkearkiverne, og den kan derfor ikke installeres."},
    {"err_empty_comp", "Der er ingen pakker i komponenten %s."},
    {"err_examine_launch_failed", "Kunne ikke starte kontrolscriptet '%s'."},
    {"err_comps_not_found", "Følgende produktkomponent(er) blev ikke fundet: %s. "},
    {"err_comps_not_found_in_prod", "Følgende komponent(er) blev ikke fundet i produktet '%s': %s. "},
    {"err_comps_not_found_use_list",
     "Brug kommandoen 'list' til at kontrollere navnene på de tilgængelige komponenter."},
    {"err_deb_info_apt_cache", "Kunne ikke hente oplysningerne om pakken %s fra apt-arkivet."},
    {"err_exec_dpkg_arch_register", "Kunne ikke udføre kommandoen `/usr/bin/dpkg --add-architecture %s`"},
    {"err_dpkg_arch_register",
     "Kan ikke tilføje arkitekturen %s. Kør kommandoen `/usr/bin/dpkg --add-architecture %s` manuelt, "
     "og start installationen eller opgraderingen igen."},
    {"err_aptget_update_exec", "Kunne ikke opdatere apt-cachen."},
    {"err_no_apt", "Værktøjet 'apt' blev ikke fundet på systemet."},
    {"err_debinstall", "Der opstod en fejl under forsøget på at installere pakker."},
    {"err_deb_inst_exec", "Kunne ikke udføre en kommando til pakkeinstallation."},
    {"err_downgrade",
     "Der er installeret en nyere version af pakken %s på dit system.\n"
     "Installationen fortsætter ikke."},
    {"err_unkn_pkgtype", "Intern fejl i Installer, linje 251: ukendt pakketype."},
    {"err_prep_group", "Kan ikke installere de ønskede pakker, fordi der er problemer med pakkeafhængigheder."},
    {"err_syscache_open", "Kunne ikke åbne filen %s."},
    {"err_syscache_read", "Kunne ikke læse en beskrivelse af pakker fra filen %s."},
    {"err_no_cm", "Intern fejl i SourceSysStd, linje 36: objektet ComponentManager mangler."},
    {"err_deb_initobj", "Intern fejl: inkompatibel type systemkonfigurator."},
    {"err_yum_not_found", "Værktøjet Yum er ikke installeret på dit system."},
    {"err_yum_no_repos", "Der er ingen aktiverede Yum-arkiver. Installation er ikke mulig."},
    {"err_pkginst_yum", "Værktøjet Yum kunne ikke installere de påkrævede pakker."},
    {"err_installation_stopped", "Installationen fortsætter ikke"},
    // The package manager's output stands in the log just before this line.
    {"err_installation_stopped_apt_error", "Værktøjet 'apt' kunne ikke installere de påkrævede pakker."},
    {"err_prodpkg_read", "Kunne ikke læse oplysningerne om produktpakkerne."},
    {"err_sysconf_init", "Intern fejl: forkert rækkefølge af kaldte funktioner."},
    {"err_prep_actions_failed",
     "Der opstod en fejl under udførelsen af installationens PREP-handlinger (se loggen for detaljer). "
     "Installationen blev rullet tilbage."},
    {"err_post_actions_failed",
     "Der opstod en fejl under udførelsen af installationens POST-handlinger (se loggen for detaljer)."},
    {"err_ext_package_install",
     "Kunne ikke installere udvidelsen '%s' (pakke: %s):\n"
     "%s"},
    {"err_ext_package_remove",
     "Kunne ikke afinstallere udvidelsen '%s' (pakke: %s):\n"
     "%s"},

    // Start-up, run control and self-upgrade
    {"err_self_upgrade_no_md5sum", "Kan ikke downloade MD5-summen for den nye binære fil til Tavix Installer."},
    {"err_selfupg_avail_ver_too_low",
     "Den downloadede version %s er ikke egnet til installation af det produkt, du har valgt."},
    {"err_unable_to_satisfy_version",
     "Den påkrævede version '%s' blev ikke fundet på serveren.\n"
     "Det kan skyldes en konfigurationsfejl på installationskilden."},
    {"err_self_upgrade_failed", "Kan ikke hente den påkrævede version af Tavix Installer: "},
    {"err_deps_conflict",
     "Anmodninger om installation eller fjernelse af følgende komponenter er i konflikt med hinanden: "},
    {"err_deps_deny_implicit_remove",
     "For at fjerne nogle af de ønskede komponenter skal du også udtrykkeligt fjerne følgende komponenter: "},
    {"err_no_inst_types", "Du kan ikke vælge installationstype for produkter, der allerede er installeret."},
    {"err_undef_wmode", "Intern fejl i main, linje 348: ukendt driftstilstand."},
    {"err_rel_nocurrent",
     "Den aktuelt installerede version af produktet med id'et '%s' er ikke længere tilgængelig fra "
     "installationskilden.\n"
     "Opgrader til den næste tilgængelige produktversion for at modtage softwareopdateringer."},
    {"err_prod_nocurrent", "Produktet '%s' er ikke installeret endnu."},
    {"err_no_command",
     "Der blev ikke angivet noget kommandotilvalg.\n"
     "Kør Tavix Installer med tilvalget --help-options for at få listen over kommandotilvalg."},
    {"err_stopped_by_user", "Installationen blev stoppet efter anmodning fra en bruger. "},
    {"err_chk_exclusive", "Kunne ikke kontrollere, om Tavix Installer allerede kører."},
    {"err_examine_stopped",
     "\n"
     " Løs alle fundne problemer, og kør Tavix Installer igen."},
    {"err_custom_installation_in_non_interactive_mode",
     "--installation-type Custom er ikke tilladt i ikke-interaktiv tilstand. Brug tilvalget "
     "--install-component for at udføre en brugerdefineret installation."},
    {"err_not_root", "Tavix Installer skal køres med root-rettigheder."},
    {"err_not_root_hint", "Kør den som root, for eksempel med sudo."},
    {"err_opt_parse_add",
     "Kør Tavix Installer med tilvalgene 'help %s -v' for at få oplysninger om de tilvalg, der findes til "
     "denne kommando."},
    {"err_prod_ver_already_installed",
     "Version %s af produktet '%s' er allerede installeret. Brug kommandoen 'update' til at opdatere det "
     "eller kommandoen 'add' til at installere flere komponenter."},

    // Console pages and reports
    {"err_comp_instalr", "Komponenten %s er allerede installeret."},
    {"err_comp_uninstall_not_supported", "Komponenten %s kan ikke fjernes."},
    {"err_src_xmlblist", "Tilvalgene --enable-xml-output og --show-os-list kan ikke bruges samtidig."},
    {"err_user_lost", "Du har netop afsluttet din session ved at trykke på Ctrl + D."},
    {"err_show_pkglist", "Kan ikke vise en liste over pakker."},
    {"err_passwds_missmatch", "De angivne adgangskoder stemmer ikke overens"},
    {"err_cmd_upgrade_no_smth", "Kommandoen 'upgrade' kræver, at releasen angives udtrykkeligt. "},
    {"err_cmd_upgrade_no_product",
     "Start med at tilføje id'et for det produkt, du vil opgradere til, på kommandolinjen; se tabellen "
     "ovenfor eller outputtet fra kommandoen 'list'."},
    {"err_cmd_upgrade_no_release",
     "Sørg for, at enten både produkt-id og release-version eller release-id står på kommandolinjen. "
     "Se tabellen ovenfor eller outputtet fra kommandoen 'list' for at finde de mulige værdier."},

    // Kept for compatibility; nothing raises them at present
    {"err_msi_info_brief",
     "Kan ikke hente oplysningerne om de pakker, der er installeret på systemet:\n"
     "Kunne ikke hente listen over installerede produkter."},
    {"err_inst_rpms_cmd", "Der opstod en fejl under installationen af pakker."},
    {"err_inst_rpms_cmd_exec", "Kunne ikke udføre en kommando til pakkeinstallation."},
    {"err_rpmtrans_pipe",
     "Kan ikke udføre en RPM-transaktion.\n"
     "Kunne ikke oprette en pipe: %s"},
    {"err_rpmtrans_fork",
     "Kan ikke udføre en RPM-transaktion.\n"
     "Kunne ikke udføre en fork-handling: %s"},
    {"err_rpmtrans_noblock",
     "Kan ikke udføre en RPM-transaktion.\n"
     "Kunne ikke sætte en pipe i ikke-blokerende tilstand:\n"
     "%s"},
    {"err_rpmtrans_read",
     "Der opstod en fejl under udførelsen af en RPM-transaktion:\n"
     "kunne ikke læse fra en pipe."},
    {"err_rpmtrans_sig",
     "Der opstod en fejl under udførelsen af en RPM-transaktion:\n"
     "der blev modtaget et ubehandlet signal fra systemet."},
    {"err_rpmtrans_failed", "Der opstod en fejl under installationen af pakker."},
    {"err_rpmdb_open", "Kan ikke åbne RPM-databasen."},
    {"err_pkgopen", "Kan ikke installere pakken %s, fordi pakkefilen ikke kunne åbnes."},
    {"err_pkgread_rpmts", "Kan ikke installere pakken %s, fordi pakkens header ikke kunne læses."},
    {"err_pkg_instadd", "Kan ikke installere pakken %s, fordi pakken ikke kunne føjes til RPM-transaktionen."},
    {"err_rpmtrans_check",
     "Kunne ikke installere pakker:\n"
     "Tavix Installer kunne ikke løse pakkeafhængighederne."},
    {"err_rpmtrans_err", "Der opstod en fejl under installationen af pakker."},
    {"err_opendir", "Kunne ikke åbne mappen %s: %s."},
    {"err_component_not_resolved", "Der opstod en intern fejl i Tavix Installer, Component, linje 47."},
    {"err_no_such_inst_type", "Der findes ingen installationstype '%s' for produktet '%s'. Installationstyper: %s."},
    {"err_pm_stopped_unchanged", "Pakkehåndteringen blev stoppet, før den ændrede nogen pakke."},
    {"err_pm_let_finish_succeeded",
     "Pakkehåndteringen var begyndt at ændre pakker og fik lov at gøre det færdigt: dens "
     "transaktion lykkedes. Handlingerne efter installationen blev ikke kørt."},
    {"err_pm_let_finish_failed",
     "Pakkehåndteringen var begyndt at ændre pakker og fik lov at gøre det "
     "færdigt: dens transaktion mislykkedes (afslutningsstatus %s)."},
    {"err_apt_policy_empty", "(apt-cache policy udskrev intet; afslutningsstatus %s)"},
    {"log_termination_waits", "Afslutningen venter, til '%s' har gjort de ændringer færdige, som det er begyndt på."},
    {"log_termination_signal", "Processen %s har modtaget et afslutningssignal og stopper (signal nummer %s)."},
    {"log_termination", "Processen %s har modtaget et afslutningssignal og stopper."},
    {"warn_works_better_with", "%s fungerer bedre med %s %s, men %s blev valgt."},
    {"warn_sources_not_removed", "De midlertidige pakkekilder kunne ikke fjernes."},
    {"warn_config_not_rolled_back", "Pakkehåndteringens konfiguration kunne ikke gendannes."},
    {"err_catalogue_file_failed", "%s kan ikke behandles: %s"},
    {"err_files_or", "%s eller %s"},
};

// Must stand after errorTexts: the array takes its length from its rows, so its complete type, row
// count included, is known only once the closing brace is reached. The macro is given the array by
// name rather than a pointer and a hand-kept count, so adding or removing a row leaves this line
// unchanged. A const object at namespace scope has internal linkage in C++ unless it was declared
// extern earlier, so the name can be linked to from other sources only through such a declaration.
const CatalogueTable errorTable = OM_CATALOGUE_TABLE(errorTexts);
}  // namespace catalogue_da_DK
