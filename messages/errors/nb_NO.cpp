/*
 * Supplies one language's error and warning texts as constant data: pairs of a message key and a
 * text, with no logic that runs here. The pairs run by area, from low-level system calls and
 * option parsing through packages, downloads and components to run control and console reports.
 * They are gathered in one array, which is then wrapped in a single table object under the
 * language's own namespace. Raisers meet these texts only through their keys and the "%s" fields,
 * so a key or the sequence of fields can't change here alone, while the wording between them can.
 */
#include "messages/CatalogueTable.h"

// The Norwegian Bokmål error texts, laid over the English ones under "nb_NO.UTF-8". Each
// keeps the "%s" fields of its English twin in number and order, and the blanks and line
// breaks at either end where a raiser joins it to another text; only the text after
// which the examination's advice follows starts its line without the English blank. The
// reader is "du"; the program is "Tavix Installer", never inflected, so possession takes
// "til". Quotation marks are the ASCII ones but around the command words of four texts
// and the help command of one, which take typographic marks.
namespace catalogue_nb_NO {
// Key first, text second. Fields are bare "%s", even for ports and counts, so nothing marks a
// swap: err_no_release_id takes the release ID before the product ID, and a rewording must keep
// that sequence. Adjacent literals join with nothing between them, so a piece broken mid-sentence
// ends in its own blank, and a lost comma after a key would fuse key and text into one string.
// Option names, command names and values such as 'yes' stay untranslated because the user types
// them. The "_one" password texts equal their plurals, as "tegn" has one form for both.
const CatalogueEntry errorTexts[] = {
    // Foundation: commands, locks, regular expressions, files
    {"err_exec_cmd", " Hele kommandoen var: %s."},
    {"err_iface_socket", "Kan ikke opprette socket:%s"},
    {"err_iface_query", "Kan ikke spørre SIOCGIFCONF: %s"},
    {"err_iface_alloc", "Kan ikke tildele ifaceinfo-bufferen for %s elementer"},
    {"err_iface_mac", "Kan ikke hente MAC-adressen med SIOCGIFHWADDR"},
    {"err_sockaddr_null", "Socketadressen er NULL"},
    {"err_sockaddr_family", "Uventet protokollfamilie: %s"},
    {"err_addrinfo_family", "Ukjent protokollfamilie %s"},
    {"err_pipe_create", "Rør: Kan ikke opprette røret: %s"},
    {"err_pipe_closed", "Rør: Enden %s er allerede lukket"},
    {"err_pipe_close", "Rør: %s Kan ikke lukke enden %s (deskriptor %s):%s"},
    {"err_exec_eventfd", "SystemCmd: Kan ikke opprette hendelsesdeskriptoren: %s"},
    {"err_exec_fdopen", "SystemCmd: Kan ikke opprette en FILE fra deskriptoren: %s"},
    {"err_exec_code", "Feil %s under kjøring av %s"},
    {"err_exec_poll", "Kunne ikke vente på utdata fra en kommando: %s"},
    {"err_exec_popen", "Kan ikke kjøre '%s'"},
    {"err_exec_error", "Feil under kjøring av '%s'"},
    {"err_devnull_read", "Kunne ikke lese fra '/dev/null'"},
    {"err_shm_access", "Ingen tilgang til det delte minnesegmentet: %s"},
    {"err_shm_owner", "Ingen tilgang til det delte minnesegmentet: Det eies ikke av root (eierens UID %s)"},
    {"err_dpkg_query_read", "Kan ikke lese utdata fra dpkg-query: %s"},
    {"err_dpkg_query_failed", "Kommandoen dpkg-query mislyktes"},
    {"err_pkg_object", "Kunne ikke opprette et pakkeobjekt fra filen %s"},
    {"err_md5_get", "Kunne ikke hente MD5-kontrollsummen for filen %s."},
    {"err_md5_size", "MD5-strengen har ikke 32 tegn, men %s: %s"},
    {"err_md5_symbol", "MD5-strengen inneholder et tegn som ikke er heksadesimalt: %s (%s)"},
    {"err_user_info", "Kan ikke hente brukeropplysningene for UID %s"},
    {"err_pam_start", "Kan ikke starte PAM-tjenesten %s: %s - %s"},
    {"err_opt_invalid_arg", "Ugyldig argument for alternativet --%s=%s"},
    {"err_options_ini_order", "Komponentenes options.ini-fil er skadet: [prod_id] må stå foran alle linjer name=val"},
    {"err_daemon_pipe", "Kan ikke opprette rør til bakgrunnsprosessen: %s"},
    {"err_daemon_fork", "Kan ikke starte bakgrunnsprosessen (fork): %s"},
    {"err_web_library", "Kan ikke starte den innebygde webserveren: Den trenger %s"},
    {"err_port_in_use",
     "Nettgrensesnittet kan ikke starte: Port %s brukes av %s. Stopp programmet, og start installasjonsprogrammet på nytt."},
    {"err_port_in_use_unknown",
     "Nettgrensesnittet kan ikke starte: Port %s brukes av et annet program. Stopp programmet, og start installasjonsprogrammet på nytt."},
    {"err_addon_compat", "Feil kompatibilitetsopplysninger for tillegget: %s  fra %s til %s"},
    {"err_exec_pipefail", "Kunne ikke opprette rør for intern kommunikasjon mellom prosesser."},
    {"err_exec_forkfail", "Klarte ikke å kjøre en ekstern kommando: fork-operasjon mislyktes."},
    {"err_exec_execfail", "Klarte ikke å kjøre en ekstern kommando: exec()-operasjon mislyktes."},
    {"err_exec_signal",
     "Den kjørte prosessen ble avsluttet på grunn av et ubehandlet signal som ble mottatt fra systemet."},
    {"err_exec_cmd_not_found", "Kjøring av den eksterne kommandoen '%s' feilet: kommandoen ble ikke funnet"},
    {"err_exec_non_zero", "Den eksterne kommandoen '%s' ble avsluttet med statusen %s, som ikke er null."},
    {"err_empty_output", "Ingen data ble mottatt fra verktøyet %s."},
    {"err_lock_get", "Klarte ikke å låse filen &lt; file name&gt; på grunn av en systemfeil."},
    {"err_lock_locked", "Tavix Installer kjører allerede."},
    {"err_lock_file", "Klarte ikke å låse filen %s på grunn av en systemfeil: %s"},
    {"err_lock_shutdown", "Kunne ikke låse opp filen %s"},
    {"err_bad_semnum", "Det oppstod en feil under et forsøk på å låse en fil. Feil i Lock, linje .."},
    {"err_lock_failed", "Kunne ikke låse filen %s: %s"},
    {"err_unlock_failed", "Kunne ikke låse opp filen %s: %s"},
    {"err_lock_test", "Kunne ikke kontrollere om filen %s er låst: %s"},
    {"err_non_digit", "Ugyldig tallformat."},
    {"err_bad_regexp", "Kunne ikke kompilere det regulære uttrykket '%s': %s"},
    {"err_bad_match_arg",
     "Intern feil i installasjonsprogrammet: argumentet NULL er angitt i stedet for en tekststreng "
     "(Regexp:match(), linje 31)."},
    {"err_regexp_nomem", "Under søket med et regulært uttrykk gikk systemet tom for minne."},
    {"err_bad_subexpr",
     "Klarte ikke å kalle funksjonen getNumSubexpr: Denne funksjonen godtar bare regulære uttrykk som "
     "inneholder deluttrykk."},
    {"err_bad_subexpr2",
     "Klarte ikke å kalle funksjonen matchSub: Denne funksjonen godtar bare regulære uttrykk som "
     "inneholder deluttrykk."},
    {"err_regexp_nomem2", "Da et søk med et regulært uttrykk ble kjørt, gikk systemet tom for minne."},
    {"err_bad_submatch",
     "Klarte ikke å kalle funksjonen getMatch: Denne funksjonen godtar bare regulære uttrykk som "
     "støtter deltreff."},
    {"err_badmatch",
     "Klarte ikke å kalle funksjonen getMatch: Denne funksjonen støtter ikke deluttrykk. "
     "Deluttrykk krever funksjonen matchSub."},
    {"err_spsepval",
     "Det er en syntaksfeil i linjen '%s':\n"
     "verdiene skal skilles med mellomrom."},
    {"err_mkdir", "Klarte ikke å opprette katalogen %s: %s"},
    {"err_rmfile2", "Kunne ikke slette filen %s: %s"},
    {"err_copy1", "Kunne ikke kopiere filen %s fordi filen ikke finnes."},
    {"err_copy2", "Kan ikke kopiere filen %s fordi %s er en katalog og ikke en fil."},
    {"err_copy3", "Kunne ikke kopiere filen %s til %s fordi det allerede finnes en fil med det navnet."},
    {"err_fileread1", "Klarte ikke å åpne filen %s: %s."},
    {"err_filewrite1", "Klarte ikke å åpne filen %s for skriving: %s."},
    {"err_fileread2", "Klarte ikke å lese filen %s: %s."},
    {"err_filewrite2", "Klarte ikke å skrive til filen %s: %s."},
    {"err_misfile", "Filen %s ble ikke funnet."},
    {"err_rcfile_open", "Kunne ikke lese installasjonsprogrammets konfigurasjonsfil %s."},
    {"err_unkn_option",
     "Et ukjent alternativ ble angitt. Kjør Tavix Installer med alternativet --help-options for å se "
     "alternativene som er tilgjengelige i det alternativbaserte grensesnittet du bruker."},
    {"err_unkn_arg",
     "Analysefeil i kommandolinjen: ingen argumenter kan følge etter alternativene.\n"
     "Følgende argumenter ble funnet etter det siste alternativet:\n"},
    {"err_cmd_override",
     "En feil kombinasjon av alternativer ble angitt.\n"
     "Alternativene %s og %s kan ikke brukes sammen.\n"
     "Se hjelpesiden til installasjonsprogrammet for detaljer (kjør Tavix Installer med alternativet "
     "--help-options)."},
    {"err_bool_val",
     "Feil verdi '%s' ble angitt for parameteren '%s'.\n"
     "Du kan bare bruke verdiene 'yes' eller 'no' med denne parameteren."},
    {"err_rc_syntax", "Syntaksfeil i konfigurasjonsfilen til Tavix Installer:"},
    {"err_rc_param", "ADVARSEL: Ukjent parameter i konfigurasjonsfilen til Tavix Installer: %s"},
    {"err_rc_ignored", "ADVARSEL: Avviklet parameter ignorert i konfigurasjonsfilen til Tavix Installer: %s"},
    {"err_rc_line",
     "'%s'\n"
     "Alle linjer skal ha formatet 'parameter_name=parameter_value'."},
    {"err_rc_eqsign",
     "'%s'.\n"
     "Likhetstegnet (=) mangler.\n"
     "Alle linjer skal ha formatet 'parameter_name=parameter_value'."},
    {"err_rc_value",
     "'%s' - parameterverdien mangler.\n"
     "Alle linjer skal ha formatet 'parameter_name=parameter_value'."},
    {"err_noquote_closed", "Et avsluttende anførselstegn ble ikke funnet."},
    {"err_file_create", "Kunne ikke opprette filen %s"},
    // A mirror may not make the installer write outside its download directory.
    {"err_unsafe_file_path", "Katalogen navngir en fil utenfor nedlastingskatalogen"},
    {"err_ssl_strong_recomended",
     "Advarsel: Vi anbefaler at du kobler til den nettbaserte\n"
     "installasjonsveiviseren over en sikker tilkobling for å hindre at\n"
     "administratorpassordet ditt blir fanget opp av en tredjepart. For å gjøre\n"
     "dette, kjør kommandoen installer_file_name --web-interface --ssl-cert\n"
     "/root/my_server_cert.pem, der /root/my_server_cert.pem er banen til\n"
     "SSL-sertifikatfilen som du vil bruke for å sikre tilkoblinger til Tavix.\n"
     "Dette bør være enten et gyldig SSL-sertifikat kjøpt fra en\n"
     "sertifiseringsinstans eller et selvsignert SSL-sertifikat. Hvis du forstår\n"
     "sikkerhetsrisikoene og ikke vil bruke en sikker tilkobling, kjør kommandoen\n"
     "installer_file_name --web-interface --without-ssl.\n"},
    {"err_param_invalid", "Kunne ikke bruke innstillingen '%s' på grunn av en feil verdi ('%s')"},
    {"param_path_not_valid", "Den angitte banen er ugyldig."},
    {"param_path_not_full", "Den angitte banen er ikke fullstendig. Angi en fullstendig bane."},
    {"param_path_not_directory", "Den angitte banen er ikke en katalog."},
    {"param_path_contains_invalid_characters",
     "Den angitte banen inneholder tegn som ikke støttes. Bare tegn fra det latinske alfabetet støttes."},
    {"param_path_not_exists", "Den angitte banen finnes ikke."},
    {"param_password_too_short", "Det angitte passordet er for kort. Passordet skal være minst %s tegn langt."},
    {"param_password_too_short_one", "Det angitte passordet er for kort. Passordet skal være minst %s tegn langt."},
    {"param_password_too_long", "Det angitte passordet er for langt. Passordet kan ikke være lengre enn %s tegn."},
    {"param_password_too_long_one", "Det angitte passordet er for langt. Passordet kan ikke være lengre enn %s tegn."},
    {"param_password_contains_invalid_characters", "Det angitte passordet inneholder symboler som ikke støttes."},
    {"param_password_validation_failed", "Det angitte passordet kunne ikke valideres av en ukjent årsak."},
    {"err_retry_arg", "Feil argument for alternativet %s: det må være et positivt heltall."},
    {"err_opt_conflict", "Alternativene '--%s' og '--%s' kan ikke angis sammen"},
    {"err_opt_requires", "Alternativet '--%s' krever at alternativet '--%s' også angis"},
    {"err_opt_list_requires_exact_release",
     "Alternativene --presets, --components og --options krever at en bestemt utgivelse angis, enten som "
     "utgivelses-ID eller som produkt-ID og versjon."},
    {"err_opt_list_option_requires_release",
     "Alternativet '--%s' krever en bestemt utgivelse: en utgivelses-ID, eller en produkt-ID og en "
     "versjon. Utgivelses-ID-er: %s."},
    {"err_opt_version_requires_prod_id", "En produkt-ID må angis sammen med versjonen '%s' for å angi en utgivelse"},
    {"err_opt_no_rel_for_version_in_prod_id", "Kan ikke finne utgivelsen med versjonen '%s' i produktet '%s'."},
    {"err_opt_no_rel_id", "Kan ikke finne utgivelsen med ID '%s'"},
    {"err_opt_only_prod_id_selector", "Bare velgeren for produkt-ID er tillatt for kommandoen '%s'."},
    {"err_opt_no_installed_prods",
     "Ingen produkter er installert ennå. Bruk kommandoen 'install' for å installere et først."},
    {"err_opt_panel_only_requires_tavix",
     "Alternativet --panel-only krever at velgeren for produkt-ID er '%s', angitt: '%s'"},
    {"err_opt_need_prod_id",
     "Angi et produkt som skal endres, ved å legge til velgeren for produkt-ID i kommandolinjen. Følgende "
     "produkter er installert for øyeblikket: %s."},
    {"err_opt_unknown_command",
     "Ukjent kommando: %s\n"
     "Bruk kommandoen 'help' uten argumenter for å se tilgjengelige kommandoer."},
    {"err_opt_selector_no_match",
     "Velgeren '%s' samsvarer ikke med noen produkt-ID, utgivelses-ID, utgivelsesnivå eller "
     "utgivelsesversjon. "},
    {"err_opt_selector_ambigous", "Velgeren '%s' er tvetydig. "},
    {"err_opt_selector_use_list", "Bruk kommandoen 'list' eller 'list-all' for å vise kjente enheter"},
    {"err_opt_selector_multiple_prod_ids", "Kan ikke velge flere produkter på en gang: %s. "},
    {"err_opt_selector_multiple_rel_ids", "Kan ikke velge flere utgivelses-ID-er på en gang: %s. "},
    {"err_opt_selector_multiple_versions", "Kan ikke velge flere versjoner på en gang: %s. "},
    {"err_opt_selector_rel_id_and_version", "Kan ikke velge utgivelses-ID '%s' og versjon '%s' på en gang. "},
    {"err_opt_selector_only_one", "Oppgi bare én verdi i kommandolinjen."},
    {"err_opt_show_options_wo_components", "Alternativet --show-options brukes bare med --show-components"},
    {"err_opt_int_uninst_wo_rm_everything", "Alternativet --interactive-uninstall brukes bare med --remove-everything"},

    // Package model, versions, package cache and installed packages
    {"err_no_debpartver", "Det oppstod en intern feil i DebVersion, linje &lt; line number&gt;"},
    {"err_bad_pkgtag", "Det er en feil i konfigurasjonsfilen til Tavix Installer."},
    {"err_basepkg_noread", "Intern feil: metoden readInfo() støttes ikke av klassen Package"},
    {"err_cache_pkgvers", "Versjonsnummeret mangler i pakkebeskrivelsen."},
    {"err_cache_semicolon", "Feilformatert oppføring i pakkebeskrivelsen: det andre tegnet er ikke et kolon."},
    {"err_cache_shortline",
     "Feilformatert pakkebeskrivelse:\n"
     "én av linjene er for kort til å være en beskrivelse."},
    {"err_cache_multitag", "Dupliserte oppføringer i pakkebeskrivelsen."},
    {"err_cache_descend", "Feilformatert pakkebeskrivelse."},
    {"err_cache_unexpend", "Filen er ufullstendig"},
    {"err_deps_nochance", "Kunne ikke installere de valgte komponentene på grunn av problemer med pakkeavhengigheter."},
    {"err_bad_deps", "Kunne ikke installere de valgte komponentene på grunn av problemer med pakkeavhengigheter."},
    {"err_deps_badpkg", "Kunne ikke fortsette installasjonen før pakken %s er fjernet fra systemet."},
    {"err_deps_resolve_build", "Kunne ikke installere pakken \"%s\"."},
    {"err_deps_install_build",
     "Avhengigheten for \"%s\" som kreves\n"
     " av pakken \"%s\", kunne ikke løses."},
    {"err_rpm_read_config", "Klarte ikke å initialisere RPM-biblioteket."},
    {"err_deb_info_brief",
     "Kunne ikke hente informasjon om pakkene som er installert på systemet:\n"
     "Klarte ikke å lese utdata fra verktøyet dpkg-query."},
    {"err_rpm_info_brief",
     "Kunne ikke hente informasjon om pakkene som er installert på systemet:\n"
     "Klarte ikke å lese utdata fra verktøyet rpm."},
    {"err_rpm_info_full", "Kunne ikke hente detaljert informasjon om pakkene som er installert på systemet:"},
    {"err_rpm_info_full_read",
     "Kunne ikke hente detaljert informasjon om pakkene som er installert på systemet:\n"
     "Klarte ikke å åpne utdata fra verktøyet rpm."},
    {"err_rpm_info_full_read_done",
     "Kunne ikke hente detaljert informasjon om pakkene som er installert på systemet:\n"
     "Klarte ikke å lese utdata fra verktøyet rpm."},
    {"err_empty_version", "Versjonen er ikke angitt. Feil i Version."},
    {"err_pkgread", "Klarte ikke å lese pakkefilen %s."},

    // Product catalogue files and downloads
    {"err_inf3_parse",
     "Syntaksfeil i filen %s:\n"
     "%s"},
    {"err_inf3_root", "Et XML-rotelement ble ikke funnet i filen %s"},
    {"err_inf3_nonprod",
     "Syntaksfeil i filen %s:\n"
     "rotelementet har feil navn."},
    {"err_inf3_noid", "Attributten 'id' for rotelementet ble ikke funnet i filen %s"},
    {"err_prod_keypkg", "Listen over produktets hovedpakker ble ikke funnet i filen %s"},
    {"err_inf3_norel", "Det finnes ingen liste over versjonene av produktets utgivelser i filen %s"},
    {"err_inf3_relid", "Attributten 'id' for utgivelsens versjon ble ikke funnet i filen %s, ved %s"},
    {"err_inf3_relname", "Attributten 'name' for utgivelsens versjon ble ikke funnet i filen %s, ved %s"},
    {"err_inf3_relver", "Attributten 'version' for utgivelsens versjon ble ikke funnet i filen %s, ved %s"},
    {"err_inf3_upgalw", "Attributten 'upgrade_allowed_from' for utgivelsens versjon ble ikke funnet i filen %s, ved %s"},
    {"err_inf3_vndr", "Build-attributten 'os_vendor' ble ikke funnet i filen %s, ved %s"},
    {"err_inf3_osname", "Build-attributten 'os_name' ble ikke funnet i filen %s, ved %s"},
    {"err_inf3_osver", "Build-attributten 'os_version' ble ikke funnet i filen %s, ved %s"},
    {"err_inf3_osarch", "Build-attributten 'os_arch' ble ikke funnet i filen %s ved %s"},
    {"err_inf3_bcfg", "Build-attributten 'config' ble ikke funnet i filen %s, ved %s"},
    {"err_missing_attr", "Attributten %s ble ikke funnet."},
    {"err_inf_fname", "Build-attributten 'config' er tom."},
    {"err_config_parse",
     "Syntaksfeil i filen %s:\n"
     "%s"},
    {"err_binf3_build", "Rotelementet har feil navn i filen %s"},
    {"err_binf3_comps", "Listen over produktkomponenter ble ikke funnet i filen %s"},
    {"err_binf3_compkey", "Listen over viktige pakker for komponenten %s er tom."},
    {"err_incompatible_products", "Produktene '%s' og '%s' kan ikke installeres på samme server."},
    {"err_build_incomp", "Build-versjonen du prøvde å installere, passer ikke til operativsystemet ditt."},
    {"err_curl_init", "Klarte ikke å initialisere curl-biblioteket."},
    {"err_srcs_empty", "Kunne ikke hente pakker fordi du ikke anga hvor pakkene skal lastes ned fra."},
    {"err_curl_setup", "Mislyktes med å sette opp 'curl' -biblioteket."},
    {"err_pkg_dwnld",
     "Klarte ikke å laste ned filen %s:\n"
     "%s"},
    {"err_source_unreachable",
     "Installasjonskilden %s kunne ikke leses. Kontroller adressen og at den svarer, angi en annen "
     "kilde med --source, eller la hver fil bli forsøkt flere ganger med %s."},
    {"err_source_no_answer", "Installasjonskilden %s svarte ikke (tilkoblingen ble avvist, eller verten er ukjent eller kan ikke nås). Kontroller adressen, eller angi en annen kilde med --source."},
    {"err_source_too_slow", "Installasjonskilden %s svarte ikke i tide. Øk antallet forsøk per fil med %s."},
    {"err_source_silent", "Installasjonskilden %s sendte ikke noe svar før tidsavbruddet. Kontroller adressen, og om en proxy eller en brannmur underveis holder tilbake tilkoblingen, eller angi en annen kilde med --source."},
    {"err_redirect_silent", "Installasjonskilden %s sendte forespørselen videre til verten %s, som ikke sendte noe svar før tidsavbruddet. Kontroller om en proxy eller en brannmur underveis holder tilbake tilkoblingen til denne verten, eller angi en annen kilde med --source."},
    {"err_host_not_asked_again", "Verten %s svarte ikke tidligere i denne kjøringen og blir ikke spurt igjen."},
    {"err_transfer_resolve_host", "Navnet på verten %s kunne ikke slås opp."},
    {"err_transfer_resolve_proxy", "Navnet på proxyen %s kunne ikke slås opp."},
    {"err_transfer_connect", "Det kunne ikke opprettes tilkobling til verten %s, port %s."},
    {"err_transfer_timed_out", "Verten %s, port %s, sendte ikke noe svar innen tidsgrensen på %s s."},
    {"err_transfer_too_slow", "Verten %s sendte for lite data i %s s på rad."},
    {"err_transfer_tls", "Den sikre tilkoblingen til verten %s, port %s, kunne ikke opprettes."},
    {"err_transfer_certificate", "Sertifikatet til verten %s kunne ikke bekreftes."},
    {"err_transfer_http_status", "Verten %s svarte med HTTP-status %s."},
    {"err_transfer_write", "De mottatte dataene kunne ikke skrives."},
    {"err_transfer_broken", "Tilkoblingen til verten %s ble brutt før hele svaret var mottatt."},
    {"err_transfer_redirects", "Verten %s sendte forespørselen videre for mange ganger."},
    {"err_transfer_aborted", "Overføringen fra verten %s ble stoppet."},
    {"err_transfer_other", "Overføringen fra verten %s mislyktes (overføringsfeil %s)."},
    {"err_transfer_protocol", "Adressen %s, eller en adresse den videresender til, bruker en protokoll som ikke er tillatt her."},
    {"err_transfer_shorter", "Filen som ble mottatt fra verten %s, er kortere enn ved et tidligere forsøk."},
    {"err_source_dir_missing",
     "Katalogen %s på installasjonskilden ble ikke funnet. Angi en eksisterende katalog med --source."},
    {"err_mk5check",
     "MD5-kontrollsummen til filen %s samsvarer ikke med verdien som er angitt i konfigurasjonsfilen. Forventet: %s, "
     "faktisk: %s."},
    {"err_rel_notsupp", "Utgivelsesversjonen du valgte, er ikke tilgjengelig for operativsystemet ditt."},
    {"err_no_prod_rel_id_advice",
     "Kjør Tavix Installer med alternativet --show-releases eller kommandoen 'list' for å få listen over "
     "produkter og deres nyeste utgivelser som er tilgjengelige for installasjon. Bruk alternativet "
     "--show-all-releases eller kommandoen 'list-all' for å få listen over alle produkter og deres "
     "utgivelser fra installasjonskilden."},
    {"err_no_product_id", "Det finnes ikke noe produkt med ID '%s' på installasjonskilden."},
    {"err_no_release_id", "Det finnes ingen utgivelse med ID '%s' av produktet '%s' på installasjonskilden."},
    {"err_no_space2", "Filen kunne ikke lastes ned, sannsynligvis på grunn av for lite ledig diskplass.\n"},
    {"err_md5_pre", "Klarte ikke å beregne MD5-kontrollsummen for filen %s."},
    {"err_bad_keypackages", "Klarte ikke å sette sammen en liste over viktige pakker for produktkomponenten '%s'."},
    {"err_download_mkdir", "Kan ikke opprette katalogen %s."},
    {"err_ext_catalog_feed_parse", "Klarte ikke å analysere feeden fra utvidelseskatalogen: %s."},
    {"err_ext_catalog_feed_parse_item", "Klarte ikke å analysere et feedelement fra utvidelseskatalogen: %s."},
    {"err_ext_catalog_collect_packages", "Klarte ikke å samle inn pakker fra utvidelseskatalogen: %s."},

    // Component trees and selection
    {"err_bad_component", "Du oppga ikke komponentnavn i en komponentbeskrivelse."},
    {"err_unkn_comp_status", "ukjent kode ble tilordnet produktkomponenten."},
    {"err_binf3_nocomps2", "Listen over produktkomponenter er tom."},
    {"err_comp_notavail", "Komponenten %s er ikke tilgjengelig."},
    {"err_comp_required",
     "Kunne ikke utelate komponenten %s:\n"
     "den er en nødvendig komponent."},
    {"err_comprem_required",
     "Kunne ikke fjerne komponenten %s:\n"
     "den er en nødvendig komponent."},
    {"err_misheaders",
     "Konfigurasjonsfilene til Tavix Installer, %s og %s, inneholder pakkelister som ikke samsvarer."},
    {"err_mispkg", "Pakken %s ble ikke funnet i noe repositorium for pakker, og kan derfor ikke installeres."},
    {"err_empty_comp", "Det finnes ingen pakker i komponenten %s."},
    {"err_examine_launch_failed", "Klarte ikke å starte kontrollskriptet '%s'."},
    {"err_comps_not_found", "Følgende produktkomponent(er) ble ikke funnet: %s. "},
    {"err_comps_not_found_in_prod", "Følgende komponent(er) ble ikke funnet i produktet '%s': %s. "},
    {"err_comps_not_found_use_list", "Bruk kommandoen 'list' for å kontrollere navnene på tilgjengelige komponenter."},
    {"err_deb_info_apt_cache", "Klarte ikke å hente informasjon om pakken %s fra apt-repositoriet."},
    {"err_exec_dpkg_arch_register", "Kunne ikke kjøre kommandoen `/usr/bin/dpkg --add-architecture %s`"},
    {"err_dpkg_arch_register",
     "Kunne ikke legge til arkitekturen %s. Kjør kommandoen `/usr/bin/dpkg --add-architecture %s` manuelt, "
     "og start installasjonen eller oppgraderingen på nytt."},
    {"err_aptget_update_exec", "Klarte ikke å oppdatere apt-hurtigbufferen."},
    {"err_no_apt", "Verktøyet 'apt' ble ikke funnet på systemet."},
    {"err_debinstall", "Det oppstod en feil under forsøket på å installere pakker."},
    {"err_deb_inst_exec", "Klarte ikke å kjøre en kommando for pakkeinstallasjon."},
    {"err_downgrade",
     "Du har en nyere versjon av pakken %s installert på systemet ditt.\n"
     "Installasjonen fortsetter ikke."},
    {"err_unkn_pkgtype", "Intern feil i Installer, linje 251: ukjent pakketype."},
    {"err_prep_group", "Kunne ikke installere de forespurte pakkene fordi det er problemer med pakkeavhengigheter."},
    {"err_syscache_open", "Klarte ikke å åpne filen %s."},
    {"err_syscache_read", "Klarte ikke å lese en beskrivelse av pakker fra filen %s."},
    {"err_no_cm", "Intern feil i SourceSysStd, linje 36: objektet ComponentManager mangler."},
    {"err_deb_initobj", "Intern feil: inkompatibel type systemkonfigurator."},
    {"err_yum_not_found", "Verktøyet Yum er ikke installert på systemet ditt."},
    {"err_yum_no_repos", "Det finnes ingen aktiverte Yum-repositorier. Installasjon er ikke mulig."},
    {"err_pkginst_yum", "Verktøyet Yum klarte ikke å installere de nødvendige pakkene."},
    {"err_installation_stopped", "Installasjonen fortsetter ikke"},
    // The package manager's output stands in the log just before this line.
    {"err_installation_stopped_apt_error", "Verktøyet 'apt' kunne ikke installere de nødvendige pakkene."},
    {"err_prodpkg_read", "Klarte ikke å lese informasjonen om produktpakkene."},
    {"err_sysconf_init", "Intern feil: feil rekkefølge på kalte funksjoner."},
    {"err_prep_actions_failed",
     "Det oppstod en feil under utførelsen av installasjonens PREP-handlinger (se loggen for detaljer). "
     "Installasjonen ble rullet tilbake."},
    {"err_post_actions_failed",
     "Det oppstod en feil under utførelsen av installasjonens POST-handlinger (se loggen for detaljer)."},
    {"err_ext_package_install",
     "Klarte ikke å installere utvidelsen '%s' (pakke: %s):\n"
     "%s"},
    {"err_ext_package_remove",
     "Klarte ikke å avinstallere utvidelsen '%s' (pakke: %s):\n"
     "%s"},

    // Start-up, run control and self-upgrade
    {"err_self_upgrade_no_md5sum", "Kunne ikke laste ned MD5-summen for den nye binærfilen til Tavix Installer."},
    {"err_selfupg_avail_ver_too_low",
     "Versjonen %s som ble lastet ned, passer ikke for installasjon av produktet du valgte."},
    {"err_unable_to_satisfy_version",
     "Ønsket versjon '%s' ble ikke funnet på serveren.\n"
     "Dette kan skyldes en konfigurasjonsfeil på installasjonskilden."},
    {"err_self_upgrade_failed", "Kunne ikke hente den nødvendige versjonen av Tavix Installer: "},
    {"err_deps_conflict",
     "Forespørsler om installasjon eller fjerning av følgende komponenter er i konflikt med hverandre: "},
    {"err_deps_deny_implicit_remove",
     "For å fjerne noen av de forespurte komponentene må du også eksplisitt fjerne følgende komponenter: "},
    {"err_no_inst_types", "Du kan ikke velge installasjonstype for produkter som allerede er installert."},
    {"err_undef_wmode", "Intern feil i main, linje 348: ukjent driftsmodus."},
    {"err_rel_nocurrent",
     "Den installerte versjonen av produktet med ID '%s' er ikke lenger tilgjengelig fra "
     "installasjonskilden.\n"
     "Oppgrader til neste tilgjengelige produktversjon for å motta programvareoppdateringer."},
    {"err_prod_nocurrent", "Produktet '%s' er ikke installert ennå."},
    {"err_no_command",
     "Ingen kommandoalternativer ble angitt.\n"
     "Kjør Tavix Installer-programmet med alternativet --help-options for å få listen over "
     "kommandoalternativer."},
    {"err_stopped_by_user", "Installasjonen ble stoppet på brukerens anmodning. "},
    {"err_chk_exclusive", "Klarte ikke å kontrollere om Tavix Installer allerede kjører."},
    // Starts its line without the blank that English puts after the line break.
    {"err_examine_stopped", "\nLøs alle problemer som ble funnet og kjør Tavix Installer på nytt."},
    {"err_custom_installation_in_non_interactive_mode",
     "--installation-type Custom er ikke tillatt i ikke-interaktiv modus. Bruk alternativet "
     "--install-component for å utføre en tilpasset installasjon."},
    {"err_not_root", "Tavix Installer skal kjøres med root-rettigheter."},
    {"err_not_root_hint", "Kjør den som root, for eksempel med sudo."},
    {"err_opt_parse_add",
     "Kjør Tavix Installer med alternativet 'help %s -v' for å se detaljer for alternativene som er "
     "tilgjengelige for denne kommandoen."},
    {"err_prod_ver_already_installed",
     "Versjon %s av produktet '%s' er allerede installert. Bruk kommandoen 'update' for å oppdatere det "
     "eller kommandoen 'add' for å installere flere komponenter."},

    // Console pages and reports
    {"err_comp_instalr", "Komponenten %s er allerede installert."},
    {"err_comp_uninstall_not_supported", "Komponenten %s kan ikke fjernes."},
    {"err_src_xmlblist", "Alternativene --enable-xml-output og --show-os-list kan ikke brukes samtidig."},
    {"err_user_lost", "Du avsluttet nettopp økten ved å trykke Ctrl + D."},
    {"err_show_pkglist", "Kunne ikke vise en liste over pakker."},
    {"err_passwds_missmatch", "De angitte passordene samsvarer ikke"},
    {"err_cmd_upgrade_no_smth", "Kommandoen 'upgrade' krever at utgivelsen er spesifisert. "},
    {"err_cmd_upgrade_no_product",
     "Begynn med å legge til ID-en for produktet du vil oppgradere til, i kommandolinjen; se tabellen "
     "ovenfor eller utdataene fra kommandoen 'list'."},
    {"err_cmd_upgrade_no_release",
     "Sørg for at enten både produkt-ID og utgivelsesversjon eller utgivelses-ID står i kommandolinjen. "
     "Se tabellen ovenfor eller utdataene fra 'list'-kommandoen for mulige verdier."},
    {"err_no_such_inst_type", "Det finnes ingen installasjonstype '%s' for produktet '%s'. Installasjonstyper: %s."},
    {"err_pm_stopped_unchanged", "Pakkebehandleren ble stoppet før den endret noen pakke."},
    {"err_pm_let_finish_succeeded",
     "Pakkebehandleren hadde begynt å endre pakker og fikk fullføre: "
     "transaksjonen lyktes. Handlingene etter installasjonen ble ikke kjørt."},
    {"err_pm_let_finish_failed",
     "Pakkebehandleren hadde begynt å endre pakker og fikk fullføre: "
     "transaksjonen mislyktes (avslutningsstatus %s)."},
    {"err_apt_policy_empty", "(apt-cache policy skrev ikke ut noe; avslutningsstatus %s)"},
    {"log_termination_waits", "Avslutningen venter til '%s' har fullført endringene det har begynt på."},
    {"log_termination_signal", "Prosessen %s har mottatt et avslutningssignal og slutter å arbeide (signalnummer %s)."},
    {"log_termination", "Prosessen %s har mottatt et avslutningssignal og slutter å arbeide."},
    {"warn_works_better_with", "%s fungerer bedre med %s %s, men %s ble valgt."},
    {"warn_sources_not_removed", "De midlertidige pakkekildene kunne ikke fjernes."},
    {"warn_config_not_rolled_back", "Konfigurasjonen til pakkebehandleren kunne ikke gjenopprettes."},
    {"err_catalogue_file_failed", "Kan ikke behandle %s: %s"},
    {"err_files_or", "%s eller %s"},
};

// Takes the array by name, after its definition, where its type already holds the number of
// entries deduced from the initializer; a pair added above therefore needs no count changed by
// hand. Passing a pointer to the first entry instead would lose that number. A const at namespace
// scope has internal linkage in C++ unless an earlier visible declaration makes it extern, so the
// name can be used from another source file only with such a declaration in place. The enclosing
// namespace keeps the plain names errorTexts and errorTable apart from equal names elsewhere.
const CatalogueTable errorTable = OM_CATALOGUE_TABLE(errorTexts);
}  // namespace catalogue_nb_NO
