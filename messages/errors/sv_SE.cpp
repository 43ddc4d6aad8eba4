/*
 * Supplies the Swedish wording of the installer's errors, warnings and some log lines as constant
 * data, with no logic of its own. Each entry pairs a message key with its text, and the entries
 * are grouped by the area of the program that raises them. The finished array is then wrapped in
 * one CatalogueTable constant. The namespace carries the locale in its name, so general names such
 * as errorTexts can be used here without clashing with the same names in another namespace.
 */
#include "messages/CatalogueTable.h"

// The Swedish error texts, laid over the English ones under "sv_SE.UTF-8". Each keeps the
// "%s" fields of its English twin in number and order, and the blanks and line breaks at
// either end where a raiser joins it to another text; only the text after which the
// examination's advice follows starts its line without the English blank. The reader is
// "du". Apostrophes are plain ones in every text, since nothing decodes entities on the
// console. The program is "Tavix Installer", with the Swedish genitive "s" for possession.
namespace catalogue_sv_SE {
// Keys are plain strings the compiler can't check, so keep odd spellings such as
// "err_opt_selector_ambigous". The %s fields carry no numbers: err_transfer_timed_out filled with
// "mirror", "443" and "30" reads "Värden mirror, port 443, skickade inget svar inom tidsgränsen på
// 30 s.", and reordering its wording would swap the values. Adjacent literals join with nothing
// between them, so a text split over lines needs its blank or \n inside the quotes. The "_one"
// password texts equal their plural twins because "tecken" has the same form in both. The array
// takes its length from its entries.
const CatalogueEntry errorTexts[] = {
    // Foundation: commands, locks, regular expressions, files
    {"err_exec_cmd", " Fullständigt kommando: %s"},
    {"err_iface_socket", "Det går inte att skapa socket:%s"},
    {"err_iface_query", "Det går inte att fråga SIOCGIFCONF: %s"},
    {"err_iface_alloc", "Det går inte att allokera ifaceinfo-bufferten för %s element"},
    {"err_iface_mac", "Det går inte att hämta MAC-adressen med SIOCGIFHWADDR"},
    {"err_sockaddr_null", "Socketadressen är NULL"},
    {"err_sockaddr_family", "Oväntad protokollfamilj: %s"},
    {"err_addrinfo_family", "Okänd protokollfamilj %s"},
    {"err_pipe_create", "Rör: Det går inte att skapa röret: %s"},
    {"err_pipe_closed", "Rör: Änden %s är redan stängd"},
    {"err_pipe_close", "Rör: %s Det går inte att stänga änden %s (deskriptor %s):%s"},
    {"err_exec_eventfd", "SystemCmd: Det går inte att skapa händelsedeskriptorn: %s"},
    {"err_exec_fdopen", "SystemCmd: Det går inte att skapa en FILE från deskriptorn: %s"},
    {"err_exec_code", "Fel %s vid körning av %s"},
    {"err_exec_poll", "Kan inte vänta på utdata från ett kommando: %s"},
    {"err_exec_popen", "Det går inte att köra '%s'"},
    {"err_exec_error", "Fel vid körning av '%s'"},
    {"err_devnull_read", "Kan inte läsa från '/dev/null'"},
    {"err_shm_access", "Ingen åtkomst till det delade minnessegmentet: %s"},
    {"err_shm_owner", "Ingen åtkomst till det delade minnessegmentet: Det ägs inte av root (ägarens UID %s)"},
    {"err_dpkg_query_read", "Kan inte läsa utdata från dpkg-query: %s"},
    {"err_dpkg_query_failed", "Kommandot dpkg-query misslyckades"},
    {"err_pkg_object", "Kan inte skapa ett paketobjekt från filen %s"},
    {"err_md5_get", "Kan inte hämta MD5-kontrollsumman för filen %s."},
    {"err_md5_size", "MD5-strängen har inte 32 tecken utan %s: %s"},
    {"err_md5_symbol", "MD5-strängen innehåller ett tecken som inte är hexadecimalt: %s (%s)"},
    {"err_user_info", "Det går inte att hämta användaruppgifterna för UID %s"},
    {"err_pam_start", "Det går inte att starta PAM-tjänsten %s: %s - %s"},
    {"err_opt_invalid_arg", "Ogiltigt argument för alternativet --%s=%s"},
    {"err_options_ini_order", "Komponenternas options.ini-fil är skadad: [prod_id] måste stå före alla rader name=val"},
    {"err_daemon_pipe", "Det går inte att skapa röret till bakgrundsprocessen: %s"},
    {"err_daemon_fork", "Det går inte att starta bakgrundsprocessen (fork): %s"},
    {"err_web_library", "Det går inte att starta den inbyggda webbservern: Den behöver %s"},
    {"err_port_in_use",
     "Webbgränssnittet kan inte starta: Port %s används av %s. Stoppa programmet och starta sedan installationsprogrammet igen."},
    {"err_port_in_use_unknown",
     "Webbgränssnittet kan inte starta: Port %s används av ett annat program. Stoppa programmet och starta sedan installationsprogrammet igen."},
    {"err_addon_compat", "Felaktig kompatibilitetsinformation för tillägget: %s  från %s till %s"},
    {"err_exec_pipefail", "Kunde inte skapa rör för intern kommunikation mellan processer."},
    {"err_exec_forkfail", "Kunde inte köra ett externt kommando: åtgärden fork() misslyckades."},
    {"err_exec_execfail", "Kunde inte köra ett externt kommando: åtgärden exec() misslyckades."},
    {"err_exec_signal", "Den körda processen avslutades på grund av en ohanterad signal som togs emot från systemet."},
    {"err_exec_cmd_not_found", "Kunde inte köra det externa kommandot '%s': kommandot hittades inte."},
    {"err_exec_non_zero", "Det externa kommandot '%s' avslutades med en status som inte är noll: %s."},
    {"err_empty_output", "Inga data togs emot från verktyget %s."},
    {"err_lock_get", "Kunde inte låsa filen &lt; file name&gt; på grund av ett systemfel."},
    {"err_lock_locked", "Tavix Installer körs redan."},
    {"err_lock_file", "Kunde inte låsa filen %s på grund av ett systemfel: %s"},
    {"err_lock_shutdown", "Det går inte att låsa upp filen %s"},
    {"err_bad_semnum", "Ett fel inträffade vid ett försök att låsa en fil. Fel i Lock, linje .."},
    {"err_lock_failed", "Kan inte låsa filen %s: %s"},
    {"err_unlock_failed", "Det går inte att låsa upp filen %s: %s"},
    {"err_lock_test", "Kan inte kontrollera om filen %s är låst: %s"},
    {"err_non_digit", "Ogiltigt talformat."},
    {"err_bad_regexp", "Kan inte kompilera det reguljära uttrycket '%s': %s"},
    {"err_bad_match_arg",
     "Internt fel i installationsprogrammet: argumentet NULL har angetts i stället för en textsträng "
     "(Regexp:match(), rad 31)."},
    {"err_regexp_nomem", "Under sökningen med ett reguljärt uttryck tog systemets minne slut."},
    {"err_bad_subexpr",
     "Kunde inte anropa funktionen getNumSubexpr: Den här funktionen accepterar bara reguljära uttryck som "
     "innehåller deluttryck."},
    {"err_bad_subexpr2",
     "Kunde inte anropa funktionen matchSub: Den här funktionen accepterar bara reguljära uttryck som "
     "innehåller deluttryck."},
    {"err_regexp_nomem2", "När en sökning med ett reguljärt uttryck kördes tog systemets minne slut."},
    {"err_bad_submatch",
     "Kunde inte anropa funktionen getMatch: Den här funktionen accepterar bara reguljära uttryck som "
     "stöder delträffar."},
    {"err_badmatch",
     "Kunde inte anropa funktionen getMatch: Den här funktionen stöder inte deluttryck. "
     "Deluttryck kräver funktionen matchSub."},
    {"err_spsepval",
     "Det finns ett syntaxfel på raden '%s':\n"
     "Du bör skilja värdena åt med blanksteg."},
    {"err_mkdir", "Kunde inte skapa katalogen %s: %s"},
    {"err_rmfile2", "Kan inte ta bort filen %s; %s"},
    {"err_copy1", "Kan inte kopiera filen %s eftersom det inte finns någon sådan fil"},
    {"err_copy2", "Kan inte kopiera filen %s eftersom %s är en katalog och inte en fil."},
    {"err_copy3", "Kan inte kopiera filen %s till %s eftersom det redan finns en fil med det namnet."},
    {"err_fileread1", "Det går inte att öppna filen %s: %s."},
    {"err_filewrite1", "Det går inte att öppna filen %s för skrivning: %s."},
    {"err_fileread2", "Det går inte att läsa filen %s: %s."},
    {"err_filewrite2", "Det går inte att skriva till filen %s: %s."},
    {"err_misfile", "Filen %s hittades inte."},
    {"err_rcfile_open", "Kan inte läsa installationsprogrammets konfigurationsfil %s."},
    // Names the help option, as English does: a reader cannot look up an option unnamed.
    {"err_unkn_option",
     "Ett okänt alternativ angavs. Kör Tavix Installer med alternativet --help-options för att visa vilka alternativ "
     "som är tillgängliga i det alternativbaserade gränssnittet du använder."},
    // The arguments found are arguments, not subjects.
    {"err_unkn_arg",
     "Tolkningsfel i kommandoraden: inga fler argument får stå efter alternativen.\n"
     "Följande argument hittades efter det sista alternativet:\n"},
    {"err_cmd_override",
     "En felaktig kombination av alternativ angavs.\n"
     "Alternativen %s och %s kan inte användas tillsammans.\n"
     "Se installationsprogrammets hjälpsida för detaljer (kör Tavix Installer med alternativet --help-options)."},
    {"err_bool_val",
     "Du har angett fel värde '%s' för parametern '%s'.\n"
     "Du kan bara använda värdena 'yes' eller 'no' med den här parametern."},
    {"err_rc_syntax", "Syntaxfel i Tavix Installers konfigurationsfil:"},
    {"err_rc_param", "VARNING: Okänd parameter i Tavix Installers konfigurationsfil: %s"},
    {"err_rc_ignored", "VARNING: Föråldrad parameter ignorerades i Tavix Installers konfigurationsfil: %s"},
    {"err_rc_line",
     "'%s'\n"
     "Alla rader ska ha formatet 'parameter_name=parameter_value'."},
    {"err_rc_eqsign",
     "'%s'.\n"
     "Likhetstecknet (=) saknas.\n"
     "Alla rader ska ha formatet 'parameter_name=parameter_value'."},
    {"err_rc_value",
     "'%s' - parametervärdet saknas.\n"
     "Alla rader ska ha formatet 'parameter_name=parameter_value'."},
    {"err_noquote_closed", "Ett avslutande citattecken hittades inte."},
    {"err_file_create", "Det går inte att skapa filen %s"},
    // A mirror may not make the installer write outside its download directory.
    {"err_unsafe_file_path", "Katalogen anger en fil utanför nerladdningskatalogen"},
    {"err_ssl_strong_recomended",
     "Varning: vi rekommenderar att du ansluter till den webbaserade\n"
     "installationsguiden via en säker anslutning för att förhindra att ditt\n"
     "administratörslösenord fångas upp av någon annan. Om du vill göra det kör du\n"
     "kommandot installer_file_name --web-interface --ssl-cert\n"
     "/root/my_server_cert.pem, där /root/my_server_cert.pem är sökvägen till den\n"
     "SSL-certifikatfil som du använder för att skydda anslutningar till Tavix.\n"
     "Det ska vara antingen ett giltigt SSL-certifikat köpt från en\n"
     "certifikatutfärdare eller ett självsignerat SSL-certifikat. Om du förstår\n"
     "säkerhetsriskerna och inte vill använda en säker anslutning ska du köra\n"
     "kommandot installer_file_name --web-interface --without-ssl.\n"},
    {"err_param_invalid", "Kunde inte tillämpa inställningen '%s' på grund av felaktigt värde ('%s')"},
    {"param_path_not_valid", "Den angivna sökvägen är ogiltig."},
    {"param_path_not_full", "Den angivna sökvägen är inte fullständig. Ange en fullständig sökväg."},
    {"param_path_not_directory", "Den angivna sökvägen är inte en katalog."},
    {"param_path_contains_invalid_characters",
     "Den angivna sökvägen innehåller tecken som inte stöds. Endast tecken från det latinska alfabetet "
     "stöds."},
    {"param_path_not_exists", "Den angivna sökvägen finns inte."},
    {"param_password_too_short", "Det angivna lösenordet är för kort. Lösenordet ska vara minst %s tecken långt."},
    {"param_password_too_short_one", "Det angivna lösenordet är för kort. Lösenordet ska vara minst %s tecken långt."},
    {"param_password_too_long", "Det angivna lösenordet är för långt. Lösenordet får inte vara längre än %s tecken."},
    {"param_password_too_long_one",
     "Det angivna lösenordet är för långt. Lösenordet får inte vara längre än %s tecken."},
    {"param_password_contains_invalid_characters", "Det angivna lösenordet innehåller symboler som inte stöds."},
    {"param_password_validation_failed", "Det angivna lösenordet kunde inte valideras av okänd anledning."},
    {"err_retry_arg", "Felaktigt argument för alternativet %s: det måste vara ett positivt heltal."},
    {"err_opt_conflict", "Alternativen '--%s' och '--%s' kan inte anges tillsammans."},
    {"err_opt_requires", "Alternativet '--%s' kräver att alternativet '--%s' också anges"},
    {"err_opt_list_requires_exact_release",
     "Alternativen --presets, --components och --options kräver att en exakt utgåva anges, antingen som "
     "utgåve-ID eller som produkt-ID och version"},
    {"err_opt_list_option_requires_release",
     "Alternativet '--%s' kräver en exakt utgåva: ett utgåve-ID, eller ett produkt-ID och en version. "
     "Utgåve-ID: %s."},
    {"err_opt_version_requires_prod_id",
     "Ett produkt-ID måste anges tillsammans med versionen '%s' för att ange en utgåva"},
    {"err_opt_no_rel_for_version_in_prod_id", "Kan inte hitta utgåvan med versionen '%s' i produkten '%s'"},
    {"err_opt_no_rel_id", "Kan inte hitta utgåvan med ID '%s'"},
    {"err_opt_only_prod_id_selector", "Endast väljaren för produkt-ID tillåts för kommandot '%s'."},
    {"err_opt_no_installed_prods",
     "Inga produkter är installerade ännu. Använd kommandot 'install' för att installera en först."},
    {"err_opt_panel_only_requires_tavix",
     "Alternativet --panel-only kräver att väljaren för produkt-ID är '%s', angivet: '%s'"},
    {"err_opt_need_prod_id",
     "Ange en produkt som ska ändras genom att lägga till väljaren för produkt-ID på kommandoraden. Följande "
     "produkter är installerade för närvarande: %s."},
    {"err_opt_unknown_command",
     "Okänt kommando: %s\n"
     "Använd kommandot 'help' utan argument för att lista tillgängliga kommandon."},
    {"err_opt_selector_no_match",
     "Väljaren '%s' matchar inte något produkt-ID, utgåve-ID, någon utgåvenivå eller version. "},
    {"err_opt_selector_ambigous", "Väljaren '%s' är tvetydig. "},
    {"err_opt_selector_use_list", "Använd kommandot 'list' eller 'list-all' för att visa kända enheter."},
    {"err_opt_selector_multiple_prod_ids", "Kan inte välja flera produkter på en gång: %s. "},
    {"err_opt_selector_multiple_rel_ids", "Kan inte välja flera utgåve-ID:n på en gång: %s. "},
    {"err_opt_selector_multiple_versions", "Kan inte välja flera versioner på en gång: %s. "},
    {"err_opt_selector_rel_id_and_version", "Kan inte välja utgåve-ID '%s' och version '%s' samtidigt. "},
    {"err_opt_selector_only_one", "Ange endast ett värde på kommandoraden."},
    {"err_opt_show_options_wo_components", "Alternativet --show-options används bara med --show-components"},
    {"err_opt_int_uninst_wo_rm_everything",
     "Alternativet --interactive-uninstall används bara med --remove-everything"},

    // Package model, versions, package cache and installed packages
    {"err_no_debpartver", "Ett internt fel inträffade i DebVersion, rad &lt; line number&gt;"},
    {"err_bad_pkgtag", "Det finns ett fel i Tavix Installers konfigurationsfil."},
    {"err_basepkg_noread", "Internt fel: readInfo()-metoden stöds inte av klassen Package"},
    {"err_cache_pkgvers", "Versionsnumret saknas i paketbeskrivningen."},
    {"err_cache_semicolon", "Felaktig post i paketbeskrivningen: det andra tecknet är inte ett kolon."},
    {"err_cache_shortline",
     "Felaktig paketbeskrivning:\n"
     "En av raderna är för kort för att vara en beskrivning."},
    {"err_cache_multitag", "Dubblettposter i paketbeskrivningen."},
    {"err_cache_descend", "Felaktig paketbeskrivning."},
    {"err_cache_unexpend", "Filen är ofullständig"},
    {"err_deps_nochance", "Kunde inte installera de valda komponenterna på grund av problem med paketberoenden."},
    {"err_bad_deps", "Kunde inte installera de valda komponenterna på grund av problem med paketberoenden."},
    {"err_deps_badpkg", "Kan inte fortsätta installationen förrän paketet %s har tagits bort från systemet."},
    {"err_deps_resolve_build", "Kunde inte installera paketet \"%s\"."},
    {"err_deps_install_build",
     "Beroendet för \"%s\" som krävs\n"
     " av paketet \"%s\" kunde inte lösas."},
    {"err_rpm_read_config", "Det gick inte att initiera RPM-biblioteket."},
    {"err_deb_info_brief",
     "Kan inte hämta information om de paket som är installerade i systemet:\n"
     "Kunde inte läsa utdata från verktyget dpkg-query."},
    {"err_rpm_info_brief",
     "Kan inte hämta information om de paket som är installerade i systemet:\n"
     "Kunde inte läsa utdata från verktyget rpm."},
    {"err_rpm_info_full", "Kan inte hämta detaljerad information om de paket som är installerade i systemet:"},
    {"err_rpm_info_full_read",
     "Kan inte hämta detaljerad information om de paket som är installerade i systemet:\n"
     "Kunde inte öppna utdata från verktyget rpm."},
    {"err_rpm_info_full_read_done",
     "Kan inte hämta detaljerad information om de paket som är installerade i systemet:\n"
     "Kunde inte läsa utdata från verktyget rpm."},
    {"err_empty_version", "Versionen har inte angetts. Fel i Version."},
    {"err_pkgread", "Kunde inte läsa paketfilen %s."},

    // Product catalogue files and downloads
    {"err_inf3_parse",
     "Syntaxfel i filen %s:\n"
     "%s"},
    {"err_inf3_root", "Ett XML-rotelement hittades inte i filen %s"},
    {"err_inf3_nonprod",
     "Syntaxfel i filen %s:\n"
     "Rotelementet har fel namn."},
    {"err_inf3_noid", "Rotelementets attribut 'id' hittades inte i filen %s"},
    {"err_prod_keypkg", "Listan över produktnyckelpaket hittades inte i filen %s"},
    {"err_inf3_norel", "Det finns ingen lista över versionerna av produktens utgåvor i filen %s"},
    {"err_inf3_relid", "Attributet 'id' för utgåvans version hittades inte i filen %s, i %s"},
    {"err_inf3_relname", "Attributet 'name' för utgåvans version hittades inte i filen %s, i %s"},
    {"err_inf3_relver", "Attributet 'version' för utgåvans version hittades inte i filen %s, i %s"},
    {"err_inf3_upgalw", "Attributet 'upgrade_allowed_from' för utgåvans version hittades inte i filen %s, i %s"},
    {"err_inf3_vndr", "Byggattributet 'os_vendor' hittades inte i filen %s, i %s"},
    {"err_inf3_osname", "Byggattributet 'os_name' hittades inte i filen %s, i %s"},
    {"err_inf3_osver", "Byggattributet 'os_version' hittades inte i filen %s, i %s"},
    {"err_inf3_osarch", "Byggattributet 'os_arch' hittades inte i filen %s i %s"},
    {"err_inf3_bcfg", "Byggattributet 'config' hittades inte i filen %s, i %s"},
    {"err_missing_attr", "Attributet %s hittades inte."},
    {"err_inf_fname", "Byggattributet 'config' är tomt."},
    {"err_config_parse",
     "Syntaxfel i filen %s:\n"
     "%s"},
    {"err_binf3_build", "Rotelementet har fel namn i filen %s"},
    {"err_binf3_comps", "Listan över produktkomponenter hittades inte i filen %s"},
    {"err_binf3_compkey", "Listan över nyckelpaket för komponenten %s är tom."},
    {"err_incompatible_products", "Produkterna '%s' och '%s' kan inte installeras på samma server."},
    {"err_build_incomp", "Den build du försökte installera passar inte ditt operativsystem."},
    {"err_curl_init", "Det gick inte att initiera 'curl'-biblioteket."},
    {"err_srcs_empty", "Kan inte hämta paket eftersom du inte har angett varifrån paketen ska laddas ner."},
    {"err_curl_setup", "Kunde inte konfigurera 'curl'-biblioteket."},
    {"err_pkg_dwnld",
     "Kunde inte ladda ner filen %s:\n"
     "%s"},
    {"err_source_unreachable",
     "Installationskällan %s kunde inte läsas. Kontrollera adressen och att den svarar, ange en annan "
     "källa med --source eller låt varje fil försökas fler gånger med %s."},
    {"err_source_no_answer", "Installationskällan %s svarade inte (anslutningen nekades, eller värden är okänd eller kan inte nås). Kontrollera adressen eller ange en annan källa med --source."},
    {"err_source_too_slow", "Installationskällan %s svarade inte i tid. Öka antalet försök per fil med %s."},
    {"err_source_silent", "Installationskällan %s skickade inget svar före tidsgränsen. Kontrollera adressen och om en proxy eller brandvägg på vägen håller kvar anslutningen, eller ange en annan källa med --source."},
    {"err_redirect_silent", "Installationskällan %s skickade vidare begäran till värden %s, som inte skickade något svar före tidsgränsen. Kontrollera om en proxy eller brandvägg på vägen håller kvar anslutningen till den värden, eller ange en annan källa med --source."},
    {"err_host_not_asked_again", "Värden %s svarade inte tidigare i den här körningen och tillfrågas inte igen."},
    {"err_transfer_resolve_host", "Namnet på värden %s kunde inte slås upp."},
    {"err_transfer_resolve_proxy", "Namnet på proxyn %s kunde inte slås upp."},
    {"err_transfer_connect", "Ingen anslutning kunde upprättas till värden %s, port %s."},
    {"err_transfer_timed_out", "Värden %s, port %s, skickade inget svar inom tidsgränsen på %s s."},
    {"err_transfer_too_slow", "Värden %s skickade för lite data i %s s i följd."},
    {"err_transfer_tls", "Den säkra anslutningen till värden %s, port %s, kunde inte upprättas."},
    {"err_transfer_certificate", "Certifikatet för värden %s kunde inte verifieras."},
    {"err_transfer_http_status", "Värden %s svarade med HTTP-status %s."},
    {"err_transfer_write", "De mottagna data kunde inte skrivas."},
    {"err_transfer_broken", "Anslutningen till värden %s bröts innan hela svaret hade tagits emot."},
    {"err_transfer_redirects", "Värden %s skickade vidare begäran för många gånger."},
    {"err_transfer_aborted", "Överföringen från värden %s stoppades."},
    {"err_transfer_other", "Överföringen från värden %s misslyckades (överföringsfel %s)."},
    {"err_transfer_protocol", "Adressen %s, eller en adress den hänvisar vidare till, använder ett protokoll som inte är tillåtet här."},
    {"err_transfer_shorter", "Filen som togs emot från värden %s är kortare än vid ett tidigare försök."},
    {"err_source_dir_missing",
     "Katalogen %s på installationskällan hittades inte. Ange en befintlig katalog med --source."},
    {"err_mk5check",
     "MD5-kontrollsumman för filen %s stämmer inte överens med värdet som har angetts i konfigurationsfilen. "
     "Förväntat: %s, faktiskt: %s."},
    {"err_rel_notsupp", "Den version av utgåvan som du valde är inte tillgänglig för ditt operativsystem."},
    {"err_no_prod_rel_id_advice",
     "Kör Tavix Installer med alternativet --show-releases eller kommandot 'list' för att få en lista "
     "över produkter och deras senaste utgåvor som kan installeras. Använd alternativet "
     "--show-all-releases eller kommandot 'list-all' för att få en lista över alla produkter och deras "
     "utgåvor på installationskällan."},
    {"err_no_product_id", "Det finns ingen produkt med ID '%s' på installationskällan."},
    {"err_no_release_id", "Det finns ingen utgåva med ID '%s' av produkten '%s' på installationskällan."},
    {"err_no_space2", "Filen kunde inte laddas ner, troligen på grund av för lite ledigt diskutrymme.\n"},
    {"err_md5_pre", "Kunde inte beräkna MD5-kontrollsumman för filen %s."},
    {"err_bad_keypackages", "Kunde inte sammanställa en lista över nyckelpaket för produktkomponenten '%s'."},
    {"err_download_mkdir", "Kan inte skapa katalogen: %s."},
    {"err_ext_catalog_feed_parse", "Kunde inte tolka flödet från tilläggskatalogen: %s."},
    {"err_ext_catalog_feed_parse_item", "Kunde inte tolka en post i flödet från tilläggskatalogen: %s."},
    {"err_ext_catalog_collect_packages", "Kunde inte samla in paket från tilläggskatalogen: %s."},

    // Component trees and selection
    {"err_bad_component", "Du har inte angett något komponentnamn i en komponentbeskrivning."},
    {"err_unkn_comp_status", "Okänd kod tilldelades produktkomponenten."},
    {"err_binf3_nocomps2", "Listan över produktkomponenter är tom."},
    {"err_comp_notavail", "Komponenten %s är inte tillgänglig."},
    {"err_comp_required",
     "Kan inte utesluta komponenten %s\n"
     "det är en obligatorisk komponent."},
    {"err_comprem_required",
     "Det går inte att ta bort komponenten %s\n"
     "det är en obligatorisk komponent."},
    {"err_misheaders", "Tavix Installers konfigurationsfiler %s och %s innehåller paketlistor som inte matchar."},
    {"err_mispkg", "Paketet %s hittades inte i något av paketförråden och kan därför inte installeras."},
    {"err_empty_comp", "Det finns inga paket i komponenten %s."},
    {"err_examine_launch_failed", "Kunde inte starta kontrollskriptet '%s'."},
    {"err_comps_not_found", "Följande produktkomponent(er) hittades inte: %s. "},
    {"err_comps_not_found_in_prod", "Följande komponent(er) hittades inte i produkten '%s': %s. "},
    {"err_comps_not_found_use_list", "Använd kommandot 'list' för att kontrollera namnen på tillgängliga komponenter."},
    {"err_deb_info_apt_cache", "Kunde inte hämta information om paketet %s från apt-förrådet."},
    {"err_exec_dpkg_arch_register", "Kunde inte köra kommandot `/usr/bin/dpkg --add-architecture %s`"},
    {"err_dpkg_arch_register",
     "Kan inte lägga till arkitekturen %s. Kör kommandot `/usr/bin/dpkg --add-architecture %s` manuellt "
     "och starta om installationen eller uppgraderingen."},
    {"err_aptget_update_exec", "Kunde inte uppdatera apt-cachen."},
    {"err_no_apt", "'Apt'programmet hittades inte i systemet."},
    {"err_debinstall", "Ett fel inträffade vid ett försök att installera paket."},
    {"err_deb_inst_exec", "Kunde inte köra ett kommando för paketinstallation."},
    {"err_downgrade",
     "Du har en nyare version av paketet %s installerad i systemet.\n"
     "Installationen fortsätter inte."},
    {"err_unkn_pkgtype", "Internt fel i Installer, rad 251: okänd pakettyp."},
    {"err_prep_group", "Kunde inte installera de begärda paketen eftersom det finns problem med paketberoenden."},
    {"err_syscache_open", "Det går inte att öppna filen %s."},
    {"err_syscache_read", "Kunde inte läsa en beskrivning av paket från filen %s."},
    {"err_no_cm", "Internt fel i SourceSysStd, rad 36: ComponentManager-objektet saknas."},
    {"err_deb_initobj", "Internt fel: inkompatibel typ av systemkonfigurator."},
    {"err_yum_not_found", "Verktyget Yum är inte installerat i systemet."},
    {"err_yum_no_repos", "Det finns inga aktiverade Yum-förråd. Installationen är inte möjlig."},
    {"err_pkginst_yum", "Verktyget Yum kunde inte installera de paket som krävs."},
    {"err_installation_stopped", "Installationen fortsätter inte"},
    // The package manager's output stands in the log just before this line.
    {"err_installation_stopped_apt_error", "Verktyget 'apt' kunde inte installera de nödvändiga paketen."},
    {"err_prodpkg_read", "Kunde inte läsa informationen om produktpaketen."},
    {"err_sysconf_init", "Internt fel: felaktig ordning för anropade funktioner."},
    {"err_prep_actions_failed",
     "Ett fel inträffade när installationens PREP-åtgärder utfördes (se loggen för detaljer). "
     "Installationen återställdes."},
    {"err_post_actions_failed",
     "Ett fel inträffade när installationens POST-åtgärder utfördes (se loggen för detaljer)."},
    {"err_ext_package_install",
     "Kunde inte installera tillägget '%s' (paket: %s):\n"
     "%s"},
    {"err_ext_package_remove",
     "Kunde inte avinstallera tillägget '%s' (paket: %s):\n"
     "%s"},

    // Start-up, run control and self-upgrade
    {"err_self_upgrade_no_md5sum", "Kan inte ladda ner MD5-summan för den nya binärfilen för Tavix Installer."},
    {"err_selfupg_avail_ver_too_low",
     "Versionen %s som laddades ner passar inte för installation av den produkt du valde."},
    {"err_unable_to_satisfy_version",
     "Den version '%s' som krävs hittades inte på servern.\n"
     "Det kan bero på ett konfigurationsfel på installationskällan."},
    {"err_self_upgrade_failed", "Kan inte hämta den version av Tavix Installer som krävs: "},
    {"err_deps_conflict",
     "Begäranden om installation eller borttagning av följande komponenter står i konflikt med varandra: "},
    {"err_deps_deny_implicit_remove",
     "Om du vill ta bort några av de begärda komponenterna måste du också uttryckligen ta bort följande "
     "komponenter: "},
    {"err_no_inst_types", "Du kan inte välja installationstyp för produkter som redan är installerade."},
    {"err_undef_wmode", "Internt fel i main, rad 348: okänt driftläge."},
    {"err_rel_nocurrent",
     "Den installerade versionen av produkten med ID '%s' är inte längre tillgänglig från "
     "installationskällan.\n"
     "Uppgradera till nästa tillgängliga produktversion för att få programuppdateringar."},
    {"err_prod_nocurrent", "Produkten '%s' är inte installerad ännu."},
    {"err_no_command",
     "Inget kommandoalternativ angavs.\n"
     "Kör Tavix Installer-programmet med alternativet --help-options för att få en lista över "
     "kommandoalternativ."},
    {"err_stopped_by_user", "Installationen stoppades på användarens begäran. "},
    {"err_chk_exclusive", "Kunde inte kontrollera om Tavix Installer redan körs."},
    // Starts its line without the blank that English puts after the line break.
    {"err_examine_stopped", "\nLös alla problem som hittades och kör Tavix Installer igen."},
    {"err_custom_installation_in_non_interactive_mode",
     "--installation-type Custom tillåts inte i icke-interaktivt läge. Använd alternativet "
     "--install-component för att utföra en anpassad installation."},
    {"err_not_root", "Tavix Installer ska köras med root-behörighet."},
    {"err_not_root_hint", "Kör den som root, till exempel med sudo."},
    {"err_opt_parse_add",
     "Kör Tavix Installer med alternativen 'help %s -v' för att få information om de alternativ som finns "
     "för det här kommandot."},
    {"err_prod_ver_already_installed",
     "Version %s av produkten '%s' är redan installerad. Använd kommandot 'update' för att uppdatera den "
     "eller kommandot 'add' för att installera fler komponenter."},

    // Console pages and reports
    {"err_comp_instalr", "Komponenten %s är redan installerad."},
    {"err_comp_uninstall_not_supported", "Komponenten %s kan inte tas bort"},
    {"err_src_xmlblist", "Alternativen --enable-xml-output och --show-os-list kan inte användas samtidigt."},
    {"err_user_lost", "Du avslutade nyss din session genom att trycka på Ctrl+D."},
    {"err_show_pkglist", "Kan inte visa en lista över paket."},
    {"err_passwds_missmatch", "De angivna lösenorden matchar inte"},
    {"err_cmd_upgrade_no_smth", "Kommandot 'upgrade' kräver att utgåvan anges uttryckligen. "},
    {"err_cmd_upgrade_no_product",
     "Starta med att lägga till ID:t för den produkt som du vill uppgradera till på kommandoraden; se "
     "tabellen ovan eller utdata från kommandot 'list'."},
    {"err_cmd_upgrade_no_release",
     "Se till att antingen både produkt-ID och utgåvans version eller utgåve-ID finns på kommandoraden. "
     "Se tabellen ovan eller utdata från kommandot 'list' för möjliga värden."},
    {"err_no_such_inst_type", "Det finns ingen installationstyp '%s' för produkten '%s'. Installationstyper: %s."},
    {"err_pm_stopped_unchanged", "Pakethanteraren stoppades innan den ändrade något paket."},
    {"err_pm_let_finish_succeeded",
     "Pakethanteraren hade börjat ändra paket och fick slutföra: dess "
     "transaktion lyckades. Åtgärderna efter installationen kördes inte."},
    {"err_pm_let_finish_failed",
     "Pakethanteraren hade börjat ändra paket och fick slutföra: "
     "dess transaktion misslyckades (slutstatus %s)."},
    {"err_apt_policy_empty", "(apt-cache policy skrev inte ut något; slutstatus %s)"},
    {"log_termination_waits", "Avslutningen väntar tills '%s' har slutfört de ändringar som det har påbörjat."},
    {"log_termination_signal", "Processen %s har tagit emot en avslutningssignal och slutar arbeta (signalnummer %s)."},
    {"log_termination", "Processen %s har tagit emot en avslutningssignal och slutar arbeta."},
    {"warn_works_better_with", "%s fungerar bättre med %s %s, men %s valdes."},
    {"warn_sources_not_removed", "De tillfälliga paketkällorna kunde inte tas bort."},
    {"warn_config_not_rolled_back", "Pakethanterarens konfiguration kunde inte återställas."},
    {"err_catalogue_file_failed", "Det går inte att bearbeta %s: %s"},
    {"err_files_or", "%s eller %s"},
};

// Must follow errorTexts, since the macro is given that array by name and a name has to be
// declared before its use. The array's bound comes from its initialiser, so adding or removing an
// entry needs no count changed on this line. In C++ a const at namespace scope has internal
// linkage unless it is declared extern, so whether other source files can link to errorTable
// depends on an earlier extern declaration of it in this same namespace; renaming the table or the
// namespace would break the match with such a declaration.
const CatalogueTable errorTable = OM_CATALOGUE_TABLE(errorTexts);
}  // namespace catalogue_sv_SE
