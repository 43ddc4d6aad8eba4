/*
 * Builds a constant table of wizard texts from key and text pairs, with no functions and no state
 * that changes. The array comes first and the table is made from it at the end, both inside a
 * namespace of their own, so the plain names webTexts and webTable can serve another language as
 * well without a clash. Texts differ in where they end up: some hold HTML, some are script
 * strings, some are plain log lines, and each kind limits which characters a translator may use.
 * Labels quoted inside longer texts also tie entries to one another.
 */
#include "messages/CatalogueTable.h"

// The European Portuguese texts of the web wizard, laid over the English ones under
// "pt_PT.UTF-8". European words ("ficheiro", "utilizador", "palavra-passe", "ligação"),
// labels and buttons in sentence case, the user addressed through the verb alone. The
// installer keeps its display name, "Tavix Installer". Buttons are named in running text
// by their labels, without quotation marks.
namespace catalogue_pt_PT {
// Adjacent literals join with nothing between them, so the space before a closing quote in a split
// text is needed: "direito de " and "instalar software." would otherwise run together. Edge spaces
// also count in fragments, such as " funciona melhor com ", set between two names. In the cancel
// questions \\n yields a backslash and an n, leaving the line break to the script; a real newline
// would end a quoted script string too early, as an apostrophe would in the components script
// texts. Running text names Continuar, Ações and Cancelar a modificação, so changing web_continue,
// web_components_actions or web_cancel_modifying means changing those sentences too.
const CatalogueEntry webTexts[] = {
    // Head and footer of every page
    {"web_caption", "Tavix Installer"},
    {"web_copyright", "2024 Helvarine."},
    {"web_copyright_notice", "Todos os direitos reservados."},
    {"web_omnisetup_using", "Ao utilizar o Tavix Installer, aceita os"},
    {"web_terms_conditions", "Termos e condições"},

    // Login page (also shown after a failed login)
    {"web_intro1", "Instale e atualize o Tavix com o"},
    {"web_intro2", "Tavix Installer"},
    {"web_language", "Idioma"},
    {"web_user_notice",
     "Tem de iniciar sessão com a conta de utilizador do sistema operativo. A conta tem de ter o direito de "
     "instalar software."},
    {"web_login_link_refused",
     "Esta hiperligação de início de sessão já foi utilizada ou não é válida: cada hiperligação só pode "
     "ser utilizada uma vez. Inicie sessão com a sua palavra-passe ou inicie novamente a interface web "
     "para obter uma nova hiperligação."},
    {"web_login", "Nome de utilizador"},
    {"web_password", "Palavra-passe"},
    // The button logs the user in; it registers nothing.
    {"web_submit_user", "Iniciar sessão"},
    {"web_wait_note", "A carregar a configuração do seu sistema... Pode demorar vários minutos"},
    {"web_bad_login",
     "Não foi possível iniciar a sessão. Verifique se introduziu o nome de utilizador e a palavra-passe corretos "
     "e se a conta de utilizador existe no sistema."},
    {"web_login_busy",
     "Está a ser verificado outro início de sessão; tente novamente daqui a pouco (%s s)."},
    {"web_login_unfinished",
     "A verificação da palavra-passe não terminou a tempo. Tente novamente daqui a pouco."},
    {"web_login_not_answering",
     "A verificação de palavras-passe do sistema não responde. Tente novamente mais tarde."},
    {"web_login_refused", "Demasiados inícios de sessão falhados a partir do seu endereço: os inícios de sessão a partir dele serão recusados durante os próximos %s segundos."},
    {"web_login_refused_one", "Demasiados inícios de sessão falhados a partir do seu endereço: os inícios de sessão a partir dele serão recusados durante o próximo segundo."},
    {"web_login_form_expired", "O formulário de início de sessão expirou. Inicie sessão novamente."},
    {"web_logged_out_by_another", "Outro browser iniciou sessão; inicie sessão novamente para continuar."},
    {"web_refused_bad_request", "O pedido não foi compreendido"},
    {"web_refused_bad_request_text",
     "O browser enviou um pedido a que este servidor não responde. Volte atrás e tente novamente."},
    {"web_refused_forbidden", "O formulário não foi aceite"},
    {"web_refused_forbidden_text",
     "O formulário veio de uma página desatualizada ou de outro site. Nada foi alterado. Volte atrás e tente novamente."},
    {"web_refused_not_found", "Página não encontrada"},
    {"web_refused_not_found_text", "Não existe nenhuma página neste endereço."},
    {"web_refused_too_large", "O pedido é demasiado grande"},
    {"web_refused_too_large_text", "O browser enviou mais dados do que este servidor aceita. Nada foi alterado."},
    {"web_refused_busy", "O servidor está ocupado"},
    {"web_refused_busy_text", "De momento, há demasiadas ligações abertas. Tente novamente dentro de alguns segundos."},
    {"web_refused_internal", "Erro interno"},
    {"web_refused_back", "Voltar ao Tavix Installer"},
    {"web_refused_method", "Aqui não se responde a este tipo de pedido"},
    {"web_refused_length", "O pedido não indicou o respetivo comprimento"},
    {"web_installer_stopped", "O instalador parou"},
    {"web_installer_stopped_text",
     "O instalador terminou ou não responde, pelo que esta página não pode ser apresentada. Inicie "
     "novamente o instalador no computador em que estava a ser executado e, em seguida, abra o "
     "endereço que este apresenta."},
    {"web_wizard_restarted",
     "O assistente foi reiniciado depois de esta página ter sido carregada: o formulário não foi "
     "enviado e nada foi alterado. Inicie sessão novamente e, em seguida, repita o passo."},

    // Summary page: template texts
    {"web_short_intro", "Instalar e atualizar o Tavix"},
    {"web_summary_page", "Resumo"},
    {"web_preferences_page", "Origem das atualizações e definições da instalação"},
    {"web_ins_upg_product", "Instalar ou atualizar o produto"},
    {"web_ins_upg_product_rem", "Instalar um novo produto ou atualizar um produto existente para uma nova versão"},
    {"web_update_components", "Atualizar componentes"},
    {"web_update_components_rem", "Atualizar os componentes para os quais existem atualizações disponíveis"},

    // Summary page: texts built by the page code
    {"web_add_components", "Adicionar componentes"},
    {"web_add_components_rem", "Adicionar componentes a um produto instalado"},
    {"web_add_remove_components", "Adicionar/remover componentes"},
    {"web_add_remove_components_rem", "Adicionar/remover componentes de um produto instalado"},
    {"web_products_summary", "Resumo dos produtos:"},
    {"web_product_version", "Versão"},
    {"web_product_not_installed", "Não instalado"},
    {"web_product_upgrade_avail", "Versão mais recente disponível:"},
    {"web_prodversion_details", "Informações"},
    {"web_product_update_avail", "Existem atualizações de componentes disponíveis"},
    {"web_product_details", "Descrição do produto"},
    {"web_releases_no_avail",
     "Não existem produtos disponíveis para o seu sistema operativo<br>( %s )<br> na origem selecionada.<br><br>"
     "Pode tentar <a href=\"preferences.html\">utilizar outra origem</a>.<br>"},
    {"web_warn_server",
     "De momento, o servidor de atualizações não está acessível. Por isso, não é possível mostrar informações "
     "sobre os produtos e as atualizações disponíveis e já instalados, nem efetuar operações."},
    {"web_try_reconnect", "Tente ligar novamente"},
    {"web_warn_server_or", ", ou"},
    {"web_check_settings", "verifique as definições do servidor de atualizações"},
    {"web_warn_server_end", "."},

    // Self-upgrade notice (the summary page while the installer upgrades itself)
    {"web_selfupgrade_prepare", "A descarregar a nova versão do Tavix Installer..."},
    {"web_selfupgrade_ready", "O Tavix Installer foi atualizado."},
    {"web_selfupgrade_autorefresh1",
     "Esta página será atualizada automaticamente dentro de momentos.<br>Se tiver dificuldades, siga esta "},
    {"web_selfupgrade_autorefresh2", "hiperligação"},
    {"web_selfupgrade_autorefresh3", "."},

    // Preferences page
    {"web_product_source", "Origem do Tavix e das atualizações"},
    {"web_download_from", "Descarregar ficheiros de instalação do"},
    {"web_official_server", "Servidor oficial de atualizações do Tavix"},
    {"web_mirror_server", "Servidor espelho"},
    {"web_local_media", "Suporte de dados local"},
    {"web_field_locked_by_vendor", "Este campo foi bloqueado pelo fornecedor."},
    {"web_enable_source_edit_hint",
     "Para o ativar, remova a opção 'SOURCE' do ficheiro de configuração do Tavix Installer."},
    {"web_mirror_url", "URL do diretório com o ficheiro .inf3 "},
    {"web_local_path", "Caminho absoluto para o ficheiro .inf3 "},
    {"web_source_change_hint",
     "Não se recomenda alterar a origem da instalação e das atualizações, exceto se estiver a efetuar uma "
     "instalação limpa ou a atualizar um produto para outra versão."},
    {"web_storage_directory", "Guardar os ficheiros de instalação no diretório"},
    {"web_proxy_using", "Ligar usando um servidor proxy"},
    {"web_proxy_address", "Endereço e porta do proxy"},
    {"web_proxy_auth", "Exigir autenticação"},
    {"web_installer_settings", "Definições do instalador"},
    {"web_interface_language", "Idioma da interface"},
    {"web_required_preferences", " - campos obrigatórios"},
    {"web_save_preferences", "Guardar"},
    {"web_discard_changes", "Descartar alterações"},
    {"web_bad_fields_values", "Alguns campos contêm valores incorretos. Por favor, indique valores corretos."},

    // Product selection and installation types pages
    {"web_short_or_intro", "Instalar ou atualizar o Tavix"},
    {"web_select_products", "Selecione os produtos que pretende instalar ou atualizar:"},
    {"web_select_products_install", "Selecione os produtos que pretende instalar:"},
    {"web_select_products_upgrade", "Selecione os produtos que pretende atualizar para uma nova versão:"},
    {"web_select_installation_types", "Selecione os tipos de instalação dos produtos:"},
    {"web_upgrade_to", "Atualizar para a nova versão:"},
    {"web_install_version", "Instalar a versão:"},
    {"web_installation_type", "Tipo de instalação:"},
    {"web_preview_components", "Pré-visualizar a seleção de componentes"},
    {"web_bestwith_intro",
     "As versões dos produtos que selecionou não funcionam bem em conjunto. Recomendamos que selecione as "
     "versões dos produtos da seguinte forma:"},
    {"web_works_better", " funciona melhor com "},
    {"web_instead_of", "Selecionou: "},
    {"web_bestwith_outtro",
     "Selecione outras versões dos produtos ou clique em Continuar para prosseguir com as versões "
     "selecionadas."},
    {"web_customer_feedback",
     "Quero ajudar o Tavix a criar produtos ainda melhores, enviando informações sobre problemas de "
     "instalação e atualização e sobre outros problemas, caso ocorram."},
    {"web_products_allready_installed",
     "Já tem instaladas as versões mais recentes dos produtos. A instalação não irá continuar."},
    {"web_continue", "Continuar"},
    {"web_examining_choice", "A examinar a sua escolha..."},
    {"web_saving_preferences", "A guardar as definições..."},
    {"web_cancel_installation", "Cancelar a instalação"},
    {"web_iup_cancel_confirm", "A instalação do produto não foi concluída.\\nCancelar mesmo assim?"},

    // Components page
    {"web_update_components_intro", "Atualizar os componentes do produto"},
    {"web_add_components_intro", "Adicionar e remover componentes do produto"},
    {"web_components_intro",
     "Escolha o que fazer com cada componente no menu Ações junto à respetiva marca. Se um produto "
     "mostrar caixas de verificação em vez do menu, assinale os componentes a instalar. Entre "
     "componentes alternativos, escolha um."},
    {"web_components_update",
     "Segue-se uma lista dos componentes para os quais existem atualizações disponíveis. Selecione os "
     "componentes que pretende atualizar."},
    {"web_components_add",
     "Selecione os componentes que pretende instalar ou remover. Para cancelar a instalação ou a remoção de "
     "um componente, selecione o respetivo estado original."},
    {"web_install_product_legend1", "Estado de componentes: "},
    {"web_install_product_legend2", "instalado"},
    {"web_install_product_legend3", "atualizações disponíveis"},
    {"web_install_product_legend4", "não instalado"},
    {"web_components_deps_intro1",
     "A instalação dos componentes selecionados requer que os seguintes componentes também sejam instalados:"},
    {"web_components_deps_outtro",
     "Estes componentes foram selecionados para instalação abaixo. Para confirmar a instalação de todos os "
     "componentes adicionais, clique em Continuar. Para cancelar a instalação de componentes, desmarque as "
     "caixas de verificação correspondentes ou selecione a opção correspondente na lista de ações."},
    {"web_components_deps_remove_intro1",
     "Os seguintes componentes dependem dos componentes que vai remover ou entram em conflito com os "
     "componentes que vai instalar:"},
    {"web_components_deps_remove_outtro",
     "Estes componentes foram selecionados para remoção abaixo. Para confirmar a remoção de todos os "
     "componentes adicionais, clique em Continuar. Para cancelar a remoção ou a instalação de determinados "
     "componentes, selecione a opção correspondente na lista de ações."},
    {"web_components_deps_deselect_intro",
     "Devido à sua seleção, os seguintes componentes não serão instalados nem atualizados para uma nova versão:"},
    {"web_components_deps_deselect_outro",
     "Estes componentes foram desmarcados abaixo. Para confirmar, clique em Continuar. Para os manter, "
     "altere a seleção dos componentes de que dependem."},
    {"web_components_deps_denied_remove_intro",
     "Os seguintes componentes dependem dos componentes que vai remover ou entram em conflito com os "
     "componentes que vai instalar, mas não podem ser removidos implicitamente:"},
    {"web_components_deps_denied_remove_outro",
     "Confirme que permite a remoção destes componentes, selecionando a opção correspondente na lista de "
     "ações, ou certifique-se de que os outros componentes de que estes dependem não são removidos e de que "
     "os componentes em conflito não são instalados; em seguida, clique em Continuar. Para desistir da "
     "remoção de componentes, clique em Cancelar a modificação."},
    {"web_components_deps_conflict_intro",
     "Os pedidos de instalação ou remoção dos seguintes componentes entram em conflito uns com os outros:"},
    {"web_components_deps_conflict_outro",
     "Todos os conflitos têm de ser resolvidos antes de prosseguir com a atualização. Para resolver o "
     "conflito, desmarque um ou mais dos componentes listados. Poderão ser detetados outros conflitos depois "
     "de resolver este e clicar em Continuar."},
    {"web_back", "Anterior"},
    {"web_cancel_updating", "Cancelar a atualização"},
    {"web_cancel_modifying", "Cancelar a modificação"},
    {"web_uc_cancel_confirm", "A atualização dos componentes não foi concluída.\\nCancelar mesmo assim?"},
    {"web_ac_cancel_confirm", "A adição ou remoção de componentes não foi concluída.\\nCancelar mesmo assim?"},

    // Components page script: inside single-quoted script strings
    {"web_show_only_installed", "Mostrar apenas os componentes não instalados"},
    {"web_components_to_be_installed", "instalar"},
    {"web_components_to_be_removed", "remover"},
    {"web_components_dropdown_to_install", "Instalar"},
    {"web_components_dropdown_delete", "Remover"},
    {"web_components_dropdown_leave_installed", "Deixar instalado"},
    {"web_components_dropdown_do_not_install", "Não instalar"},
    {"web_components_uninstall_not_supported", "Não pode ser removido"},
    {"web_components_actions", "Ações"},
    {"web_components_group_hint_selected", "(#{selected} de #{total} selecionados)"},

    // Component settings page
    {"web_components_params",
     "Alguns componentes selecionados para instalação ou atualização de versão requerem que especifique determinados "
     "parâmetros. Todos os campos são obrigatórios."},
    {"web_params_note", "Todos os campos são obrigatórios"},
    {"web_install_cancel_confirm", "A instalação do produto não foi concluída.\\nCancelar mesmo assim?"},
    {"web_err_pl_responce_no_prodname", "Resposta inválida do backend: falta o nome do produto."},

    // Examine page
    {"web_confirm_continue_setup_ignore_issues",
     "Confirmo que quero continuar, independentemente dos problemas encontrados."},
    {"web_select_checkbox_to_continue", "Assinale a caixa de verificação para continuar a instalação."},
    {"web_cancel_upgrade", "Cancelar a atualização"},
    {"web_examine_before_installing", "A verificar os componentes antes da instalação"},
    {"web_examine_before_changing", "A verificar os componentes antes de os alterar"},
    {"web_examine_before_removing", "A verificar os componentes antes da remoção"},
    {"web_install_heading", "Instalar o Tavix"},
    {"web_upgrade_heading", "Atualizar o Tavix para uma nova versão"},
    {"web_remove_components_heading", "Remover componentes do produto"},
    {"web_cancel_product_upgrade", "Cancelar a atualização de versão"},
    {"web_cancel_removal", "Cancelar a remoção"},
    {"web_upgrade_cancel_confirm",
     "A atualização de versão do produto não foi concluída.\\nCancelar mesmo assim?"},
    {"web_removal_cancel_confirm", "A remoção de componentes não foi concluída.\\nCancelar mesmo assim?"},
    {"web_examine_before_upgrading", "A verificar os componentes antes da atualização de versão"},

    // Progress page
    {"web_progress_caption", "Produtos processados:"},
    {"web_progress_waiting", "Em espera..."},
    {"web_inprogress", "Em curso..."},
    {"web_operations_log", "Registo de operações:"},
    {"web_products_installed_success", "Todas as operações com produtos e componentes foram concluídas com êxito."},
    {"web_install_errors", "Ocorreram erros durante a instalação."},
    {"web_download_error_log", "Transferir o registo de erros"},
    {"web_progress_inactivity",
     "Nota: o Tavix Installer fecha automaticamente após 30 minutos de inatividade. Nesse caso, para continuar "
     "a trabalhar, terá de o iniciar novamente."},

    // Errors of the page server's reply checks
    {"web_err_pl_responce_no_root", "Resposta inválida do backend: não existe elemento raiz."},
    {"web_err_pl_responce_wrong_root", "Resposta inválida do backend: elemento raiz incorreto."},
    {"web_err_pl_responce_no_status", "Resposta inválida do backend: falta o atributo de estado."},

    // Lines of the page server's log, read by the administrator: one line each.
    {"web_log_form_used",
     "Início de sessão web: foi recusado um formulário de início de sessão já utilizado, proveniente de "
     "%s."},
    {"web_log_no_token",
     "Início de sessão web: foi recusado um formulário de início de sessão sem token, proveniente de %s."},
    {"web_log_wrong_password", "Início de sessão web: palavra-passe errada de %s."},
    {"web_log_check_unfinished",
     "Início de sessão web: a verificação da palavra-passe de %s não terminou a tempo."},
    {"web_log_not_answering",
     "Início de sessão web: a verificação de palavras-passe do sistema não responde; um início de sessão de %s não foi verificado."},
    {"web_log_locked",
     "Início de sessão web: %s inícios de sessão falhados de %s; os inícios de sessão desse endereço são recusados durante %s segundos."},
    {"web_log_locked_one",
     "Início de sessão web: %s início de sessão falhado de %s; os inícios de sessão desse endereço são recusados durante %s segundos."},
    {"web_log_held_back",
     "Início de sessão web: foram omitidas mais %s linhas sobre inícios de sessão nos últimos %s segundos."},
    {"web_log_held_back_one",
     "Início de sessão web: foi omitida mais %s linha sobre inícios de sessão nos últimos %s segundos."},
    {"web_log_connections_full",
     "Servidor de páginas: %s tem %s ligações abertas, %s no total; as novas ligações são recusadas."},
    {"web_log_connections_full_one",
     "Servidor de páginas: %s tem %s ligação aberta, %s no total; as novas ligações são recusadas."},
    {"web_log_accept_failed", "Servidor de páginas: não foi possível aceitar uma ligação: %s"},
    {"web_log_refused",
     "Início de sessão web: um início de sessão de %s foi recusado; os inícios de sessão desse endereço voltam a ser verificados dentro de %s segundos."},
    {"web_log_refused_one",
     "Início de sessão web: um início de sessão de %s foi recusado; os inícios de sessão desse endereço voltam a ser verificados dentro de %s segundo."},
    {"web_log_busy",
     "Início de sessão web: não há vagas para verificar palavras-passe; foi pedido a %s que tentasse "
     "novamente dentro de %s segundos."},
    {"web_log_busy_one",
     "Início de sessão web: não há vagas para verificar palavras-passe; foi pedido a %s que tentasse "
     "novamente dentro de %s segundo."},
};

// Every pair placed between the braces of webTexts becomes part of the array passed here, because
// its length comes from the initialiser; a pair added after the closing brace would not. The macro
// needs the array itself, since a pointer to its first entry would no longer carry that length.
// Both objects are const, so a wording is changed in the source and takes effect after a rebuild.
// The accented letters stand directly in the literals, so the source must stay in UTF-8 to agree
// with the "pt_PT.UTF-8" name; saved in another encoding, words such as "sessão" could reach the
// browser garbled.
const CatalogueTable webTable = OM_CATALOGUE_TABLE(webTexts);
}  // namespace catalogue_pt_PT
