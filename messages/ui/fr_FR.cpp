/*
 * Supplies console and usage texts as a constant array of key and text pairs, then wraps that
 * array in a table object that the rest of the program can work with. Nothing is computed here:
 * the rows are string literals, and the web addresses inside them are macros joined to the
 * neighbouring literals by the preprocessor and compiler. Many rows are templates whose marks are
 * filled in elsewhere, and others are fragments with deliberate leading or trailing blanks and
 * line breaks. Keys, marks and edge whitespace are therefore as much a part of the data as the
 * wording.
 */
#include "messages/Addresses.h"
#include "messages/CatalogueTable.h"

// The French console and usage texts, laid over the English ones under "fr_FR.UTF-8".
// The seven English-only keys are not written here.
//
// The user is addressed as "vous"; help texts and the captions of examples are in the
// imperative, legends and prompts in the infinitive. A blank stands before ":", "?" and
// "!": before ":" mostly a no-break space (U+00A0), which also binds a number to the
// word after it and the product name to a version. Quotation marks are the plain ASCII
// ones. The installer is "le programme d'installation de Tavix". Whatever the program
// reads or runs stays as in English: legend letters, the answers Y and N, option names,
// command words, sample command lines, configuration keys, file names, and the words
// COMMAND, PRODUCT, SELECTOR and COMPONENTS of the command help.

