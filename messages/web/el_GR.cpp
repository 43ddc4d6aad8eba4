#include "messages/Catalogues.h"

// The Greek texts of the web wizard, laid over the English ones under "el_GR.UTF-8".
// The user is addressed in the polite plural; labels in sentence case, actions as nouns
// ("Αποθήκευση"). The question mark is the semicolon ";". The display name stays
// "Tavix Installer" with the neuter article ("το Tavix Installer"); buttons are named by
// their labels without quotation marks ("πατήστε Συνέχεια").
namespace catalogue_el_GR {
void fillWebCatalogue(MessageMap& m) {
    // Head and footer of every page
    m["web_caption"] = "Tavix Installer";
    // The page writes "&copy; " before the copyright line and a blank after it.
    m["web_copyright"] = "2024 Helvarine.";
    m["web_copyright_notice"] = "Με την επιφύλαξη παντός δικαιώματος.";
    m["web_omnisetup_using"] = "Χρησιμοποιώντας το Tavix Installer, αποδέχεστε τους";
    m["web_terms_conditions"] = "Όρους και προϋποθέσεις";

    // Login page (also shown after a failed login)
    m["web_intro1"] = "Εγκατάσταση και ενημέρωση του Tavix με το";
    m["web_intro2"] = "Tavix Installer";
    m["web_language"] = "Γλώσσα";
    m["web_user_notice"] =
        "Πρέπει να συνδεθείτε στον λογαριασμό χρήστη του λειτουργικού συστήματος. Στον λογαριασμό πρέπει να έχει "
        "εκχωρηθεί το δικαίωμα εγκατάστασης λογισμικού.";
    m["web_login"] = "Όνομα σύνδεσης";
    m["web_password"] = "Κωδικός πρόσβασης";
    m["web_submit_user"] = "Σύνδεση";
    m["web_wait_note"] = "Φόρτωση των ρυθμίσεων του συστήματός σας... Μπορεί να διαρκέσει αρκετά λεπτά";
    m["web_bad_login"] =
        "Δεν είναι δυνατή η σύνδεσή σας. Ελέγξτε αν δώσατε το σωστό όνομα σύνδεσης και κωδικό πρόσβασης και αν "
        "ο λογαριασμός χρήστη υπάρχει στο σύστημα.";

    // Summary page: template texts
    m["web_short_intro"] = "Εγκατάσταση και ενημέρωση του Tavix";
    m["web_summary_page"] = "Σύνοψη";
    m["web_preferences_page"] = "Προέλευση ενημερώσεων και ρυθμίσεις εγκατάστασης";
    m["web_ins_upg_product"] = "Εγκατάσταση ή ενημέρωση προϊόντος";
    m["web_ins_upg_product_rem"] = "Εγκατάσταση νέου προϊόντος ή ενημέρωση υπάρχοντος σε νέα έκδοση";
    m["web_update_components"] = "Ενημέρωση στοιχείων";
    m["web_update_components_rem"] = "Ενημέρωση των στοιχείων για τα οποία υπάρχουν διαθέσιμες ενημερώσεις";

    // Summary page: texts built by the page code
    m["web_add_components"] = "Προσθήκη στοιχείων";
    m["web_add_components_rem"] = "Προσθήκη στοιχείων σε εγκατεστημένο προϊόν";
    m["web_add_remove_components"] = "Προσθήκη/κατάργηση στοιχείων";
    m["web_add_remove_components_rem"] = "Προσθήκη/κατάργηση στοιχείων σε εγκατεστημένο προϊόν";
    m["web_products_summary"] = "Σύνοψη προϊόντων:";
    m["web_product_version"] = "Έκδοση";
    m["web_product_not_installed"] = "Δεν έχει εγκατασταθεί";
    m["web_product_upgrade_avail"] = "Τελευταία διαθέσιμη έκδοση:";
    m["web_prodversion_details"] = "Λεπτομέρειες";
    m["web_product_update_avail"] = "Υπάρχουν διαθέσιμες ενημερώσεις στοιχείων";
    m["web_product_details"] = "Περιγραφή προϊόντος";
    // A format: its one field receives the description of the operating system.
    m["web_releases_no_avail"] =
        "Δεν υπάρχουν προϊόντα για το λειτουργικό σας σύστημα<br>( %s ) διαθέσιμα<br> από την επιλεγμένη "
        "προέλευση.<br><br>Μπορείτε να δοκιμάσετε να <a href=\"preferences.html\">χρησιμοποιήσετε άλλη "
        "προέλευση</a>.<br>";
    m["web_warn_server"] =
        "Ο διακομιστής ενημερώσεων δεν είναι προσβάσιμος αυτή τη στιγμή. Επομένως, δεν είναι δυνατό να εμφανιστούν "
        "πληροφορίες για διαθέσιμα και ήδη εγκατεστημένα προϊόντα και ενημερώσεις, ούτε να εκτελεστούν εργασίες.";
    m["web_try_reconnect"] = "Δοκιμάστε να συνδεθείτε ξανά";
    m["web_warn_server_or"] = ", ή";
    m["web_check_settings"] = "ελέγξτε τις ρυθμίσεις του διακομιστή ενημερώσεων";
    m["web_warn_server_end"] = ".";

    // Self-upgrade notice (the summary page while the installer upgrades itself)
    m["web_selfupgrade_prepare"] = "Λήψη νέας έκδοσης του Tavix Installer...";
    m["web_selfupgrade_ready"] = "Το Tavix Installer ενημερώθηκε.";
    m["web_selfupgrade_autorefresh1"] =
        "Η σελίδα θα ανανεωθεί αυτόματα σε λίγο.<br>Αν αντιμετωπίσετε δυσκολίες, ακολουθήστε αυτόν τον ";
    m["web_selfupgrade_autorefresh2"] = "σύνδεσμο";
    m["web_selfupgrade_autorefresh3"] = ".";

    // Preferences page
    m["web_product_source"] = "Προέλευση του Tavix και των ενημερώσεων";
    m["web_download_from"] = "Λήψη αρχείων εγκατάστασης από";
    m["web_official_server"] = "Επίσημος διακομιστής ενημερώσεων του Tavix";
    m["web_mirror_server"] = "Κατοπτρικός διακομιστής";
    m["web_local_media"] = "Τοπικό μέσο";
    m["web_field_locked_by_vendor"] = "Αυτό το πεδίο κλειδώθηκε από τον προμηθευτή.";
    m["web_enable_source_edit_hint"] =
        "Ενεργοποιήστε το καταργώντας την επιλογή SOURCE από το αρχείο ρυθμίσεων του Tavix Installer.";
    m["web_mirror_url"] = "URL του καταλόγου με το αρχείο .inf3 ";
    m["web_local_path"] = "Απόλυτη διαδρομή του αρχείου .inf3 ";
    m["web_source_change_hint"] =
        "Η αλλαγή της προέλευσης εγκατάστασης και ενημερώσεων δεν συνιστάται, εκτός αν κάνετε καθαρή εγκατάσταση "
        "ή ενημερώνετε ένα προϊόν σε άλλη έκδοση.";
    m["web_storage_directory"] = "Αποθήκευση αρχείων εγκατάστασης στον κατάλογο";
    m["web_proxy_using"] = "Σύνδεση μέσω διακομιστή μεσολάβησης";
    m["web_proxy_address"] = "Διεύθυνση και θύρα διακομιστή μεσολάβησης";
    m["web_proxy_auth"] = "Απαιτείται έλεγχος ταυτότητας";
    m["web_installer_settings"] = "Ρυθμίσεις προγράμματος εγκατάστασης";
    m["web_interface_language"] = "Γλώσσα διεπαφής";
    m["web_required_preferences"] = " - υποχρεωτικά πεδία";
    m["web_save_preferences"] = "Αποθήκευση";
    m["web_discard_changes"] = "Απόρριψη αλλαγών";
    m["web_bad_fields_values"] = "Ορισμένα πεδία περιέχουν ακατάλληλες τιμές. Καθορίστε κατάλληλες τιμές.";

    // Product selection and installation types pages ("iup.html" and "installation_types.html", one template)
    m["web_short_or_intro"] = "Εγκατάσταση ή ενημέρωση του Tavix";
    m["web_select_products"] = "Επιλέξτε τα προϊόντα που θέλετε να εγκαταστήσετε ή να ενημερώσετε:";
    m["web_select_installation_types"] = "Επιλέξτε τύπους εγκατάστασης για τα προϊόντα:";
    m["web_upgrade_to"] = "Ενημέρωση σε:";
    m["web_install_version"] = "Έκδοση για εγκατάσταση:";
    m["web_installation_type"] = "Τύπος εγκατάστασης:";
    m["web_preview_components"] = "Προεπισκόπηση επιλογής στοιχείων";
    m["web_bestwith_intro"] =
        "Οι εκδόσεις προϊόντων που επιλέξατε δεν συνεργάζονται καλά. Συνιστούμε να επιλέξετε τις εκδόσεις "
        "προϊόντων ως εξής:";
    // Between two products with their versions: "<product> v.<version> ... <product> v.<version>."
    m["web_works_better"] = " λειτουργεί καλύτερα με το ";
    m["web_instead_of"] = "Έχετε επιλέξει: ";
    m["web_bestwith_outtro"] =
        "Επιλέξτε άλλες εκδόσεις προϊόντων ή πατήστε Συνέχεια για να προχωρήσετε με τις επιλεγμένες εκδόσεις.";
    m["web_customer_feedback"] =
        "Θα ήθελα να βοηθήσω το Tavix να δημιουργεί ακόμη καλύτερα προϊόντα, στέλνοντας πληροφορίες για "
        "προβλήματα εγκατάστασης και ενημέρωσης, καθώς και για άλλα προβλήματα, αν παρουσιαστούν.";
    m["web_products_allready_installed"] =
        "Έχετε ήδη εγκατεστημένες τις τελευταίες εκδόσεις προϊόντων. Η εγκατάσταση δεν θα συνεχιστεί.";
    m["web_continue"] = "Συνέχεια";
    m["web_cancel_installation"] = "Ακύρωση εγκατάστασης";
    // Shown by the browser's confirmation dialog from inside onclick="...": "\\n" is the
    // script's line-break escape, not a line break.
    m["web_iup_cancel_confirm"] = "Η εγκατάσταση του προϊόντος δεν ολοκληρώθηκε.\\nΑκύρωση παρ\\' όλα αυτά;";

    // Components page ("select_components.html", "update_components.html", "add_components.html")
    m["web_update_components_intro"] = "Ενημέρωση στοιχείων προϊόντος";
    m["web_add_components_intro"] = "Προσθήκη και κατάργηση στοιχείων προϊόντος";
    m["web_components_intro"] =
        "Επιλέξτε τα στοιχεία που θέλετε να εγκαταστήσετε ή να ενημερώσετε. Καταργήστε την επιλογή στα πλαίσια "
        "των στοιχείων που δεν θέλετε να εγκαταστήσετε ή να ενημερώσετε. Αν μια νέα έκδοση προϊόντος περιέχει "
        "εναλλακτικά στοιχεία, το στοιχείο που χρησιμοποιείται τώρα επισημαίνεται με αστερίσκο (*).";
    m["web_components_update"] =
        "Παρακάτω εμφανίζεται μια λίστα στοιχείων για τα οποία υπάρχουν διαθέσιμες ενημερώσεις. Επιλέξτε τα "
        "στοιχεία που θέλετε να ενημερώσετε.";
    m["web_components_add"] =
        "Επιλέξτε τα στοιχεία που θέλετε να εγκαταστήσετε ή να καταργήσετε. Για να ακυρώσετε την εγκατάσταση ή "
        "την κατάργηση ενός στοιχείου, επιλέξτε την αρχική του κατάσταση.";
    m["web_install_product_legend1"] = "Κατάσταση στοιχείων: ";
    m["web_install_product_legend2"] = "εγκατεστημένο";
    m["web_install_product_legend3"] = "υπάρχουν ενημερώσεις";
    m["web_install_product_legend4"] = "δεν έχει εγκατασταθεί";
    m["web_components_deps_intro1"] =
        "Η εγκατάσταση των επιλεγμένων στοιχείων απαιτεί να εγκατασταθούν επίσης τα εξής στοιχεία:";
    m["web_components_deps_outtro"] =
        "Αυτά τα στοιχεία έχουν επιλεγεί για εγκατάσταση παρακάτω. Για να επιβεβαιώσετε την εγκατάσταση όλων των "
        "επιπλέον στοιχείων, πατήστε Συνέχεια. Για να ακυρώσετε την εγκατάσταση στοιχείων, καταργήστε την επιλογή "
        "στα αντίστοιχα πλαίσια ή επιλέξτε την αντίστοιχη επιλογή από τη λίστα ενεργειών.";
    m["web_components_deps_remove_intro1"] =
        "Τα εξής στοιχεία εξαρτώνται από τα στοιχεία που πρόκειται να καταργήσετε ή συγκρούονται με στοιχεία που "
        "πρόκειται να εγκαταστήσετε:";
    m["web_components_deps_remove_outtro"] =
        "Αυτά τα στοιχεία έχουν επιλεγεί για κατάργηση παρακάτω. Για να επιβεβαιώσετε την κατάργηση όλων των "
        "επιπλέον στοιχείων, πατήστε Συνέχεια. Για να ακυρώσετε την κατάργηση ή την εγκατάσταση ορισμένων "
        "στοιχείων, επιλέξτε την αντίστοιχη επιλογή από τη λίστα ενεργειών.";
    m["web_components_deps_denied_remove_intro"] =
        "Τα εξής στοιχεία εξαρτώνται από τα στοιχεία που πρόκειται να καταργήσετε ή συγκρούονται με στοιχεία που "
        "πρόκειται να εγκαταστήσετε, αλλά δεν μπορούν να καταργηθούν έμμεσα:";
    m["web_components_deps_denied_remove_outro"] =
        "Είτε επιβεβαιώστε ότι επιτρέπετε την κατάργηση αυτών των στοιχείων επιλέγοντας την αντίστοιχη επιλογή "
        "από τη λίστα ενεργειών είτε βεβαιωθείτε ότι δεν καταργούνται άλλα στοιχεία από τα οποία εξαρτώνται αυτά "
        "και δεν εγκαθίστανται στοιχεία που συγκρούονται με αυτά, και στη συνέχεια πατήστε Συνέχεια. Για να "
        "εγκαταλείψετε την κατάργηση στοιχείων, πατήστε Ακύρωση τροποποίησης.";
    m["web_components_deps_conflict_intro"] =
        "Τα αιτήματα εγκατάστασης ή κατάργησης για τα εξής στοιχεία συγκρούονται μεταξύ τους:";
    m["web_components_deps_conflict_outro"] =
        "Όλες οι συγκρούσεις πρέπει να επιλυθούν πριν από τη συνέχιση της ενημέρωσης. Για να επιλύσετε τη "
        "σύγκρουση, αποεπιλέξτε ένα ή περισσότερα από τα στοιχεία της λίστας. Ενδέχεται να εντοπιστούν "
        "περισσότερες συγκρούσεις αφού επιλύσετε αυτήν και πατήσετε Συνέχεια.";
    m["web_back"] = "Επιστροφή";
    m["web_cancel_updating"] = "Ακύρωση ενημέρωσης";
    m["web_cancel_modifying"] = "Ακύρωση τροποποίησης";
    m["web_uc_cancel_confirm"] = "Η ενημέρωση των στοιχείων δεν ολοκληρώθηκε.\\nΑκύρωση παρ\\' όλα αυτά;";
    m["web_ac_cancel_confirm"] = "Η προσθήκη ή η κατάργηση στοιχείων δεν ολοκληρώθηκε.\\nΑκύρωση παρ\\' όλα αυτά;";

    // Components page script. These texts, like the confirmation questions above, stand
    // between single quotes in the page's script: an apostrophe only as \' and a line
    // break only as the two characters \n.
    m["web_show_only_installed"] = "Εμφάνιση μόνο των στοιχείων που δεν έχουν εγκατασταθεί";
    m["web_components_to_be_installed"] = "εγκατάσταση";
    m["web_components_to_be_removed"] = "κατάργηση";
    m["web_components_dropdown_to_install"] = "Εγκατάσταση";
    m["web_components_dropdown_delete"] = "Κατάργηση";
    m["web_components_dropdown_leave_installed"] = "Να μείνει εγκατεστημένο";
    m["web_components_dropdown_do_not_install"] = "Να μην εγκατασταθεί";
    m["web_components_uninstall_not_supported"] = "Δεν μπορεί να καταργηθεί";
    m["web_components_group_hint_selected"] = "(επιλέχθηκαν #{selected} από #{total})";

    // Component settings page ("cp.html")
    m["web_components_params"] =
        "Ορισμένα στοιχεία που επιλέχθηκαν για εγκατάσταση ή αναβάθμιση απαιτούν να καθορίσετε ορισμένες "
        "παραμέτρους. Όλα τα πεδία είναι υποχρεωτικά.";
    m["web_params_note"] = "Όλα τα πεδία είναι υποχρεωτικά";
    m["web_install_cancel_confirm"] = "Η εγκατάσταση του προϊόντος δεν ολοκληρώθηκε.\\nΑκύρωση παρ\\' όλα αυτά;";
    m["web_err_pl_responce_no_prodname"] = "Εσφαλμένη απόκριση από το σύστημα υποστήριξης: λείπει το όνομα προϊόντος.";

    // Examine page ("examine.html")
    m["web_confirm_continue_setup_ignore_issues"] =
        "Επιβεβαιώνω ότι θέλω να συνεχίσω, ανεξάρτητα από τα προβλήματα που εντοπίστηκαν.";
    m["web_select_checkbox_to_continue"] = "Επιλέξτε το πλαίσιο ελέγχου για να συνεχίσετε την εγκατάσταση.";
    m["web_cancel_upgrade"] = "Ακύρωση ενημέρωσης";

    // Progress page ("install_progress.html")
    m["web_progress_caption"] = "Προϊόντα που υποβλήθηκαν σε επεξεργασία:";
    m["web_progress_waiting"] = "Αναμονή...";
    m["web_inprogress"] = "Σε εξέλιξη...";
    m["web_operations_log"] = "Αρχείο καταγραφής εργασιών:";
    m["web_products_installed_success"] = "Όλες οι εργασίες με προϊόντα και στοιχεία ολοκληρώθηκαν με επιτυχία.";
    m["web_progress_inactivity"] =
        "Σημείωση: Το Tavix Installer κλείνει αυτόματα μετά από 30 λεπτά αδράνειας. Σε αυτή την περίπτωση, για να "
        "συνεχίσετε να εργάζεστε με το πρόγραμμα εγκατάστασης, θα πρέπει να το εκκινήσετε ξανά.";

    // Errors of the page server's reply checks
    m["web_err_pl_responce_no_root"] = "Εσφαλμένη απόκριση από το σύστημα υποστήριξης: δεν υπάρχει ριζικό στοιχείο.";
    m["web_err_pl_responce_wrong_root"] = "Εσφαλμένη απόκριση από το σύστημα υποστήριξης: λανθασμένο ριζικό στοιχείο.";
    m["web_err_pl_responce_no_status"] =
        "Εσφαλμένη απόκριση από το σύστημα υποστήριξης: λείπει το χαρακτηριστικό κατάστασης.";
}
}  // namespace catalogue_el_GR
