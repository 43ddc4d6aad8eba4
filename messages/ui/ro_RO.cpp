/*
 * Supplies the Romanian wording as one constant array that pairs a text key with its translation,
 * then hands that array to a macro that makes a table of it. No function is defined here; keys and
 * texts are fixed when the program is built. The address names standing between quoted pieces,
 * such as OM_SUPPORT_URL, must expand to string literals, because the language joins neighbouring
 * literals into one text and would reject anything else there. The array has to come before the
 * table, which names it.
 */
#include "messages/Addresses.h"
#include "messages/CatalogueTable.h"

// The Romanian console and usage texts, laid over the English ones under "ro_RO.UTF-8".
// The seven English-only keys are not written here.
//
// The user is addressed in the polite plural; ongoing actions take the reflexive "Se";
// legend rows, titles and option descriptions are verbal nouns. "ș" and "ț" are the
// comma-below letters, and every quotation stands between „ and ”: no ASCII quotation
// mark occurs. The program keeps its display name, "Tavix Installer"; the usage lines
// call it "installer". Whatever the program reads or runs stays as in English: legend
// letters, the answers Y and N, option names, command words, tier values, sample command
// lines, configuration keys and file names. Counts stand where Romanian needs no "de"
// before the noun, so every number reads right. Every blank and "\n" at either end is the
// English one, since callers join values and texts on them.

