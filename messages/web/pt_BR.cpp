/*
 * Supplies the wizard's texts as one constant array of key and text pairs, then hands that array
 * to a macro which makes a table of it. The code here is data alone, with no functions and nothing
 * that changes a text once it is built. The key is what ties an entry to its use, while the text
 * carries its own placeholders, markup, escapes and edge spaces, so a translation can break a page
 * without breaking the build. The pairs follow the order of the wizard's pages, and several texts
 * are pieces of one sentence that must be read together.
 */
#include "messages/CatalogueTable.h"

// The Brazilian Portuguese texts of the web wizard, laid over the English ones under
// "pt_BR.UTF-8". The user is "você"; the titles of the summary page's operations and the
// components page's headings are in title case, other labels and buttons in sentence case.
// The installer is "Instalador do Tavix", the page title "Instalador do Tavix". Buttons are
// named in running text by their labels, without quotation marks.
namespace catalogue_pt_BR {
// Each %s takes its value by position, so a translation must keep their number and order:
// web_log_locked with 5, A and 60 reads "5 logins com falha de A", then "por 60 segundos".
// Swapping two would swap the values without an error. A key ending in _one has one noun in the
// singular, but not the same one everywhere: in web_log_locked_one it is the login and the seconds
// stay plural, in web_log_refused_one it is the second. In web_components_group_hint_selected the
// marks are #{selected} and #{total} instead, and those names must stay untranslated. Key
// spellings such as "responce" are identifiers, so correcting one here alone would break the
// match.
const CatalogueEntry webTexts[] = {
    // Head and footer of every page
    {"web_caption", "Instalador do Tavix"},
    {"web_copyright", "2024 Helvarine."},
    {"web_copyright_notice", "Todos os direitos reservados."},
    {"web_omnisetup_using", "Ao usar o Instalador do Tavix, você concorda com os"},
    {"web_terms_conditions", "Termos e Condições"},

    // Login page (also shown after a failed login)
    {"web_intro1", "Instale e atualize o Tavix com o"},
    {"web_intro2", "Instalador do Tavix"},
    {"web_language", "Idioma"},
    {"web_user_notice",
     "Você deve fazer login na conta de usuário do sistema operacional. A conta deve ter o direito de "
     "instalar software."},
    {"web_login_link_refused",
     "Este link de login já foi usado ou não é válido: cada link serve para um único login. Faça "
     "login com sua senha ou inicie a interface web novamente para obter um novo link."},
    {"web_login", "Nome de usuário"},
    {"web_password", "Senha"},
    {"web_submit_user", "Efetuar o login"},
    {"web_wait_note", "Carregando a configuração do seu sistema... Isso pode levar vários minutos"},
    {"web_bad_login",
     "Não foi possível fazer o seu login. Verifique se você digitou o nome de usuário e a senha corretos e se a "
     "conta de usuário existe no sistema."},
    {"web_login_busy", "Outro login está sendo verificado; tente novamente em instantes (%s s)."},
    {"web_login_unfinished",
     "A verificação da senha não terminou a tempo. Tente novamente em instantes."},
    {"web_login_not_answering", "A verificação de senhas do sistema não responde. Tente novamente mais tarde."},
    {"web_login_refused", "Muitas tentativas de login malsucedidas a partir do seu endereço: os logins a partir dele serão recusados nos próximos %s segundos."},
    {"web_login_refused_one", "Muitas tentativas de login malsucedidas a partir do seu endereço: os logins a partir dele serão recusados por mais %s segundo."},
    {"web_login_form_expired", "O formulário de login expirou. Faça login novamente."},
    {"web_logged_out_by_another", "Outro navegador fez login; faça login novamente para continuar."},
    {"web_refused_bad_request", "A solicitação não foi entendida"},
    {"web_refused_bad_request_text",
     "O navegador enviou uma solicitação à qual este servidor não responde. Volte e tente novamente."},
    {"web_refused_forbidden", "O formulário não foi aceito"},
    {"web_refused_forbidden_text",
     "O formulário veio de uma página desatualizada ou de outro site. Nada foi alterado. Volte e tente novamente."},
    {"web_refused_not_found", "Página não encontrada"},
    {"web_refused_not_found_text", "Não há nenhuma página neste endereço."},
    {"web_refused_too_large", "A solicitação é grande demais"},
    {"web_refused_too_large_text", "O navegador enviou mais dados do que este servidor aceita. Nada foi alterado."},
    {"web_refused_busy", "O servidor está ocupado"},
    {"web_refused_busy_text", "Há conexões demais abertas no momento. Tente novamente em alguns segundos."},
    {"web_refused_internal", "Erro interno"},
    {"web_refused_back", "Voltar ao Instalador do Tavix"},
    {"web_refused_method", "Este tipo de solicitação não é respondido aqui"},
    {"web_refused_length", "A solicitação não informou seu tamanho"},
    {"web_installer_stopped", "O instalador parou"},
    {"web_installer_stopped_text",
     "O instalador foi encerrado ou não responde, por isso esta página não pode ser exibida. Inicie o "
     "instalador novamente no computador em que ele estava sendo executado e, em seguida, abra o "
     "endereço que ele mostra."},
    {"web_wizard_restarted",
     "O assistente foi reiniciado depois que esta página foi carregada: o formulário não foi enviado e "
     "nada foi alterado. Faça login novamente e, em seguida, repita a etapa."},

    // Summary page: template texts
    {"web_short_intro", "Instalar e Atualizar o Tavix"},
    {"web_summary_page", "Resumo"},
    {"web_preferences_page", "Origem das atualizações e configurações da instalação"},
    {"web_ins_upg_product", "Instalar ou Atualizar Produto"},
    {"web_ins_upg_product_rem", "Instalar um novo produto ou atualizar um produto existente para uma nova versão"},
    {"web_update_components", "Atualizar Componentes"},
    {"web_update_components_rem", "Atualizar os componentes para os quais há atualizações disponíveis"},

    // Summary page: texts built by the page code
    {"web_add_components", "Adicionar Componentes"},
    {"web_add_components_rem", "Adicionar componentes a um produto instalado"},
    {"web_add_remove_components", "Adicionar/Remover Componentes"},
    {"web_add_remove_components_rem", "Adicionar/remover componentes de um produto instalado"},
    {"web_products_summary", "Resumo dos produtos:"},
    {"web_product_version", "Versão"},
    {"web_product_not_installed", "Não instalado"},
    {"web_product_upgrade_avail", "Última versão disponível:"},
    {"web_prodversion_details", "Detalhes"},
    {"web_product_update_avail", "Há atualizações de componentes disponíveis"},
    {"web_product_details", "Descrição do produto"},
    {"web_releases_no_avail",
     "Não há produtos disponíveis para o seu sistema operacional<br>( %s )<br> na origem selecionada.<br><br>"
     "Você pode tentar <a href=\"preferences.html\">usar outra origem</a>.<br>"},
    {"web_warn_server",
     "O servidor de atualizações não está acessível no momento. Por isso, não é possível mostrar nenhuma "
     "informação sobre os produtos e as atualizações disponíveis e já instalados, nem executar nenhuma "
     "operação."},
    {"web_try_reconnect", "Tente reconectar"},
    {"web_warn_server_or", ", ou"},
    {"web_check_settings", "verifique as configurações do servidor de atualizações"},
    {"web_warn_server_end", "."},

    // Self-upgrade notice (the summary page while the installer upgrades itself)
    {"web_selfupgrade_prepare", "Baixando a nova versão do Instalador do Tavix\u2026"},
    {"web_selfupgrade_ready", "O Instalador do Tavix foi atualizado."},
    {"web_selfupgrade_autorefresh1",
     "Esta página será atualizada automaticamente em instantes.<br>Se você tiver alguma dificuldade, siga "
     "este "},
    {"web_selfupgrade_autorefresh2", "link"},
    {"web_selfupgrade_autorefresh3", "."},

    // Preferences page
    {"web_product_source", "Origem do Tavix e das atualizações"},
    {"web_download_from", "Efetuar o download dos arquivos de instalação do"},
    {"web_official_server", "Servidor oficial de atualizações do Tavix"},
    {"web_mirror_server", "Servidor espelho"},
    {"web_local_media", "Mídia local"},
    {"web_field_locked_by_vendor", "Este campo foi bloqueado pelo fornecedor."},
    {"web_enable_source_edit_hint",
     "Para habilitá-lo, remova a opção SOURCE do arquivo de configuração do Instalador do Tavix."},
    {"web_mirror_url", "URL do diretório com o arquivo .inf3 "},
    {"web_local_path", "Caminho absoluto do arquivo .inf3 "},
    {"web_source_change_hint",
     "Não é recomendável alterar a origem da instalação e das atualizações, a menos que você esteja fazendo "
     "uma instalação limpa ou atualizando um produto para outra versão."},
    {"web_storage_directory", "Armazenar os arquivos de instalação no diretório"},
    {"web_proxy_using", "Conectar usando um servidor proxy"},
    {"web_proxy_address", "Endereço e porta do proxy"},
    {"web_proxy_auth", "Exigir autenticação"},
    {"web_installer_settings", "Configurações do instalador"},
    {"web_interface_language", "Idioma da interface"},
    {"web_required_preferences", " - campos obrigatórios"},
    {"web_save_preferences", "Salvar"},
    {"web_discard_changes", "Descartar alterações"},
    {"web_bad_fields_values", "Alguns campos contêm valores impróprios. Especifique valores adequados."},

    // Product selection and installation types pages
    {"web_short_or_intro", "Instalar ou Atualizar o Tavix"},
    {"web_select_products", "Selecione os produtos que você deseja instalar ou atualizar:"},
    {"web_select_products_install", "Selecione os produtos que você deseja instalar:"},
    {"web_select_products_upgrade", "Selecione os produtos dos quais você deseja fazer o upgrade:"},
    {"web_select_installation_types", "Selecione os tipos de instalação dos produtos:"},
    {"web_upgrade_to", "Fazer upgrade para:"},
    {"web_install_version", "Instalar a versão:"},
    {"web_installation_type", "Tipo de instalação:"},
    {"web_preview_components", "Visualizar a seleção de componentes"},
    {"web_bestwith_intro",
     "As versões de produtos que você selecionou não funcionam bem em conjunto. Recomendamos que você selecione "
     "as versões de produtos a seguir:"},
    {"web_works_better", " funciona melhor com "},
    {"web_instead_of", "Você selecionou: "},
    {"web_bestwith_outtro",
     "Selecione outras versões de produtos ou clique em Continuar para prosseguir com as versões de produtos "
     "selecionadas."},
    {"web_customer_feedback",
     "Gostaria de ajudar o Tavix a criar produtos ainda melhores enviando informações sobre problemas de "
     "instalação e de atualização, e sobre outros problemas, caso ocorram."},
    {"web_products_allready_installed",
     "Você já tem as últimas versões dos produtos instaladas. A instalação não continuará."},
    {"web_continue", "Continuar"},
    {"web_examining_choice", "Examinando a sua escolha..."},
    {"web_saving_preferences", "Salvando as configurações..."},
    {"web_cancel_installation", "Cancelar a instalação"},
    {"web_iup_cancel_confirm", "A instalação do produto não foi concluída.\\nCancelar mesmo assim?"},

    // Components page
    {"web_update_components_intro", "Atualizar Componentes do Produto"},
    {"web_add_components_intro", "Adicionar e Remover Componentes do Produto"},
    {"web_components_intro",
     "Escolha o que fazer com cada componente no menu Ações ao lado da sua marca. Se um produto "
     "mostrar caixas de seleção em vez do menu, marque os componentes a instalar. Entre componentes "
     "alternativos, escolha um."},
    {"web_components_update",
     "Veja abaixo uma lista dos componentes para os quais há atualizações disponíveis. Selecione os "
     "componentes que você deseja atualizar."},
    {"web_components_add",
     "Selecione os componentes que você deseja instalar ou remover. Para cancelar a instalação ou a remoção de "
     "um componente, selecione o estado original dele."},
    {"web_install_product_legend1", "Status dos componentes: "},
    {"web_install_product_legend2", "instalado"},
    {"web_install_product_legend3", "atualizações disponíveis"},
    {"web_install_product_legend4", "não instalado"},
    {"web_components_deps_intro1",
     "A instalação dos componentes selecionados exige que os seguintes componentes também sejam instalados:"},
    {"web_components_deps_outtro",
     "Esses componentes foram selecionados para instalação abaixo. Para confirmar a instalação de todos os "
     "componentes adicionais, clique em Continuar. Para cancelar a instalação de componentes, desmarque as "
     "caixas de seleção correspondentes ou selecione a opção correspondente na lista de ações."},
    {"web_components_deps_remove_intro1",
     "Os seguintes componentes dependem dos componentes que você vai remover ou entram em conflito com os "
     "componentes que você vai instalar:"},
    {"web_components_deps_remove_outtro",
     "Esses componentes foram selecionados para remoção abaixo. Para confirmar a remoção de todos os "
     "componentes adicionais, clique em Continuar. Para cancelar a remoção ou a instalação de determinados "
     "componentes, selecione a opção correspondente na lista de ações."},
    {"web_components_deps_deselect_intro",
     "Devido à sua seleção, os seguintes componentes não serão instalados nem receberão upgrade:"},
    {"web_components_deps_deselect_outro",
     "Esses componentes foram desmarcados abaixo. Para confirmar, clique em Continuar. Para mantê-los, "
     "altere a seleção dos componentes dos quais eles dependem."},
    {"web_components_deps_denied_remove_intro",
     "Os seguintes componentes dependem dos componentes que você vai remover ou entram em conflito com os "
     "componentes que você vai instalar, mas não podem ser removidos implicitamente:"},
    {"web_components_deps_denied_remove_outro",
     "Confirme que você permite a remoção desses componentes selecionando a opção correspondente na lista de "
     "ações, ou certifique-se de que os outros componentes dos quais eles dependem não sejam removidos e de que "
     "os componentes conflitantes não sejam instalados; depois, clique em Continuar. Para desistir da remoção "
     "de componentes, clique em Cancelar a modificação."},
    {"web_components_deps_conflict_intro",
     "Os pedidos de instalação ou remoção dos seguintes componentes entram em conflito entre si:"},
    {"web_components_deps_conflict_outro",
     "Todos os conflitos devem ser resolvidos antes de prosseguir com a atualização. Para resolver o conflito, "
     "desmarque um ou mais dos componentes listados. Outros conflitos podem ser detectados depois que você "
     "resolver este e clicar em Continuar."},
    {"web_back", "Voltar"},
    {"web_cancel_updating", "Cancelar a atualização"},
    {"web_cancel_modifying", "Cancelar a modificação"},
    {"web_uc_cancel_confirm", "A atualização dos componentes não foi concluída.\\nCancelar mesmo assim?"},
    {"web_ac_cancel_confirm", "A adição ou remoção de componentes não foi concluída.\\nCancelar mesmo assim?"},

    // Components page script: inside single-quoted script strings
    {"web_show_only_installed", "Mostrar somente os componentes não instalados"},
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
     "Alguns componentes selecionados para instalação ou upgrade exigem que você especifique determinados "
     "parâmetros. Todos os campos são obrigatórios."},
    {"web_params_note", "Todos os campos são obrigatórios"},
    {"web_install_cancel_confirm", "A instalação do produto não foi concluída.\\nCancelar mesmo assim?"},
    {"web_err_pl_responce_no_prodname", "Resposta inválida do backend: o nome do produto está ausente."},