namespace catalogue_fr_FR {
const CatalogueEntry uiTexts[] = {
    // The display name, used where the program names itself in a sentence it builds.
    {"Omnisetup", "Programme d'installation de Tavix"},

    // Console wizard: page headers and bodies, legends, prompts, questions, and the
    // command line's notices about component dependencies.
    {"wizard_legend_header", "Actions disponibles\u00A0:"},
    {"wizard_legend_f_forward", "(F) Avancer"},
    {"wizard_legend_b_back", "(B) Précédent"},
    {"wizard_legend_q_quit", "(Q) Annuler l'installation"},
    {"wizard_legend_q_quit_upgrade", "(Q) Annuler la mise à niveau"},
    {"wizard_legend_q_quit_update", "(Q) Annuler la mise à jour"},
    {"wizard_legend_q_quit_add_remove", "(Q) Annuler la modification"},
    {"wizard_legend_q_quit_removal", "(Q) Annuler la suppression"},
    {"wizard_legend_s_advanced_settings", "(S) Afficher les paramètres avancés"},
    {"wizard_legend_a_select_all", "(A) Tout sélectionner"},
    {"wizard_legend_d_deselect_all", "(D) Tout désélectionner"},
    {"wizard_legend_f_forward_specify_params", "(F) Avancer et indiquer les paramètres de tous les composants"},
    {"wizard_legend_f_forward_skip_params", "(F) Avancer sans indiquer les paramètres"},
    {"wizard_legend_u_specify_undefined_params", "(U) Avancer et indiquer uniquement les paramètres non définis"},
    {"wizard_legend_r_redefine_params_all", "(R) Redéfinir les paramètres de tous les composants"},
    {"wizard_legend_r_redefine_params_one", "(R) Redéfinir les valeurs que je viens de saisir"},
    {"wizard_legend_s_show_packages", "(S) Afficher la liste des packages"},
    {"wizard_prompt_action", "Sélectionner une action"},
    {"wizard_prompt_action_retry", "Taper l'un des caractères de la légende ci-dessus"},
    {"wizard_prompt_action_or_number", "Sélectionner une action ou un numéro"},
    {"wizard_prompt_action_or_number_retry", "Taper un numéro ou le caractère d'une action de la légende ci-dessus"},
    {"wizard_prompt_number", "Sélectionner un numéro"},
    {"wizard_prompt_number_retry", "Taper un numéro de la liste ci-dessus pour sélectionner un élément"},
    {"yesno_retry", "Tapez Y pour oui ou N pour non"},
    {"message_press_enter", "(appuyez sur la touche Entrée pour continuer)"},
    {"retype_password", "Confirmer le mot de passe\u00A0: "},
    {"hello_page_hdr",
     "L'assistant d'installation et de mise à niveau de Tavix va vous guider\n"
     "tout au long de l'installation ou de la mise à niveau."},
    {"hello_page_body",
     "------ IMPORTANT ------\n"
     "\n"
     "* Les nouvelles installations de produits doivent être effectuées uniquement\n"
     "  sur des serveurs vierges.\n"
     "\n"
     "* Avant de mettre à niveau Tavix, veillez à sauvegarder vos données.\n"
     "\n"
     "* En utilisant cet assistant, vous acceptez les conditions générales décrites\n"
     "  à l'adresse " OM_LEGAL_TERMS_URL " et celles du Contrat\n"
     "  de licence utilisateur final de Tavix.\n"},
    {"settings_page_hdr", "Paramètres avancés"},
    {"wizard_current_settings", "Paramètres actuels\u00A0:"},
    {"source_product_source", " Installer les produits depuis\u00A0: "},
    {"source_from_tavix", "serveur officiel des mises à jour de Tavix"},
    {"source_from_local", "support local"},
    {"source_from_network", "autre site réseau"},
    {"source_target_dir", " Stocker les fichiers téléchargés dans\u00A0: "},
    {"proxy_proxy_host", " Utiliser le proxy à l'adresse (hôte:port) "},
    {"proxy_auth", " S'authentifier auprès du proxy en tant qu'utilisateur "},
    {"proxy_no_auth", " Ne pas utiliser l'authentification du proxy"},
    {"proxy_no_proxy", " Ne pas utiliser de proxy."},
    {"settings_download_retries", " Nombre maximal de tentatives lors du téléchargement\u00A0: "},
    // The rule line is the English one; the rows keep the English run of blanks after each
    // cell, so the bars of the rows with longer words stand further right.
    {"settings_page_body",
     "Ces paramètres (l'emplacement des packages de distribution des produits, le\n"
     "stockage des fichiers téléchargés, les paramètres du proxy et du téléchargement)\n"
     "peuvent être indiqués soit par les arguments de la ligne de commande, soit par\n"
     "le fichier de configuration.\n"
     "\n"
     " Ligne de commande          | Fichier de configuration   | Résumé\n"
     " ---------------------------+----------------------------+----------------------\n"
     " --source <URL ou chemin>   | SOURCE = <URL ou chemin>   | source d'installation\n"
     " --target <rép>             | TARGET = <rép>             | répertoire des\n"
     "                            |                            | téléchargements\n"
     " --proxy-host <hôte>        | PROXY_HOST = <hôte>        | domaine ou IP du\n"
     "                            |                            | proxy\n"
     " --proxy-port <port>        | PROXY_PORT = <port>        | numéro de port du\n"
     "                            |                            | proxy\n"
     " --proxy-user <util>        | PROXY_USER = <util>        | utilisateur du proxy\n"
     " --proxy-password <mdp>     | PROXY_PASSWORD = <mdp>     | mot de passe de\n"
     "                            |                            | l'utilisateur du\n"
     "                            |                            | proxy\n"
     " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | tentatives max. de\n"
     "                            |                            | téléchargement\n"
     "\n"
     "Pour modifier ces paramètres, vous devez quitter le programme d'installation\n"
     "et le relancer avec les nouveaux paramètres. Pour plus de détails sur les\n"
     "options de la ligne de commande, exécutez le programme d'installation avec\n"
     "l'option '--help-options'.\n"},
    {"settings_page_cfg", "Emplacement du fichier de configuration du programme d'installation\u00A0: "},
    {"releases_page_hdr", "Sélectionnez les produits à installer et leurs versions"},
    {"releases_page_body", "Les versions du produit suivantes sont disponibles\u00A0:"},
    {"releases_currently_installed", "actuellement installée"},
    {"releases_no_avail",
     "L'installation ne va pas se poursuivre, car votre système d'exploitation\n"
     "\"%s\" n'est pas pris en charge.\n"
     "\nConsultez les notes de révision de Tavix pour la liste complète\n"
     "des systèmes d'exploitation pris en charge.\n"},
    {"releases_no_selected", "Aucune version du produit n'a été sélectionnée."},
    {"releases_upgrade_request1", "Vous avez la version du produit "},
    // The question stands on the line of the product and version; the yes/no hint follows it.
    {"releases_upgrade_request2",
     " déjà installée.\n"
     "Voulez-vous la mettre à niveau\u00A0?"},
    {"ask_customer_feedback",
     "Voulez-vous aider Tavix à améliorer ses produits en envoyant des informations \n"
     "sur les problèmes survenus, notamment d'installation et de mise à niveau\u00A0?"},
    {"insttypes_page_hdr", "Sélectionnez le type d'installation"},
    {"insttypes_page_hdr1", "Sélectionnez le type d'installation de %s"},
    {"insttypes_page_body", "Types d'installation du produit\u00A0:"},
    {"components_page_hdr", "Liste des composants principaux"},
    {"components_page_hdr_group", "Liste des composants principaux / %s"},
    {"components_page_hdr1", "Liste des composants principaux de "},
    {"components_page_body1", "Afficher les composants du produit\u00A0:"},
    {"components_page_num_selected", "%s sur %s composants sélectionnés"},
    {"components_page_num_selected_one", "%s sur %s composant sélectionné"},
    {"components_page_body2", "Sélectionnez les composants de %s à installer\u00A0:"},
    {"components_page_body3", "Sélectionnez les composants à installer\u00A0:"},
    {"components_page_body2_change", "Sélectionnez les composants de %s à installer, mettre à niveau ou supprimer\u00A0:"},
    {"components_page_body3_change", "Sélectionnez les composants à installer, mettre à niveau ou supprimer\u00A0:"},
    {"components_page_bottom_toggle_components", "Entrez un numéro pour basculer l'état du composant correspondant."},
    {"components_page_bottom_toggle_groups",
     "Entrez un numéro pour basculer l'état du composant correspondant ou afficher le groupe (signalé par "
     "<+>)."},
    {"components_atleast_one", "Pour continuer, vous devez sélectionner au moins un composant."},
    {"components_toggle_also", "Pour basculer l'état de ce composant, vous devez également"},
    {"components_group_toggle_also", "Pour basculer l'état de ces composants, vous devez également"},
    {"components_install_also", "installer ou mettre à niveau les composants suivants\u00A0: "},
    {"components_remove_also", "supprimer les composants suivants\u00A0: "},
    {"components_unmark_also", "désélectionner les composants suivants\u00A0: "},
    {"components_install_remove_them", "Voulez-vous le faire\u00A0?"},
    {"components_group_deny_conflict",
     "Impossible de basculer l'état de ces composants, car cela romprait les dépendances des composants "
     "suivants\u00A0: "},
    {"components_group_deny_conflict_suggestion", "Essayez plutôt de basculer les composants un par un."},
    {"components_deny_implicit_remove",
     "Pour supprimer ce composant ou ce groupe de composants, vous devez d'abord supprimer les composants qui "
     "ne peuvent pas être supprimés implicitement\u00A0: "},
    {"options_page_hdr", "Définition des paramètres des composants"},
    {"options_page_body1",
     " composants sélectionnés pour installation nécessitent que vous indiquiez certains paramètres.\n"},
    {"options_page_body1_one",
     " composant sélectionné pour installation nécessite que vous indiquiez certains paramètres.\n"},
    {"options_page_body3", "Vous devez maintenant définir chacun des paramètres qui vous seront demandés.\n"},
    {"options_page_body2", "Les paramètres de %s composants doivent être indiqués.\n"},
    {"options_page_body2_one", "Les paramètres de %s composant doivent être indiqués.\n"},
    {"options_page_body4", "Les paramètres de tous les composants ont déjà été définis.\n"},
    {"options_page_body5", "\nComposant '%s'\u00A0: tous les paramètres requis ont été définis.\n"},
    {"options_page_component", "%s) Composant\u00A0: %s"},
    {"packages_page_hdr", "Préparation de votre système à l'installation du produit"},
    {"packages_page_hdr_upgrade", "Préparation de votre système à la mise à niveau du produit"},
    {"packages_page_hdr_update", "Préparation de votre système à la mise à jour des composants"},
    {"packages_page_hdr_add_remove", "Préparation de votre système à l'ajout et à la suppression de composants"},
    {"packages_page_hdr_removal", "Préparation de votre système à la suppression de composants"},
    {"packages_page_body_install",
     "Il y a %s packages nécessaires au bon fonctionnement du produit\n"
     "qui n'ont pas été trouvés sur votre système.\n"},
    {"packages_page_body_install_one",
     "Il y a %s package nécessaire au bon fonctionnement du produit\n"
     "qui n'a pas été trouvé sur votre système.\n"},
    {"packages_page_body_upgrade", "Il y a %s packages qui vont être mis à niveau.\n"},
    {"packages_page_body_upgrade_one", "Il y a %s package qui va être mis à niveau.\n"},
    {"packages_page_body_update", "Il y a %s packages qui vont être mis à jour.\n"},
    {"packages_page_body_update_one", "Il y a %s package qui va être mis à jour.\n"},
    {"packages_page_body_remove", "Il y a %s packages installés qui vont être supprimés.\n"},
    {"packages_page_body_remove_one", "Il y a %s package installé qui va être supprimé.\n"},
    {"packages_no_reqpackages",
     "Aucun package supplémentaire n'est nécessaire pour installer les composants sélectionnés."},
    {"err_no_pagers", "Avertissement\u00A0: aucun des utilitaires 'less' et 'more' n'a été trouvé."},
    {"question_continue", "Voulez-vous continuer\u00A0?"},
    {"examine_skip_yesno",
     "Poursuivre l'installation ou la mise à niveau sans résoudre les problèmes\n"
     "détectés peut endommager vos données.\n"},
    {"question_show_settings",
     "Cela peut être dû à un problème lié à la source d'installation, à votre connexion ou aux paramètres du "
     "programme d'installation.\n"
     "Voulez-vous afficher les paramètres actuels et la manière de les modifier\u00A0?"},
    {"need_also_message",
     "Les composants sélectionnés nécessitent l'installation de packages provenant des composants "
     "suivants\u00A0: \n"},
    {"need_also_remove_message",
     "Les composants sélectionnés nécessitent la suppression de packages provenant des composants "
     "suivants\u00A0: \n"},
    {"install_again",
     "Remarque\u00A0: un nouveau build du produit a été publié\n"
     "pendant que le programme d'installation de Tavix installait les packages.\n"
     "Voulez-vous l'installer\u00A0?"},
    {"press_enter_to_exit", "Appuyez sur ENTRÉE pour quitter..."},
    {"added_comps_by_deps",
     "Les composants suivants vont être installés, car ils sont requis par les composants que vous avez "
     "sélectionnés\u00A0:%s"},
    {"removed_comps_by_deps",
     "Les composants suivants vont être supprimés, car ils sont en conflit avec les composants que vous avez "
     "sélectionnés pour installation ou nécessitent les composants que vous avez sélectionnés pour "
     "suppression\u00A0:%s"},
    {"comps_no_options", "Aucun des composants n'a de paramètres d'installation."},
    {"options_select_all_IPs", "Utiliser toutes les adresses IP"},
    {"confirm_uninstallation", "Voulez-vous vraiment supprimer %s\u00A0?"},
    {"confirm_uninstallation_title", "Suppression de %s"},
    {"cancel_uninstallation", "La suppression a été annulée par l'utilisateur."},

    // Progress, status, notice and error-report texts.
    {"download_file", "Téléchargement du fichier "},
    {"download_file_line", "Téléchargement du fichier %s\u00A0: %s"},
    {"download_total_progress", "(%s sur %s) "},
    {"download_retry_progress", " (tentative %s sur %s)"},
    {"download_completed", "terminé."},
    {"download_done", "est terminé."},
    {"download_retry", "%s. Nouvel essai dans %s\u00A0secondes..."},
    {"download_retry_one", "%s. Nouvel essai dans %s\u00A0seconde..."},
    {"download_waiting_host", "attente de la réponse de %s, encore %s\u00A0secondes au plus..."},
    {"download_waiting_host_one", "attente de la réponse de %s, encore %s\u00A0seconde au plus..."},
    {"download_unknown_address", "adresse inconnue"},
    {"download_all_done", "Tous les fichiers ont été téléchargés."},
    {"download_ext_catalog_feed", "Téléchargement du flux du catalogue d'extensions..."},
    {"progress_stage_init", "Le programme d'installation de Tavix a démarré"},
    {"progress_stage_prep", "Préparation du système"},
    {"progress_stage_resolv", "Résolution des packages"},
    {"progress_stage_download", "Téléchargement des packages"},
    {"install_start", "Application des modifications au système"},
    {"dpkg_register_new_arch", "Enregistrement de la prise en charge de l'architecture %s"},
    {"process_apt_get_update", "Synchronisation des fichiers d'index des packages APT de Debian..."},
    {"checking_deps", "Vérification de la résolution des dépendances des packages."},
    {"still_working", "toujours en cours, %s\u00A0secondes jusqu'ici..."},
    {"still_working_one", "toujours en cours, %s\u00A0seconde jusqu'ici..."},
    {"installling_pkgs", "Installation des packages"},
    {"upgrading_pkgs", "Mise à niveau des packages"},
    {"updating_pkgs", "Mise à jour des packages"},
    {"changing_pkgs", "Installation et suppression des packages"},
    {"removing_pkgs", "Suppression des packages"},
    {"run_started_install", "Installation lancée en arrière-plan"},
    {"run_started_upgrade", "Mise à niveau lancée en arrière-plan"},
    {"run_started_update", "Mise à jour des composants lancée en arrière-plan"},
    {"run_started_add_remove", "Ajout et suppression de composants lancés en arrière-plan"},
    {"run_started_removal", "Suppression de composants lancée en arrière-plan"},
    {"run_time_install", "durée de l'installation %s s."},
    {"run_time_upgrade", "durée de la mise à niveau %s s."},
    {"run_time_update", "durée de la mise à jour %s s."},
    {"run_time_add_remove", "durée de l'ajout et de la suppression de composants %s s."},
    {"run_time_removal", "durée de la suppression %s s."},
    {"install_remove", "Suppression du package %s"},
    {"install_install_package", "Installation du package %s"},
    {"warn_apt_cdrom_in_source",
     "Avertissement : sources CD/DVD détectées dans la liste des sources APT.\n"
     "Le programme d'installation de Tavix risque de se bloquer lorsque APT tentera d'installer quelque chose "
     "depuis le CD/DVD."},
    {"warn_apt_sections_missing",
     "Avertissement\u00A0: il manque aux sources APT de la version de ce système (%s) les sections %s. Les "
     "composants qui ont besoin de packages de ces sections ne peuvent pas être installés\u00A0: ajoutez les "
     "sections à ces lignes des sources APT."},
    {"err_set_proxyvar", "Avertissement\u00A0: impossible de définir la variable d'environnement http_proxy."},
    {"install_ok", "Les changements ont bien été appliqués."},
    {"changes_products", "Produits modifiés\u00A0:"},
    {"changes_components", "Composants modifiés\u00A0:"},
    {"log_started", "%s %s (code source %s) démarré le (fuseau horaire %s) %s"},
    {"log_arguments", "Arguments de la ligne de commande\u00A0: %s"},
    {"changes_installed", "installé"},
    {"changes_upgraded", "mis à niveau"},
    {"changes_updated", "mis à jour"},
    {"changes_removed", "supprimé"},
    {"err_send_mail", "Avertissement\u00A0: impossible d'envoyer le rapport d'installation par e-mail."},
    {"examine_perform", "Lancement des vérificateurs des composants et du produit..."},
    {"examine_unpassed", "La validation des composants et du produit a détecté au moins un problème important\u00A0:"},
    {"examine_post_results", "Résultats de la vérification des composants et du produit\u00A0:\n%s"},
    {"check_system_packages", "Recherche des packages installés... "},
    {"read_system_packages", "Récupération des informations sur les packages installés... "},
    {"checking_comps_status", "Détection des composants du produit installés."},
    {"components_allready_installed",
     "La dernière version du ou des produits et tous les composants sélectionnés sont déjà installés. "
     "L'installation ne va pas se poursuivre."},
    {"err_chk_md5", "Impossible de calculer la somme de contrôle du fichier %s"},
    {"new_build_avail", "Avertissement\u00A0: un nouveau build du produit est disponible sur le serveur."},
    {"err_read_prodsinfo", "Impossible de lire les informations sur le produit dans le fichier %s\u00A0: %s"},
    {"status_not_locked", "Le programme d'installation de Tavix n'est pas en cours d'exécution."},
    {"status_locked_by_another", "L'opération de mise à jour a été verrouillée par un autre processus de mise à jour."},
    {"status_busy", "Une autre instance du programme d'installation de Tavix est déjà en cours d'exécution."},
    {"status_lock_holder", "Il est détenu par le processus %s (%s)."},
    {"status_lock_advice", "Attendez qu'il se termine ou arrêtez-le avec 'installer stop'."},
    {"status_daemon_launched", "Le démon du programme d'installation de Tavix a été lancé."},
    {"stop_already_stopped", "Le programme d'installation de Tavix ne s'exécute pas."},
    {"stop_sent", "L'arrêt du programme d'installation de Tavix a été demandé."},
    {"interrupted_nothing_changed", "Rien n'a été modifié."},
    {"dry_run_nothing_installed", "Rien n'a été installé (simulation)."},
    {"answer_sources_removed", "Les sources de packages enregistrées pour cette réponse ont été retirées."},
    {"answer_sources_arch_removed", "Les sources de packages et l'architecture %s enregistrées pour cette réponse ont été retirées."},
    {"tries_count_note", "--tries 1 fait deux essais en tout"},
    {"user_canceled", "Interrompu par l'utilisateur"},
    {"error_sys_stable", "Certains packages n'ont pas été installés."},
    {"error_sys_unsure",
     "Attention\u00A0! Certains packages n'ont pas été installés.\n"
     "Vérifiez que les services de votre système fonctionnent."},
    {"error_sys_broken", "Attention\u00A0! Il est possible que votre logiciel ne fonctionne pas."},
    {"error_rep_again", "Réessayez d'installer les packages plus tard."},
    {"error_supp_none", "Résolvez ce problème et réessayez d'installer les packages."},
    // One line: the pointer to the support site follows the first sentence after a blank.
    {"error_supp_maybe",
     "Résolvez ce problème et réessayez d'installer les packages.\n"
     "Consultez " OM_SUPPORT_URL " pour rechercher une solution."},
    {"error_supp_need", "Consultez " OM_SUPPORT_URL " pour rechercher une solution."},
    // No value of the retry field selects this row; it stays empty in every language.
    {"error_rep_none", ""},
    {"releases_reporter_no_updates",
     "Aucune mise à jour. Vous disposez des versions les plus récentes des composants installés."},
    {"releases_reporter_list_empty", "Aucune version du produit ne convient."},
    {"err_dep_from_pkg_unresolved",
     "%s\u00A0: aucune solution adaptée n'a été trouvée\n"
     "pour la dépendance \"%s\".\n"},
    {"err_pkg_downgrade",
     "Impossible de rétrograder le package '%s' vers la version %s\u00A0:\n"
     "  la version %s est actuellement installée."},
    {"err_pkg_clash", "Les packages \"%s\" et \"%s\" ne peuvent pas être installés en même temps"},
    {"err_pkg_clash_alone", "Les packages \"%s\" et \"%s\" ne peuvent pas être installés en même temps."},
    {"err_pkg_fileconfl", "à cause du conflit avec le fichier \"%s\""},
    {"err_pkg_depconfl", "car \"%s\" est en conflit avec \"%s\"."},
    {"pkg_select_reason", "Le package \"%s\" a été choisi en raison des dépendances suivantes\u00A0:"},
    {"pkg_select_depend", "    \"%s\" de \"%s\""},
    {"goto_webinterface_url", "\nL'interface Web est maintenant démarrée.\n  Ouvrez %s dans votre navigateur.\n\n"},
    {"webinterface_exit_by_timeout",
     " Le programme d'installation de Tavix a été fermé après une longue période d'inactivité."},
    {"webinterface_stopped", "L'interface Web a été arrêtée."},
    {"upgrade_from_not_supported_versions",
     "Vous ne pouvez mettre à niveau %s que vers la version %s ou une version antérieure. Pour mettre à niveau "
     "vers la dernière version, consultez l'article suivant\u00A0: %s"},
    {"os_win2003_not_supported",
     "Windows Server\u00A02003 n'est plus pris en charge par Tavix. Nous vous recommandons d'utiliser des "
     "versions plus récentes du système d'exploitation, conformément à notre politique de cycle de vie "
     "(" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008_not_supported_product_installed",
     "Windows Server\u00A02008 n'est plus pris en charge par Tavix. Nous vous recommandons d'utiliser des "
     "versions plus récentes du système d'exploitation, conformément à notre politique de cycle de vie "
     "(" OM_LIFECYCLE_POLICY_URL "). Consultez le guide de migration (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008_not_supported_product_not_installed",
     "Windows Server\u00A02008 n'est plus pris en charge par Tavix. Nous vous recommandons d'utiliser des "
     "versions plus récentes du système d'exploitation, conformément à notre politique de cycle de vie "
     "(" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008r2_not_supported_product_installed",
     "Windows Server\u00A02008\u00A0R2 n'est plus pris en charge par Tavix. Nous vous recommandons d'utiliser "
     "des versions plus récentes du système d'exploitation, conformément à notre politique de cycle de vie "
     "(" OM_LIFECYCLE_POLICY_URL "). Consultez le guide de migration (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008r2_not_supported_product_not_installed",
     "Windows Server\u00A02008\u00A0R2 n'est plus pris en charge par Tavix. Nous vous recommandons d'utiliser "
     "des versions plus récentes du système d'exploitation, conformément à notre politique de cycle de vie "
     "(" OM_LIFECYCLE_POLICY_URL ")."},

    // Rows that no operation shows; every language still carries them.
    {"searching_need_pkgs", "Détermination des packages à installer."},
    {"installing_pkglist", "Installation des packages suivants\u00A0:"},
    {"err_no_librpm", "Erreur\u00A0: impossible d'installer des packages RPM sans librpm."},
    {"deps_report_head", "Les éléments suivants pourraient être à l'origine de l'échec de l'installation\u00A0:"},
    {"deps_long_report",
     "D'autres problèmes ont également été rencontrés. Pour plus de détails,\n"
     "consultez le fichier de log\u00A0: %s.\n"},
    {"examine_presetup", "Vérification des composants avant la mise à jour"},
    {"examine_postsetup", "Vérification des composants après la mise à jour"},

    // Command-line usage: the extended option help, the command list and the help of one
    // command (%1% the product id, %2% an example version, %3% an example release id). The
    // usage lines name the program in words; the sample command lines keep "installer".
    {"usage_cmd_prefix", "Utilisation\u00A0: installer "},
    {"usage_cmd_version", "Affiche les informations de version du programme d'installation de Tavix."},
    {"usage_cmd_help", "Affiche l'aide d'une commande donnée ou la liste de toutes les commandes."},
    {"usage_cmd_list_all",
     "Liste tous les produits et toutes les révisions disponibles\n"
     "sur la source d'installation."},
    {"usage_cmd_list",
     "Liste les entités disponibles pour l'OS actuellement installé\u00A0: produits, révisions, composants ou "
     "préréglages."},
    {"usage_cmd_list_tail",
     "Exemples\u00A0:\n"
     "  Listez les produits disponibles\u00A0:\n"
     "    list\n"
     "  Listez les dernières révisions de Tavix disponibles dans les niveaux de\n"
     "  révision par défaut\u00A0:\n"
     "    list %1%\n"
     "  Listez toutes les révisions de Tavix disponibles\u00A0:\n"
     "    list %1% all\n"
     "  Affichez la dernière préversion de Tavix (avec le niveau 'testing')\u00A0:\n"
     "    list %1% testing\n"
     "  Listez les composants de Tavix\u00A0%2% (sélectionné par l'ID du produit et la\n"
     "  version)\u00A0:\n"
     "    list %1% %2% --components\n"
     "  Listez les préréglages d'installation de Tavix\u00A0%2% (sélectionné par l'ID\n"
     "  de révision)\u00A0:\n"
     "    list %3% --presets\n"},
    {"usage_cmd_install", "Installe un produit avec un ensemble donné de composants."},
    {"usage_cmd_install_tail",
     "Exemples\u00A0:\n"
     "  Installez l'ensemble recommandé de composants de la dernière révision de Tavix\n"
     "  en disponibilité générale\u00A0:\n"
     "    install\n"
     "  Installez la dernière préversion de Tavix disponible\u00A0:\n"
     "    install testing\n"
     "  Installez Tavix\u00A0%2% (sélectionné par la version)\u00A0:\n"
     "    install %1% %2%\n"
     "  Installez l'ensemble complet des composants de Tavix\u00A0%2% sauf 'java' et\n"
     "  'horde' (la révision est sélectionnée par son ID)\u00A0:\n"
     "    install %3% --preset Full --without java horde\n"},
    {"usage_cmd_upgrade", "Met à niveau un produit installé."},
    {"usage_cmd_upgrade_tail",
     "Exemples\u00A0:\n"
     "  Mettez à niveau vers Tavix\u00A0%2% (sélectionné par l'ID du produit et la\n"
     "  version)\u00A0:\n"
     "    upgrade %1% %2%\n"
     "  Mettez à niveau vers Tavix\u00A0%2% (sélectionné par l'ID de révision)\u00A0:\n"
     "    upgrade %3%\n"
     "  Mettez à niveau vers la dernière révision stable de Tavix disponible\u00A0:\n"
     "    upgrade %1% stable\n"},
    {"usage_cmd_update", "Met à jour un produit installé."},
    {"usage_cmd_update_tail",
     "Exemples\u00A0:\n"
     "  Installez les dernières mises à jour disponibles de tous les produits\n"
     "  installés\u00A0:\n"
     "    update\n"
     "  Mettez à jour l'installation de Tavix\u00A0:\n"
     "    update %1%\n"
     "  Installez uniquement les mises à jour de Tavix, sans mettre à jour si possible\n"
     "  les autres services gérés par Tavix (uniquement pour le produit '%1%')\u00A0:\n"
     "    update --panel-only\n"},
    {"usage_cmd_add", "Ajoute des composants à un produit installé."},
    {"usage_cmd_remove", "Supprime des composants d'un produit installé."},
    {"usage_cmd_add_remove_tail", "PRODUCT (PRODUIT) doit être indiqué, sauf si un seul produit est installé.\n"},
    {"usage_cmd_stop", "Arrête un programme d'installation de Tavix déjà en cours d'exécution."},
    {"usage_selector",
     "Chaque SELECTOR est l'un des éléments suivants\u00A0:\n"
     "  ID de produit,           par ex. '%1%'\n"
     "  niveau de révision,      par ex. 'stable', ou 'all' pour tous les niveaux\n"
     "  numéro de version,       par ex. '%2%'\n"
     "  ID de révision,          par ex. '%3%'\n"
     "\n"
     "Utilisez la commande 'list' pour vérifier quels sélecteurs sont valides.\n"},
    {"usage_components",
     "Les options qui acceptent COMPONENTS admettent plusieurs valeurs.\n"
     "Tous les exemples suivants sont valides\u00A0:\n"
     "  --components java --components horde\n"
     "  --components java horde\n"
     "  --components java,horde\n"},
    {"usage_product",
     "PRODUCT est un sélecteur d'ID de produit, par ex. '%1%'.\n"
     "Utilisez la commande 'list' pour vérifier quels ID de produit sont valides.\n"},
    {"usage_verbose",
     "Pour afficher la liste complète des options disponibles, ajoutez '--verbose' ou '-v' à la ligne de "
     "commande."},
    {"usage_hdr_command_opts", "Options de la commande"},
    {"usage_hdr_general_opts", "Options générales"},
    {"usage_hdr_download_opts", "Options de téléchargement"},
    {"usage_hdr_proxy_opts", "Options du proxy"},
    {"usage_hdr_skip_opts", "Options de désactivation de certains comportements"},
    {"usage_hdr_env_opts", "Options de remplacement de l'environnement du système d'exploitation détecté"},
    // Each one-line option description ends with a full stop.
    {"usage_opt_source",
     "Source d'installation\u00A0: URL d'un miroir ou chemin absolu d'un répertoire contenant le fichier "
     "products.inf3 de premier niveau."},
    {"usage_opt_target", "Répertoire de stockage des fichiers téléchargés temporaires."},
    {"usage_opt_tries", "Nombre maximal de tentatives pour les opérations de téléchargement."},
    {"usage_opt_ext", "URL du point de terminaison du catalogue d'extensions de Tavix."},
    {"usage_opt_proxy_host", "Nom de domaine ou adresse IP du serveur proxy HTTP(S)."},
    {"usage_opt_proxy_port", "Numéro de port du serveur proxy."},
    {"usage_opt_proxy_user", "Nom d'utilisateur sur le serveur proxy."},
    {"usage_opt_proxy_pass", "Mot de passe de l'utilisateur sur le serveur proxy."},
    {"usage_opt_skip_examine", "N'exécute pas les scripts de validation de l'environnement et de l'état du produit."},
    {"usage_opt_skip_gpg", "Ne vérifie pas les signatures GPG des packages."},
    {"usage_opt_skip_cleanup", "Ne nettoie pas les dépôts de packages à la sortie."},
    {"usage_opt_no_self_upgrade",
     "N'autorise pas le programme d'installation de Tavix à se mettre à niveau ou à se rétrograder lui-même."},
    {"usage_opt_help", "Affiche ce message d'aide."},
    {"usage_opt_xml",
     "Formate la sortie en XML. Dans ce mode, le code de sortie est toujours zéro et toutes les erreurs sont "
     "signalées dans le XML."},
    {"usage_opt_debug", "Augmente au maximum le niveau de détail du fichier de log."},
    {"usage_opt_truncate_log", "Vide le fichier de log à chaque démarrage du programme d'installation de Tavix."},
    {"usage_opt_separate_log",
     "Utilise un nouveau fichier de log à chaque démarrage du programme d'installation de Tavix."},
    {"usage_opt_email",
     "Adresse e-mail à laquelle envoyer un rapport lorsque le programme d'installation de Tavix a terminé."},
    {"usage_opt_verbose", "Rend le message d'aide plus détaillé."},
    {"usage_opt_completion",
     "Produit une liste d'options lisible par une machine au lieu du message d'aide d'une commande."},
    {"usage_opt_override_os_name", "Remplace le nom du système d'exploitation détecté."},
    {"usage_opt_override_os_vendor", "Remplace l'éditeur du système d'exploitation détecté."},
    {"usage_opt_override_os_version", "Remplace la version du système d'exploitation détecté."},
    {"usage_opt_override_os_arch", "Remplace l'architecture du système d'exploitation détecté."},
    {"usage_opt_override_env", "Remplace l'environnement détecté (valeurs possibles\u00A0: 'dedicated', 'kq')."},
    {"usage_opt_list_presets", "Affiche les noms des préréglages d'installation disponibles."},
    {"usage_opt_list_components", "Affiche les composants disponibles et leur état d'installation."},
    {"usage_opt_list_options", "Affiche les paramètres d'installation disponibles pour chaque composant."},
    {"usage_opt_dry_run",
     "N'effectue pas réellement l'opération. Affiche plutôt les packages qui seront installés, mis à jour ou "
     "supprimés, signalés respectivement par [I], [U] et [R]."},
    {"usage_opt_install_preset",
     "Installe un ensemble prédéfini de composants. Utilisez la commande 'list' avec l'option '--presets' pour "
     "connaître les préréglages disponibles."},
    {"usage_opt_install_with", "Ajoute des composants au préréglage sélectionné."},
    {"usage_opt_install_without", "Retire des composants du préréglage sélectionné."},
    {"usage_opt_install_components", "Installe les composants indiqués."},
    {"usage_opt_install_options",
     "Modifie les paramètres des composants du produit. Utilisez la commande 'list' avec l'option '--options' pour "
     "connaître les paramètres disponibles."},
    {"usage_opt_update_panel_only",
     "Met à jour uniquement les packages Tavix, sans mettre à jour les services tiers si possible."},
    {"usage_opt_addremove_components", "Ajoute ou supprime les composants indiqués."},
    {"usage_opt_stop_terminate",
     "Arrête dès que possible le programme d'installation de Tavix en cours d'exécution, même si une installation, "
     "une mise à jour ou une mise à niveau est déjà en cours (ATTENTION\u00A0: le système risque de rester dans un "
     "état incohérent)."},

    // The extended option help: usage_header, the sections from usage_install to usage_help
    // and usage_end are printed back to back, so each section opens with a blank before its
    // title and closes with an empty line.
    {"usage_header",
     "Utilisation\u00A0: installer [OPTIONS]\n"
     "\n"
     "Exécutez le programme d'installation de Tavix sans options pour le démarrer\n"
     "comme un assistant interactif.\n"
     "\n"},
    {"usage_install",
     " Options d'installation des produits et des composants\u00A0:\n"
     "    --installation-type <nom du type>\n"
     "                         Installe un ensemble prédéfini de composants (un type\n"
     "                         d'installation). Cette option ne peut être utilisée que\n"
     "                         pour installer un produit, et non lorsqu'une version de\n"
     "                         celui-ci est déjà installée.\n"
     "                         Exemples\u00A0:\n"
     "                         1) Installez l'ensemble recommandé de composants de la\n"
     "                         dernière révision de Tavix en disponibilité générale\u00A0:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-latest --installation-type Recommended\n"
     "                         2) Installez tous les composants de la dernière\n"
     "                         révision stable de Tavix\u00A0:\n"
     "                           --select-product-id tavix --select-release-latest \\\n"
     "                           --tier stable --installation-type Full\n"
     "\n"
     "    --install-component <id du composant>\n"
     "                         Installe le composant portant l'identifiant indiqué.\n"
     "                         Cette option peut être utilisée aussi bien pour une\n"
     "                         première installation d'un produit que pour l'ajout de\n"
     "                         composants à un produit installé.\n"
     "                         Exemples\u00A0:\n"
     "                         1) Installez Tavix\u00A012.5.30 avec les composants indiqués\n"
     "                         (la liste des composants est abrégée)\u00A0:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --install-component panel \\\n"
     "                           --install-component phpgroup \\\n"
     "                           --install-component web-hosting ...\n"
     "                         2) Ajoutez le composant 'java' au Tavix installé\u00A0:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --install-component java\n"
     "\n"
     "    --set-option <nom_paramètre>=<valeur_paramètre>\n"
     "                         Modifie la valeur d'un paramètre de composant. Pour\n"
     "                         afficher la liste de tous les paramètres disponibles,\n"
     "                         utilisez l'option --show-options.\n"
     "\n"},
    {"usage_remove",
     " Options de suppression des produits et des composants\u00A0:\n"
     "    --remove-component <id du composant>\n"
     "                         Supprime le composant portant l'identifiant indiqué.\n"
     "                         Exemples\u00A0:\n"
     "                         1) Supprimez le composant de webmail 'horde'\u00A0:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component horde\n"
     "                         2) Remplacez le serveur de messagerie 'qmail' par\n"
     "                         'postfix'\u00A0:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component qmail --install-component postfix\n"
     "\n"
     "    --remove-everything  Supprime tous les composants de la version du produit\n"
     "                         sélectionnée, ce qui revient à désinstaller le produit.\n"
     "                         Exemple\u00A0:\n"
     "                           --select-product-id tavix --remove-everything\n"
     "\n"},
    {"usage_upgrade",
     " Options de mise à jour et de mise à niveau d'un produit\u00A0:\n"
     "    --upgrade-installed-components\n"
     "                         Met à jour ou à niveau tous les composants installés de\n"
     "                         la version du produit sélectionnée.\n"
     "                         Exemples\u00A0:\n"
     "                         1) Installez les dernières mises à jour de la version\n"
     "                         installée de Tavix\u00A0:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --upgrade-installed-components\n"
     "                         2) Mettez à niveau Tavix vers la version 12.5.30\u00A0:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --upgrade-installed-components\n"
     "\n"},
    {"usage_selectors",
     " Options de sélection d'un produit et de sa version\u00A0:\n"
     "    --select-product-id <id du produit>\n"
     "                         Sélectionne un produit par son identifiant. Pour\n"
     "                         afficher les identifiants des produits, utilisez\n"
     "                         --show-all-releases. Cette option dépend de l'ordre.\n"
     "                         Elle doit être indiquée avant les options qui\n"
     "                         sélectionnent une révision.\n"
     "\n"
     "    --select-release-id <id de révision>\n"
     "                         Sélectionne une révision du produit par son\n"
     "                         identifiant.\n"
     "\n"
     "    --select-release-latest\n"
     "                         Sélectionne la dernière révision disponible pour ce\n"
     "                         système d'exploitation dans les niveaux sélectionnés.\n"
     "\n"
     "    --select-release-current\n"
     "                         Sélectionne la révision installée.\n"
     "\n"
     "    --tier <niveaux>     Sélectionne les révisions des niveaux indiqués. Séparez\n"
     "                         plusieurs niveaux par des virgules.\n"
     "                         Par exemple\u00A0: --tier stable,release,testing\n"
     "\n"
     "    --all-versions       Ne filtre pas les révisions par niveau. Depuis la\n"
     "                         version 3.11 du programme d'installation de Tavix,\n"
     "                         chaque version du produit appartient à un ou plusieurs\n"
     "                         niveaux, et par défaut seules les dernières versions\n"
     "                         des niveaux 'stable,release,current' et la version\n"
     "                         installée sont affichées.\n"
     "\n"},
    {"usage_list",
     " Options de liste des entités disponibles sur la source d'installation\u00A0:\n"
     "    --show-releases      Affiche les révisions disponibles pour ce système\n"
     "                         d'exploitation avec leurs identifiants, leurs\n"
     "                         descriptions et leurs niveaux. La première colonne est\n"
     "                         un identifiant de produit et la deuxième un identifiant\n"
     "                         de révision, à utiliser avec les options\n"
     "                         --select-product-id, --select-release-id et --tier.\n"
     "\n"
     "    --show-all-releases  Affiche toutes les révisions disponibles sur la source\n"
     "                         d'installation, dans le même format.\n"
     "\n"
     "    --show-os-list       Affiche les systèmes d'exploitation pris en charge par\n"
     "                         la version du produit sélectionnée.\n"
     "\n"
     "    --show-installation-types\n"
     "                         Affiche les noms des ensembles prédéfinis de composants\n"
     "                         (types d'installation) de la version du produit\n"
     "                         sélectionnée.\n"
     "\n"
     "    --show-components    Affiche les composants de la version du produit\n"
     "                         sélectionnée avec leur état d'installation et leur\n"
     "                         description.\n"
     "\n"
     "    --show-upgradable-components\n"
     "                         Affiche les composants installés pour lesquels des\n"
     "                         mises à jour existent.\n"
     "\n"
     "    --show-options       Affiche les paramètres des composants. Cette option ne\n"
     "                         peut être utilisée qu'avec --show-components ou\n"
     "                         --show-upgradable-components.\n"
     "\n"
     "    --show-packages      N'installe, ne met à jour et ne supprime rien. Affiche\n"
     "                         plutôt les packages qui seraient installés, mis à jour\n"
     "                         ou supprimés, signalés respectivement par [I], [U] et\n"
     "                         [R].\n"
     "\n"},
    {"usage_feedback",
     " Options de contrôle des retours d'information\u00A0:\n"
     "    --enable-feedback    Démarre l'envoi automatique à Tavix de rapports sur les\n"
     "                         problèmes d'installation et de mise à niveau.\n"
     "                         Important\u00A0: cette option s'applique à toutes les\n"
     "                         opérations ultérieures avec Tavix.\n"
     "\n"
     "    --disable-feedback   Arrête l'envoi automatique à Tavix de rapports sur les\n"
     "                         problèmes d'installation et de mise à niveau.\n"
     "                         Important\u00A0: cette option s'applique à toutes les\n"
     "                         opérations ultérieures avec Tavix.\n"
     "\n"},
    {"usage_download",
     " Options de téléchargement\u00A0:\n"
     "    --source <URL ou chemin absolu>\n"
     "                         Source d'installation\u00A0: URL d'un miroir ou chemin\n"
     "                         absolu d'un répertoire contenant le fichier\n"
     "                         products.inf3 de premier niveau. Exemples de valeurs\u00A0:\n"
     "                         " OM_UPDATE_SERVER_URL "\n"
     "                         /root/helvarine/\n"
     "                         " OM_UPDATE_SERVER_WINDOWS_URL "\n"
     "                         C:\\HelvarineInstaller\\helvarine\n"
     "\n"
     "    --target <répertoire>\n"
     "                         Répertoire de stockage des fichiers téléchargés\n"
     "                         temporaires. Exemple de valeur\u00A0:\n"
     "                         /root/helvarine/\n"
     "\n"
     "    --download-retry-count <nombre>\n"
     "                         Nombre maximal de tentatives pour les opérations de\n"
     "                         téléchargement.\n"
     "\n"},
    {"usage_proxy",
     " Options du serveur proxy\u00A0:\n"
     "    --proxy-host <host>  Nom de domaine ou adresse IP du serveur proxy HTTP(S).\n"
     "\n"
     "    --proxy-port <port>  Numéro de port du serveur proxy.\n"
     "\n"
     "    --proxy-user <user>  Définit le nom d'utilisateur pour l'autorisation sur le\n"
     "                         serveur proxy.\n"
     "\n"
     "    --proxy-password <password>\n"
     "                         Définit le mot de passe pour l'autorisation sur le\n"
     "                         serveur proxy.\n"
     "\n"},
    {"usage_override",
     " Options de remplacement de l'environnement du système d'exploitation détecté\u00A0:\n"
     "    --override-os-name <arg>\n"
     "                         Remplace le nom du système d'exploitation détecté.\n"
     "\n"
     "    --override-os-vendor <arg>\n"
     "                         Remplace l'éditeur du système d'exploitation détecté.\n"
     "\n"
     "    --override-os-version <arg>\n"
     "                         Remplace la version du système d'exploitation détecté.\n"
     "\n"
     "    --override-os-arch <arg>\n"
     "                         Remplace l'architecture du système d'exploitation\n"
     "                         détecté.\n"
     "\n"
     "    --override-environment <arg>\n"
     "                         Remplace l'environnement détecté (valeurs possibles\u00A0:\n"
     "                         'dedicated', 'kq').\n"
     "\n"},
    {"usage_no_warn",
     " Options de suppression des avertissements\u00A0:\n"
     "    --skip-components-check\n"
     "                         N'exécute pas les scripts de validation de l'état de\n"
     "                         l'environnement, y compris la vérification préalable à\n"
     "                         la mise à niveau. Cette option est destinée au mode\n"
     "                         sans surveillance et n'est pas recommandée dans les\n"
     "                         autres cas.\n"
     "\n"},
    {"usage_automation",
     " Options d'interaction avec d'autres logiciels et de mise à jour automatique\u00A0:\n"
     "    --enable-xml-output  Produit toute la sortie au format XML. Les erreurs sont\n"
     "                         signalées dans la sortie XML. Dans ce mode, le code de\n"
     "                         sortie est toujours zéro.\n"
     "\n"
     "    --query-status       Vérifie si le programme d'installation de Tavix est\n"
     "                         actif. L'état est renvoyé comme code de sortie (\n"
     "                         0 - le programme d'installation de Tavix est inactif,\n"
     "                         1 - le programme d'installation de Tavix est en cours\n"
     "                         d'exécution et occupé), ou au format XML si\n"
     "                         --enable-xml-output est indiqué.\n"
     "\n"
     "    --check-updates      Affiche les révisions vers lesquelles la version du\n"
     "                         produit installée peut être mise à jour ou à niveau.\n"
     "                         Exemple\u00A0:\n"
     "                           --select-product-id tavix --check-updates\n"
     "\n"
     "    --no-daemon          Exécute le processus d'installation au premier plan.\n"
     "\n"},
    {"usage_web",
     " Options de l'interface Web\u00A0:\n"
     "    --web-interface      Ouvre l'assistant d'installation Web dans un\n"
     "                         navigateur.\n"
     "\n"
     "    --ssl-cert <file.pem>\n"
     "                         Fichier de certificat utilisé pour sécuriser les\n"
     "                         connexions à l'assistant d'installation Web.\n"
     "\n"
     "    --without-ssl        Ne sécurise pas les connexions à l'assistant\n"
     "                         d'installation Web.\n"
     "\n"},
    {"usage_console",
     " Options de l'interface utilisateur interactive en console\u00A0:\n"
     "    --no-clear           N'efface pas l'écran lors du passage d'une page à\n"
     "                         l'autre de l'assistant.\n"
     "\n"},
    {"usage_obsolete",
     " Options obsolètes\u00A0:\n"
     "    --disable-tavix-sys-updates\n"
     "                         N'utilise pas les mises à jour fournies avec Tavix et\n"
     "                         d'autres produits pour le système d'exploitation.\n"
     "\n"
     "    --install-everything\n"
     "                         Installe tous les composants de la version sélectionnée\n"
     "                         du produit. Utilisez plutôt '--installation-type Full'\n"
     "                         si le produit propose ce type d'installation.\n"
     "\n"},
    {"usage_deprecated",
     " Options obsolètes et ignorées\u00A0:\n"
     "    --source-type        Cette option est obsolète et sera ignorée. Le type de\n"
     "                         source est déterminé à partir de la valeur de l'option\n"
     "                         --source.\n"
     "\n"
     "    --no-space-check     Cette option est obsolète et sera ignorée. Pour ignorer\n"
     "                         la vérification de l'espace disque, utilisez l'option\n"
     "                         --skip-components-check.\n"
     "\n"
     "    --add-source         Cette option est obsolète et sera ignorée. Ajoutez les\n"
     "                         dépôts de packages avec le gestionnaire de packages du\n"
     "                         système (apt ou yum).\n"
     "\n"
     "    --show-additional-source-types\n"
     "                         Cette option est obsolète et sera ignorée.\n"
     "\n"
     "    --show-additional-sources\n"
     "                         Cette option est obsolète et sera ignorée.\n"
     "\n"
     "    --allow-kernel-install\n"
     "                         Cette option est obsolète et sera ignorée. Les versions\n"
     "                         du produit récentes n'ont pas besoin d'une mise à jour\n"
     "                         du noyau.\n"
     "\n"
     "    --install-system-only\n"
     "                         Cette option est obsolète et sera ignorée. Les packages\n"
     "                         du produit sont toujours installés.\n"
     "\n"
     "    --disable-major-updates\n"
     "                         Cette option est obsolète et sera ignorée. Les mises à\n"
     "                         jour contenant uniquement des correctifs ne sont plus\n"
     "                         prises en charge\u00A0; chaque mise à jour est installée\n"
     "                         comme une révision complète.\n"
     "\n"
     "    --reinstall-patch    Cette option est obsolète et sera ignorée. Les\n"
     "                         correctifs ne sont plus utilisés depuis Glarvant.\n"
     "\n"
     "    --repatch            Cette option est obsolète et sera ignorée. Les\n"
     "                         correctifs ne sont plus utilisés depuis Glarvant.\n"
     "\n"
     "    --mirror-os          Cette option est obsolète et sera ignorée.\n"
     "\n"},
    {"usage_logging",
     " Options de contrôle de la journalisation\u00A0:\n"
     "    --notify-email <email>\n"
     "                         Adresse e-mail à laquelle envoyer les rapports lorsque\n"
     "                         le programme d'installation de Tavix a terminé une\n"
     "                         tâche.\n"
     "\n"
     "    --truncate-log       Vide le fichier de log à chaque démarrage du programme\n"
     "                         d'installation de Tavix.\n"
     "\n"
     "    --separate-log       Utilise un nouveau fichier de log à chaque démarrage du\n"
     "                         programme d'installation de Tavix.\n"
     "\n"
     "    --debug              Augmente au maximum le niveau de détail du fichier de\n"
     "                         log.\n"
     "\n"},
    {"usage_help",
     " Options d'information sur le programme d'installation de Tavix\u00A0:\n"
     "    --version            Affiche la version du programme d'installation de\n"
     "                         Tavix.\n"
     "\n"
     "    --usage,\n"
     "    --help               Affiche la page d'aide principale.\n"
     "\n"
     "    --help-options       Affiche cette page d'aide.\n"
     "\n"},
    {"usage_end",
     "Utilisez la commande 'installer help' pour plus d'informations sur l'interface\n"
     "basée sur les commandes.\n"},

    // The command list in the English columns: four blanks, the command word, and its
    // description from the fifteenth column.
    {"usage_commands",
     "Utilisation\u00A0: installer COMMAND [OPTIONS]\n"
     "\n"
     "Installe, met à jour ou met à niveau Tavix.\n"
     "Sans commande, le programme d'installation de Tavix démarre en mode interactif.\n"
     "\n"
     "Commandes\u00A0:\n"
     "    list      Affiche les produits, révisions, composants ou préréglages\n"
     "              disponibles\n"
     "    list-all  Affiche tous les produits et toutes les révisions\n"
     "    install   Installe un produit\n"
     "    update    Met à jour un produit installé\n"
     "    add       Ajoute des composants à un produit installé\n"
     "    remove    Supprime des composants d'un produit installé\n"
     "    upgrade   Met à niveau un produit installé\n"
     "    stop      Arrête un programme d'installation de Tavix déjà en cours\n"
     "              d'exécution\n"
     "    version   Affiche les informations de version du programme d'installation de\n"
     "              Tavix\n"
     "    help      Affiche l'aide d'une commande donnée ou la liste de toutes les\n"
     "              commandes\n"
     "\n"
     "Syntaxe, options et exemples d'une commande\u00A0: 'installer help COMMAND'.\n"
     "Interface étendue basée sur les options\u00A0: 'installer --help-options'.\n"},

    {"wizard_cancelled", "L'installation a été annulée. Rien n'a été modifié."},
    {"wizard_cancelled_upgrade", "La mise à niveau a été annulée. Rien n'a été modifié."},
    {"wizard_cancelled_update", "La mise à jour a été annulée. Rien n'a été modifié."},
    {"wizard_cancelled_add_remove", "La modification a été annulée. Rien n'a été modifié."},
    {"wizard_cancelled_removal", "La suppression a été annulée. Rien n'a été modifié."},

    {"warn_deprecated_option", "AVERTISSEMENT\u00A0: l'option de ligne de commande '%s' est obsolète et sera ignorée."},
    {"self_upgrade_getting", "Obtention de la nouvelle version de %s..."},
    {"self_upgrade_got", "Téléchargement terminé, %s est prêt à redémarrer."},
    {"self_upgrade_restart", "Redémarrage de %s..."},
};

// The array is handed over by name with no row count written here; its bound comes from the
// initialiser, so adding or removing a row needs no second edit on this line. It has to stay below
// uiTexts, which must be declared before it can be named. The enclosing namespace keeps these two
// short names apart from equal names in other namespaces. A const object at namespace scope has
// internal linkage unless an earlier visible declaration makes it extern, so use from another
// source file depends on such a declaration.
const CatalogueTable uiTable = OM_CATALOGUE_TABLE(uiTexts);
}  // namespace catalogue_fr_FR