namespace catalogue_ro_RO {
// Unnumbered %s marks can be told apart only by position, so a reworded row must keep their count
// and sequence: err_pkg_downgrade takes the package, the wanted version, then the installed one.
// Numbered marks may move or repeat, as %1% does in usage_cmd_update_tail. Counted texts come as a
// plain row plus _one and _few, each with the same marks: 25 reads right in "%s de pachete", 1 in
// "%s pachet", 3 in "%s pachete". Align columns by characters, not bytes, since "ă" takes two
// bytes in UTF-8: in settings_page_body the first bar follows 28 characters in every table row.
const CatalogueEntry uiTexts[] = {
    // The display name, used where the program names itself in a sentence it builds.
    {"Omnisetup", "Tavix Installer"},

    // Console wizard: page headers and bodies, legends, prompts, questions, and the
    // command line's notices about component dependencies.
    {"wizard_legend_header", "Acțiuni disponibile:"},
    {"wizard_legend_f_forward", "(F) Înainte"},
    {"wizard_legend_b_back", "(B) Înapoi"},
    {"wizard_legend_q_quit", "(Q) Revocarea instalării"},
    {"wizard_legend_q_quit_upgrade", "(Q) Revocarea upgrade-ului"},
    {"wizard_legend_q_quit_update", "(Q) Revocarea actualizării"},
    {"wizard_legend_q_quit_add_remove", "(Q) Revocarea modificării"},
    {"wizard_legend_q_quit_removal", "(Q) Revocarea eliminării"},
    {"wizard_legend_s_advanced_settings", "(S) Afișarea setărilor avansate"},
    {"wizard_legend_a_select_all", "(A) Selectarea tuturor"},
    {"wizard_legend_d_deselect_all", "(D) Deselectarea tuturor"},
    {"wizard_legend_f_forward_specify_params", "(F) Înainte, cu specificarea parametrilor pentru toate componentele"},
    {"wizard_legend_f_forward_skip_params", "(F) Înainte, fără specificarea parametrilor"},
    {"wizard_legend_u_specify_undefined_params", "(U) Înainte, cu specificarea numai a parametrilor nedefiniți"},
    {"wizard_legend_r_redefine_params_all", "(R) Redefinirea parametrilor pentru toate componentele"},
    {"wizard_legend_r_redefine_params_one", "(R) Redefinirea valorilor pe care tocmai le-am introdus"},
    {"wizard_legend_s_show_packages", "(S) Afișarea listei de pachete"},
    {"wizard_prompt_action", "Selectați o acțiune"},
    {"wizard_prompt_action_retry", "Tastați unul dintre caracterele din legenda de mai sus"},
    {"wizard_prompt_action_or_number", "Selectați o acțiune sau un număr"},
    {"wizard_prompt_action_or_number_retry", "Tastați un număr sau caracterul unei acțiuni din legenda de mai sus"},
    {"wizard_prompt_number", "Selectați un număr"},
    {"wizard_prompt_number_retry", "Tastați un număr din lista de mai sus pentru a selecta un element"},
    {"yesno_retry", "Tastați Y pentru „yes” (da) sau N pentru „no” (nu)"},
    {"message_press_enter", "(apăsați Enter pentru a continua)"},
    {"retype_password", "Retastați parola: "},
    {"hello_page_hdr",
     "Expertul de instalare și upgrade Tavix vă va ghida pe parcursul\n"
     "procesului de instalare sau de upgrade."},
    {"hello_page_body",
     "------ IMPORTANT ------\n"
     "\n"
     "* Instalările noi ale produselor trebuie efectuate numai pe servere curate.\n"
     "\n"
     "* Înainte de a face upgrade la Tavix, asigurați-vă că faceți o copie de rezervă\n"
     "  a datelor.\n"
     "\n"
     "* Prin utilizarea acestui expert, acceptați termenii și condițiile descrise la\n"
     "  " OM_LEGAL_TERMS_URL " și pe cele ale Acordului de\n"
     "  licență pentru utilizatorul final Tavix.\n"},
    {"settings_page_hdr", "Setări avansate"},
    {"wizard_current_settings", "Setări curente:"},
    {"source_product_source", " Instalarea produselor de la: "},
    {"source_from_tavix", "serverul oficial de actualizări Tavix"},
    {"source_from_local", "suport local"},
    {"source_from_network", "alt site din rețea"},
    {"source_target_dir", " Stocarea fișierelor descărcate în: "},
    {"proxy_proxy_host", " Utilizarea serverului proxy de la (gazdă:port) "},
    {"proxy_auth", " Autentificarea la serverul proxy ca utilizator "},
    {"proxy_no_auth", " Fără autentificare la serverul proxy"},
    {"proxy_no_proxy", " Fără server proxy."},
    {"settings_download_retries", " Numărul maxim de reîncercări la descărcare: "},
    {"settings_page_body",
     "Aceste setări (locația pachetelor de distribuție ale produselor, locul de\n"
     "stocare a fișierelor descărcate, setările proxy, setările de descărcare) se pot\n"
     "specifica prin argumente în linia de comandă sau în fișierul de configurare.\n"
     "\n"
     " Linia de comandă           | Fișier de configurare      | Rezumat\n"
     " ---------------------------+----------------------------+---------------------\n"
     " --source <URL or path>     | SOURCE = <URL or path>     | sursa de instalare\n"
     " --target <dir>             | TARGET = <dir>             | director descărcări\n"
     " --proxy-host <host>        | PROXY_HOST = <host>        | domeniu sau IP proxy\n"
     " --proxy-port <port>        | PROXY_PORT = <port>        | număr port proxy\n"
     " --proxy-user <user>        | PROXY_USER = <user>        | utilizator proxy\n"
     " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | parolă utilizator\n"
     " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | max. reîncercări\n"
     "\n"
     "Pentru a modifica aceste setări, trebuie să închideți programul de instalare și\n"
     "să îl porniți cu noile setări. Pentru detalii despre opțiunile liniei de\n"
     "comandă, executați programul de instalare cu opțiunea „--help-options”.\n"},
    {"settings_page_cfg", "Locația fișierului de configurare al programului de instalare: "},
    {"releases_page_hdr", "Selectați produsele de instalat și versiunile acestora"},
    {"releases_page_body", "Sunt disponibile următoarele versiuni de produs:"},
    {"releases_currently_installed", "instalată în prezent"},
    {"releases_no_avail",
     "Instalarea nu va continua, deoarece sistemul dvs. de operare\n"
     "„%s” nu este acceptat.\n"
     "\nConsultați notele de lansare Tavix pentru lista completă\n"
     "a sistemelor de operare acceptate.\n"},
    {"releases_no_selected", "Nu s-a selectat nicio versiune de produs."},
    {"releases_upgrade_request1", "Aveți versiunea de produs "},
    {"releases_upgrade_request2", " instalată.\nDoriți să faceți upgrade la ea?"},
    {"ask_customer_feedback",
     "Doriți să ajutați Tavix să creeze produse mai bune, trimițând informații \n"
     "despre problemele apărute, inclusiv problemele de instalare și de upgrade?"},
    {"insttypes_page_hdr", "Selectați tipul de instalare"},
    {"insttypes_page_hdr1", "Selectați tipul de instalare pentru %s"},
    {"insttypes_page_body", "Tipurile de instalare pentru produs:"},
    {"components_page_hdr", "Lista componentelor principale"},
    {"components_page_hdr_group", "Lista componentelor principale / %s"},
    {"components_page_hdr1", "Lista componentelor principale pentru "},
    {"components_page_body1", "Afișarea componentelor pentru produsul:"},
    // "Ați selectat %s componente" needs "de" before the noun from twenty on.
    {"components_page_num_selected", "%s din %s de componente selectate"},
    {"components_page_num_selected_one", "%s din %s componentă selectată"},
    {"components_page_num_selected_few", "%s din %s componente selectate"},
    {"components_page_body2", "Selectați componentele %s pe care doriți să le instalați:"},
    {"components_page_body3", "Selectați componentele pe care doriți să le instalați:"},
    {"components_page_body2_change", "Selectați componentele %s pentru instalare, upgrade sau eliminare:"},
    {"components_page_body3_change", "Selectați componentele pentru instalare, upgrade sau eliminare:"},
    {"components_page_bottom_toggle_components", "Introduceți un număr pentru a comuta componenta respectivă."},
    {"components_page_bottom_toggle_groups",
     "Introduceți un număr pentru a comuta componenta respectivă sau pentru a vedea grupul (marcat cu <+>)."},
    {"components_atleast_one", "Pentru a continua, trebuie să selectați cel puțin o componentă."},
    {"components_toggle_also", "Pentru a comuta starea acestei componente, trebuie și să"},
    {"components_group_toggle_also", "Pentru a comuta starea acestor componente, trebuie și să"},
    {"components_install_also", "instalați sau să faceți upgrade la următoarele componente: "},
    {"components_remove_also", "eliminați următoarele componente: "},
    {"components_unmark_also", "deselectați următoarele componente: "},
    {"components_install_remove_them", "Doriți să faceți acest lucru?"},
    {"components_group_deny_conflict",
     "Starea acestor componente nu se poate comuta, deoarece s-ar întrerupe dependențele următoarelor "
     "componente: "},
    {"components_group_deny_conflict_suggestion", "Încercați să comutați componentele una câte una."},
    {"components_deny_implicit_remove",
     "Pentru a elimina această componentă sau acest grup de componente, trebuie să eliminați mai întâi "
     "componentele care nu pot fi eliminate implicit: "},
    {"options_page_hdr", "Specificarea parametrilor componentelor"},
    // Follows a count: "5 dintre componentele ..." reads right for every number.
    {"options_page_body1", " de componente selectate pentru instalare necesită să specificați anumite setări.\n"},
    {"options_page_body1_one", " componentă selectată pentru instalare necesită să specificați anumite setări.\n"},
    {"options_page_body1_few", " componente selectate pentru instalare necesită să specificați anumite setări.\n"},
    {"options_page_body3", "Acum trebuie să definiți fiecare parametru care vi se solicită.\n"},
    {"options_page_body2", "Parametrii pentru %s de componente trebuie specificați.\n"},
    {"options_page_body2_one", "Parametrii pentru %s componentă trebuie specificați.\n"},
    {"options_page_body2_few", "Parametrii pentru %s componente trebuie specificați.\n"},
    {"options_page_body4", "Parametrii pentru toate componentele au fost deja definiți.\n"},
    {"options_page_body5", "\nComponenta „%s”: toți parametrii necesari au fost definiți.\n"},
    {"options_page_component", "%s) Componentă: %s"},
    {"packages_page_hdr", "Pregătirea sistemului pentru instalarea produsului"},
    {"packages_page_hdr_upgrade", "Pregătirea sistemului pentru upgrade-ul produsului"},
    {"packages_page_hdr_update", "Pregătirea sistemului pentru actualizarea componentelor"},
    {"packages_page_hdr_add_remove", "Pregătirea sistemului pentru adăugarea și eliminarea componentelor"},
    {"packages_page_hdr_removal", "Pregătirea sistemului pentru eliminarea componentelor"},
    {"packages_page_body_install",
     "Există %s de pachete necesare pentru funcționarea corectă a produsului care nu\n"
     "au fost găsite în sistem.\n"},
    {"packages_page_body_install_one",
     "Există %s pachet necesar pentru funcționarea corectă a produsului care nu a\n"
     "fost găsit în sistem.\n"},
    {"packages_page_body_install_few",
     "Există %s pachete necesare pentru funcționarea corectă a produsului care nu\n"
     "au fost găsite în sistem.\n"},
    {"packages_page_body_upgrade", "Există %s de pachete la care se va face upgrade.\n"},
    {"packages_page_body_upgrade_one", "Există %s pachet la care se va face upgrade.\n"},
    {"packages_page_body_upgrade_few", "Există %s pachete la care se va face upgrade.\n"},
    {"packages_page_body_update", "Există %s de pachete care vor fi actualizate.\n"},
    {"packages_page_body_update_one", "Există %s pachet care va fi actualizat.\n"},
    {"packages_page_body_update_few", "Există %s pachete care vor fi actualizate.\n"},
    {"packages_page_body_remove", "Există %s de pachete instalate care vor fi eliminate.\n"},
    {"packages_page_body_remove_one", "Există %s pachet instalat care va fi eliminat.\n"},
    {"packages_page_body_remove_few", "Există %s pachete instalate care vor fi eliminate.\n"},
    {"packages_no_reqpackages", "Pentru instalarea componentelor selectate nu sunt necesare pachete suplimentare."},
    {"err_no_pagers", "Avertisment: Imposibil de găsit utilitarele „less” sau „more”."},
    {"question_continue", "Continuați?"},
    {"examine_skip_yesno",
     "Continuarea instalării sau a upgrade-ului fără rezolvarea problemelor\n"
     "depistate vă poate deteriora datele.\n"},
    {"question_show_settings",
     "Cauza poate fi o problemă a sursei de instalare, a conexiunii sau a setărilor programului de instalare.\n"
     "Doriți să vedeți setările curente și cum le puteți modifica?"},
    {"need_also_message", "Componentele selectate vor necesita instalarea pachetelor din următoarele componente: \n"},
    {"need_also_remove_message",
     "Componentele selectate vor necesita eliminarea pachetelor din următoarele componente: \n"},
    {"install_again",
     "Notificare: În timp ce Tavix Installer instala pachetele, a fost lansată o nouă\n"
     "versiune compilată a produsului. O instalați?"},
    {"press_enter_to_exit", "Apăsați ENTER pentru a ieși ..."},
    {"added_comps_by_deps",
     "Următoarele componente vor fi instalate, deoarece sunt necesare pentru componentele selectate:%s"},
    {"removed_comps_by_deps",
     "Următoarele componente vor fi eliminate, deoarece intră în conflict cu componentele selectate pentru "
     "instalare sau necesită componentele selectate pentru eliminare:%s"},
    {"comps_no_options", "Niciuna dintre componente nu are setări de instalare."},
    {"options_select_all_IPs", "Utilizarea tuturor adreselor IP"},
    {"confirm_uninstallation", "Sigur doriți să eliminați %s?"},
    {"confirm_uninstallation_title", "Eliminarea %s"},
    {"cancel_uninstallation", "Eliminarea a fost revocată de utilizator."},

    // Progress, status, notice and error-report texts.
    {"download_file", "Se descarcă fișierul "},
    {"download_file_line", "Se descarcă fișierul %s: %s"},
    {"download_total_progress", "(%s din %s) "},
    {"download_retry_progress", " (reîncercarea %s din %s)"},
    {"download_completed", "finalizat."},
    {"download_done", "s-a încheiat."},
    // The countdown reaches one second, and the package manager's lock waits sixty: the
    // symbol "s" reads right for both, where "secunde" does not.
    {"download_retry", "%s. Se va face o nouă tentativă peste %s s..."},
    {"download_retry_one", "%s. Se va face o nouă tentativă peste %s s..."},
    {"download_retry_few", "%s. Se va face o nouă tentativă peste %s s..."},
    {"download_waiting_host", "se așteaptă răspunsul de la %s, cel mult încă %s s..."},
    {"download_waiting_host_one", "se așteaptă răspunsul de la %s, cel mult încă %s s..."},
    {"download_waiting_host_few", "se așteaptă răspunsul de la %s, cel mult încă %s s..."},
    {"download_unknown_address", "adresă necunoscută"},
    {"download_all_done", "Toate fișierele au fost descărcate."},
    {"download_ext_catalog_feed", "Se descarcă fluxul Catalogului de extensii..."},
    {"progress_stage_init", "Tavix Installer a pornit"},
    {"progress_stage_prep", "Se pregătește sistemul"},
    {"progress_stage_resolv", "Se rezolvă pachetul"},
    {"progress_stage_download", "Se descarcă pachetele"},
    {"install_start", "Se aplică modificările în sistem"},
    {"dpkg_register_new_arch", "Se înregistrează suportul pentru arhitectura %s"},
    {"process_apt_get_update", "Se sincronizează fișierele de index ale pachetelor Debian APT..."},
    {"checking_deps", "Se verifică dacă dependențele pachetelor sunt rezolvate."},
    {"still_working", "lucrul continuă, %s s până acum..."},
    {"still_working_one", "lucrul continuă, %s s până acum..."},
    {"still_working_few", "lucrul continuă, %s s până acum..."},
    {"installling_pkgs", "Se instalează pachetele"},
    {"upgrading_pkgs", "Se face upgrade-ul pachetelor"},
    {"updating_pkgs", "Se actualizează pachetele"},
    {"changing_pkgs", "Se instalează și se elimină pachetele"},
    {"removing_pkgs", "Se elimină pachetele"},
    {"run_started_install", "Instalarea a pornit în fundal"},
    {"run_started_upgrade", "Upgrade-ul a pornit în fundal"},
    {"run_started_update", "Actualizarea componentelor a pornit în fundal"},
    {"run_started_add_remove", "Adăugarea și eliminarea componentelor au pornit în fundal"},
    {"run_started_removal", "Eliminarea componentelor a pornit în fundal"},
    {"run_time_install", "durata instalării %s s."},
    {"run_time_upgrade", "durata upgrade-ului %s s."},
    {"run_time_update", "durata actualizării %s s."},
    {"run_time_add_remove", "durata adăugării și eliminării componentelor %s s."},
    {"run_time_removal", "durata eliminării %s s."},
    {"install_remove", "Se elimină pachetul %s"},
    {"install_install_package", "Se instalează pachetul %s"},
    {"warn_apt_cdrom_in_source",
     "Avertisment: În lista de surse APT au fost detectate surse CD/DVD.\n"
     "Din această cauză, Tavix Installer se poate bloca atunci când APT încearcă să\n"
     "instaleze ceva de pe CD/DVD."},
    {"warn_apt_sections_missing",
     "Avertisment: Surselor APT ale lansării acestui sistem (%s) le lipsesc secțiunile %s. "
     "Componentele care au nevoie de pachete din aceste secțiuni nu pot fi instalate: adăugați "
     "secțiunile la acele linii ale surselor APT."},
    {"err_set_proxyvar", "Avertisment: Setarea variabilei de mediu http_proxy nu a reușit."},
    {"install_ok", "Modificările au fost aplicate cu succes."},
    {"changes_products", "Produse modificate:"},
    {"changes_components", "Componente modificate:"},
    {"log_started", "%s %s (revizia %s) pornit la (fus orar %s) %s"},
    {"log_arguments", "Argumentele liniei de comandă: %s"},
    {"changes_installed", "instalat"},
    {"changes_upgraded", "upgrade efectuat"},
    {"changes_updated", "actualizat"},
    {"changes_removed", "eliminat"},
    {"err_send_mail", "Avertisment: Trimiterea prin e-mail a raportului de instalare nu a reușit."},
    {"examine_perform", "Se lansează verificările componentelor și ale produsului..."},
    {"examine_unpassed", "Validarea componentelor și a produsului a depistat cel puțin o problemă importantă:"},
    {"examine_post_results", "Rezultatele verificării componentelor și a produsului:\n%s"},
    {"check_system_packages", "Se verifică pachetele instalate... "},
    {"read_system_packages", "Se obțin informații despre pachetele instalate... "},
    {"checking_comps_status", "Se detectează componentele de produs instalate."},
    {"components_allready_installed",
     "Aveți deja instalată cea mai recentă versiune a produselor și toate componentele selectate. Instalarea nu "
     "va continua."},
    {"err_chk_md5", "Imposibil de calculat suma de control pentru fișierul %s"},
    {"new_build_avail", "Avertisment: Pe server este disponibilă o nouă versiune compilată a produsului."},
    {"err_read_prodsinfo", "Imposibil de citit informațiile despre produs din fișierul %s: %s"},
    {"status_not_locked", "Tavix Installer nu se execută."},
    {"status_locked_by_another", "Operațiunea de actualizare a fost blocată de un alt proces de actualizare."},
    {"status_busy", "O altă instanță Tavix Installer se execută deja."},
    {"status_lock_holder", "Este deținut de procesul %s (%s)."},
    {"status_lock_advice", "Așteptați să se încheie sau opriți-l cu „installer stop”."},
    {"status_daemon_launched", "Daemonul Tavix Installer a fost lansat."},
    {"stop_already_stopped", "Tavix Installer nu se execută."},
    {"stop_sent", "S-a solicitat oprirea Tavix Installer."},
    {"interrupted_nothing_changed", "Nu s-a modificat nimic."},
    {"dry_run_nothing_installed", "Nu s-a instalat nimic (rulare de probă)."},
    {"answer_sources_removed", "Înregistrarea surselor de pachete pentru acest răspuns a fost anulată."},
    {"answer_sources_arch_removed", "Înregistrarea surselor de pachete și a arhitecturii %s pentru acest răspuns a fost anulată."},
    {"tries_count_note", "--tries 1 înseamnă două încercări în total"},
    {"user_canceled", "Întrerupt de utilizator"},
    {"error_sys_stable", "Nu au fost instalate toate pachetele."},
    {"error_sys_unsure",
     "Avertisment! Nu au fost instalate toate pachetele.\n"
     "Verificați dacă serviciile sistemului funcționează."},
    {"error_sys_broken", "Atenție! Este posibil ca software-ul să nu mai funcționeze."},
    {"error_rep_again", "Încercați să instalați pachetele din nou mai târziu."},
    {"error_supp_none", "Rezolvați această problemă și încercați din nou să instalați pachetele."},
    {"error_supp_maybe",
     "Rezolvați această problemă și încercați din nou să instalați pachetele.\n"
     "Vizitați " OM_SUPPORT_URL " pentru a căuta o soluție."},
    {"error_supp_need", "Vizitați " OM_SUPPORT_URL " pentru a căuta o soluție."},
    {"error_rep_none", ""},
    {"releases_reporter_no_updates",
     "Nu există actualizări. Aveți cele mai recente versiuni ale componentelor instalate."},
    {"releases_reporter_list_empty", "Nu există versiuni de produs potrivite."},
    {"err_dep_from_pkg_unresolved", "%s: Nu s-a găsit nicio soluție potrivită pentru dependența „%s”.\n"},
    {"err_pkg_downgrade",
     "Imposibil de făcut downgrade pentru pachetul „%s” la versiunea %s:\n"
     "  versiunea %s este instalată în prezent."},
    {"err_pkg_clash", "Pachetele „%s” și „%s” nu se pot instala simultan"},
    {"err_pkg_clash_alone", "Pachetele „%s” și „%s” nu se pot instala simultan."},
    {"err_pkg_fileconfl", "din cauza conflictului cu fișierul „%s”"},
    {"err_pkg_depconfl", "deoarece „%s” intră în conflict cu „%s”."},
    {"pkg_select_reason", "Pachetul „%s” a fost ales din cauza următoarelor dependențe:"},
    {"pkg_select_depend", "    „%s” de la „%s”"},
    {"goto_webinterface_url",
     "\n"
     "Interfața web a pornit.\n"
     "  Vizitați %s în browser.\n"
     "\n"},
    {"webinterface_exit_by_timeout", " Tavix Installer a fost închis din cauza unei perioade lungi de inactivitate."},
    {"webinterface_stopped", "Interfața web a fost oprită."},
    {"upgrade_from_not_supported_versions",
     "Puteți face upgrade la %s numai până la versiunea %s sau la una anterioară. Dacă doriți să faceți upgrade "
     "la cea mai recentă versiune, consultați următorul articol: %s"},
    {"os_win2003_not_supported",
     "Windows Server 2003 nu mai este acceptat de Tavix. Vă recomandăm să utilizați versiuni mai noi ale "
     "sistemului de operare, conform politicii noastre privind ciclul de viață (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008_not_supported_product_installed",
     "Windows Server 2008 nu mai este acceptat de Tavix. Vă recomandăm să utilizați versiuni mai noi ale "
     "sistemului de operare, conform politicii noastre privind ciclul de viață (" OM_LIFECYCLE_POLICY_URL
     "). Consultați Ghidul de migrare (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008_not_supported_product_not_installed",
     "Windows Server 2008 nu mai este acceptat de Tavix. Vă recomandăm să utilizați versiuni mai noi ale "
     "sistemului de operare, conform politicii noastre privind ciclul de viață (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008r2_not_supported_product_installed",
     "Windows Server 2008 R2 nu mai este acceptat de Tavix. Vă recomandăm să utilizați versiuni mai noi ale "
     "sistemului de operare, conform politicii noastre privind ciclul de viață (" OM_LIFECYCLE_POLICY_URL
     "). Consultați Ghidul de migrare (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008r2_not_supported_product_not_installed",
     "Windows Server 2008 R2 nu mai este acceptat de Tavix. Vă recomandăm să utilizați versiuni mai noi ale "
     "sistemului de operare, conform politicii noastre privind ciclul de viață (" OM_LIFECYCLE_POLICY_URL ")."},

    // Rows that no operation shows; every language still carries them.
    {"searching_need_pkgs", "Se determină pachetele care trebuie instalate."},
    {"installing_pkglist", "Se instalează următoarele pachete:"},
    {"err_no_librpm", "Eroare: Imposibil de instalat pachete RPM fără librpm."},
    {"deps_report_head", "Următoarele pot cauza eșecul instalării:"},
    {"deps_long_report",
     "Au mai fost întâmpinate și alte probleme. Pentru detalii,\n"
     "consultați fișierul jurnal: %s.\n"},
    {"examine_presetup", "Verificarea componentelor înainte de actualizare"},
    {"examine_postsetup", "Verificarea componentelor după actualizare"},

    // Command-line usage: the extended option help, the command list and the help of
    // one command (whose rows are formatted with the product id, an example release
    // version and an example release id as %1%, %2% and %3%).
    {"usage_cmd_prefix", "Utilizare: installer "},
    {"usage_cmd_version", "Afișarea informațiilor despre versiunea Tavix Installer."},
    {"usage_cmd_help", "Afișarea ajutorului pentru o comandă dată sau listarea tuturor comenzilor."},
    {"usage_cmd_list_all", "Listarea tuturor produselor și versiunilor de lansare de la sursa de instalare."},
    {"usage_cmd_list",
     "Listarea entităților disponibile pentru sistemul de operare instalat: produse,\n"
     "versiuni de lansare, componente sau presetări."},
    {"usage_cmd_list_tail",
     "Exemple:\n"
     "  Listarea produselor disponibile:\n"
     "    list\n"
     "  Listarea celor mai recente versiuni de lansare Tavix, cu nivelurile implicite:\n"
     "    list %1%\n"
     "  Listarea tuturor versiunilor de lansare Tavix disponibile:\n"
     "    list %1% all\n"
     "  Afișarea celei mai recente previzualizări Tavix (nivelul „testing”):\n"
     "    list %1% testing\n"
     "  Listarea componentelor Tavix %2% (selectat după ID de produs și versiune):\n"
     "    list %1% %2% --components\n"
     "  Listarea presetărilor de instalare Tavix %2%\n"
     "  (selectat după ID de lansare):\n"
     "    list %3% --presets\n"},
    {"usage_cmd_install", "Instalarea unui produs cu un anumit set de componente."},
    {"usage_cmd_install_tail",
     "Exemple:\n"
     "  Instalarea setului recomandat de componente din cea mai recentă versiune de\n"
     "  lansare Tavix disponibilă pentru toți:\n"
     "    install\n"
     "  Instalarea celei mai recente versiuni de lansare de previzualizare Tavix:\n"
     "    install testing\n"
     "  Instalarea Tavix %2% (selectat după versiune):\n"
     "    install %1% %2%\n"
     "  Instalarea setului complet de componente Tavix %2%, cu excepția „java” și\n"
     "  „horde” (versiunea de lansare este selectată după ID):\n"
     "    install %3% --preset Full --without java horde\n"},
    {"usage_cmd_upgrade", "Upgrade-ul unui produs instalat."},
    {"usage_cmd_upgrade_tail",
     "Exemple:\n"
     "  Upgrade la Tavix %2% (selectat după ID de produs și versiune):\n"
     "    upgrade %1% %2%\n"
     "  Upgrade la Tavix %2% (selectat după ID de lansare):\n"
     "    upgrade %3%\n"
     "  Upgrade la cea mai recentă versiune de lansare stabilă Tavix:\n"
     "    upgrade %1% stable\n"},
    {"usage_cmd_update", "Actualizarea unui produs instalat."},
    {"usage_cmd_update_tail",
     "Exemple:\n"
     "  Instalarea celor mai recente actualizări pentru toate produsele instalate:\n"
     "    update\n"
     "  Actualizarea instalării Tavix:\n"
     "    update %1%\n"
     "  Instalarea numai a actualizărilor Tavix, fără actualizarea altor servicii\n"
     "  gestionate de Tavix, dacă este posibil (numai pentru produsul „%1%”):\n"
     "    update --panel-only\n"},
    {"usage_cmd_add", "Adăugarea de componente la un produs instalat."},
    {"usage_cmd_remove", "Eliminarea de componente dintr-un produs instalat."},
    {"usage_cmd_add_remove_tail",
     "PRODUSUL trebuie specificat, cu excepția cazului în care este instalat un\n"
     "singur produs.\n"},
    {"usage_cmd_stop", "Oprirea unui Tavix Installer care se execută deja."},
    {"usage_selector",
     "Fiecare SELECTOR este unul dintre următoarele:\n"
     "  ID de produs,           de ex. „%1%”\n"
     "  nivel de lansare,       de ex. „stable” (stabil) sau „all” (fără filtru)\n"
     "  versiune de lansare,    de ex. „%2%”\n"
     "  ID de lansare,          de ex. „%3%”\n"
     "\n"
     "Utilizați comanda „list” pentru a verifica ce selectori sunt valizi.\n"},
    {"usage_components",
     "Opțiunile care acceptă COMPONENTE acceptă mai multe valori.\n"
     "Toate exemplele de utilizare de mai jos sunt valide:\n"
     "  --components java --components horde\n"
     "  --components java horde\n"
     "  --components java,horde\n"},
    {"usage_product",
     "PRODUSUL este un selector de ID de produs, de ex. „%1%”.\n"
     "Utilizați comanda „list” pentru a verifica ce ID-uri de produs sunt valide.\n"},
    {"usage_verbose",
     "Pentru a vedea lista completă a opțiunilor disponibile, adăugați „--verbose” sau\n"
     "„-v” în linia de comandă."},
    {"usage_hdr_command_opts", "Opțiunile comenzii"},
    {"usage_hdr_general_opts", "Opțiuni generale"},
    {"usage_hdr_download_opts", "Opțiuni de descărcare"},
    {"usage_hdr_proxy_opts", "Opțiuni proxy"},
    {"usage_hdr_skip_opts", "Opțiuni pentru dezactivarea unor aspecte ale comportamentului"},
    {"usage_hdr_env_opts", "Opțiuni pentru înlocuirea mediului detectat al sistemului de operare"},
    {"usage_opt_source",
     "Sursa de instalare: URL-ul unei oglinzi sau calea absolută către un director care conține fișierul "
     "products.inf3 de nivel superior"},
    {"usage_opt_target", "Directorul pentru stocarea fișierelor temporare descărcate"},
    {"usage_opt_tries", "Numărul maxim de reîncercări pentru operațiunile de descărcare"},
    {"usage_opt_ext", "URL-ul punctului final al catalogului de extensii Tavix"},
    {"usage_opt_proxy_host", "Numele de domeniu sau adresa IP a serverului proxy HTTP(S)"},
    {"usage_opt_proxy_port", "Numărul portului serverului proxy"},
    {"usage_opt_proxy_user", "Numele utilizatorului serverului proxy"},
    {"usage_opt_proxy_pass", "Parola utilizatorului serverului proxy"},
    {"usage_opt_skip_examine", "Fără executarea scripturilor de validare a mediului și a stării produsului"},
    {"usage_opt_skip_gpg", "Fără verificarea semnăturilor GPG ale pachetelor"},
    {"usage_opt_skip_cleanup", "Fără curățarea depozitelor de pachete la ieșire"},
    {"usage_opt_no_self_upgrade", "Interzicerea upgrade-ului sau downgrade-ului automat al Tavix Installer"},
    {"usage_opt_help", "Afișarea acestui mesaj de ajutor"},
    {"usage_opt_xml",
     "Formatarea ieșirii ca XML. În acest mod, codul de ieșire este întotdeauna zero și toate erorile sunt "
     "raportate în XML"},
    {"usage_opt_debug", "Maximizarea nivelului de detaliu al fișierului jurnal"},
    {"usage_opt_truncate_log", "Golirea fișierului jurnal la fiecare pornire a Tavix Installer"},
    {"usage_opt_separate_log", "Utilizarea unui fișier jurnal nou la fiecare pornire a Tavix Installer"},
    {"usage_opt_email", "Adresa de e-mail la care se trimite raportul după încheierea Tavix Installer"},
    {"usage_opt_verbose", "Afișarea unui mesaj de ajutor mai detaliat"},
    {"usage_opt_completion",
     "Afișarea listei de opțiuni în format prelucrabil automat în locul mesajului de ajutor pentru o comandă"},
    {"usage_opt_override_os_name", "Înlocuirea numelui detectat al sistemului de operare"},
    {"usage_opt_override_os_vendor", "Înlocuirea furnizorului detectat al sistemului de operare"},
    {"usage_opt_override_os_version", "Înlocuirea versiunii detectate a sistemului de operare"},
    {"usage_opt_override_os_arch", "Înlocuirea arhitecturii detectate a sistemului de operare"},
    {"usage_opt_override_env", "Înlocuirea mediului detectat (valori posibile: „dedicated”, „kq”)"},
    {"usage_opt_list_presets", "Afișarea numelor presetărilor de instalare disponibile"},
    {"usage_opt_list_components", "Afișarea componentelor disponibile și a stării lor de instalare"},
    {"usage_opt_list_options", "Afișarea setărilor de instalare disponibile pentru fiecare componentă"},
    {"usage_opt_dry_run",
     "Fără efectuarea propriu-zisă a operațiunii. În schimb, se afișează pachetele care vor fi instalate, "
     "actualizate sau eliminate, marcate cu [I], [U], respectiv [R]"},
    {"usage_opt_install_preset",
     "Instalarea unui set predefinit de componente. Utilizați comanda „list” cu opțiunea „--presets” pentru a "
     "verifica presetările disponibile"},
    {"usage_opt_install_with", "Adăugarea de componente la presetarea selectată"},
    {"usage_opt_install_without", "Scoaterea de componente din presetarea selectată"},
    {"usage_opt_install_components", "Instalarea componentelor specificate"},
    {"usage_opt_install_options",
     "Modificarea setărilor componentelor produsului. Utilizați comanda „list” cu opțiunea „--options” pentru a "
     "verifica setările disponibile"},
    {"usage_opt_update_panel_only",
     "Actualizarea numai a pachetelor Tavix, fără actualizarea serviciilor terțe, dacă este posibil"},
    {"usage_opt_addremove_components", "Adăugarea sau eliminarea componentelor specificate"},
    {"usage_opt_stop_terminate",
     "Încheierea cât mai rapidă a Tavix Installer în execuție, chiar dacă o instalare, o actualizare sau un "
     "upgrade este deja în curs (AVERTISMENT: sistemul poate rămâne într-o stare incoerentă)"},

    // The extended option help: usage_header, the sections from usage_install to
    // usage_help and usage_end are printed back to back, so each section opens with
    // a blank before its title and closes with an empty line.
    {"usage_header",
     "Utilizare: installer [OPȚIUNI]\n"
     "\n"
     "Executați Tavix Installer fără opțiuni pentru a-l porni ca expert interactiv.\n"
     "\n"},
    {"usage_install",
     " Opțiuni pentru instalarea produselor și a componentelor:\n"
     "    --installation-type <type name>\n"
     "                         Instalarea unui set predefinit de componente (un tip de\n"
     "                         instalare). Această opțiune se poate utiliza numai la\n"
     "                         instalarea unui produs, nu și când o versiune a lui\n"
     "                         este deja instalată.\n"
     "                         Exemple:\n"
     "                         1) Instalarea setului recomandat de componente din cea\n"
     "                         mai recentă versiune de lansare Tavix disponibilă\n"
     "                         pentru toți:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-latest --installation-type Recommended\n"
     "                         2) Instalarea tuturor componentelor din cea mai recentă\n"
     "                         versiune de lansare stabilă Tavix:\n"
     "                           --select-product-id tavix --select-release-latest \\\n"
     "                           --tier stable --installation-type Full\n"
     "\n"
     "    --install-component <component id>\n"
     "                         Instalarea componentei cu identificatorul specificat.\n"
     "                         Această opțiune se poate utiliza atât la prima\n"
     "                         instalare a unui produs, cât și la adăugarea de\n"
     "                         componente la un produs instalat.\n"
     "                         Exemple:\n"
     "                         1) Instalarea Tavix 12.5.30 cu componentele specificate\n"
     "                         (lista componentelor este prescurtată):\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --install-component panel \\\n"
     "                           --install-component phpgroup \\\n"
     "                           --install-component web-hosting ...\n"
     "                         2) Adăugarea componentei „java” la Tavix instalat:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --install-component java\n"
     "\n"
     "    --set-option <setting_name>=<setting_value>\n"
     "                         Modificarea valorii unei setări de componentă. Pentru a\n"
     "                         vedea lista tuturor setărilor disponibile, utilizați\n"
     "                         opțiunea --show-options.\n"
     "\n"},
    {"usage_remove",
     " Opțiuni pentru eliminarea produselor și a componentelor:\n"
     "    --remove-component <component id>\n"
     "                         Eliminarea componentei cu identificatorul specificat.\n"
     "                         Exemple:\n"
     "                         1) Eliminarea componentei de webmail „horde”:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component horde\n"
     "                         2) Înlocuirea serverului de e-mail „qmail” cu\n"
     "                         „postfix”:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component qmail --install-component postfix\n"
     "\n"
     "    --remove-everything  Eliminarea tuturor componentelor versiunii de produs\n"
     "                         selectate, ceea ce înseamnă dezinstalarea produsului.\n"
     "                         Exemplu:\n"
     "                           --select-product-id tavix --remove-everything\n"
     "\n"},
    {"usage_upgrade",
     " Opțiuni pentru actualizarea și upgrade-ul unui produs:\n"
     "    --upgrade-installed-components\n"
     "                         Actualizarea sau upgrade-ul tuturor componentelor\n"
     "                         instalate ale versiunii de produs selectate.\n"
     "                         Exemple:\n"
     "                         1) Instalarea celor mai recente actualizări pentru\n"
     "                         versiunea instalată a Tavix:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --upgrade-installed-components\n"
     "                         2) Upgrade-ul Tavix la versiunea 12.5.30:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --upgrade-installed-components\n"
     "\n"},
    {"usage_selectors",
     " Opțiuni pentru selectarea unui produs și a versiunii acestuia:\n"
     "    --select-product-id <product id>\n"
     "                         Selectarea unui produs după identificatorul său. Pentru\n"
     "                         a vedea identificatorii produselor, utilizați\n"
     "                         --show-all-releases. Această opțiune depinde de ordine:\n"
     "                         trebuie specificată înaintea opțiunilor care selectează\n"
     "                         o versiune de lansare.\n"
     "\n"
     "    --select-release-id <release id>\n"
     "                         Selectarea unei versiuni de lansare a produsului după\n"
     "                         identificatorul său.\n"
     "\n"
     "    --select-release-latest\n"
     "                         Selectarea celei mai recente versiuni de lansare\n"
     "                         disponibile pentru acest sistem de operare, din\n"
     "                         nivelurile de lansare selectate.\n"
     "\n"
     "    --select-release-current\n"
     "                         Selectarea versiunii de lansare instalate.\n"
     "\n"
     "    --tier <tiers>       Selectarea versiunilor de lansare din nivelurile\n"
     "                         specificate. Separați mai multe niveluri prin virgule.\n"
     "                         De exemplu: --tier stable,release,testing\n"
     "\n"
     "    --all-versions       Fără filtrarea versiunilor de lansare după niveluri.\n"
     "                         Începând cu versiunea 3.11 a Tavix Installer, fiecare\n"
     "                         versiune de produs aparține unuia sau mai multor\n"
     "                         niveluri de lansare și, în mod implicit, se afișează\n"
     "                         numai cele mai recente versiuni din nivelurile\n"
     "                         „stable,release,current” și versiunea instalată.\n"
     "\n"},
    {"usage_list",
     " Opțiuni pentru listarea entităților disponibile la sursa de instalare:\n"
     "    --show-releases      Afișarea versiunilor de lansare disponibile pentru\n"
     "                         acest sistem de operare, cu identificatorii,\n"
     "                         descrierile și nivelurile lor. Prima coloană este\n"
     "                         identificatorul produsului, iar a doua este\n"
     "                         identificatorul versiunii de lansare, de utilizat cu\n"
     "                         opțiunile --select-product-id,\n"
     "                         --select-release-id și --tier.\n"
     "\n"
     "    --show-all-releases  Afișarea tuturor versiunilor de lansare disponibile la\n"
     "                         sursa de instalare, în același format.\n"
     "\n"
     "    --show-os-list       Afișarea sistemelor de operare acceptate de versiunea\n"
     "                         de produs selectată.\n"
     "\n"
     "    --show-installation-types\n"
     "                         Afișarea numelor seturilor predefinite de componente\n"
     "                         (tipuri de instalare) ale versiunii de produs\n"
     "                         selectate.\n"
     "\n"
     "    --show-components    Afișarea componentelor versiunii de produs selectate,\n"
     "                         cu starea de instalare și descrierile lor.\n"
     "\n"
     "    --show-upgradable-components\n"
     "                         Afișarea componentelor instalate care au actualizări.\n"
     "\n"
     "    --show-options       Afișarea setărilor componentelor. Această opțiune se\n"
     "                         poate utiliza numai împreună cu --show-components sau\n"
     "                         --show-upgradable-components.\n"
     "\n"
     "    --show-packages      Nu se instalează, nu se actualizează și nu se elimină\n"
     "                         nimic. În schimb, se afișează pachetele care ar fi\n"
     "                         instalate, actualizate sau eliminate, marcate cu [I],\n"
     "                         [U], respectiv [R].\n"
     "\n"},
    {"usage_feedback",
     " Opțiuni pentru controlul feedbackului:\n"
     "    --enable-feedback    Pornirea trimiterii automate către Tavix a rapoartelor\n"
     "                         despre problemele de instalare și de upgrade.\n"
     "                         Important: Această opțiune se aplică tuturor\n"
     "                         operațiunilor ulterioare cu Tavix.\n"
     "\n"
     "    --disable-feedback   Oprirea trimiterii automate către Tavix a rapoartelor\n"
     "                         despre problemele de instalare și de upgrade.\n"
     "                         Important: Această opțiune se aplică tuturor\n"
     "                         operațiunilor ulterioare cu Tavix.\n"
     "\n"},
    {"usage_download",
     " Opțiuni de descărcare:\n"
     "    --source <URL or absolute path>\n"
     "                         Sursa de instalare: URL-ul unei oglinzi sau calea\n"
     "                         absolută către un director care conține fișierul\n"
     "                         products.inf3 de nivel superior. Exemple de valori:\n"
     "                         " OM_UPDATE_SERVER_URL "\n"
     "                         /root/helvarine/\n"
     "                         " OM_UPDATE_SERVER_WINDOWS_URL "\n"
     "                         C:\\HelvarineInstaller\\helvarine\n"
     "\n"
     "    --target <dir>       Directorul pentru stocarea fișierelor temporare\n"
     "                         descărcate. Exemplu de valoare:\n"
     "                         /root/helvarine/\n"
     "\n"
     "    --download-retry-count <number>\n"
     "                         Numărul maxim de reîncercări pentru operațiunile de\n"
     "                         descărcare.\n"
     "\n"},
    {"usage_proxy",
     " Opțiuni pentru serverul proxy:\n"
     "    --proxy-host <host>  Numele de domeniu sau adresa IP a serverului proxy\n"
     "                         HTTP(S).\n"
     "\n"
     "    --proxy-port <port>  Numărul portului serverului proxy.\n"
     "\n"
     "    --proxy-user <user>  Setarea numelui de utilizator pentru autorizarea la\n"
     "                         serverul proxy.\n"
     "\n"
     "    --proxy-password <password>\n"
     "                         Setarea parolei pentru autorizarea la serverul proxy.\n"
     "\n"},
    {"usage_override",
     " Opțiuni pentru înlocuirea mediului detectat al sistemului de operare:\n"
     "    --override-os-name <arg>\n"
     "                         Înlocuirea numelui detectat al sistemului de operare.\n"
     "\n"
     "    --override-os-vendor <arg>\n"
     "                         Înlocuirea furnizorului detectat al sistemului de\n"
     "                         operare.\n"
     "\n"
     "    --override-os-version <arg>\n"
     "                         Înlocuirea versiunii detectate a sistemului de operare.\n"
     "\n"
     "    --override-os-arch <arg>\n"
     "                         Înlocuirea arhitecturii detectate a sistemului de\n"
     "                         operare.\n"
     "\n"
     "    --override-environment <arg>\n"
     "                         Înlocuirea mediului detectat (valori posibile:\n"
     "                         „dedicated”, „kq”).\n"
     "\n"},
    {"usage_no_warn",
     " Opțiuni pentru suprimarea avertismentelor:\n"
     "    --skip-components-check\n"
     "                         Fără executarea scripturilor de validare a stării\n"
     "                         mediului, inclusiv a verificării dinaintea\n"
     "                         upgrade-ului. Această opțiune este destinată modului\n"
     "                         nesupravegheat și nu este recomandată în alte situații.\n"
     "\n"},
    {"usage_automation",
     " Opțiuni pentru interacțiunea cu alte programe și automatizarea actualizărilor:\n"
     "    --enable-xml-output  Producerea întregii ieșiri în format XML. Erorile sunt\n"
     "                         raportate în ieșirea XML. În acest mod, codul de ieșire\n"
     "                         este întotdeauna zero.\n"
     "\n"
     "    --query-status       Verificarea dacă Tavix Installer este activ. Starea\n"
     "                         este returnată drept cod de ieșire (\n"
     "                         0 – Tavix Installer este inactiv,\n"
     "                         1 – Tavix Installer se execută și este ocupat),\n"
     "                         sau ca XML când se specifică --enable-xml-output.\n"
     "\n"
     "    --check-updates      Afișarea versiunilor de lansare la care se poate face\n"
     "                         actualizarea sau upgrade-ul versiunii instalate a\n"
     "                         produsului.\n"
     "                         Exemplu:\n"
     "                           --select-product-id tavix --check-updates\n"
     "\n"
     "    --no-daemon          Executarea procesului de instalare în prim-plan.\n"
     "\n"},
    {"usage_web",
     " Opțiuni pentru interfața web:\n"
     "    --web-interface      Deschiderea expertului de instalare web în browser.\n"
     "\n"
     "    --ssl-cert <file.pem>\n"
     "                         Fișierul certificatului utilizat pentru securizarea\n"
     "                         conexiunilor la expertul de instalare web.\n"
     "\n"
     "    --without-ssl        Fără securizarea conexiunilor la expertul de instalare\n"
     "                         web.\n"
     "\n"},
    {"usage_console",
     " Opțiuni pentru interfața interactivă cu utilizatorul în consolă:\n"
     "    --no-clear           Fără golirea ecranului la trecerea între paginile\n"
     "                         expertului.\n"
     "\n"},
    {"usage_obsolete",
     " Opțiuni învechite:\n"
     "    --disable-tavix-sys-updates\n"
     "                         Fără utilizarea actualizărilor sistemului de operare\n"
     "                         livrate cu Tavix și cu alte produse.\n"
     "\n"
     "    --install-everything\n"
     "                         Instalarea tuturor componentelor versiunii de produs\n"
     "                         selectate. Utilizați în schimb\n"
     "                         „--installation-type Full” (Complet), dacă produsul\n"
     "                         oferă acest tip de instalare.\n"
     "\n"},
    {"usage_deprecated",
     " Opțiuni învechite și ignorate:\n"
     "    --source-type        Această opțiune este învechită și va fi ignorată. Tipul\n"
     "                         sursei este detectat din valoarea opțiunii --source.\n"
     "\n"
     "    --no-space-check     Această opțiune este învechită și va fi ignorată.\n"
     "                         Pentru a omite verificarea spațiului pe disc, utilizați\n"
     "                         opțiunea --skip-components-check.\n"
     "\n"
     "    --add-source         Această opțiune este învechită și va fi ignorată.\n"
     "                         Adăugați depozitele de pachete cu managerul de pachete\n"
     "                         al sistemului (apt sau yum).\n"
     "\n"
     "    --show-additional-source-types\n"
     "                         Această opțiune este învechită și va fi ignorată.\n"
     "\n"
     "    --show-additional-sources\n"
     "                         Această opțiune este învechită și va fi ignorată.\n"
     "\n"
     "    --allow-kernel-install\n"
     "                         Această opțiune este învechită și va fi ignorată.\n"
     "                         Versiunile moderne ale produsului nu necesită\n"
     "                         actualizarea kernelului.\n"
     "\n"
     "    --install-system-only\n"
     "                         Această opțiune este învechită și va fi ignorată.\n"
     "                         Pachetele produsului sunt instalate întotdeauna.\n"
     "\n"
     "    --disable-major-updates\n"
     "                         Această opțiune este învechită și va fi ignorată.\n"
     "                         Actualizările care conțin numai corecții nu mai sunt\n"
     "                         acceptate; fiecare actualizare se instalează ca\n"
     "                         versiune de lansare completă.\n"
     "\n"
     "    --reinstall-patch    Această opțiune este învechită și va fi ignorată.\n"
     "                         Corecțiile nu se mai utilizează începând cu Glarvant.\n"
     "\n"
     "    --repatch            Această opțiune este învechită și va fi ignorată.\n"
     "                         Corecțiile nu se mai utilizează începând cu Glarvant.\n"
     "\n"
     "    --mirror-os          Această opțiune este învechită și va fi ignorată.\n"
     "\n"},
    {"usage_logging",
     " Opțiuni pentru controlul jurnalizării:\n"
     "    --notify-email <email>\n"
     "                         Adresa de e-mail la care se trimit rapoartele după ce\n"
     "                         Tavix Installer finalizează o activitate.\n"
     "\n"
     "    --truncate-log       Golirea fișierului jurnal la fiecare pornire a Tavix\n"
     "                         Installer.\n"
     "\n"
     "    --separate-log       Utilizarea unui fișier jurnal nou la fiecare pornire a\n"
     "                         Tavix Installer.\n"
     "\n"
     "    --debug              Maximizarea nivelului de detaliu al fișierului jurnal.\n"
     "\n"},
    {"usage_help",
     " Opțiuni pentru obținerea de informații despre Tavix Installer:\n"
     "    --version            Afișarea versiunii Tavix Installer.\n"
     "\n"
     "    --usage,\n"
     "    --help               Afișarea paginii principale de ajutor.\n"
     "\n"
     "    --help-options       Afișarea acestei pagini de ajutor.\n"
     "\n"},
    {"usage_end", "Consultați „installer help” pentru informații despre interfața cu comenzi.\n"},

    // The command list in the English columns: four blanks, the command word, and its
    // description from the fifteenth column.
    {"usage_commands",
     "Utilizare: installer COMANDA [OPȚIUNI]\n"
     "\n"
     "Instalarea, actualizarea sau upgrade-ul Tavix.\n"
     "Dacă nu se specifică nicio comandă, Tavix Installer pornește în mod interactiv.\n"
     "\n"
     "Comenzi:\n"
     "    list      Afișarea produselor, versiunilor de lansare, componentelor sau\n"
     "              presetărilor\n"
     "    list-all  Afișarea tuturor produselor și versiunilor de lansare\n"
     "    install   Instalarea unui produs\n"
     "    update    Actualizarea unui produs instalat\n"
     "    add       Adăugarea de componente la un produs instalat\n"
     "    remove    Eliminarea de componente dintr-un produs instalat\n"
     "    upgrade   Upgrade-ul unui produs instalat\n"
     "    stop      Oprirea unui Tavix Installer care se execută deja\n"
     "    version   Afișarea informațiilor despre versiunea Tavix Installer\n"
     "    help      Afișarea ajutorului pentru o comandă dată sau listarea tuturor\n"
     "              comenzilor\n"
     "\n"
     "Consultați „installer help COMANDA” pentru informații despre o anumită comandă.\n"
     "Consultați „installer --help-options” pentru interfața extinsă, bazată pe\n"
     "opțiuni.\n"},

    {"wizard_cancelled", "Instalarea a fost revocată. Nu s-a modificat nimic."},
    {"wizard_cancelled_upgrade", "Upgrade-ul a fost revocat. Nu s-a modificat nimic."},
    {"wizard_cancelled_update", "Actualizarea a fost revocată. Nu s-a modificat nimic."},
    {"wizard_cancelled_add_remove", "Modificarea a fost revocată. Nu s-a modificat nimic."},
    {"wizard_cancelled_removal", "Eliminarea a fost revocată. Nu s-a modificat nimic."},

    {"warn_deprecated_option", "AVERTISMENT: Opțiunea de linie de comandă „%s” este învechită și va fi ignorată."},
    {"self_upgrade_getting", "Se obține noua versiune a %s..."},
    {"self_upgrade_got", "Descărcare încheiată, %s este gata de repornire."},
    {"self_upgrade_restart", "Se repornește %s..."},
};

// Built from the array by name with no row count written beside it, so adding or removing a row
// above needs no number changed on this line. The array must already be defined in full at this
// point. The enclosing namespace keeps the plain names uiTexts and uiTable from clashing with the
// same names used in another namespace, so code outside it has to qualify them as
// catalogue_ro_RO::uiTable.
const CatalogueTable uiTable = OM_CATALOGUE_TABLE(uiTexts);
}  // namespace catalogue_ro_RO
