/*
 * Supplies the Greek wording of the web wizard as constant data: an array of key and text pairs,
 * wrapped at the end into one table object. Nothing here runs as a procedure; a text is found by
 * its key, so the key stays in its English spelling and only the second string is translated. The
 * namespace keeps the names webTexts and webTable apart from those of the English catalogue, which
 * uses the same two. Page texts, fragments for the page script and log lines share the array, and
 * each kind has its own rules for blanks, escapes and fields.
 */
#include "messages/CatalogueTable.h"

// The Greek texts of the web wizard, laid over the English ones under "el_GR.UTF-8".
// The user is addressed in the polite plural; labels in sentence case, actions as nouns
// ("Αποθήκευση"). The question mark is the semicolon ";". The display name stays
// "Tavix Installer" with the neuter article ("το Tavix Installer"); buttons are named by
// their labels without quotation marks ("πατήστε Συνέχεια").
namespace catalogue_el_GR {
// The %s fields carry no position, so a translation must keep their number and order. In
// "web_log_connections_full" the Greek takes the sender, its open connections and the total, just
// as the English does; swapping two of them for smoother Greek would print the wrong values
// without an error. The names inside #{selected} and #{total} stay untranslated. In the
// confirmation questions the source "παρ\\' όλα" is stored as a backslash and an apostrophe, which
// the script's single-quoted string shows as a plain apostrophe; with the backslash missing, the
// string would end there and break the script.
const CatalogueEntry webTexts[] = {
    // Head and footer of every page
    {"web_caption", "Tavix Installer"},
    // The page writes "&copy; " before the copyright line and a blank after it.
    {"web_copyright", "2024 Helvarine."},
    {"web_copyright_notice", "Με την επιφύλαξη παντός δικαιώματος."},
    {"web_omnisetup_using", "Χρησιμοποιώντας το Tavix Installer, αποδέχεστε τους"},
    {"web_terms_conditions", "Όρους και προϋποθέσεις"},

    // Login page (also shown after a failed login)
    {"web_intro1", "Εγκατάσταση και ενημέρωση του Tavix με το"},
    {"web_intro2", "Tavix Installer"},
    {"web_language", "Γλώσσα"},
    {"web_user_notice",
     "Πρέπει να συνδεθείτε στον λογαριασμό χρήστη του λειτουργικού συστήματος. Στον λογαριασμό πρέπει να έχει "
     "εκχωρηθεί το δικαίωμα εγκατάστασης λογισμικού."},
    {"web_login_link_refused",
     "Αυτός ο σύνδεσμος εισόδου χρησιμοποιήθηκε ήδη ή δεν είναι έγκυρος: κάθε σύνδεσμος ισχύει για μία "
     "μόνο είσοδο. Συνδεθείτε με τον κωδικό πρόσβασής σας ή ξεκινήστε ξανά τη διεπαφή web για νέο "
     "σύνδεσμο."},
    {"web_login", "Όνομα σύνδεσης"},
    {"web_password", "Κωδικός πρόσβασης"},
    {"web_submit_user", "Σύνδεση"},
    {"web_wait_note", "Φόρτωση των ρυθμίσεων του συστήματός σας... Μπορεί να διαρκέσει αρκετά λεπτά"},
    {"web_bad_login",
     "Δεν είναι δυνατή η σύνδεσή σας. Ελέγξτε αν δώσατε το σωστό όνομα σύνδεσης και κωδικό πρόσβασης και αν "
     "ο λογαριασμός χρήστη υπάρχει στο σύστημα."},
    {"web_login_busy", "Ελέγχεται μια άλλη προσπάθεια εισόδου· δοκιμάστε ξανά σε λίγο (%s δευτ.)."},
    {"web_login_unfinished",
     "Ο έλεγχος του κωδικού πρόσβασης δεν ολοκληρώθηκε εγκαίρως. Δοκιμάστε ξανά σε λίγο."},
    {"web_login_not_answering",
     "Ο έλεγχος κωδικών πρόσβασης του συστήματος δεν αποκρίνεται. Δοκιμάστε ξανά αργότερα."},
    {"web_login_refused", "Πάρα πολλές αποτυχημένες προσπάθειες εισόδου από τη διεύθυνσή σας: οι προσπάθειες εισόδου από αυτήν θα απορρίπτονται για τα επόμενα %s δευτερόλεπτα."},
    {"web_login_refused_one", "Πάρα πολλές αποτυχημένες προσπάθειες εισόδου από τη διεύθυνσή σας: οι προσπάθειες εισόδου από αυτήν θα απορρίπτονται για το επόμενο δευτερόλεπτο."},
    {"web_login_form_expired", "Η φόρμα σύνδεσης έληξε. Συνδεθείτε ξανά."},
    {"web_logged_out_by_another", "Συνδέθηκε άλλο πρόγραμμα περιήγησης· συνδεθείτε ξανά για να συνεχίσετε."},
    {"web_refused_bad_request", "Το αίτημα δεν έγινε κατανοητό"},
    {"web_refused_bad_request_text",
     "Το πρόγραμμα περιήγησης έστειλε ένα αίτημα στο οποίο αυτός ο διακομιστής δεν απαντά. Επιστρέψτε και δοκιμάστε ξανά."},
    {"web_refused_forbidden", "Η φόρμα δεν έγινε δεκτή"},
    {"web_refused_forbidden_text",
     "Η φόρμα προέρχεται από μια παλιά σελίδα ή από άλλον ιστότοπο. Δεν άλλαξε τίποτα. Επιστρέψτε και δοκιμάστε ξανά."},
    {"web_refused_not_found", "Η σελίδα δεν βρέθηκε"},
    {"web_refused_not_found_text", "Δεν υπάρχει σελίδα σε αυτή τη διεύθυνση."},
    {"web_refused_too_large", "Το αίτημα είναι πολύ μεγάλο"},
    {"web_refused_too_large_text",
     "Το πρόγραμμα περιήγησης έστειλε περισσότερα δεδομένα από όσα δέχεται αυτός ο διακομιστής. Δεν άλλαξε τίποτα."},
    {"web_refused_busy", "Ο διακομιστής είναι απασχολημένος"},
    {"web_refused_busy_text",
     "Αυτή τη στιγμή είναι ανοιχτές πάρα πολλές συνδέσεις. Δοκιμάστε ξανά σε λίγα δευτερόλεπτα."},
    {"web_refused_internal", "Εσωτερικό σφάλμα"},
    {"web_refused_back", "Επιστροφή στο Tavix Installer"},
    {"web_refused_method", "Αυτό το είδος αιτήματος δεν εξυπηρετείται εδώ"},
    {"web_refused_length", "Το αίτημα δεν δήλωσε το μήκος του"},
    {"web_installer_stopped", "Το πρόγραμμα εγκατάστασης σταμάτησε"},
    {"web_installer_stopped_text",
     "Το πρόγραμμα εγκατάστασης τερματίστηκε ή δεν αποκρίνεται, επομένως αυτή η σελίδα δεν μπορεί να "
     "εμφανιστεί. Ξεκινήστε ξανά το πρόγραμμα εγκατάστασης στον υπολογιστή όπου εκτελούνταν και, στη "
     "συνέχεια, ανοίξτε τη διεύθυνση που εμφανίζει."},
    {"web_wizard_restarted",
     "Ο οδηγός επανεκκινήθηκε μετά τη φόρτωση αυτής της σελίδας: η φόρμα δεν στάλθηκε και δεν άλλαξε "
     "τίποτα. Συνδεθείτε ξανά και, στη συνέχεια, επαναλάβετε το βήμα."},

    // Summary page: template texts
    {"web_short_intro", "Εγκατάσταση και ενημέρωση του Tavix"},
    {"web_summary_page", "Σύνοψη"},
    {"web_preferences_page", "Προέλευση ενημερώσεων και ρυθμίσεις εγκατάστασης"},
    {"web_ins_upg_product", "Εγκατάσταση ή ενημέρωση προϊόντος"},
    {"web_ins_upg_product_rem", "Εγκατάσταση νέου προϊόντος ή ενημέρωση υπάρχοντος σε νέα έκδοση"},
    {"web_update_components", "Ενημέρωση στοιχείων"},
    {"web_update_components_rem", "Ενημέρωση των στοιχείων για τα οποία υπάρχουν διαθέσιμες ενημερώσεις"},

    // Summary page: texts built by the page code
    {"web_add_components", "Προσθήκη στοιχείων"},
    {"web_add_components_rem", "Προσθήκη στοιχείων σε εγκατεστημένο προϊόν"},
    {"web_add_remove_components", "Προσθήκη/κατάργηση στοιχείων"},
    {"web_add_remove_components_rem", "Προσθήκη/κατάργηση στοιχείων σε εγκατεστημένο προϊόν"},
    {"web_products_summary", "Σύνοψη προϊόντων:"},
    {"web_product_version", "Έκδοση"},
    {"web_product_not_installed", "Δεν έχει εγκατασταθεί"},
    {"web_product_upgrade_avail", "Τελευταία διαθέσιμη έκδοση:"},
    {"web_prodversion_details", "Λεπτομέρειες"},
    {"web_product_update_avail", "Υπάρχουν διαθέσιμες ενημερώσεις στοιχείων"},
    {"web_product_details", "Περιγραφή προϊόντος"},
    // A format: its one field receives the description of the operating system.
    {"web_releases_no_avail",
     "Δεν υπάρχουν προϊόντα για το λειτουργικό σας σύστημα<br>( %s ) διαθέσιμα<br> από την επιλεγμένη "
     "προέλευση.<br><br>Μπορείτε να δοκιμάσετε να <a href=\"preferences.html\">χρησιμοποιήσετε άλλη "
     "προέλευση</a>.<br>"},
    {"web_warn_server",
     "Ο διακομιστής ενημερώσεων δεν είναι προσβάσιμος αυτή τη στιγμή. Επομένως, δεν είναι δυνατό να εμφανιστούν "
     "πληροφορίες για διαθέσιμα και ήδη εγκατεστημένα προϊόντα και ενημερώσεις, ούτε να εκτελεστούν εργασίες."},
    {"web_try_reconnect", "Δοκιμάστε να συνδεθείτε ξανά"},
    {"web_warn_server_or", ", ή"},
    {"web_check_settings", "ελέγξτε τις ρυθμίσεις του διακομιστή ενημερώσεων"},
    {"web_warn_server_end", "."},

    // Self-upgrade notice (the summary page while the installer upgrades itself)
    {"web_selfupgrade_prepare", "Λήψη νέας έκδοσης του Tavix Installer..."},
    {"web_selfupgrade_ready", "Το Tavix Installer ενημερώθηκε."},
    {"web_selfupgrade_autorefresh1",
     "Η σελίδα θα ανανεωθεί αυτόματα σε λίγο.<br>Αν αντιμετωπίσετε δυσκολίες, ακολουθήστε αυτόν τον "},
    {"web_selfupgrade_autorefresh2", "σύνδεσμο"},
    {"web_selfupgrade_autorefresh3", "."},

    // Preferences page
    {"web_product_source", "Προέλευση του Tavix και των ενημερώσεων"},
    {"web_download_from", "Λήψη αρχείων εγκατάστασης από"},
    {"web_official_server", "Επίσημος διακομιστής ενημερώσεων του Tavix"},
    {"web_mirror_server", "Κατοπτρικός διακομιστής"},
    {"web_local_media", "Τοπικό μέσο"},
    {"web_field_locked_by_vendor", "Αυτό το πεδίο κλειδώθηκε από τον προμηθευτή."},
    {"web_enable_source_edit_hint",
     "Ενεργοποιήστε το καταργώντας την επιλογή SOURCE από το αρχείο ρυθμίσεων του Tavix Installer."},
    {"web_mirror_url", "URL του καταλόγου με το αρχείο .inf3 "},
    {"web_local_path", "Απόλυτη διαδρομή του αρχείου .inf3 "},
    {"web_source_change_hint",
     "Η αλλαγή της προέλευσης εγκατάστασης και ενημερώσεων δεν συνιστάται, εκτός αν κάνετε καθαρή εγκατάσταση "
     "ή ενημερώνετε ένα προϊόν σε άλλη έκδοση."},
    {"web_storage_directory", "Αποθήκευση αρχείων εγκατάστασης στον κατάλογο"},
    {"web_proxy_using", "Σύνδεση μέσω διακομιστή μεσολάβησης"},
    {"web_proxy_address", "Διεύθυνση και θύρα διακομιστή μεσολάβησης"},
    {"web_proxy_auth", "Απαιτείται έλεγχος ταυτότητας"},
    {"web_installer_settings", "Ρυθμίσεις προγράμματος εγκατάστασης"},
    {"web_interface_language", "Γλώσσα διεπαφής"},
    {"web_required_preferences", " - υποχρεωτικά πεδία"},
    {"web_save_preferences", "Αποθήκευση"},
    {"web_discard_changes", "Απόρριψη αλλαγών"},
    {"web_bad_fields_values", "Ορισμένα πεδία περιέχουν ακατάλληλες τιμές. Καθορίστε κατάλληλες τιμές."},

    // Product selection and installation types pages ("iup.html" and "installation_types.html", one template)
    {"web_short_or_intro", "Εγκατάσταση ή ενημέρωση του Tavix"},
    {"web_select_products", "Επιλέξτε τα προϊόντα που θέλετε να εγκαταστήσετε ή να ενημερώσετε:"},
    {"web_select_products_install", "Επιλέξτε τα προϊόντα που θέλετε να εγκαταστήσετε:"},
    {"web_select_products_upgrade", "Επιλέξτε τα προϊόντα που θέλετε να αναβαθμίσετε:"},
    {"web_select_installation_types", "Επιλέξτε τύπους εγκατάστασης για τα προϊόντα:"},
    {"web_upgrade_to", "Αναβάθμιση σε:"},
    {"web_install_version", "Έκδοση για εγκατάσταση:"},
    {"web_installation_type", "Τύπος εγκατάστασης:"},
    {"web_preview_components", "Προεπισκόπηση επιλογής στοιχείων"},
    {"web_bestwith_intro",
     "Οι εκδόσεις προϊόντων που επιλέξατε δεν συνεργάζονται καλά. Συνιστούμε να επιλέξετε τις εκδόσεις "
     "προϊόντων ως εξής:"},
    // Between two products with their versions: "<product> v.<version> ... <product> v.<version>."
    {"web_works_better", " λειτουργεί καλύτερα με το "},
    {"web_instead_of", "Έχετε επιλέξει: "},
    {"web_bestwith_outtro",
     "Επιλέξτε άλλες εκδόσεις προϊόντων ή πατήστε Συνέχεια για να προχωρήσετε με τις επιλεγμένες εκδόσεις."},
    {"web_customer_feedback",
     "Θα ήθελα να βοηθήσω το Tavix να δημιουργεί ακόμη καλύτερα προϊόντα, στέλνοντας πληροφορίες για "
     "προβλήματα εγκατάστασης και ενημέρωσης, καθώς και για άλλα προβλήματα, αν παρουσιαστούν."},
    {"web_products_allready_installed",
     "Έχετε ήδη εγκατεστημένες τις τελευταίες εκδόσεις προϊόντων. Η εγκατάσταση δεν θα συνεχιστεί."},
    {"web_continue", "Συνέχεια"},
    {"web_examining_choice", "Εξέταση της επιλογής σας..."},
    {"web_saving_preferences", "Αποθήκευση των ρυθμίσεων..."},
    {"web_cancel_installation", "Ακύρωση εγκατάστασης"},
    // Shown by the browser's confirmation dialog from inside onclick="...": "\\n" is the
    // script's line-break escape, not a line break.
    {"web_iup_cancel_confirm", "Η εγκατάσταση του προϊόντος δεν ολοκληρώθηκε.\\nΑκύρωση παρ\\' όλα αυτά;"},

    // Components page ("select_components.html", "update_components.html", "add_components.html")
    {"web_update_components_intro", "Ενημέρωση στοιχείων προϊόντος"},
    {"web_add_components_intro", "Προσθήκη και κατάργηση στοιχείων προϊόντος"},
    {"web_components_intro",
     "Επιλέξτε τι θα γίνει με κάθε στοιχείο από το μενού Ενέργειες δίπλα στο σήμα του. Όπου ένα "
     "προϊόν εμφανίζει πλαίσια επιλογής αντί για μενού, επιλέξτε τα στοιχεία που θα εγκατασταθούν. "
     "Από τα εναλλακτικά στοιχεία, επιλέξτε ένα."},
    {"web_components_update",
     "Παρακάτω εμφανίζεται μια λίστα στοιχείων για τα οποία υπάρχουν διαθέσιμες ενημερώσεις. Επιλέξτε τα "
     "στοιχεία που θέλετε να ενημερώσετε."},
    {"web_components_add",
     "Επιλέξτε τα στοιχεία που θέλετε να εγκαταστήσετε ή να καταργήσετε. Για να ακυρώσετε την εγκατάσταση ή "
     "την κατάργηση ενός στοιχείου, επιλέξτε την αρχική του κατάσταση."},
    {"web_install_product_legend1", "Κατάσταση στοιχείων: "},
    {"web_install_product_legend2", "εγκατεστημένο"},
    {"web_install_product_legend3", "υπάρχουν ενημερώσεις"},
    {"web_install_product_legend4", "δεν έχει εγκατασταθεί"},
    {"web_components_deps_intro1",
     "Η εγκατάσταση των επιλεγμένων στοιχείων απαιτεί να εγκατασταθούν επίσης τα εξής στοιχεία:"},
    {"web_components_deps_outtro",
     "Αυτά τα στοιχεία έχουν επιλεγεί για εγκατάσταση παρακάτω. Για να επιβεβαιώσετε την εγκατάσταση όλων των "
     "επιπλέον στοιχείων, πατήστε Συνέχεια. Για να ακυρώσετε την εγκατάσταση στοιχείων, καταργήστε την επιλογή "
     "στα αντίστοιχα πλαίσια ή επιλέξτε την αντίστοιχη επιλογή από τη λίστα ενεργειών."},
    {"web_components_deps_remove_intro1",
     "Τα εξής στοιχεία εξαρτώνται από τα στοιχεία που πρόκειται να καταργήσετε ή συγκρούονται με στοιχεία που "
     "πρόκειται να εγκαταστήσετε:"},
    {"web_components_deps_remove_outtro",
     "Αυτά τα στοιχεία έχουν επιλεγεί για κατάργηση παρακάτω. Για να επιβεβαιώσετε την κατάργηση όλων των "
     "επιπλέον στοιχείων, πατήστε Συνέχεια. Για να ακυρώσετε την κατάργηση ή την εγκατάσταση ορισμένων "
     "στοιχείων, επιλέξτε την αντίστοιχη επιλογή από τη λίστα ενεργειών."},
    {"web_components_deps_deselect_intro",
     "Λόγω της επιλογής σας, τα εξής στοιχεία δεν θα εγκατασταθούν ούτε θα αναβαθμιστούν:"},
    {"web_components_deps_deselect_outro",
     "Η επιλογή αυτών των στοιχείων καταργήθηκε παρακάτω. Για επιβεβαίωση, πατήστε Συνέχεια. Για να τα "
     "διατηρήσετε, αλλάξτε την επιλογή των στοιχείων από τα οποία εξαρτώνται."},
    {"web_components_deps_denied_remove_intro",
     "Τα εξής στοιχεία εξαρτώνται από τα στοιχεία που πρόκειται να καταργήσετε ή συγκρούονται με στοιχεία που "
     "πρόκειται να εγκαταστήσετε, αλλά δεν μπορούν να καταργηθούν έμμεσα:"},
    {"web_components_deps_denied_remove_outro",
     "Είτε επιβεβαιώστε ότι επιτρέπετε την κατάργηση αυτών των στοιχείων επιλέγοντας την αντίστοιχη επιλογή "
     "από τη λίστα ενεργειών είτε βεβαιωθείτε ότι δεν καταργούνται άλλα στοιχεία από τα οποία εξαρτώνται αυτά "
     "και δεν εγκαθίστανται στοιχεία που συγκρούονται με αυτά, και στη συνέχεια πατήστε Συνέχεια. Για να "
     "εγκαταλείψετε την κατάργηση στοιχείων, πατήστε Ακύρωση τροποποίησης."},
    {"web_components_deps_conflict_intro",
     "Τα αιτήματα εγκατάστασης ή κατάργησης για τα εξής στοιχεία συγκρούονται μεταξύ τους:"},
    {"web_components_deps_conflict_outro",
     "Όλες οι συγκρούσεις πρέπει να επιλυθούν πριν από τη συνέχιση της ενημέρωσης. Για να επιλύσετε τη "
     "σύγκρουση, αποεπιλέξτε ένα ή περισσότερα από τα στοιχεία της λίστας. Ενδέχεται να εντοπιστούν "
     "περισσότερες συγκρούσεις αφού επιλύσετε αυτήν και πατήσετε Συνέχεια."},
    {"web_back", "Επιστροφή"},
    {"web_cancel_updating", "Ακύρωση ενημέρωσης"},
    {"web_cancel_modifying", "Ακύρωση τροποποίησης"},
    {"web_uc_cancel_confirm", "Η ενημέρωση των στοιχείων δεν ολοκληρώθηκε.\\nΑκύρωση παρ\\' όλα αυτά;"},
    {"web_ac_cancel_confirm", "Η προσθήκη ή η κατάργηση στοιχείων δεν ολοκληρώθηκε.\\nΑκύρωση παρ\\' όλα αυτά;"},

    // Components page script. These texts, like the confirmation questions above, stand
    // between single quotes in the page's script: an apostrophe only as \' and a line
    // break only as the two characters \n.
    {"web_show_only_installed", "Εμφάνιση μόνο των στοιχείων που δεν έχουν εγκατασταθεί"},
    {"web_components_to_be_installed", "εγκατάσταση"},
    {"web_components_to_be_removed", "κατάργηση"},
    {"web_components_dropdown_to_install", "Εγκατάσταση"},
    {"web_components_dropdown_delete", "Κατάργηση"},
    {"web_components_dropdown_leave_installed", "Να μείνει εγκατεστημένο"},
    {"web_components_dropdown_do_not_install", "Να μην εγκατασταθεί"},
    {"web_components_uninstall_not_supported", "Δεν μπορεί να καταργηθεί"},
    {"web_components_actions", "Ενέργειες"},
    {"web_components_group_hint_selected", "(επιλέχθηκαν #{selected} από #{total})"},

    // Component settings page ("cp.html")
    {"web_components_params",
     "Ορισμένα στοιχεία που επιλέχθηκαν για εγκατάσταση ή αναβάθμιση απαιτούν να καθορίσετε ορισμένες "
     "παραμέτρους. Όλα τα πεδία είναι υποχρεωτικά."},
    {"web_params_note", "Όλα τα πεδία είναι υποχρεωτικά"},
    {"web_install_cancel_confirm", "Η εγκατάσταση του προϊόντος δεν ολοκληρώθηκε.\\nΑκύρωση παρ\\' όλα αυτά;"},
    {"web_err_pl_responce_no_prodname", "Εσφαλμένη απόκριση από το σύστημα υποστήριξης: λείπει το όνομα προϊόντος."},

    // Examine page ("examine.html")
    {"web_confirm_continue_setup_ignore_issues",
     "Επιβεβαιώνω ότι θέλω να συνεχίσω, ανεξάρτητα από τα προβλήματα που εντοπίστηκαν."},
    {"web_select_checkbox_to_continue", "Επιλέξτε το πλαίσιο ελέγχου για να συνεχίσετε την εγκατάσταση."},
    {"web_cancel_upgrade", "Ακύρωση ενημέρωσης"},
    {"web_examine_before_installing", "Έλεγχος στοιχείων πριν από την εγκατάσταση"},
    {"web_examine_before_changing", "Έλεγχος στοιχείων πριν από την αλλαγή τους"},
    {"web_examine_before_removing", "Έλεγχος στοιχείων πριν από την κατάργηση"},
    {"web_install_heading", "Εγκατάσταση του Tavix"},
    {"web_upgrade_heading", "Αναβάθμιση του Tavix"},
    {"web_remove_components_heading", "Κατάργηση στοιχείων προϊόντος"},
    {"web_cancel_product_upgrade", "Ακύρωση αναβάθμισης"},
    {"web_cancel_removal", "Ακύρωση κατάργησης"},
    {"web_upgrade_cancel_confirm", "Η αναβάθμιση του προϊόντος δεν ολοκληρώθηκε.\\nΑκύρωση παρ\\' όλα αυτά;"},
    {"web_removal_cancel_confirm", "Η κατάργηση των στοιχείων δεν ολοκληρώθηκε.\\nΑκύρωση παρ\\' όλα αυτά;"},
    {"web_examine_before_upgrading", "Έλεγχος στοιχείων πριν από την αναβάθμιση"},

    // Progress page ("install_progress.html")
    {"web_progress_caption", "Προϊόντα που υποβλήθηκαν σε επεξεργασία:"},
    {"web_progress_waiting", "Αναμονή..."},
    {"web_inprogress", "Σε εξέλιξη..."},
    {"web_operations_log", "Αρχείο καταγραφής εργασιών:"},
    {"web_products_installed_success", "Όλες οι εργασίες με προϊόντα και στοιχεία ολοκληρώθηκαν με επιτυχία."},
    {"web_install_errors", "Παρουσιάστηκαν σφάλματα κατά την εγκατάσταση."},
    {"web_download_error_log", "Λήψη αρχείου καταγραφής σφαλμάτων"},
    {"web_progress_inactivity",
     "Σημείωση: Το Tavix Installer κλείνει αυτόματα μετά από 30 λεπτά αδράνειας. Σε αυτή την περίπτωση, για να "
     "συνεχίσετε να εργάζεστε με το πρόγραμμα εγκατάστασης, θα πρέπει να το εκκινήσετε ξανά."},

    // Errors of the page server's reply checks
    {"web_err_pl_responce_no_root", "Εσφαλμένη απόκριση από το σύστημα υποστήριξης: δεν υπάρχει ριζικό στοιχείο."},
    {"web_err_pl_responce_wrong_root", "Εσφαλμένη απόκριση από το σύστημα υποστήριξης: λανθασμένο ριζικό στοιχείο."},
    {"web_err_pl_responce_no_status",
     "Εσφαλμένη απόκριση από το σύστημα υποστήριξης: λείπει το χαρακτηριστικό κατάστασης."},

    // Lines of the page server's log, read by the administrator: one line each.
    {"web_log_form_used",
     "Είσοδος web: απορρίφθηκε μια φόρμα εισόδου που είχε ήδη χρησιμοποιηθεί και στάλθηκε από %s."},
    {"web_log_no_token",
     "Είσοδος web: απορρίφθηκε μια φόρμα εισόδου χωρίς το διακριτικό της, που στάλθηκε από %s."},
    {"web_log_wrong_password", "Είσοδος web: λάθος κωδικός πρόσβασης από %s."},
    {"web_log_check_unfinished",
     "Είσοδος web: ο έλεγχος του κωδικού πρόσβασης για %s δεν ολοκληρώθηκε εγκαίρως."},
    {"web_log_not_answering",
     "Είσοδος web: ο έλεγχος κωδικών πρόσβασης του συστήματος δεν αποκρίνεται· μια προσπάθεια εισόδου από %s δεν ελέγχθηκε."},
    {"web_log_locked",
     "Είσοδος web: %s αποτυχημένες προσπάθειες εισόδου από %s· οι προσπάθειες εισόδου από εκεί απορρίπτονται για %s δευτερόλεπτα."},
    {"web_log_locked_one",
     "Είσοδος web: %s αποτυχημένη προσπάθεια εισόδου από %s· οι προσπάθειες εισόδου από εκεί απορρίπτονται για %s δευτερόλεπτα."},
    {"web_log_held_back",
     "Είσοδος web: %s ακόμη γραμμές για προσπάθειες εισόδου δεν καταγράφηκαν τα τελευταία %s δευτερόλεπτα."},
    {"web_log_held_back_one", "Είσοδος web: %s ακόμη γραμμή για προσπάθειες εισόδου δεν καταγράφηκε τα τελευταία %s δευτερόλεπτα."},
    {"web_log_connections_full",
     "Διακομιστής σελίδων: από %s είναι ανοιχτές %s συνδέσεις, %s συνολικά· οι επιπλέον απορρίπτονται."},
    {"web_log_connections_full_one",
     "Διακομιστής σελίδων: από %s είναι ανοιχτή %s σύνδεση, %s συνολικά· οι επιπλέον απορρίπτονται."},
    {"web_log_accept_failed", "Διακομιστής σελίδων: δεν ήταν δυνατή η αποδοχή μιας σύνδεσης: %s"},
    {"web_log_refused",
     "Είσοδος web: απορρίφθηκε μια προσπάθεια εισόδου από %s· οι προσπάθειες εισόδου από εκεί θα ελεγχθούν ξανά σε %s δευτερόλεπτα."},
    {"web_log_refused_one",
     "Είσοδος web: απορρίφθηκε μια προσπάθεια εισόδου από %s· οι προσπάθειες εισόδου από εκεί θα ελεγχθούν ξανά σε %s δευτερόλεπτο."},
    {"web_log_busy",
     "Είσοδος web: όλοι οι έλεγχοι κωδικού πρόσβασης είναι κατειλημμένοι· ζητήθηκε από %s να επανέλθει σε %s δευτερόλεπτα."},
    {"web_log_busy_one",
     "Είσοδος web: όλοι οι έλεγχοι κωδικού πρόσβασης είναι κατειλημμένοι· ζητήθηκε από %s να επανέλθει σε %s δευτερόλεπτο."},
};

// The macro is given the array itself, so this line has to stay below the array and inside the
// same namespace. New Greek texts go into webTexts and need no change here. A const object at
// namespace scope is local to its source file unless an earlier declaration makes it extern, so
// code elsewhere can reach webTable by name only through such a declaration; renaming the table or
// the namespace has to be matched there.
const CatalogueTable webTable = OM_CATALOGUE_TABLE(webTexts);
}  // namespace catalogue_el_GR