    // Examine page
    {"web_confirm_continue_setup_ignore_issues",
     "Confirmo que desejo continuar, independentemente dos problemas encontrados."},
    {"web_select_checkbox_to_continue", "Marque a caixa de seleção para continuar a instalação."},
    {"web_cancel_upgrade", "Cancelar a atualização"},
    {"web_examine_before_installing", "Verificando os componentes antes da instalação"},
    {"web_examine_before_changing", "Verificando os componentes antes de alterá-los"},
    {"web_examine_before_removing", "Verificando os componentes antes da remoção"},
    {"web_install_heading", "Instalar o Tavix"},
    {"web_upgrade_heading", "Fazer upgrade do Tavix"},
    {"web_remove_components_heading", "Remover Componentes do Produto"},
    {"web_cancel_product_upgrade", "Cancelar o upgrade"},
    {"web_cancel_removal", "Cancelar a remoção"},
    {"web_upgrade_cancel_confirm", "O upgrade do produto não foi concluído.\\nCancelar mesmo assim?"},
    {"web_removal_cancel_confirm", "A remoção de componentes não foi concluída.\\nCancelar mesmo assim?"},
    {"web_examine_before_upgrading", "Verificando os componentes antes do upgrade"},

    // Progress page
    {"web_progress_caption", "Produtos processados:"},
    {"web_progress_waiting", "Aguardando..."},
    {"web_inprogress", "Em andamento..."},
    {"web_operations_log", "Registro de operações:"},
    {"web_products_installed_success",
     "Todas as operações com os produtos e componentes foram concluídas com sucesso."},
    {"web_install_errors", "Ocorreram erros durante a instalação."},
    {"web_download_error_log", "Baixar o registro de erros"},
    {"web_progress_inactivity",
     "Observação: o Instalador do Tavix é fechado automaticamente após 30 minutos de inatividade. Nesse caso, "
     "para continuar trabalhando com o Instalador, você precisará iniciá-lo novamente."},

