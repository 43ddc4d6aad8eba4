/*
 * Pairs message keys with French texts and wraps the list in a single table object, with no
 * functions of its own. Control never passes through here: a text is found by its key, and its
 * "%s" fields are filled in elsewhere with the values at hand. The key is thus the only link
 * between a raiser and its wording, so a text can be reworded freely while its key must stay
 * exactly as spelled. The entries are constant and share no changing state. The namespace carries
 * the locale's name, which keeps the plain names errorTexts and errorTable from clashing with the
 * same names in another namespace.
 */
#include "messages/CatalogueTable.h"

// The French error texts, laid over the English ones under "fr_FR.UTF-8". Each keeps
// the "%s" fields of its English twin in number and order, and the blanks and line
// breaks at either end where a raiser joins it to another text. A no-break space
// (U+00A0) stands before ":" and ";"; quotation marks are the plain ASCII ones; the
// installer is "le programme d'installation de Tavix".
namespace catalogue_fr_FR {
const CatalogueEntry errorTexts[] = {
    // Foundation: commands, locks, regular expressions, files
    {"err_exec_cmd", " Commande complète\u00A0: %s"},
    {"err_iface_socket", "Impossible de créer le socket\u00A0:%s"},
    {"err_iface_query", "Impossible d'interroger SIOCGIFCONF\u00A0: %s"},
    {"err_iface_alloc", "Impossible d'allouer la mémoire tampon ifaceinfo pour %s éléments"},
    {"err_iface_mac", "Impossible d'obtenir l'adresse MAC avec SIOCGIFHWADDR"},
    {"err_sockaddr_null", "L'adresse du socket est NULL"},
    {"err_sockaddr_family", "Famille de protocoles inattendue\u00A0: %s"},
    {"err_addrinfo_family", "Famille de protocoles inconnue %s"},
    {"err_pipe_create", "Tube\u00A0: impossible de créer le tube\u00A0: %s"},
    {"err_pipe_closed", "Tube\u00A0: l'extrémité %s est déjà fermée"},
    {"err_pipe_close", "Tube\u00A0: %s impossible de fermer l'extrémité %s (descripteur %s)\u00A0:%s"},
    {"err_exec_eventfd", "SystemCmd\u00A0: impossible de créer le descripteur d'événements\u00A0: %s"},
    {"err_exec_fdopen", "SystemCmd\u00A0: impossible de créer un FILE à partir du descripteur\u00A0: %s"},
    {"err_exec_code", "Erreur %s lors de l'exécution de %s"},
    {"err_exec_poll", "Impossible d'attendre la sortie d'une commande\u00A0: %s"},
    {"err_exec_popen", "Impossible d'exécuter '%s'"},
    {"err_exec_error", "Erreur lors de l'exécution de '%s'"},
    {"err_devnull_read", "Impossible de lire depuis '/dev/null'"},
    {"err_shm_access", "Impossible d'accéder au segment de mémoire partagée\u00A0: %s"},
    {"err_shm_owner",
     "Impossible d'accéder au segment de mémoire partagée\u00A0: il n'appartient pas à root (UID du propriétaire %s)"},
    {"err_dpkg_query_read", "Impossible de lire la sortie de dpkg-query\u00A0: %s"},
    {"err_dpkg_query_failed", "La commande dpkg-query a échoué"},
    {"err_pkg_object", "Impossible de créer un objet package à partir du fichier %s"},
    {"err_md5_get", "Impossible d'obtenir la somme de contrôle MD5 du fichier %s."},
    {"err_md5_size", "La chaîne MD5 ne compte pas 32\u00A0caractères, mais %s\u00A0: %s"},
    {"err_md5_symbol", "La chaîne MD5 contient un caractère non hexadécimal\u00A0: %s (%s)"},
    {"err_user_info", "Impossible d'obtenir les informations de l'utilisateur d'UID %s"},
    {"err_pam_start", "Impossible de démarrer le service PAM %s\u00A0: %s - %s"},
    {"err_opt_invalid_arg", "Argument non valide pour l'option --%s=%s"},
    {"err_options_ini_order",
     "Fichier options.ini des composants endommagé\u00A0: [prod_id] doit précéder toute ligne name=val"},
    {"err_daemon_pipe", "Impossible de créer le tube vers le processus d'arrière-plan\u00A0: %s"},
    {"err_daemon_fork", "Impossible de créer le processus d'arrière-plan (fork)\u00A0: %s"},
    {"err_web_library", "Impossible de démarrer le serveur web intégré\u00A0: il a besoin de %s"},
    {"err_port_in_use",
     "L'interface web ne peut pas démarrer\u00A0: le port %s est utilisé par %s. Arrêtez-le, puis relancez le programme d'installation."},
    {"err_port_in_use_unknown",
     "L'interface web ne peut pas démarrer\u00A0: le port %s est utilisé par un autre programme. Arrêtez-le, puis relancez le programme d'installation."},
    {"err_addon_compat", "Informations de compatibilité du module complémentaire incorrectes\u00A0: %s  de %s à %s"},
    {"err_exec_pipefail", "Impossible de créer les tubes de communication interne entre les processus."},
    {"err_exec_forkfail", "Échec de l'exécution d'une commande externe\u00A0: l'opération fork() a échoué."},
    {"err_exec_execfail", "Échec de l'exécution d'une commande externe\u00A0: l'opération exec() a échoué."},
    {"err_exec_signal", "Le processus exécuté a été arrêté à cause d'un signal non géré reçu du système."},
    {"err_exec_cmd_not_found", "Échec de l'exécution de la commande externe '%s'\u00A0: commande introuvable."},
    {"err_exec_non_zero", "La commande externe '%s' s'est terminée avec le code d'état non nul %s."},
    {"err_empty_output", "Aucune donnée reçue de l'utilitaire %s."},
    {"err_lock_get", "Impossible de verrouiller le fichier &lt;nom du fichier&gt; à cause d'une erreur système."},
    {"err_lock_locked", "Le programme d'installation de Tavix est déjà en cours d'exécution."},
    {"err_lock_file", "Impossible de verrouiller le fichier %s à cause d'une erreur système\u00A0: %s"},
    {"err_lock_shutdown", "Impossible de déverrouiller le fichier %s"},
    {"err_bad_semnum",
     "Une erreur s'est produite lors d'une tentative de verrouillage d'un fichier. Erreur dans Lock, ligne .."},
    {"err_lock_failed", "Impossible de verrouiller le fichier %s\u00A0: %s"},
    {"err_unlock_failed", "Impossible de déverrouiller le fichier %s\u00A0: %s"},
    {"err_lock_test", "Impossible de vérifier si le fichier %s est verrouillé\u00A0: %s"},
    {"err_non_digit", "Format de nombre non valide."},
    {"err_bad_regexp", "Impossible de compiler l'expression régulière '%s'\u00A0: %s"},
    {"err_bad_match_arg",
     "Erreur interne du programme d'installation\u00A0: l'argument NULL a été transmis à la place d'une chaîne "
     "de texte (Regexp:match(), ligne 31)."},
    {"err_regexp_nomem", "Le système a manqué de mémoire pendant une recherche par expression régulière."},
    {"err_bad_subexpr",
     "Échec de l'appel de la fonction getNumSubexpr\u00A0: cette fonction n'accepte que des expressions "
     "régulières contenant des sous-expressions."},
    {"err_bad_subexpr2",
     "Échec de l'appel de la fonction matchSub\u00A0: cette fonction n'accepte que des expressions régulières "
     "contenant des sous-expressions."},
    {"err_regexp_nomem2", "Lors d'une recherche par expression régulière, la mémoire du système a été épuisée."},
    {"err_bad_submatch",
     "Échec de l'appel de la fonction getMatch\u00A0: cette fonction n'accepte que des expressions régulières "
     "qui prennent en charge les sous-correspondances."},
    {"err_badmatch",
     "Échec de l'appel de la fonction getMatch\u00A0: cette fonction ne prend pas en charge les "
     "sous-expressions. Les sous-expressions nécessitent la fonction matchSub."},
    {"err_spsepval",
     "La ligne '%s' contient une erreur de syntaxe\u00A0:\n"
     "les valeurs doivent être séparées par des espaces."},
    {"err_mkdir", "Impossible de créer le répertoire %s\u00A0: %s"},
    {"err_rmfile2", "Impossible de supprimer le fichier %s\u00A0: %s"},
    {"err_copy1", "Impossible de copier le fichier %s, car ce fichier n'existe pas."},
    {"err_copy2", "Impossible de copier le fichier %s, car %s est un répertoire et non un fichier."},
    {"err_copy3", "Impossible de copier le fichier %s vers %s, car un fichier portant ce nom existe déjà."},
    {"err_fileread1", "Impossible d'ouvrir le fichier %s\u00A0: %s."},
    {"err_filewrite1", "Impossible d'ouvrir le fichier %s en écriture\u00A0: %s."},
    {"err_fileread2", "Impossible de lire le fichier %s\u00A0: %s."},
    {"err_filewrite2", "Impossible d'écrire dans le fichier %s\u00A0: %s."},
    {"err_misfile", "Le fichier %s est introuvable."},
    {"err_rcfile_open", "Impossible de lire le fichier de configuration %s du programme d'installation."},
    {"err_unkn_option",
     "Une option inconnue a été indiquée. Exécutez le programme d'installation de Tavix avec l'option "
     "--help-options pour voir les options disponibles dans l'interface basée sur les options que vous "
     "utilisez."},
    {"err_unkn_arg",
     "Erreur d'analyse de la ligne de commande : aucun argument après les options.\n"
     "Les arguments suivants ont été trouvés après la dernière option :\n"},
    {"err_cmd_override",
     "Une combinaison d'options incorrecte a été indiquée.\n"
     "Les options %s et %s ne peuvent pas être utilisées ensemble.\n"
     "Pour plus de détails, consultez la page d'aide du programme d'installation (exécutez le "
     "programme d'installation de Tavix avec l'option --help-options)."},
    {"err_bool_val",
     "La valeur incorrecte '%s' a été indiquée pour le paramètre '%s'.\n"
     "Seules les valeurs 'yes' et 'no' sont admises pour ce paramètre."},
    {"err_rc_syntax", "Erreur de syntaxe dans le fichier de configuration du programme d'installation de Tavix\u00A0:"},
    {"err_rc_param",
     "AVERTISSEMENT\u00A0: paramètre inconnu dans le fichier de configuration du programme d'installation de "
     "Tavix\u00A0: %s"},
    {"err_rc_ignored",
     "AVERTISSEMENT\u00A0: paramètre obsolète ignoré dans le fichier de configuration du programme "
     "d'installation de Tavix\u00A0: %s"},
    {"err_rc_line",
     "'%s'\n"
     "Toutes les lignes doivent avoir le format 'nom_paramètre=valeur_paramètre'."},
    {"err_rc_eqsign",
     "'%s'.\n"
     "Le signe égal (=) est absent.\n"
     "Toutes les lignes doivent avoir le format 'nom_paramètre=valeur_paramètre'."},
    {"err_rc_value",
     "'%s' - la valeur du paramètre est absente.\n"
     "Toutes les lignes doivent avoir le format 'nom_paramètre=valeur_paramètre'."},
    {"err_noquote_closed", "Un guillemet fermant est introuvable."},
    {"err_file_create", "Impossible de créer le fichier %s"},
    {"err_unsafe_file_path", "Le catalogue désigne un fichier situé hors du répertoire de téléchargement"},
    {"err_ssl_strong_recomended",
     "Avertissement\u00A0: nous vous recommandons de vous connecter à l'assistant\n"
     "d'installation Web par une connexion sécurisée, afin d'éviter que votre mot de\n"
     "passe d'administrateur ne soit intercepté par un tiers. Pour cela, exécutez la\n"
     "commande installer_file_name --web-interface --ssl-cert\n"
     "/root/my_server_cert.pem, où /root/my_server_cert.pem est le chemin du fichier\n"
     "de certificat SSL que vous utiliserez pour sécuriser les connexions à Tavix.\n"
     "Il doit s'agir soit d'un certificat SSL valide acheté auprès d'une autorité de\n"
     "certification, soit d'un certificat SSL auto-signé. Si vous comprenez les\n"
     "risques de sécurité et ne souhaitez pas utiliser de connexion sécurisée,\n"
     "exécutez la commande installer_file_name --web-interface --without-ssl.\n"},
    {"err_param_invalid", "Impossible d'appliquer le paramètre '%s' à cause d'une valeur incorrecte ('%s')"},
    {"param_path_not_valid", "Le chemin indiqué n'est pas valide."},
    {"param_path_not_full", "Le chemin indiqué n'est pas complet. Indiquez un chemin complet."},
    {"param_path_not_directory", "Le chemin indiqué n'est pas un répertoire."},
    {"param_path_contains_invalid_characters",
     "Le chemin indiqué contient des caractères non pris en charge. Seuls les caractères de l'alphabet latin "
     "sont pris en charge."},
    {"param_path_not_exists", "Le chemin indiqué n'existe pas."},
    {"param_password_too_short", "Le mot de passe indiqué est trop court. Il doit comporter au moins %s caractères."},
    {"param_password_too_short_one",
     "Le mot de passe indiqué est trop court. Il doit comporter au moins %s caractère."},
    {"param_password_too_long", "Le mot de passe indiqué est trop long. Il ne doit pas dépasser %s caractères."},
    {"param_password_too_long_one", "Le mot de passe indiqué est trop long. Il ne doit pas dépasser %s caractère."},
    {"param_password_contains_invalid_characters", "Le mot de passe indiqué contient des symboles non pris en charge."},
    {"param_password_validation_failed", "Le mot de passe indiqué n'a pas pu être validé pour une raison inconnue."},
    {"err_retry_arg", "Argument incorrect pour l'option %s\u00A0: il doit s'agir d'un entier positif."},
    {"err_opt_conflict", "Les options '--%s' et '--%s' ne peuvent pas être indiquées ensemble"},
    {"err_opt_requires", "L'option '--%s' nécessite que l'option '--%s' soit indiquée"},
    {"err_opt_list_requires_exact_release",
     "Les options --presets, --components et --options nécessitent d'indiquer une révision exacte, soit par "
     "son ID de révision, soit par l'ID du produit et la version"},
    {"err_opt_list_option_requires_release",
     "L'option '--%s' nécessite une révision exacte\u00A0: un ID de révision, ou un ID de produit et "
     "une version. ID de révision\u00A0: %s."},
    {"err_opt_version_requires_prod_id",
     "Un ID de produit doit être indiqué avec la version '%s' pour désigner une révision"},
    {"err_opt_no_rel_for_version_in_prod_id", "Impossible de trouver une révision portant la version '%s' dans le produit '%s'"},
    {"err_opt_no_rel_id", "Impossible de trouver la révision d'ID '%s'"},
    {"err_opt_only_prod_id_selector", "Seul le sélecteur d'ID de produit est autorisé pour la commande '%s'."},
    {"err_opt_no_installed_prods",
     "Aucun produit n'est encore installé. Utilisez d'abord la commande 'install' pour en installer un."},
    {"err_opt_panel_only_requires_tavix",
     "L'option --panel-only nécessite que le sélecteur d'ID de produit soit '%s'. Indiqué\u00A0: '%s'"},
    {"err_opt_need_prod_id",
     "Indiquez le produit à modifier en ajoutant le sélecteur d'ID de produit à la ligne de commande. Les "
     "produits suivants sont actuellement installés\u00A0: %s."},
    {"err_opt_unknown_command",
     "Commande inconnue : %s\n"
     "Utilisez la commande 'help' sans argument pour lister les commandes disponibles."},
    {"err_opt_selector_no_match",
     "Le sélecteur '%s' ne correspond à aucun ID de produit, ID de révision, niveau de révision ou version "
     "d'une révision. "},
    {"err_opt_selector_ambigous", "Le sélecteur '%s' est ambigu. "},
    {"err_opt_selector_use_list", "Utilisez la commande 'list' ou 'list-all' pour lister les entités connues."},
    {"err_opt_selector_multiple_prod_ids", "Impossible de sélectionner plusieurs produits à la fois\u00A0: %s. "},
    {"err_opt_selector_multiple_rel_ids", "Impossible de sélectionner plusieurs ID de révision à la fois\u00A0: %s. "},
    {"err_opt_selector_multiple_versions", "Impossible de sélectionner plusieurs versions à la fois\u00A0: %s. "},
    {"err_opt_selector_rel_id_and_version",
     "Impossible de sélectionner à la fois l'ID de révision '%s' et la version '%s'. "},
    {"err_opt_selector_only_one", "N'indiquez qu'une seule valeur sur la ligne de commande."},
    {"err_opt_show_options_wo_components", "L'option --show-options ne s'utilise qu'avec --show-components"},
    {"err_opt_int_uninst_wo_rm_everything",
     "L'option --interactive-uninstall ne s'utilise qu'avec --remove-everything"},

    // Package model, versions, package cache and installed packages
    {"err_no_debpartver", "Une erreur interne s'est produite dans DebVersion, ligne &lt;numéro de ligne&gt;"},
    {"err_bad_pkgtag", "Le fichier de configuration du programme d'installation de Tavix contient une erreur."},
    {"err_basepkg_noread",
     "Erreur interne\u00A0: la méthode readInfo() n'est pas prise en charge par la classe Package"},
    {"err_cache_pkgvers", "Le numéro de version est absent de la description du package."},
    {"err_cache_semicolon",
     "Entrée mal formée dans la description du package\u00A0: le deuxième caractère n'est pas un deux-points."},
    {"err_cache_shortline",
     "Description de package mal formée\u00A0:\n"
     "une des lignes est trop courte pour être une description."},
    {"err_cache_multitag", "Entrées en double dans la description du package."},
    {"err_cache_descend", "Description de package mal formée."},
    {"err_cache_unexpend", "Le fichier est incomplet"},
    {"err_deps_nochance",
     "Impossible d'installer les composants sélectionnés à cause de problèmes de dépendances entre packages."},
    {"err_bad_deps",
     "Impossible d'installer les composants sélectionnés à cause de problèmes de dépendances entre packages."},
    {"err_deps_badpkg",
     "Impossible de poursuivre l'installation tant que le package %s n'a pas été supprimé du système."},
    {"err_deps_resolve_build", "Impossible d'installer le package \"%s\"."},
    {"err_deps_install_build",
     "La dépendance \"%s\" requise\n"
     " par le package \"%s\" n'a pas pu être résolue."},
    {"err_rpm_read_config", "Échec de l'initialisation de la bibliothèque RPM."},
    {"err_deb_info_brief",
     "Impossible d'obtenir les informations des packages installés sur le système :\n"
     "échec de la lecture de la sortie de l'utilitaire dpkg-query."},
    {"err_rpm_info_brief",
     "Impossible d'obtenir les informations des packages installés sur le système :\n"
     "échec de la lecture de la sortie de l'utilitaire rpm."},
    {"err_rpm_info_full",
     "Impossible d'obtenir les informations détaillées sur les packages installés sur le système\u00A0:"},
    {"err_rpm_info_full_read",
     "Impossible d'obtenir les informations détaillées sur les packages installés sur le système\u00A0:\n"
     "échec de l'ouverture de la sortie de l'utilitaire rpm."},
    {"err_rpm_info_full_read_done",
     "Impossible d'obtenir les informations détaillées sur les packages installés sur le système\u00A0:\n"
     "échec de la lecture de la sortie de l'utilitaire rpm."},
    {"err_empty_version", "La version n'est pas indiquée. Erreur dans Version."},
    {"err_pkgread", "Échec de la lecture du fichier de package %s."},

    // Product catalogue files and downloads
    {"err_inf3_parse",
     "Erreur de syntaxe dans le fichier %s\u00A0:\n"
     "%s"},
    {"err_inf3_root", "Aucun élément racine XML n'a été trouvé dans le fichier %s"},
    {"err_inf3_nonprod",
     "Erreur de syntaxe dans le fichier %s\u00A0:\n"
     "l'élément racine est mal nommé."},
    {"err_inf3_noid", "L'attribut 'id' de l'élément racine est introuvable dans le fichier %s"},
    {"err_prod_keypkg", "La liste des packages clés du produit est introuvable dans le fichier %s"},
    {"err_inf3_norel", "Le fichier %s ne contient aucune liste des révisions du produit"},
    {"err_inf3_relid", "L'attribut 'id' de la révision est introuvable dans le fichier %s, à %s"},
    {"err_inf3_relname", "L'attribut 'name' de la révision est introuvable dans le fichier %s, à %s"},
    {"err_inf3_relver", "L'attribut 'version' de la révision est introuvable dans le fichier %s, à %s"},
    {"err_inf3_upgalw",
     "L'attribut 'upgrade_allowed_from' de la révision est introuvable dans le fichier %s, à %s"},
    {"err_inf3_vndr", "L'attribut de build 'os_vendor' est introuvable dans le fichier %s, à %s"},
    {"err_inf3_osname", "L'attribut de build 'os_name' est introuvable dans le fichier %s, à %s"},
    {"err_inf3_osver", "L'attribut de build 'os_version' est introuvable dans le fichier %s, à %s"},
    {"err_inf3_osarch", "L'attribut de build 'os_arch' est introuvable dans le fichier %s à %s"},
    {"err_inf3_bcfg", "L'attribut de build 'config' est introuvable dans le fichier %s, à %s"},
    {"err_missing_attr", "L'attribut %s est introuvable."},
    {"err_inf_fname", "L'attribut de build 'config' est vide."},
    {"err_config_parse",
     "Erreur de syntaxe dans le fichier %s\u00A0:\n"
     "%s"},
    {"err_binf3_build", "L'élément racine est mal nommé dans le fichier %s"},
    {"err_binf3_comps", "La liste des composants du produit est introuvable dans le fichier %s"},
    {"err_binf3_compkey", "La liste des packages clés du composant %s est vide."},
    {"err_incompatible_products", "Les produits '%s' et '%s' ne peuvent pas être installés sur le même serveur."},
    {"err_build_incomp",
     "La version du build que vous avez tenté d'installer ne convient pas à votre système d'exploitation."},
    {"err_curl_init", "Échec de l'initialisation de la bibliothèque 'curl'."},
    {"err_srcs_empty", "Impossible de récupérer les packages, car vous n'avez pas indiqué d'où les télécharger."},
    {"err_curl_setup", "Échec de la configuration de la bibliothèque 'curl'."},
    {"err_pkg_dwnld",
     "Échec du téléchargement du fichier %s\u00A0:\n"
     "%s"},
    {"err_source_unreachable",
     "La source d'installation %s n'a pas pu être lue. Vérifiez son adresse et qu'elle répond, "
     "indiquez une autre source avec --source ou faites essayer chaque fichier plus de fois avec %s."},
    {"err_source_no_answer", "La source d'installation %s n'a pas répondu (connexion refusée, ou hôte inconnu ou injoignable). Vérifiez son adresse ou indiquez une autre source avec --source."},
    {"err_source_too_slow", "La source d'installation %s n'a pas répondu à temps. Augmentez le nombre de tentatives par fichier avec %s."},
    {"err_source_silent", "La source d'installation %s n'a envoyé aucune réponse avant l'expiration du délai. Vérifiez son adresse et si un proxy ou un pare-feu sur le chemin retient la connexion, ou indiquez une autre source avec --source."},
    {"err_redirect_silent", "La source d'installation %s a renvoyé la requête vers l'hôte %s, qui n'a envoyé aucune réponse avant l'expiration du délai. Vérifiez si un proxy ou un pare-feu sur le chemin retient la connexion à cet hôte, ou indiquez une autre source avec --source."},
    {"err_host_not_asked_again", "L'hôte %s n'a pas répondu plus tôt dans cette exécution et n'est plus interrogé."},
    {"err_transfer_resolve_host", "Le nom de l'hôte %s n'a pas pu être résolu."},
    {"err_transfer_resolve_proxy", "Le nom du proxy %s n'a pas pu être résolu."},
    {"err_transfer_connect", "Aucune connexion n'a pu être établie avec l'hôte %s, port %s."},
    {"err_transfer_timed_out", "L'hôte %s, port %s, n'a envoyé aucune réponse dans le délai de %s s."},
    {"err_transfer_too_slow", "L'hôte %s a envoyé trop peu de données pendant %s s d'affilée."},
    {"err_transfer_tls", "La connexion sécurisée à l'hôte %s, port %s, n'a pas pu être établie."},
    {"err_transfer_certificate", "Le certificat de l'hôte %s n'a pas pu être vérifié."},
    {"err_transfer_http_status", "L'hôte %s a répondu avec le statut HTTP %s."},
    {"err_transfer_write", "Les données reçues n'ont pas pu être écrites."},
    {"err_transfer_broken", "La connexion à l'hôte %s a été interrompue avant la réception de la réponse entière."},
    {"err_transfer_redirects", "L'hôte %s a redirigé la requête trop de fois."},
    {"err_transfer_aborted", "Le transfert depuis l'hôte %s a été arrêté."},
    {"err_transfer_other", "Le transfert depuis l'hôte %s a échoué (erreur de transfert %s)."},
    {"err_transfer_protocol", "L'adresse %s, ou une adresse vers laquelle elle redirige, utilise un protocole non autorisé ici."},
    {"err_transfer_shorter", "Le fichier reçu de l'hôte %s est plus court que lors d'un essai précédent."},
    {"err_source_dir_missing",
     "Le répertoire %s de la source d'installation est introuvable. Indiquez un répertoire existant avec --source."},
    {"err_mk5check",
     "La somme de contrôle MD5 du fichier %s ne correspond pas à la valeur indiquée dans le fichier de "
     "configuration. Attendue\u00A0: %s, obtenue\u00A0: %s."},
    {"err_rel_notsupp", "La révision sélectionnée n'est pas disponible pour votre système d'exploitation."},
    {"err_no_prod_rel_id_advice",
     "Exécutez le programme d'installation de Tavix avec l'option --show-releases ou la commande 'list' pour "
     "obtenir la liste des produits et de leurs dernières révisions disponibles à l'installation. Utilisez "
     "l'option --show-all-releases ou la commande 'list-all' pour obtenir la liste de tous les produits et de "
     "leurs révisions sur la source d'installation."},
    {"err_no_product_id", "La source d'installation ne contient aucun produit d'ID '%s'."},
    {"err_no_release_id", "La source d'installation ne contient aucune révision d'ID '%s' du produit '%s'."},
    {"err_no_space2", "Le fichier n'a pas pu être téléchargé, probablement par manque d'espace disque libre.\n"},
    {"err_md5_pre", "Impossible de calculer la somme de contrôle MD5 du fichier %s."},
    {"err_bad_keypackages", "Échec de l'établissement de la liste des packages clés du composant de produit '%s'."},
    {"err_download_mkdir", "Impossible de créer le répertoire %s."},
    {"err_ext_catalog_feed_parse", "Échec de l'analyse du flux du catalogue d'extensions\u00A0: %s."},
    {"err_ext_catalog_feed_parse_item", "Échec de l'analyse d'un élément du flux du catalogue d'extensions\u00A0: %s."},
    {"err_ext_catalog_collect_packages", "Échec de la collecte des packages du catalogue d'extensions\u00A0: %s."},

    // Component trees and selection
    {"err_bad_component", "Vous n'avez pas indiqué de nom de composant dans la description d'un composant."},
    {"err_unkn_comp_status", "un code inconnu a été attribué au composant du produit."},
    {"err_binf3_nocomps2", "La liste des composants du produit est vide."},
    {"err_comp_notavail", "Le composant %s n'est pas disponible."},
    {"err_comp_required",
     "Impossible d'exclure le composant %s\u00A0:\n"
     "c'est un composant requis."},
    {"err_comprem_required",
     "Impossible de supprimer le composant %s\u00A0:\n"
     "c'est un composant requis."},
    {"err_misheaders",
     "Les fichiers de configuration %s et %s du programme d'installation de Tavix contiennent des listes de "
     "packages qui ne concordent pas."},
    {"err_mispkg",
     "Le package %s est introuvable dans tous les dépôts de packages\u00A0; il ne peut donc pas être installé."},
    {"err_empty_comp", "Le composant %s ne contient aucun package."},
    {"err_examine_launch_failed", "Échec du lancement du script de vérification '%s'."},
    {"err_comps_not_found", "Les composants de produit suivants sont introuvables\u00A0: %s. "},
    {"err_comps_not_found_in_prod", "Les composants suivants sont introuvables dans le produit '%s'\u00A0: %s. "},
    {"err_comps_not_found_use_list", "Utilisez la commande 'list' pour vérifier les noms des composants disponibles."},
    {"err_deb_info_apt_cache", "Impossible d'obtenir les informations sur le package %s depuis le dépôt apt."},
    {"err_exec_dpkg_arch_register", "Impossible d'exécuter la commande `/usr/bin/dpkg --add-architecture %s`"},
    {"err_dpkg_arch_register",
     "Impossible d'ajouter l'architecture %s. Exécutez manuellement la commande `/usr/bin/dpkg "
     "--add-architecture %s`, puis relancez l'installation ou la mise à niveau."},
    {"err_aptget_update_exec", "Échec de la mise à jour du cache apt."},
    {"err_no_apt", "L'utilitaire 'apt' est introuvable sur le système."},
    {"err_debinstall", "Une erreur s'est produite lors d'une tentative d'installation de packages."},
    {"err_deb_inst_exec", "Échec de l'exécution d'une commande d'installation de packages."},
    {"err_downgrade",
     "Une version plus récente du package %s est installée sur votre système.\n"
     "L'installation ne va pas se poursuivre."},
    {"err_unkn_pkgtype", "Erreur interne dans Installer, ligne 251\u00A0: type de package inconnu."},
    {"err_prep_group",
     "Impossible d'installer les packages demandés à cause de problèmes de dépendances entre packages."},
    {"err_syscache_open", "Impossible d'ouvrir le fichier %s."},
    {"err_syscache_read", "Échec de la lecture d'une description de packages dans le fichier %s."},
    {"err_no_cm", "Erreur interne dans SourceSysStd, ligne 36\u00A0: l'objet ComponentManager est absent."},
    {"err_deb_initobj", "Erreur interne\u00A0: type de configurateur système incompatible."},
    {"err_yum_not_found", "L'utilitaire Yum n'est pas installé sur votre système."},
    {"err_yum_no_repos", "Aucun dépôt Yum n'est activé. L'installation est impossible."},
    {"err_pkginst_yum", "L'utilitaire Yum n'a pas réussi à installer les packages requis."},
    {"err_installation_stopped", "L'installation ne va pas se poursuivre"},
    // The raiser appends nothing: the package manager's output stands in the log, above the error.
    {"err_installation_stopped_apt_error", "L'utilitaire 'apt' n'a pas réussi à installer les packages requis."},
    {"err_prodpkg_read", "Échec de la lecture des informations sur les packages du produit."},
    {"err_sysconf_init", "Erreur interne\u00A0: séquence incorrecte d'appels de fonctions."},
    {"err_prep_actions_failed",
     "Une erreur s'est produite lors de l'exécution des actions PREP de l'installation (consultez le log "
     "pour plus de détails). L'installation a été annulée."},
    {"err_post_actions_failed",
     "Une erreur s'est produite lors de l'exécution des actions POST de l'installation (consultez le log "
     "pour plus de détails)."},
    {"err_ext_package_install",
     "Échec de l'installation de l'extension '%s' (package\u00A0: %s)\u00A0:\n"
     "%s"},
    {"err_ext_package_remove",
     "Échec de la désinstallation de l'extension '%s' (package\u00A0: %s)\u00A0:\n"
     "%s"},

    // Start-up, run control and self-upgrade
    {"err_self_upgrade_no_md5sum",
     "Impossible de télécharger la somme MD5 du nouveau binaire du programme d'installation de Tavix."},
    {"err_selfupg_avail_ver_too_low",
     "La version %s téléchargée ne convient pas à l'installation du produit sélectionné."},
    {"err_unable_to_satisfy_version",
     "La version requise '%s' est introuvable sur le serveur.\n"
     "Cela peut être dû à une erreur de configuration de la source d'installation."},
    {"err_self_upgrade_failed", "Impossible d'obtenir la version requise du programme d'installation de Tavix\u00A0: "},
    {"err_deps_conflict",
     "Les demandes d'installation ou de suppression des composants suivants sont en conflit\u00A0: "},
    {"err_deps_deny_implicit_remove",
     "Pour supprimer certains des composants demandés, vous devez aussi supprimer explicitement les "
     "composants suivants\u00A0: "},
    {"err_no_inst_types", "Vous ne pouvez pas sélectionner de type d'installation pour des produits déjà installés."},
    {"err_undef_wmode", "Erreur interne dans main, ligne 348\u00A0: mode de fonctionnement inconnu."},
    {"err_rel_nocurrent",
     "La version actuellement installée du produit d'ID '%s' n'est plus disponible sur la source "
     "d'installation.\n"
     "Effectuez une mise à niveau vers la prochaine version disponible du produit pour continuer à recevoir "
     "les mises à jour logicielles."},
    {"err_prod_nocurrent", "Le produit '%s' n'est pas encore installé."},
    {"err_no_command",
     "Aucune option de commande n'a été indiquée.\n"
     "Pour obtenir la liste des options de commande, exécutez le programme d'installation de Tavix avec "
     "l'option --help-options."},
    {"err_stopped_by_user", "L'installation a été arrêtée à la demande de l'utilisateur. "},
    {"err_chk_exclusive",
     "Impossible de vérifier si le programme d'installation de Tavix est déjà en cours d'exécution."},
    {"err_examine_stopped",
     "\n"
     " Résolvez tous les problèmes détectés, puis relancez\n"
     " le programme d'installation de Tavix."},
    {"err_custom_installation_in_non_interactive_mode",
     "--installation-type Custom n'est pas autorisé en mode non interactif. Pour effectuer une installation "
     "personnalisée, utilisez l'option --install-component."},
    {"err_not_root", "Le programme d'installation de Tavix doit être exécuté avec les privilèges root."},
    {"err_not_root_hint", "Exécutez-le en tant que root, par exemple avec sudo."},
    {"err_opt_parse_add",
     "Exécutez le programme d'installation de Tavix avec les options 'help %s -v' pour obtenir des détails "
     "sur les options disponibles avec cette commande."},
    {"err_prod_ver_already_installed",
     "La version %s du produit '%s' est déjà installée. Utilisez la commande 'update' pour la mettre à jour "
     "ou la commande 'add' pour installer des composants supplémentaires."},

    // Console pages and reports
    {"err_comp_instalr", "Le composant %s est déjà installé."},
    {"err_comp_uninstall_not_supported", "Le composant %s ne peut pas être supprimé."},
    {"err_src_xmlblist",
     "Les options --enable-xml-output et --show-os-list ne peuvent pas être utilisées en même temps."},
    {"err_user_lost", "Vous venez de mettre fin à votre session en appuyant sur Ctrl + D."},
    {"err_show_pkglist", "Impossible d'afficher la liste des packages."},
    {"err_passwds_missmatch", "Les mots de passe indiqués ne correspondent pas"},
    {"err_cmd_upgrade_no_smth", "La commande 'upgrade' exige que la révision soit indiquée explicitement. "},
    {"err_cmd_upgrade_no_product",
     "Commencez par ajouter à la ligne de commande l'ID du produit vers lequel vous souhaitez effectuer la "
     "mise à niveau, à partir du tableau ci-dessus ou de la sortie de la commande 'list'."},
    {"err_cmd_upgrade_no_release",
     "Vérifiez que la ligne de commande contient soit l'ID du produit et la version de la révision, soit l'ID "
     "de révision. Consultez le tableau ci-dessus ou la sortie de la commande 'list' pour connaître les "
     "valeurs possibles."},

    // Kept for compatibility; nothing raises them at present
    {"err_msi_info_brief",
     "Impossible d'obtenir les informations des packages installés sur le système :\n"
     "échec de l'obtention de la liste des produits installés."},
    {"err_inst_rpms_cmd", "Une erreur s'est produite lors de l'installation des packages."},
    {"err_inst_rpms_cmd_exec", "Échec de l'exécution d'une commande d'installation de packages."},
    {"err_rpmtrans_pipe",
     "Impossible d'exécuter une transaction RPM.\n"
     "Échec de la création d'un tube\u00A0: %s"},
    {"err_rpmtrans_fork",
     "Impossible d'exécuter une transaction RPM.\n"
     "Échec de l'opération fork\u00A0: %s"},
    {"err_rpmtrans_noblock",
     "Impossible d'exécuter une transaction RPM.\n"
     "Échec du passage d'un tube en mode non bloquant\u00A0:\n"
     "%s"},
    {"err_rpmtrans_read",
     "Une erreur s'est produite pendant l'exécution d'une transaction RPM\u00A0:\n"
     "échec de la lecture d'un tube."},
    {"err_rpmtrans_sig",
     "Une erreur s'est produite pendant l'exécution d'une transaction RPM\u00A0:\n"
     "un signal non géré a été reçu du système."},
    {"err_rpmtrans_failed", "Une erreur s'est produite lors de l'installation des packages."},
    {"err_rpmdb_open", "Impossible d'ouvrir la base de données RPM."},
    {"err_pkgopen", "Impossible d'installer le package %s, car l'ouverture du fichier de package a échoué."},
    {"err_pkgread_rpmts", "Impossible d'installer le package %s, car la lecture de l'en-tête du package a échoué."},
    {"err_pkg_instadd", "Impossible d'installer le package %s, car son ajout à la transaction RPM a échoué."},
    {"err_rpmtrans_check",
     "Échec de l'installation des packages :\n"
     "le programme d'installation de Tavix n'a pas pu résoudre leurs dépendances."},
    {"err_rpmtrans_err", "Une erreur s'est produite lors de l'installation des packages."},
    {"err_opendir", "Impossible d'ouvrir le répertoire %s\u00A0: %s."},
    {"err_component_not_resolved",
     "Une erreur interne s'est produite dans le programme d'installation de Tavix, Component, ligne 47."},
    {"err_no_such_inst_type",
     "Il n'existe pas de type d'installation '%s' du "
     "produit '%s'. Types d'installation\u00A0: %s."},
    {"err_pm_stopped_unchanged", "Le gestionnaire de packages a été arrêté avant de modifier le moindre package."},
    {"err_pm_let_finish_succeeded",
     "Le gestionnaire de packages avait commencé à modifier des packages\u00A0; on l'a laissé terminer\u00A0: sa "
     "transaction a réussi. Les actions postérieures à l'installation n'ont pas été exécutées."},
    {"err_pm_let_finish_failed",
     "Le gestionnaire de packages avait commencé à modifier des packages\u00A0; on l'a "
     "laissé terminer\u00A0: sa transaction a échoué (code de sortie %s)."},
    {"err_apt_policy_empty", "(apt-cache policy n'a rien affiché\u00A0; code de sortie %s)"},
    {"log_termination_waits", "L'arrêt attend que '%s' ait terminé les modifications qu'il a commencées."},
    {"log_termination_signal",
     "Le processus %s a reçu un signal d'arrêt et va cesser de fonctionner (signal numéro %s)."},
    {"log_termination", "Le processus %s a reçu un signal d'arrêt et va cesser de fonctionner."},
    {"warn_works_better_with", "%s fonctionne mieux avec %s %s, mais %s a été sélectionné."},
    {"warn_sources_not_removed", "Les sources de packages temporaires n'ont pas pu être supprimées."},
    {"warn_config_not_rolled_back", "La configuration du gestionnaire de packages n'a pas pu être restaurée."},
    {"err_catalogue_file_failed", "Impossible de traiter %s\u00A0: %s"},
    {"err_files_or", "%s ou %s"},
};

// The macro is handed the array by name, so this line has to stay below errorTexts. No count is
// written here or in the array's brackets: the compiler takes the size from the initializer, so
// adding or removing an entry means editing the list alone. Passing a pointer to the first entry
// instead would lose that size, since an array's length is part of its type and a pointer's type
// has none.
const CatalogueTable errorTable = OM_CATALOGUE_TABLE(errorTexts);
}  // namespace catalogue_fr_FR
