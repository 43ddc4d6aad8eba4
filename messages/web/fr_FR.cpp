/*
 * Supplies the French wording for the same kinds of text: page labels and messages, strings placed
 * inside the page script, and lines for the page server's log. It is constant data with one step,
 * in which the array of key and text pairs is passed to a macro that initialises the table. What a
 * row may contain depends on where its text ends up. A page label can hold a bare apostrophe, a
 * script string needs it escaped, and a log text has to stay on one line. Check a row's
 * destination before changing its punctuation, blanks or fields.
 */
#include "messages/CatalogueTable.h"

// The French texts of the web wizard, laid over the English ones under "fr_FR.UTF-8".
// They go into the pages where the English ones go: pieces joined by the page keep
// their blanks at either end, and the confirmation questions, which stand between
// single quotes in the page script, write every apostrophe as \'. The installer is
// named "Programme d'installation de Tavix"; a no-break space stands before ":".
namespace catalogue_fr_FR {
const CatalogueEntry webTexts[] = {
    // Head and footer of every page
    {"web_caption", "Programme d'installation de Tavix"},
    // The page writes "&copy; " before the copyright line and a blank after it.
    {"web_copyright", "2024\u00A0Helvarine."},
    {"web_copyright_notice", "Tous droits réservés."},
    {"web_omnisetup_using", "En utilisant le programme d'installation de Tavix, vous acceptez les"},
    {"web_terms_conditions", "Conditions générales"},

    // Login page (also shown after a failed login)
    {"web_intro1", "Installez et mettez à jour Tavix avec le"},
    {"web_intro2", "Programme d'installation de Tavix"},
    {"web_language", "Langue"},
    {"web_user_notice",
     "Vous devez vous connecter au compte utilisateur du système d'exploitation. Ce compte doit disposer du "
     "droit d'installer des logiciels."},
    {"web_login_link_refused",
     "Ce lien de connexion a déjà été utilisé ou n'est pas valide\u00A0: chaque lien n'est utilisable qu'une "
     "seule fois. Connectez-vous avec votre mot de passe ou redémarrez l'interface Web pour obtenir un "
     "nouveau lien."},
    {"web_login", "Nom d'utilisateur"},
    {"web_password", "Mot de passe"},
    {"web_submit_user", "Se connecter"},
    {"web_wait_note", "Chargement de la configuration de votre système... Cela peut prendre plusieurs minutes"},
    {"web_bad_login",
     "Connexion impossible. Vérifiez que vous avez saisi le bon nom d'utilisateur et le bon mot de passe, et "
     "que le compte utilisateur existe sur le système."},
    {"web_login_busy",
     "Une autre connexion est en cours de vérification\u00A0; réessayez dans un instant (%s\u00A0s)."},
    {"web_login_unfinished",
     "La vérification du mot de passe ne s'est pas terminée à temps. Réessayez dans un instant."},
    {"web_login_not_answering", "La vérification des mots de passe du système ne répond pas. Réessayez plus tard."},
    {"web_login_refused", "Trop d'échecs de connexion depuis votre adresse\u00A0: les connexions depuis celle-ci sont refusées pendant les %s prochaines secondes."},
    {"web_login_refused_one", "Trop d'échecs de connexion depuis votre adresse\u00A0: les connexions depuis celle-ci sont refusées pendant encore %s\u00A0seconde."},
    {"web_login_form_expired", "Le formulaire de connexion a expiré. Connectez-vous à nouveau."},
    {"web_logged_out_by_another", "Un autre navigateur s'est connecté\u00A0; reconnectez-vous pour continuer."},
    {"web_refused_bad_request", "La requête n'a pas été comprise"},
    {"web_refused_bad_request_text",
     "Le navigateur a envoyé une requête à laquelle ce serveur ne répond pas. Revenez en arrière et réessayez."},
    {"web_refused_forbidden", "Le formulaire n'a pas été accepté"},
    {"web_refused_forbidden_text",
     "Le formulaire provient d'une page périmée ou d'un autre site. Rien n'a été modifié. Revenez en arrière et réessayez."},
    {"web_refused_not_found", "Page introuvable"},
    {"web_refused_not_found_text", "Il n'y a aucune page à cette adresse."},
    {"web_refused_too_large", "La requête est trop volumineuse"},
    {"web_refused_too_large_text",
     "Le navigateur a envoyé plus de données que ce serveur n'en accepte. Rien n'a été modifié."},
    {"web_refused_busy", "Le serveur est occupé"},
    {"web_refused_busy_text", "Trop de connexions sont ouvertes en ce moment. Réessayez dans quelques secondes."},
    {"web_refused_internal", "Erreur interne"},
    {"web_refused_back", "Retour au programme d'installation de Tavix"},
    {"web_refused_method", "Ce type de requête n'est pas traité ici"},
    {"web_refused_length", "La requête n'a pas indiqué sa longueur"},
    {"web_installer_stopped", "Le programme d'installation s'est arrêté"},
    {"web_installer_stopped_text",
     "Le programme d'installation s'est arrêté ou ne répond pas. Cette page ne peut donc pas être "
     "affichée. Redémarrez le programme d'installation sur l'ordinateur où il s'exécutait, puis ouvrez "
     "l'adresse qu'il affiche."},
    {"web_wizard_restarted",
     "L'assistant a été redémarré après le chargement de cette page. Le formulaire n'a pas été envoyé "
     "et rien n'a été modifié. Connectez-vous à nouveau, puis répétez l'étape."},

    // Summary page: template texts
    {"web_short_intro", "Installer et mettre à jour Tavix"},
    {"web_summary_page", "Récapitulatif"},
    {"web_preferences_page", "Source des mises à jour et paramètres d'installation"},
    {"web_ins_upg_product", "Installer ou mettre à jour un produit"},
    {"web_ins_upg_product_rem",
     "Installer un nouveau produit ou mettre à jour un produit existant vers une nouvelle version"},
    {"web_update_components", "Mettre à jour des composants"},
    {"web_update_components_rem", "Mettre à jour les composants pour lesquels des mises à jour sont disponibles"},

    // Summary page: texts built by the page code
    {"web_add_components", "Ajouter des composants"},
    {"web_add_components_rem", "Ajouter des composants à un produit installé"},
    {"web_add_remove_components", "Ajouter/supprimer des composants"},
    {"web_add_remove_components_rem", "Ajouter/supprimer des composants d'un produit installé"},
    {"web_products_summary", "Récapitulatif des produits\u00A0:"},
    {"web_product_version", "Version"},
    // The same words as the legend's "not installed" state.
    {"web_product_not_installed", "non installé"},
    {"web_product_upgrade_avail", "Dernière version disponible\u00A0:"},
    {"web_prodversion_details", "Détails"},
    {"web_product_update_avail", "Des mises à jour de composants sont disponibles"},
    {"web_product_details", "Description du produit"},
    // A format: its one field receives the description of the operating system.
    {"web_releases_no_avail",
     "Aucun produit n'est disponible pour votre système d'exploitation<br>( %s )<br> depuis la source "
     "sélectionnée.<br><br>Vous pouvez essayer d'<a href=\"preferences.html\">utiliser une autre "
     "source</a>.<br>"},
    {"web_warn_server",
     "Le serveur de mises à jour n'est pas accessible pour le moment. Aucune information sur les produits et "
     "les mises à jour disponibles ou déjà installés ne peut donc être affichée, et aucune opération ne peut "
     "être effectuée."},
    {"web_try_reconnect", "Réessayer la connexion"},
    {"web_warn_server_or", ", ou"},
    {"web_check_settings", "vérifier les paramètres du serveur de mises à jour"},
    {"web_warn_server_end", "."},

    // Self-upgrade notice (the summary page while the installer upgrades itself)
    {"web_selfupgrade_prepare", "Téléchargement de la nouvelle version du programme d'installation de Tavix..."},
    {"web_selfupgrade_ready", "Le programme d'installation de Tavix a été mis à jour."},
    // Ends with the blank that separates the last word from the link text.
    {"web_selfupgrade_autorefresh1",
     "Cette page va s'actualiser automatiquement dans un instant.<br>En cas de difficulté, suivez ce "},
    {"web_selfupgrade_autorefresh2", "lien"},
    {"web_selfupgrade_autorefresh3", "."},

    // Preferences page
    {"web_product_source", "Source de Tavix et des mises à jour"},
    {"web_download_from", "Télécharger les fichiers d'installation depuis"},
    {"web_official_server", "Serveur officiel des mises à jour de Tavix"},
    {"web_mirror_server", "Serveur miroir"},
    {"web_local_media", "Support local"},
    {"web_field_locked_by_vendor", "Ce champ a été verrouillé par l'éditeur."},
    {"web_enable_source_edit_hint",
     "Pour le déverrouiller, supprimez l'option SOURCE du fichier de configuration du programme "
     "d'installation de Tavix."},
    {"web_mirror_url", "URL du répertoire contenant le fichier .inf3 "},
    {"web_local_path", "Chemin absolu du fichier .inf3 "},
    {"web_source_change_hint",
     "Il est déconseillé de modifier la source d'installation et de mises à jour, sauf si vous effectuez une "
     "installation sur un serveur vierge ou mettez à jour un produit vers une autre version."},
    {"web_storage_directory", "Stocker les fichiers d'installation dans le répertoire"},
    {"web_proxy_using", "Se connecter via un serveur proxy"},
    {"web_proxy_address", "Adresse et port du proxy"},
    {"web_proxy_auth", "Authentification requise"},
    {"web_installer_settings", "Paramètres du programme d'installation"},
    {"web_interface_language", "Langue de l'interface"},
    {"web_required_preferences", " - champs obligatoires"},
    {"web_save_preferences", "Enregistrer"},
    {"web_discard_changes", "Annuler les modifications"},
    {"web_bad_fields_values", "Certains champs contiennent des valeurs incorrectes. Indiquez des valeurs correctes."},

    // Product selection and installation types pages ("iup.html" and "installation_types.html", one template)
    {"web_short_or_intro", "Installer ou mettre à jour Tavix"},
    {"web_select_products", "Sélectionnez les produits à installer ou à mettre à jour\u00A0:"},
    {"web_select_products_install", "Sélectionnez les produits à installer\u00A0:"},
    {"web_select_products_upgrade", "Sélectionnez les produits à mettre à niveau\u00A0:"},
    {"web_select_installation_types", "Sélectionnez les types d'installation des produits\u00A0:"},
    {"web_upgrade_to", "Mettre à niveau vers\u00A0:"},
    {"web_install_version", "Version à installer\u00A0:"},
    {"web_installation_type", "Type d'installation\u00A0:"},
    {"web_preview_components", "Prévisualiser la sélection des composants"},
    {"web_bestwith_intro",
     "Les versions de produits que vous avez sélectionnées ne fonctionnent pas bien ensemble. Nous vous "
     "recommandons de sélectionner les versions de produits suivantes\u00A0:"},
    {"web_works_better", " fonctionne mieux avec "},
    {"web_instead_of", "Vous avez sélectionné\u00A0: "},
    {"web_bestwith_outtro",
     "Sélectionnez d'autres versions de produits, ou cliquez sur Continuer pour poursuivre avec les versions "
     "sélectionnées."},
    {"web_customer_feedback",
     "Je souhaite aider Tavix à améliorer encore ses produits en envoyant des informations sur les problèmes "
     "d'installation et de mise à jour, ainsi que sur les autres problèmes éventuels."},
    {"web_products_allready_installed",
     "Les dernières versions des produits sont déjà installées. L'installation ne va pas se poursuivre."},
    {"web_continue", "Continuer"},
    {"web_examining_choice", "Examen de votre choix..."},
    {"web_saving_preferences", "Enregistrement des paramètres..."},
    {"web_cancel_installation", "Annuler l'installation"},
    {"web_iup_cancel_confirm", "L\\'installation du produit n\\'est pas terminée.\\nAnnuler quand même\u00A0?"},

    // Components page ("select_components.html", "update_components.html", "add_components.html")
    {"web_update_components_intro", "Mettre à jour les composants du produit"},
    {"web_add_components_intro", "Ajouter et supprimer des composants du produit"},
    {"web_components_intro",
     "Choisissez ce que vous voulez faire de chaque composant dans son menu Actions, à côté de sa "
     "marque. Si un produit affiche des cases à cocher à la place, cochez les composants à installer. "
     "Parmi des composants alternatifs, choisissez-en un."},
    {"web_components_update",
     "Voici la liste des composants pour lesquels des mises à jour sont disponibles. Sélectionnez les "
     "composants à mettre à jour."},
    {"web_components_add",
     "Sélectionnez les composants à installer ou à supprimer. Pour annuler l'installation ou la suppression "
     "d'un composant, sélectionnez son état d'origine."},
    {"web_install_product_legend1", "État des composants\u00A0: "},
    {"web_install_product_legend2", "installé"},
    {"web_install_product_legend3", "mises à jour disponibles"},
    {"web_install_product_legend4", "non installé"},
    {"web_components_deps_intro1",
     "L'installation des composants sélectionnés nécessite d'installer également les composants suivants\u00A0:"},
    {"web_components_deps_outtro",
     "Ces composants ont été sélectionnés pour installation ci-dessous. Pour confirmer l'installation de tous "
     "les composants supplémentaires, cliquez sur Continuer. Pour annuler l'installation de composants, "
     "décochez les cases correspondantes ou sélectionnez l'option correspondante dans la liste des actions."},
    {"web_components_deps_remove_intro1",
     "Les composants suivants dépendent des composants que vous allez supprimer ou sont en conflit avec des "
     "composants que vous allez installer\u00A0:"},
    {"web_components_deps_remove_outtro",
     "Ces composants ont été sélectionnés pour suppression ci-dessous. Pour confirmer la suppression de tous "
     "les composants supplémentaires, cliquez sur Continuer. Pour annuler la suppression ou l'installation de "
     "certains composants, sélectionnez l'option correspondante dans la liste des actions."},
    {"web_components_deps_deselect_intro",
     "En raison de votre sélection, les composants suivants ne seront ni installés ni mis à niveau\u00A0:"},
    {"web_components_deps_deselect_outro",
     "Ces composants ont été désélectionnés ci-dessous. Pour confirmer, cliquez sur Continuer. Pour les "
     "conserver, modifiez votre sélection des composants dont ils dépendent."},
    {"web_components_deps_denied_remove_intro",
     "Les composants suivants dépendent des composants que vous allez supprimer ou sont en conflit avec des "
     "composants que vous allez installer, mais ne peuvent pas être supprimés implicitement\u00A0:"},
    {"web_components_deps_denied_remove_outro",
     "Confirmez que vous autorisez la suppression de ces composants en sélectionnant l'option correspondante "
     "dans la liste des actions, ou assurez-vous que les composants dont ils dépendent ne sont pas supprimés "
     "et que les composants en conflit ne sont pas installés, puis cliquez sur Continuer. Pour renoncer à la "
     "suppression des composants, cliquez sur Annuler la modification."},
    {"web_components_deps_conflict_intro",
     "Les demandes d'installation ou de suppression des composants suivants sont en conflit\u00A0:"},
    {"web_components_deps_conflict_outro",
     "Tous les conflits doivent être résolus avant de poursuivre la mise à jour. Pour résoudre le conflit, "
     "désélectionnez un ou plusieurs des composants listés. D'autres conflits peuvent être détectés une fois "
     "celui-ci résolu, lorsque vous cliquez sur Continuer."},
    {"web_back", "Retour"},
    {"web_cancel_updating", "Annuler la mise à jour"},
    {"web_cancel_modifying", "Annuler la modification"},
    {"web_uc_cancel_confirm", "La mise à jour des composants n\\'est pas terminée.\\nAnnuler quand même\u00A0?"},
    {"web_ac_cancel_confirm", "L\\'ajout ou la suppression de composants n\\'est pas terminé.\\nAnnuler quand même\u00A0?"},

    // Components page script: single-quoted script strings
    {"web_show_only_installed", "Afficher uniquement les composants non installés"},
    {"web_components_to_be_installed", "installer"},
    {"web_components_to_be_removed", "supprimer"},
    {"web_components_dropdown_to_install", "Installer"},
    {"web_components_dropdown_delete", "Supprimer"},
    {"web_components_dropdown_leave_installed", "Le laisser installé"},
    {"web_components_dropdown_do_not_install", "Ne pas installer"},
    {"web_components_uninstall_not_supported", "Suppression impossible"},
    {"web_components_actions", "Actions"},
    {"web_components_group_hint_selected", "(#{selected} sur #{total} sélectionnés)"},

    // Component settings page ("cp.html")
    {"web_components_params",
     "Certains composants sélectionnés pour installation ou mise à niveau nécessitent que vous indiquiez "
     "certains paramètres. Tous les champs sont obligatoires."},
    {"web_params_note", "Tous les champs sont obligatoires"},
    {"web_install_cancel_confirm", "L\\'installation du produit n\\'est pas terminée.\\nAnnuler quand même\u00A0?"},
    {"web_err_pl_responce_no_prodname", "Réponse incorrecte du back-end\u00A0: le nom du produit est absent."},

    // Examine page ("examine.html")
    {"web_confirm_continue_setup_ignore_issues", "Je confirme vouloir continuer malgré les problèmes détectés."},
    {"web_select_checkbox_to_continue", "Cochez la case pour poursuivre l'installation."},
    {"web_cancel_upgrade", "Annuler la mise à jour"},
    {"web_examine_before_installing", "Vérification des composants avant l'installation"},
    {"web_examine_before_changing", "Vérification des composants avant leur modification"},
    {"web_examine_before_removing", "Vérification des composants avant la suppression"},
    {"web_install_heading", "Installer Tavix"},
    {"web_upgrade_heading", "Mettre à niveau Tavix"},
    {"web_remove_components_heading", "Supprimer des composants du produit"},
    {"web_cancel_product_upgrade", "Annuler la mise à niveau"},
    {"web_cancel_removal", "Annuler la suppression"},
    {"web_upgrade_cancel_confirm", "La mise à niveau du produit n\\'est pas terminée.\\nAnnuler quand même\u00A0?"},
    {"web_removal_cancel_confirm", "La suppression de composants n\\'est pas terminée.\\nAnnuler quand même\u00A0?"},
    {"web_examine_before_upgrading", "Vérification des composants avant la mise à niveau"},

    // Progress page ("install_progress.html")
    {"web_progress_caption", "Produits traités\u00A0:"},
    {"web_progress_waiting", "En attente..."},
    {"web_inprogress", "En cours..."},
    {"web_operations_log", "Log des opérations\u00A0:"},
    {"web_products_installed_success",
     "Toutes les opérations sur les produits et les composants ont été effectuées avec succès."},
    {"web_install_errors", "Des erreurs se sont produites pendant l'installation."},
    {"web_download_error_log", "Télécharger le log des erreurs"},
    {"web_progress_inactivity",
     "Remarque\u00A0: le programme d'installation de Tavix se ferme automatiquement après 30\u00A0minutes "
     "d'inactivité. Dans ce cas, pour continuer à travailler, vous devrez redémarrer le "
     "programme d'installation de Tavix."},

    // Errors of the page server's reply checks
    {"web_err_pl_responce_no_root", "Réponse incorrecte du back-end\u00A0: aucun élément racine."},
    {"web_err_pl_responce_wrong_root", "Réponse incorrecte du back-end\u00A0: élément racine incorrect."},
    {"web_err_pl_responce_no_status", "Réponse incorrecte du back-end\u00A0: l'attribut status est absent."},

    // Lines of the page server's log, read by the administrator: one line each.
    {"web_log_form_used",
     "Connexion Web\u00A0: un formulaire de connexion déjà utilisé, envoyé depuis %s, a été refusé."},
    {"web_log_no_token", "Connexion Web\u00A0: un formulaire de connexion sans jeton, envoyé depuis %s, a été refusé."},
    {"web_log_wrong_password", "Connexion Web\u00A0: mot de passe erroné depuis %s."},
    {"web_log_check_unfinished",
     "Connexion Web\u00A0: la vérification du mot de passe pour %s ne s'est pas terminée à temps."},
    {"web_log_not_answering",
     "Connexion Web\u00A0: la vérification des mots de passe du système ne répond pas\u00A0; une connexion depuis %s n'a pas été vérifiée."},
    {"web_log_locked",
     "Connexion Web\u00A0: %s connexions échouées depuis %s\u00A0; les connexions depuis cette adresse sont refusées pendant %s\u00A0secondes."},
    {"web_log_locked_one",
     "Connexion Web\u00A0: %s connexion échouée depuis %s\u00A0; les connexions depuis cette adresse sont refusées pendant %s\u00A0secondes."},
    {"web_log_held_back",
     "Connexion Web\u00A0: %s lignes supplémentaires sur les connexions ont été omises au cours des "
     "%s\u00A0dernières secondes."},
    {"web_log_held_back_one",
     "Connexion Web\u00A0: %s ligne supplémentaire sur les connexions a été omise au cours des %s\u00A0dernières "
     "secondes."},
    {"web_log_connections_full",
     "Serveur de pages\u00A0: %s a %s connexions ouvertes, %s au total\u00A0; les suivantes sont refusées."},
    {"web_log_connections_full_one",
     "Serveur de pages\u00A0: %s a %s connexion ouverte, %s au total\u00A0; les suivantes sont refusées."},
    {"web_log_accept_failed", "Serveur de pages\u00A0: une connexion n'a pas pu être acceptée\u00A0: %s"},
    {"web_log_refused",
     "Connexion Web\u00A0: une connexion depuis %s a été refusée\u00A0; les connexions depuis cette adresse seront de nouveau vérifiées dans %s\u00A0secondes."},
    {"web_log_refused_one",
     "Connexion Web\u00A0: une connexion depuis %s a été refusée\u00A0; les connexions depuis cette adresse seront de nouveau vérifiées dans %s\u00A0seconde."},
    {"web_log_busy",
     "Connexion Web\u00A0: aucune place libre pour vérifier un mot de passe\u00A0; %s a été invité à réessayer dans "
     "%s\u00A0secondes."},
    {"web_log_busy_one",
     "Connexion Web\u00A0: aucune place libre pour vérifier un mot de passe\u00A0; %s a été invité à réessayer dans "
     "%s\u00A0seconde."},
};

// The names webTexts and webTable are the same as in the Finnish table, and only the enclosing
// namespace keeps the two apart, so code copied for another language needs a namespace of its own.
// The macro is given nothing but the array, which means that a new row belongs inside the braces
// above and needs no change here. Row texts are string literals, which live as long as the
// program, so nothing has to be freed. Since the array is const, a text with %s must be filled
// into a separate buffer or string, leaving the row unchanged for its next use.
const CatalogueTable webTable = OM_CATALOGUE_TABLE(webTexts);
}  // namespace catalogue_fr_FR