    // Errors of the page server's reply checks
    {"web_err_pl_responce_no_root", "Resposta inválida do backend: nenhum elemento raiz."},
    {"web_err_pl_responce_wrong_root", "Resposta inválida do backend: elemento raiz incorreto."},
    {"web_err_pl_responce_no_status", "Resposta inválida do backend: o atributo de status está ausente."},

    // Lines of the page server's log, read by the administrator: one line each.
    {"web_log_form_used", "Login na Web: um formulário de login já usado, enviado de %s, foi recusado."},
    {"web_log_no_token",
     "Login na Web: um formulário de login sem token, enviado de %s, foi recusado."},
    {"web_log_wrong_password", "Login na Web: senha incorreta de %s."},
    {"web_log_check_unfinished", "Login na Web: a verificação de senha do login de %s não terminou a tempo."},
    {"web_log_not_answering",
     "Login na Web: a verificação de senhas do sistema não responde; um login de %s não foi verificado."},
    {"web_log_locked",
     "Login na Web: %s logins com falha de %s; logins desse endereço serão recusados por %s segundos."},
    {"web_log_locked_one",
     "Login na Web: %s login com falha de %s; logins desse endereço serão recusados por %s segundos."},
    {"web_log_held_back", "Login na Web: mais %s linhas sobre logins foram omitidas nos últimos %s segundos."},
    {"web_log_held_back_one", "Login na Web: mais %s linha sobre logins foi omitida nos últimos %s segundos."},
    {"web_log_connections_full",
     "Servidor de páginas: %s tem %s conexões abertas, %s no total; novas conexões são recusadas."},
    {"web_log_connections_full_one",
     "Servidor de páginas: %s tem %s conexão aberta, %s no total; novas conexões são recusadas."},
    {"web_log_accept_failed", "Servidor de páginas: não foi possível aceitar uma conexão: %s"},
    {"web_log_refused",
     "Login na Web: um login de %s foi recusado; logins desse endereço serão verificados de novo em %s segundos."},
    {"web_log_refused_one",
     "Login na Web: um login de %s foi recusado; logins desse endereço serão verificados de novo em %s segundo."},
    {"web_log_busy",
     "Login na Web: não há vagas para verificar senhas; %s foi orientado a tentar novamente em %s "
     "segundos."},
    {"web_log_busy_one",
     "Login na Web: não há vagas para verificar senhas; %s foi orientado a tentar novamente em %s segundo."},
};

// The macro gets the array by name, not a pointer to it, so the number of entries is still known
// here and a new pair needs no count changed by hand. The line must stay below webTexts, which has
// to be declared before it is named. The entries are grouped by page and are not sorted by key, so
// nothing may search them as an ordered list. A const at namespace scope is private to its source
// file unless an earlier declaration makes it extern, so a change of this name or of the namespace
// must match any such declaration.
const CatalogueTable webTable = OM_CATALOGUE_TABLE(webTexts);
}  // namespace catalogue_pt_BR
