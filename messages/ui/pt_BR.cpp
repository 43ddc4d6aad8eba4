/*
 * Holds the Brazilian Portuguese wording of the installer as constant data: rows that pair a
 * lookup key with its text, and one table object built over those rows. Nothing here runs logic; a
 * text is found by its key, and its placeholders are filled in outside these rows. The texts cover
 * the console wizard, progress and error reports, and the command-line help. Web addresses are
 * spliced in while compiling, because a macro such as OM_SUPPORT_URL stands between two string
 * literals and the compiler joins them, so each such macro must expand to a string literal itself.
 */
#include "messages/Addresses.h"
#include "messages/CatalogueTable.h"

// The Brazilian Portuguese console and usage texts, laid over the English ones under
// "pt_BR.UTF-8". The seven English-only keys are not written here.
//
// The user is "você"; prompts are imperatives, legend rows and short option descriptions
// infinitives. Quotation marks are ASCII. The display name is "Instalador do Tavix", the
// program in sentences "Instalador do Tavix"; the usage lines name it as it is typed,
// "installer". Whatever the program reads or runs stays
// as in English: legend letters, the answers Y and N, option names, command words, tier
// values, sample command lines, configuration keys and file names. Every blank and "\n"
// at either end is the English one, since callers join values and texts on them.
//
// The usage sections keep the English columns and wrap within 80 columns.

namespace catalogue_pt_BR {
// Keys are matched as spelled, so "installling_pkgs" and "components_allready_installed" must stay
// so. A plain %s has no number, so a translation must keep the count and order of its values: "%s
// de %s componentes selecionados" with 3 and 10 reads "3 de 10 componentes selecionados". Numbered
// marks such as %2% may move or repeat, as in usage_cmd_install_tail. Keys ending in "_one" hold
// the singular and still carry the %s of their plural. Adjacent literals join with nothing between
// them, so a wrapped sentence needs its own blank at the break. Count help columns in characters,
// since accented letters take two bytes in UTF-8.
const CatalogueEntry uiTexts[] = {
    // The display name, used where the program names itself in a sentence it builds.
    {"Omnisetup", "Instalador do Tavix"},

    // Console wizard: page headers and bodies, legends, prompts, questions, and the
    // command line's notices about component dependencies.
    {"wizard_legend_header", "Ações disponíveis:"},
    {"wizard_legend_f_forward", "(F) Avançar"},
    // B goes back one page; it undoes nothing.
    {"wizard_legend_b_back", "(B) Voltar"},
    {"wizard_legend_q_quit", "(Q) Cancelar instalação"},
    {"wizard_legend_q_quit_upgrade", "(Q) Cancelar o upgrade"},
    {"wizard_legend_q_quit_update", "(Q) Cancelar a atualização"},
    {"wizard_legend_q_quit_add_remove", "(Q) Cancelar a modificação"},
    {"wizard_legend_q_quit_removal", "(Q) Cancelar a remoção"},
    {"wizard_legend_s_advanced_settings", "(S) Mostrar configurações avançadas"},
    {"wizard_legend_a_select_all", "(A) Selecionar tudo"},
    {"wizard_legend_d_deselect_all", "(D) Desmarcar tudo"},
    {"wizard_legend_f_forward_specify_params", "(F) Avançar e especificar os parâmetros de todos os componentes"},
    {"wizard_legend_f_forward_skip_params", "(F) Avançar e ignorar a especificação de parâmetros"},
    {"wizard_legend_u_specify_undefined_params", "(U) Avançar e especificar somente os parâmetros não definidos"},
    {"wizard_legend_r_redefine_params_all", "(R) Redefinir os parâmetros de todos os componentes"},
    {"wizard_legend_r_redefine_params_one", "(R) Redefinir os valores que acabei de digitar"},
    {"wizard_legend_s_show_packages", "(S) Mostrar a lista de pacotes"},
    {"wizard_prompt_action", "Selecione uma ação"},
    {"wizard_prompt_action_retry", "Digite um dos caracteres da legenda acima"},
    {"wizard_prompt_action_or_number", "Selecione uma ação ou um número"},
    {"wizard_prompt_action_or_number_retry", "Digite um número ou o caractere de uma ação da legenda acima"},
    {"wizard_prompt_number", "Selecione um número"},
    {"wizard_prompt_number_retry", "Digite um número da lista acima para selecionar um item"},
    {"yesno_retry", "Digite Y para sim ou N para não."},
    {"message_press_enter", "(pressione Enter para continuar)"},
    {"retype_password", "Digite a senha novamente: "},
    {"hello_page_hdr",
     "O Assistente de Instalação e Upgrade do Tavix irá guiá-lo pelo\n"
     "processo de instalação ou upgrade."},
    {"hello_page_body",
     "------ IMPORTANTE ------\n"
     "\n"
     "* A nova instalação de produtos deve ser feita somente em servidores limpos.\n"
     "\n"
     "* Antes de fazer o upgrade do Tavix, não deixe de fazer o backup dos seus dados.\n"
     "\n"
     "* Ao usar este assistente, você concorda com os termos e condições descritos em\n"
     "  " OM_LEGAL_TERMS_URL " e com os do Contrato de Licença de\n"
     "  Usuário Final do Tavix.\n"},
    {"settings_page_hdr", "Configurações avançadas"},
    {"wizard_current_settings", "Configurações atuais:"},
    {"source_product_source", " Instalar produtos de: "},
    {"source_from_tavix", "servidor oficial de atualizações do Tavix"},
    {"source_from_local", "mídia local"},
    {"source_from_network", "outro site da rede"},
    {"source_target_dir", " Armazenar os arquivos baixados em: "},
    {"proxy_proxy_host", " Usar o proxy em (host:porta) "},
    {"proxy_auth", " Autenticar no proxy como o usuário "},
    {"proxy_no_auth", " Não usar a autenticação do proxy"},
    {"proxy_no_proxy", " Não usar proxy."},
    {"settings_download_retries", " Número máximo de novas tentativas durante o download: "},
    // The table stands at the line start, its cells unpadded.
    {"settings_page_body",
     "Estas configurações (o local dos pacotes de distribuição do produto, o local\n"
     "dos arquivos baixados, as configurações de proxy e de download) podem ser\n"
     "especificadas por argumentos da linha de comando ou no arquivo de configuração.\n"
     "\n"
     " Linha de comando           | Arquivo de configuração    | Resumo\n"
     " ---------------------------+----------------------------+----------------------\n"
     " --source <URL or path>     | SOURCE = <URL or path>     | origem da instalação\n"
     " --target <dir>             | TARGET = <dir>             | diretório de\n"
     "                            |                            | downloads\n"
     " --proxy-host <host>        | PROXY_HOST = <host>        | domínio ou IP do\n"
     "                            |                            | proxy\n"
     " --proxy-port <port>        | PROXY_PORT = <port>        | número da porta do\n"
     "                            |                            | proxy\n"
     " --proxy-user <user>        | PROXY_USER = <user>        | usuário do proxy\n"
     " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | senha do usuário do\n"
     "                            |                            | proxy\n"
     " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | máximo de novas\n"
     "                            |                            | tentativas\n"
     "\n"
     "Para alterar essas configurações, você precisa sair do instalador e iniciá-lo\n"
     "com as novas configurações. Para obter detalhes sobre as opções da linha de\n"
     "comando, execute o instalador com a opção '--help-options'.\n"},
    {"settings_page_cfg", "Local do arquivo de configuração do instalador: "},
    {"releases_page_hdr", "Selecione os produtos a serem instalados e suas versões"},
    {"releases_page_body", "As seguintes versões de produtos estão disponíveis:"},
    {"releases_currently_installed", "instalada atualmente"},
    // The system's name stands bare; no empty line parts the two paragraphs.
    {"releases_no_avail",
     "A instalação não continuará porque o seu sistema operacional\n"
     "\"%s\" não é suportado.\n"
     "\n"
     "Consulte as notas de versão do Tavix para ver a lista completa\n"
     "de sistemas operacionais suportados.\n"},
    {"releases_no_selected", "Nenhuma versão de produto foi selecionada."},
    {"releases_upgrade_request1", "Você tem a versão do produto "},
    {"releases_upgrade_request2", " instalada.\nDeseja fazer o upgrade?"},
    {"ask_customer_feedback",
     "Você gostaria de ajudar o Tavix a criar produtos melhores enviando informações \n"
     "sobre os problemas ocorridos, incluindo problemas de instalação e de upgrade?"},
    {"insttypes_page_hdr", "Selecione o tipo de instalação"},
    {"insttypes_page_hdr1", "Selecione o tipo de instalação de %s"},
    {"insttypes_page_body", "Tipos de instalação do produto:"},
    {"components_page_hdr", "Lista de componentes principais"},
    {"components_page_hdr_group", "Lista de componentes principais / %s"},
    {"components_page_hdr1", "Lista de componentes principais de "},
    {"components_page_body1", "Mostrar os componentes do produto:"},
    {"components_page_num_selected", "%s de %s componentes selecionados"},
    {"components_page_num_selected_one", "%s de %s componente selecionado"},
    {"components_page_body2", "Selecione os componentes de %s que você deseja instalar:"},
    {"components_page_body3", "Selecione os componentes que você deseja instalar:"},
    {"components_page_body2_change", "Selecione os componentes de %s que deseja instalar, fazer upgrade ou remover:"},
    {"components_page_body3_change", "Selecione os componentes que deseja instalar, fazer upgrade ou remover:"},
    {"components_page_bottom_toggle_components", "Digite um número para alternar o respectivo componente."},
    {"components_page_bottom_toggle_groups",
     "Digite um número para alternar o respectivo componente ou ver o grupo (marcado com <+>)."},
    {"components_atleast_one", "Para continuar, você deve selecionar pelo menos um componente."},
    {"components_toggle_also", "Para alternar o estado deste componente, você também precisa"},
    {"components_group_toggle_also", "Para alternar o estado destes componentes, você também precisa"},
    {"components_install_also", "instalar ou fazer o upgrade dos seguintes componentes: "},
    {"components_remove_also", "remover os seguintes componentes: "},
    {"components_unmark_also", "desmarcar os seguintes componentes: "},
    {"components_install_remove_them", "Deseja fazer isso?"},
    {"components_group_deny_conflict",
     "Não é possível alternar o estado destes componentes, pois isso quebraria as dependências dos seguintes "
     "componentes: "},
    {"components_group_deny_conflict_suggestion", "Tente alternar os componentes um por um."},
    {"components_deny_implicit_remove",
     "Para remover este componente ou grupo de componentes, primeiro você precisa remover os componentes que "
     "não podem ser removidos implicitamente: "},
    {"options_page_hdr", "Especificação dos parâmetros dos componentes"},
    {"options_page_body1",
     " componentes selecionados para instalação exigem que você especifique determinadas configurações.\n"},
    {"options_page_body1_one",
     " componente selecionado para instalação exige que você especifique determinadas configurações.\n"},
    {"options_page_body3", "Agora você precisa definir cada parâmetro que for solicitado.\n"},
    {"options_page_body2", "Os parâmetros de %s componentes precisam ser especificados.\n"},
    {"options_page_body2_one", "Os parâmetros de %s componente precisam ser especificados.\n"},
    {"options_page_body4", "Os parâmetros de todos os componentes já foram definidos.\n"},
    {"options_page_body5", "\nComponente '%s': todos os parâmetros obrigatórios foram definidos.\n"},
    {"options_page_component", "%s) Componente: %s"},
    {"packages_page_hdr", "Preparando o seu sistema para a instalação do produto"},
    {"packages_page_hdr_upgrade", "Preparando o seu sistema para o upgrade do produto"},
    {"packages_page_hdr_update", "Preparando o seu sistema para a atualização dos componentes"},
    {"packages_page_hdr_add_remove", "Preparando o seu sistema para a adição e remoção de componentes"},
    {"packages_page_hdr_removal", "Preparando o seu sistema para a remoção de componentes"},
    {"packages_page_body_install",
     "Há %s pacotes necessários para o funcionamento correto do produto que\n"
     "não foram encontrados no seu sistema.\n"},
    {"packages_page_body_install_one",
     "Há %s pacote necessário para o funcionamento correto do produto que\n"
     "não foi encontrado no seu sistema.\n"},
    {"packages_page_body_upgrade", "Há %s pacotes que passarão por upgrade.\n"},
    {"packages_page_body_upgrade_one", "Há %s pacote que passará por upgrade.\n"},
    {"packages_page_body_update", "Há %s pacotes que serão atualizados.\n"},
    {"packages_page_body_update_one", "Há %s pacote que será atualizado.\n"},
    {"packages_page_body_remove", "Há %s pacotes que estão instalados, mas serão removidos.\n"},
    {"packages_page_body_remove_one", "Há %s pacote que está instalado, mas será removido.\n"},
    {"packages_no_reqpackages", "Nenhum pacote adicional é necessário para a instalação dos componentes selecionados."},
    {"err_no_pagers", "Advertência: Não foi possível encontrar os utilitários 'less' nem 'more'."},
    {"question_continue", "Deseja continuar?"},
    {"examine_skip_yesno",
     "Prosseguir com a instalação ou o upgrade sem resolver os problemas\n"
     "encontrados pode corromper os seus dados.\n"},
    {"question_show_settings",
     "Isso pode ter sido causado por um problema na origem da instalação, na sua conexão ou nas configurações do instalador.\n"
     "Deseja ver as configurações atuais do instalador e como alterá-las?"},
    {"need_also_message",
     "Os componentes que você selecionou exigirão a instalação de pacotes dos seguintes componentes: \n"},
    {"need_also_remove_message",
     "Os componentes que você selecionou exigirão a remoção de pacotes dos seguintes componentes: \n"},
    {"install_again",
     "Aviso: Uma nova compilação do produto foi lançada enquanto o\n"
     "Instalador do Tavix instalava os pacotes.\n"
     "Deseja instalá-la?"},
    {"press_enter_to_exit", "Pressione ENTER para sair ..."},
    {"added_comps_by_deps",
     "Os seguintes componentes serão instalados porque são exigidos pelos componentes que você selecionou:%s"},
    {"removed_comps_by_deps",
     "Os seguintes componentes serão removidos porque entram em conflito com os componentes que você "
     "selecionou para instalar ou exigem os componentes que você selecionou para remover:%s"},
    {"comps_no_options", "Nenhum dos componentes tem configurações de instalação."},
    {"options_select_all_IPs", "Usar todos os endereços IP"},
    {"confirm_uninstallation", "Tem certeza de que deseja remover %s?"},
    {"confirm_uninstallation_title", "Remoção de %s"},
    {"cancel_uninstallation", "A remoção foi cancelada pelo usuário."},

    // Progress, status, notice and error-report texts.
    {"download_file", "Baixando arquivo "},
    {"download_file_line", "Baixando arquivo %s: %s"},
    {"download_total_progress", "(%s de %s) "},
    {"download_retry_progress", " (tentativa %s de %s)"},
    {"download_completed", "concluído."},
    {"download_done", "foi concluído."},
    {"download_retry", "%s. Nova tentativa em %s segundos..."},
    {"download_retry_one", "%s. Nova tentativa em %s segundo..."},
    {"download_waiting_host", "aguardando resposta de %s, no máximo mais %s segundos..."},
    {"download_waiting_host_one", "aguardando resposta de %s, no máximo mais %s segundo..."},
    {"download_unknown_address", "endereço desconhecido"},
    {"download_all_done", "O download de todos os arquivos foi concluído."},
    {"download_ext_catalog_feed", "Baixando o feed do Catálogo de Extensões..."},
    {"progress_stage_init", "O Instalador do Tavix foi iniciado"},
    {"progress_stage_prep", "Preparando o sistema"},
    {"progress_stage_resolv", "Resolvendo o pacote"},
    {"progress_stage_download", "Baixando pacotes"},
    // Shown before removals too, so it speaks of changes, not of installing.
    {"install_start", "Aplicando as alterações ao sistema"},
    {"dpkg_register_new_arch", "Registrando o suporte à arquitetura %s"},
    {"process_apt_get_update", "Sincronizando os arquivos de índice de pacotes do Debian APT..."},
    {"checking_deps", "Verificando se as dependências dos pacotes estão resolvidas."},
    {"still_working", "ainda em andamento, %s segundos até agora..."},
    {"still_working_one", "ainda em andamento, %s segundo até agora..."},
    {"installling_pkgs", "Instalando pacotes"},
    {"upgrading_pkgs", "Fazendo o upgrade dos pacotes"},
    {"updating_pkgs", "Atualizando pacotes"},
    {"changing_pkgs", "Instalando e removendo pacotes"},
    {"removing_pkgs", "Removendo pacotes"},
    {"run_started_install", "Instalação iniciada em segundo plano"},
    {"run_started_upgrade", "Upgrade iniciado em segundo plano"},
    {"run_started_update", "Atualização dos componentes iniciada em segundo plano"},
    {"run_started_add_remove", "Adição e remoção de componentes iniciadas em segundo plano"},
    {"run_started_removal", "Remoção de componentes iniciada em segundo plano"},
    {"run_time_install", "tempo de instalação %s s."},
    {"run_time_upgrade", "tempo de upgrade %s s."},
    {"run_time_update", "tempo de atualização %s s."},
    {"run_time_add_remove", "tempo de adição e remoção de componentes %s s."},
    {"run_time_removal", "tempo de remoção %s s."},
    {"install_remove", "Removendo o pacote %s"},
    {"install_install_package", "Instalando o pacote %s"},
    {"warn_apt_cdrom_in_source",
     "Advertência: Foram detectadas fontes de CD/DVD na lista de fontes do APT.\n"
     "Isso pode fazer o Instalador do Tavix travar quando o APT tentar instalar algo\n"
     "do CD/DVD."},
    {"warn_apt_sections_missing",
     "Advertência: As fontes do APT da release deste sistema (%s) não têm as seções %s. Os "
     "componentes que precisam de pacotes dessas seções não podem ser instalados: adicione as seções "
     "a essas linhas das fontes do APT."},
    {"err_set_proxyvar", "Advertência: Falha ao definir a variável de ambiente http_proxy."},
    // Shown after removals too, so it speaks of changes, not of installed packages.
    {"install_ok", "As alterações foram aplicadas com sucesso."},
    {"changes_products", "Produtos alterados:"},
    {"changes_components", "Componentes alterados:"},
    {"log_started", "%s %s (revisão %s) iniciado em (fuso horário %s) %s"},
    {"log_arguments", "Argumentos da linha de comando: %s"},
    {"changes_installed", "instalado"},
    {"changes_upgraded", "upgrade concluído"},
    {"changes_updated", "atualizado"},
    {"changes_removed", "removido"},
    {"err_send_mail", "Advertência: Falha ao enviar o relatório de instalação por e-mail."},
    {"examine_perform", "Iniciando os verificadores de componentes e do produto..."},
    {"examine_unpassed", "A validação de componentes e produto detectou pelo menos um problema importante:"},
    {"examine_post_results", "Resultados da verificação dos componentes e do produto:\n%s"},
    {"check_system_packages", "Verificando os pacotes instalados... "},
    {"read_system_packages", "Obtendo informações sobre os pacotes instalados... "},
    {"checking_comps_status", "Detectando os componentes do produto instalados."},
    {"components_allready_installed",
     "Você já tem a última versão dos produtos e todos os componentes selecionados instalados. A instalação "
     "não continuará."},
    {"err_chk_md5", "Falha ao calcular uma soma de verificação para o arquivo %s"},
    {"new_build_avail", "Advertência: Uma nova compilação do produto está disponível no servidor."},
    {"err_read_prodsinfo", "Falha ao ler as informações do produto no arquivo %s: %s"},
    {"status_not_locked", "O Instalador do Tavix não está em execução."},
    {"status_locked_by_another", "A operação de atualização foi bloqueada por outro processo de atualização."},
    {"status_busy", "Outra instância do Instalador do Tavix já está em execução."},
    {"status_lock_holder", "Ele é mantido pelo processo %s (%s)."},
    {"status_lock_advice", "Aguarde até que termine ou interrompa-o com 'installer stop'."},
    {"status_daemon_launched", "O daemon do Instalador do Tavix foi iniciado."},
    {"stop_already_stopped", "O Instalador do Tavix não está em execução."},
    {"stop_sent", "O encerramento do Instalador do Tavix foi solicitado."},
    {"interrupted_nothing_changed", "Nada foi alterado."},
    {"dry_run_nothing_installed", "Nada foi instalado (simulação)."},
    {"answer_sources_removed", "O registro das fontes de pacotes para esta resposta foi desfeito."},
    {"answer_sources_arch_removed", "O registro das fontes de pacotes e da arquitetura %s para esta resposta foi desfeito."},
    {"tries_count_note", "--tries 1 faz duas tentativas ao todo"},
    {"user_canceled", "Interrompido pelo usuário"},
    {"error_sys_stable", "Nem todos os pacotes foram instalados."},
    {"error_sys_unsure",
     "Advertência! Nem todos os pacotes foram instalados.\n"
     "Verifique se os serviços do seu sistema estão funcionando."},
    {"error_sys_broken", "Atenção! O seu software pode não estar funcionando."},
    {"error_rep_again", "Tente instalar os pacotes novamente mais tarde."},
    {"error_supp_none", "Resolva este problema e tente instalar os pacotes novamente."},
    {"error_supp_maybe",
     "Resolva este problema e tente instalar os pacotes novamente.\n"
     "Visite " OM_SUPPORT_URL " para procurar uma solução."},
    {"error_supp_need", "Visite " OM_SUPPORT_URL " para procurar uma solução."},
    {"error_rep_none", ""},
    {"releases_reporter_no_updates",
     "Não há atualizações. Você tem as versões mais recentes dos componentes instalados."},
    {"releases_reporter_list_empty", "Não há versões de produto adequadas."},
    {"err_dep_from_pkg_unresolved", "%s: Nenhuma solução adequada foi encontrada\npara a dependência \"%s\".\n"},
    {"err_pkg_downgrade",
     "Não é possível fazer o downgrade do pacote '%s' para a versão %s:\n"
     "  a versão %s está instalada no momento."},
    {"err_pkg_clash", "Os pacotes \"%s\" e \"%s\" não podem ser instalados ao mesmo tempo"},
    {"err_pkg_clash_alone", "Os pacotes \"%s\" e \"%s\" não podem ser instalados ao mesmo tempo."},
    {"err_pkg_fileconfl", "por causa do conflito com o arquivo \"%s\""},
    {"err_pkg_depconfl", "porque \"%s\" entra em conflito com \"%s\"."},
    {"pkg_select_reason", "O pacote \"%s\" foi escolhido por causa das seguintes dependências:"},
    {"pkg_select_depend", "    \"%s\" de \"%s\""},
    {"goto_webinterface_url", "\nA interface web foi iniciada.\n  Visite %s no seu navegador.\n\n"},
    {"webinterface_exit_by_timeout",
     " O Instalador do Tavix foi fechado por causa de um longo período de inatividade."},
    {"webinterface_stopped", "A interface web foi interrompida."},
    {"upgrade_from_not_supported_versions",
     "Você pode fazer o upgrade de %s somente para %s ou uma versão anterior. Se você deseja fazer o upgrade "
     "para a última versão, consulte o seguinte artigo: %s"},
    {"os_win2003_not_supported",
     "O Windows Server 2003 não é mais suportado pelo Tavix. Recomendamos que você use versões mais recentes "
     "do sistema operacional de acordo com a nossa política de ciclo de vida (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008_not_supported_product_installed",
     "O Windows Server 2008 não é mais suportado pelo Tavix. Recomendamos que você use versões mais recentes "
     "do sistema operacional de acordo com a nossa política de ciclo de vida (" OM_LIFECYCLE_POLICY_URL
     "). Consulte o Guia de Migração (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008_not_supported_product_not_installed",
     "O Windows Server 2008 não é mais suportado pelo Tavix. Recomendamos que você use versões mais recentes "
     "do sistema operacional de acordo com a nossa política de ciclo de vida (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008r2_not_supported_product_installed",
     "O Windows Server 2008 R2 não é mais suportado pelo Tavix. Recomendamos que você use versões mais "
     "recentes do sistema operacional de acordo com a nossa política de ciclo de vida (" OM_LIFECYCLE_POLICY_URL
     "). Consulte o Guia de Migração (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008r2_not_supported_product_not_installed",
     "O Windows Server 2008 R2 não é mais suportado pelo Tavix. Recomendamos que você use versões mais "
     "recentes do sistema operacional de acordo com a nossa política de ciclo de vida (" OM_LIFECYCLE_POLICY_URL ")."},

    // Rows that no operation shows; every language still carries them.
    {"searching_need_pkgs", "Determinando os pacotes que precisam ser instalados."},
    {"installing_pkglist", "Instalando os seguintes pacotes:"},
    {"err_no_librpm", "Erro: Não é possível instalar pacotes RPM sem a librpm."},
    {"deps_report_head", "Os seguintes itens podem causar a falha da instalação:"},
    {"deps_long_report",
     "Também foram encontrados outros problemas. Para obter detalhes,\nconsulte o arquivo de registro: %s.\n"},
    {"examine_presetup", "Verificando os componentes antes da atualização"},
    {"examine_postsetup", "Verificando os componentes após a atualização"},

    // Command-line usage: the extended option help, the command list and the help of
    // one command (whose rows are formatted with the product id, an example release
    // version and an example release id as %1%, %2% and %3%).
    {"usage_cmd_prefix", "Uso: installer "},
    {"usage_cmd_version", "Mostrar as informações de versão do Instalador do Tavix."},
    {"usage_cmd_help", "Mostrar a ajuda de um comando ou listar todos os comandos."},
    {"usage_cmd_list_all", "Listar todos os produtos e releases disponíveis na origem da instalação."},
    {"usage_cmd_list",
     "Listar as entidades disponíveis para o sistema operacional instalado: produtos,\n"
     "releases, componentes ou predefinições."},
    {"usage_cmd_list_tail",
     "Exemplos:\n"
     "  Listar os produtos disponíveis:\n"
     "    list\n"
     "  Listar as últimas releases disponíveis do Tavix com os níveis padrão:\n"
     "    list %1%\n"
     "  Listar todas as releases disponíveis do Tavix:\n"
     "    list %1% all\n"
     "  Mostrar a última release de prévia do Tavix (com o nível 'testing'):\n"
     "    list %1% testing\n"
     "  Listar componentes do Tavix %2% (selecionado pelo ID do produto e versão):\n"
     "    list %1% %2% --components\n"
     "  Listar as predefinições de instalação do Tavix %2%\n"
     "  (selecionado pelo ID de release):\n"
     "    list %3% --presets\n"},
    {"usage_cmd_install", "Instalar um produto usando um conjunto específico de componentes."},
    {"usage_cmd_install_tail",
     "Exemplos:\n"
     "  Instalar o conjunto recomendado de componentes da última release do Tavix\n"
     "  disponível para todos:\n"
     "    install\n"
     "  Instalar a última release de prévia disponível do Tavix:\n"
     "    install testing\n"
     "  Instalar o Tavix %2% (selecionado pela versão):\n"
     "    install %1% %2%\n"
     "  Instalar o conjunto completo de componentes do Tavix %2%, exceto 'java' e\n"
     "  'horde' (a release é selecionada pelo ID):\n"
     "    install %3% --preset Full --without java horde\n"},
    {"usage_cmd_upgrade", "Fazer o upgrade de um produto instalado."},
    {"usage_cmd_upgrade_tail",
     "Exemplos:\n"
     "  Fazer o upgrade para o Tavix %2% (selecionado pelo ID do produto e\n"
     "  versão):\n"
     "    upgrade %1% %2%\n"
     "  Fazer o upgrade para o Tavix %2% (selecionado pelo ID de release):\n"
     "    upgrade %3%\n"
     "  Fazer o upgrade para a última release estável disponível do Tavix:\n"
     "    upgrade %1% stable\n"},
    {"usage_cmd_update", "Atualizar um produto instalado."},
    {"usage_cmd_update_tail",
     "Exemplos:\n"
     "  Instalar as últimas atualizações disponíveis de todos os produtos instalados:\n"
     "    update\n"
     "  Atualizar a instalação do Tavix:\n"
     "    update %1%\n"
     "  Instalar somente as atualizações do Tavix, sem atualizar outros serviços\n"
     "  gerenciados pelo Tavix, se possível (somente para o produto '%1%'):\n"
     "    update --panel-only\n"},
    {"usage_cmd_add", "Adicionar componentes a um produto instalado."},
    {"usage_cmd_remove", "Remover componentes de um produto instalado."},
    {"usage_cmd_add_remove_tail", "PRODUTO deve ser especificado, a menos que haja somente um produto instalado.\n"},
    {"usage_cmd_stop", "Parar um Instalador do Tavix que já está em execução."},
    {"usage_selector",
     "Cada SELETOR é um dos seguintes:\n"
     "  ID do produto,         por exemplo '%1%'\n"
     "  nível de release,      por exemplo 'stable', ou 'all' sem filtro de nível\n"
     "  versão,                por exemplo '%2%'\n"
     "  ID de release,         por exemplo '%3%'\n"
     "\nUse o comando 'list' para verificar quais seletores são válidos.\n"},
    {"usage_components",
     "As opções que aceitam COMPONENTES aceitam vários valores.\n"
     "Todos os exemplos de uso a seguir são válidos:\n"
     "  --components java --components horde\n"
     "  --components java horde\n"
     "  --components java,horde\n"},
    {"usage_product",
     "PRODUTO é um seletor de ID do produto, por exemplo '%1%'.\n"
     "Use o comando 'list' para verificar quais IDs de produto são válidos.\n"},
    {"usage_verbose",
     "Para ver a lista completa de opções disponíveis, adicione '--verbose' ou '-v'\n"
     "à linha de comando."},
    {"usage_hdr_command_opts", "Opções do comando"},
    {"usage_hdr_general_opts", "Opções gerais"},
    {"usage_hdr_download_opts", "Opções de download"},
    {"usage_hdr_proxy_opts", "Opções de proxy"},
    {"usage_hdr_skip_opts", "Opções para desativar aspectos do comportamento"},
    {"usage_hdr_env_opts", "Opções para substituir o ambiente do sistema operacional detectado"},
    {"usage_opt_source",
     "Origem da instalação: o URL de um espelho ou o caminho absoluto de um diretório que contém o arquivo "
     "products.inf3 de nível superior"},
    {"usage_opt_target", "Diretório para armazenar os arquivos temporários baixados"},
    {"usage_opt_tries", "Número máximo de novas tentativas das operações de download"},
    {"usage_opt_ext", "URL do endpoint do catálogo de extensões do Tavix"},
    {"usage_opt_proxy_host", "Nome de domínio ou endereço IP do servidor proxy HTTP(S)"},
    {"usage_opt_proxy_port", "Número da porta do servidor proxy"},
    {"usage_opt_proxy_user", "Nome do usuário do servidor proxy"},
    {"usage_opt_proxy_pass", "Senha do usuário do servidor proxy"},
    {"usage_opt_skip_examine", "Não executar os scripts de validação do ambiente e do estado do produto"},
    {"usage_opt_skip_gpg", "Não verificar as assinaturas GPG dos pacotes"},
    {"usage_opt_skip_cleanup", "Não limpar os repositórios de pacotes ao sair"},
    {"usage_opt_no_self_upgrade", "Não permitir que o Instalador do Tavix faça o próprio upgrade ou downgrade"},
    {"usage_opt_help", "Mostrar esta mensagem de ajuda"},
    {"usage_opt_xml",
     "Formatar a saída como XML. Nesse modo, o código de saída é sempre zero e todos os erros são relatados "
     "como parte do XML"},
    {"usage_opt_debug", "Maximizar o detalhamento do arquivo de registro"},
    {"usage_opt_truncate_log", "Limpar o arquivo de registro a cada inicialização do Instalador do Tavix"},
    {"usage_opt_separate_log", "Usar um novo arquivo de registro a cada inicialização do Instalador do Tavix"},
    {"usage_opt_email", "Endereço de e-mail para o qual enviar o relatório após o término do Instalador do Tavix"},
    {"usage_opt_verbose", "Tornar a mensagem de ajuda mais detalhada"},
    {"usage_opt_completion", "Gerar a lista de opções legível por máquina em vez da mensagem de ajuda de um comando"},
    {"usage_opt_override_os_name", "Substituir o nome do sistema operacional detectado"},
    {"usage_opt_override_os_vendor", "Substituir o fornecedor do sistema operacional detectado"},
    {"usage_opt_override_os_version", "Substituir a versão do sistema operacional detectado"},
    {"usage_opt_override_os_arch", "Substituir a arquitetura do sistema operacional detectado"},
    {"usage_opt_override_env", "Substituir o ambiente detectado (valores possíveis: 'dedicated', 'kq')"},
    {"usage_opt_list_presets", "Mostrar os nomes das predefinições de instalação disponíveis"},
    {"usage_opt_list_components", "Mostrar os componentes disponíveis e o status da instalação deles"},
    {"usage_opt_list_options", "Mostrar as configurações de instalação disponíveis de cada componente"},
    {"usage_opt_dry_run",
     "Não executar de fato a operação. Em vez disso, mostrar os pacotes que serão instalados, atualizados ou "
     "removidos, marcados com [I], [U] e [R], respectivamente"},
    {"usage_opt_install_preset",
     "Instalar um conjunto predefinido de componentes. Use o comando 'list' com a opção '--presets' para "
     "verificar as predefinições disponíveis"},
    {"usage_opt_install_with", "Adicionar componentes à predefinição selecionada"},
    {"usage_opt_install_without", "Subtrair componentes da predefinição selecionada"},
    {"usage_opt_install_components", "Instalar os componentes especificados"},
    {"usage_opt_install_options",
     "Alterar as configurações dos componentes do produto. Use o comando 'list' com a opção '--options' para "
     "verificar as configurações disponíveis"},
    {"usage_opt_update_panel_only",
     "Atualizar somente os pacotes do Tavix, sem atualizar serviços de terceiros, se possível"},
    {"usage_opt_addremove_components", "Adicionar ou remover os componentes especificados"},
    {"usage_opt_stop_terminate",
     "Encerrar o Instalador do Tavix em execução o mais rápido possível, mesmo que uma instalação, atualização ou "
     "upgrade já esteja em andamento (ATENÇÃO: isso pode deixar o sistema em um estado inconsistente)"},

    // The extended option help: usage_header, the sections from usage_install to
    // usage_help and usage_end are printed back to back, so each section opens with
    // a blank before its title and closes with an empty line.
    {"usage_header",
     "Uso: installer [OPTIONS]\n"
     "\n"
     "Execute o Instalador do Tavix sem opções para iniciá-lo como um assistente\n"
     "interativo.\n"
     "\n"},
    {"usage_install",
     " Opções de instalação de produtos e componentes:\n"
     "    --installation-type <type name>\n"
     "                         Instalar um conjunto predefinido de componentes (um\n"
     "                         tipo de instalação). Esta opção só pode ser usada para\n"
     "                         instalar um produto, não quando uma versão dele já está\n"
     "                         instalada.\n"
     "                         Exemplos:\n"
     "                         1) Instalar o conjunto recomendado de componentes da\n"
     "                         última release do Tavix disponível para todos:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-latest --installation-type Recommended\n"
     "                         2) Instalar todos os componentes da última release\n"
     "                         estável do Tavix:\n"
     "                           --select-product-id tavix --select-release-latest \\\n"
     "                           --tier stable --installation-type Full\n"
     "\n"
     "    --install-component <component id>\n"
     "                         Instalar o componente com o identificador especificado.\n"
     "                         Esta opção pode ser usada tanto na primeira instalação\n"
     "                         de um produto quanto para adicionar componentes a um\n"
     "                         produto instalado.\n"
     "                         Exemplos:\n"
     "                         1) Instalar o Tavix 12.5.30 com os componentes\n"
     "                         especificados (a lista de componentes está abreviada):\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --install-component panel \\\n"
     "                           --install-component phpgroup \\\n"
     "                           --install-component web-hosting ...\n"
     "                         2) Adicionar o componente 'java' ao Tavix instalado:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --install-component java\n"
     "\n"
     "    --set-option <setting_name>=<setting_value>\n"
     "                         Alterar o valor de uma configuração de componente. Para\n"
     "                         ver a lista de todas as configurações disponíveis, use\n"
     "                         a opção --show-options.\n"
     "\n"},
    {"usage_remove",
     " Opções de remoção de produtos e componentes:\n"
     "    --remove-component <component id>\n"
     "                         Remover o componente com o identificador especificado.\n"
     "                         Exemplos:\n"
     "                         1) Remover o componente de webmail 'horde':\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component horde\n"
     "                         2) Substituir o servidor de e-mail 'qmail' pelo\n"
     "                         'postfix':\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component qmail --install-component postfix\n"
     "\n"
     "    --remove-everything  Remover todos os componentes da versão do produto\n"
     "                         selecionada, o que na prática desinstala o produto.\n"
     "                         Exemplo:\n"
     "                           --select-product-id tavix --remove-everything\n"
     "\n"},
    {"usage_upgrade",
     " Opções de atualização e upgrade de um produto:\n"
     "    --upgrade-installed-components\n"
     "                         Atualizar ou fazer o upgrade de todos os componentes\n"
     "                         instalados da versão do produto selecionada.\n"
     "                         Exemplos:\n"
     "                         1) Instalar as últimas atualizações da versão instalada\n"
     "                         do Tavix:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --upgrade-installed-components\n"
     "                         2) Fazer o upgrade do Tavix para a versão 12.5.30:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --upgrade-installed-components\n"
     "\n"},
    {"usage_selectors",
     " Opções de seleção de um produto e da sua versão:\n"
     "    --select-product-id <product id>\n"
     "                         Selecionar um produto pelo seu identificador. Para ver\n"
     "                         os identificadores dos produtos, use\n"
     "                         --show-all-releases. Esta opção depende da ordem: ela\n"
     "                         deve ser especificada antes das opções que selecionam\n"
     "                         uma release.\n"
     "\n"
     "    --select-release-id <release id>\n"
     "                         Selecionar uma release do produto pelo seu\n"
     "                         identificador.\n"
     "\n"
     "    --select-release-latest\n"
     "                         Selecionar a última release disponível para este\n"
     "                         sistema operacional dentro dos níveis selecionados.\n"
     "\n"
     "    --select-release-current\n"
     "                         Selecionar a release instalada.\n"
     "\n"
     "    --tier <tiers>       Selecionar as releases dos níveis especificados.\n"
     "                         Separe vários níveis com vírgulas.\n"
     "                         Por exemplo: --tier stable,release,testing\n"
     "\n"
     "    --all-versions       Não filtrar as releases por níveis. Desde a versão\n"
     "                         3.11 do Instalador do Tavix, cada versão do produto\n"
     "                         pertence a um ou mais níveis de release e, por\n"
     "                         padrão, são mostradas somente as últimas versões dos\n"
     "                         níveis 'stable,release,current' e a versão instalada.\n"
     "\n"},
    {"usage_list",
     " Opções para listar as entidades disponíveis na origem da instalação:\n"
     "    --show-releases      Mostrar as releases disponíveis para este sistema\n"
     "                         operacional com os seus identificadores, descrições e\n"
     "                         níveis. A primeira coluna é o identificador do produto\n"
     "                         e a segunda, o identificador da release, a serem\n"
     "                         usados com as opções --select-product-id,\n"
     "                         --select-release-id e --tier.\n"
     "\n"
     "    --show-all-releases  Mostrar todas as releases disponíveis na origem da\n"
     "                         instalação, no mesmo formato.\n"
     "\n"
     "    --show-os-list       Mostrar os sistemas operacionais suportados pela versão\n"
     "                         do produto selecionada.\n"
     "\n"
     "    --show-installation-types\n"
     "                         Mostrar os nomes dos conjuntos predefinidos de\n"
     "                         componentes (tipos de instalação) da versão do produto\n"
     "                         selecionada.\n"
     "\n"
     "    --show-components    Mostrar os componentes da versão do produto selecionada\n"
     "                         com o status da instalação e as descrições deles.\n"
     "\n"
     "    --show-upgradable-components\n"
     "                         Mostrar os componentes instalados que têm atualizações.\n"
     "\n"
     "    --show-options       Mostrar as configurações dos componentes. Esta opção só\n"
     "                         pode ser usada junto com --show-components ou\n"
     "                         --show-upgradable-components.\n"
     "\n"
     "    --show-packages      Não instalar, atualizar nem remover nada. Em vez disso,\n"
     "                         mostrar os pacotes que seriam instalados, atualizados\n"
     "                         ou removidos, marcados com [I], [U] e [R],\n"
     "                         respectivamente.\n"
     "\n"},
    {"usage_feedback",
     " Opções de controle do feedback:\n"
     "    --enable-feedback    Iniciar o envio automático ao Tavix de relatórios sobre\n"
     "                         problemas de instalação e de upgrade. Importante: esta\n"
     "                         opção se aplica a todas as operações futuras com o\n"
     "                         Tavix.\n"
     "\n"
     "    --disable-feedback   Parar o envio automático ao Tavix de relatórios sobre\n"
     "                         problemas de instalação e de upgrade. Importante: esta\n"
     "                         opção se aplica a todas as operações futuras com o\n"
     "                         Tavix.\n"
     "\n"},
    {"usage_download",
     " Opções de download:\n"
     "    --source <URL ou caminho absoluto>\n"
     "                         Origem da instalação: o URL de um espelho ou o caminho\n"
     "                         absoluto de um diretório que contém o arquivo\n"
     "                         products.inf3 de nível superior. Valores de exemplo:\n"
     "                         " OM_UPDATE_SERVER_URL "\n"
     "                         /root/helvarine/\n"
     "                         " OM_UPDATE_SERVER_WINDOWS_URL "\n"
     "                         C:\\HelvarineInstaller\\helvarine\n"
     "\n"
     "    --target <dir>       Diretório para armazenar os arquivos temporários\n"
     "                         baixados. Valor de exemplo:\n"
     "                         /root/helvarine/\n"
     "\n"
     "    --download-retry-count <number>\n"
     "                         Número máximo de novas tentativas das operações de\n"
     "                         download.\n"
     "\n"},
    {"usage_proxy",
     " Opções do servidor proxy:\n"
     "    --proxy-host <host>  Nome de domínio ou endereço IP do servidor proxy\n"
     "                         HTTP(S).\n"
     "\n"
     "    --proxy-port <port>  Número da porta do servidor proxy.\n"
     "\n"
     "    --proxy-user <user>  Definir o nome do usuário para a autorização no\n"
     "                         servidor proxy.\n"
     "\n"
     "    --proxy-password <password>\n"
     "                         Definir a senha para a autorização no servidor proxy.\n"
     "\n"},
    {"usage_override",
     " Opções para substituir o ambiente do sistema operacional detectado:\n"
     "    --override-os-name <arg>\n"
     "                         Substituir o nome do sistema operacional detectado.\n"
     "\n"
     "    --override-os-vendor <arg>\n"
     "                         Substituir o fornecedor do sistema operacional\n"
     "                         detectado.\n"
     "\n"
     "    --override-os-version <arg>\n"
     "                         Substituir a versão do sistema operacional detectado.\n"
     "\n"
     "    --override-os-arch <arg>\n"
     "                         Substituir a arquitetura do sistema operacional\n"
     "                         detectado.\n"
     "\n"
     "    --override-environment <arg>\n"
     "                         Substituir o ambiente detectado (valores possíveis:\n"
     "                         'dedicated', 'kq').\n"
     "\n"},
    {"usage_no_warn",
     " Opções para suprimir avisos:\n"
     "    --skip-components-check\n"
     "                         Não executar os scripts de validação do estado do\n"
     "                         ambiente, incluindo a verificação anterior ao upgrade.\n"
     "                         Esta opção se destina ao modo autônomo e não é\n"
     "                         recomendada em outros casos.\n"
     "\n"},
    {"usage_automation",
     " Opções de interação com outros softwares e de automação das atualizações:\n"
     "    --enable-xml-output  Gerar toda a saída no formato XML. Os erros são\n"
     "                         relatados como parte da saída XML. Nesse modo, o código\n"
     "                         de saída é sempre zero.\n"
     "\n"
     "    --query-status       Verificar se o Instalador do Tavix está ativo. O status\n"
     "                         é retornado como código de saída (\n"
     "                         0 - o Instalador do Tavix está ocioso,\n"
     "                         1 - o Instalador do Tavix está em execução e ocupado),\n"
     "                         ou como XML quando --enable-xml-output é especificado.\n"
     "\n"
     "    --check-updates      Mostrar as releases para as quais a versão instalada do\n"
     "                         produto pode ser atualizada ou receber upgrade.\n"
     "                         Exemplo:\n"
     "                           --select-product-id tavix --check-updates\n"
     "\n"
     "    --no-daemon          Executar o processo de instalação em primeiro plano.\n"
     "\n"},
    {"usage_web",
     " Opções da interface web:\n"
     "    --web-interface      Abrir o assistente de instalação da Web em um\n"
     "                         navegador.\n"
     "\n"
     "    --ssl-cert <file.pem>\n"
     "                         O arquivo de certificado usado para proteger as\n"
     "                         conexões com o assistente de instalação da Web.\n"
     "\n"
     "    --without-ssl        Não proteger as conexões com o assistente de instalação\n"
     "                         da Web.\n"
     "\n"},
    {"usage_console",
     " Opções da interface de usuário interativa do console:\n"
     "    --no-clear           Não limpar a tela ao passar de uma página do assistente\n"
     "                         para outra.\n"
     "\n"},
    {"usage_obsolete",
     " Opções obsoletas:\n"
     "    --disable-tavix-sys-updates\n"
     "                         Não usar as atualizações do sistema operacional\n"
     "                         fornecidas com o Tavix e com outros produtos.\n"
     "\n"
     "    --install-everything\n"
     "                         Instalar todos os componentes da versão do produto\n"
     "                         selecionada. Use '--installation-type Full' em vez\n"
     "                         disso, se o produto oferecer esse tipo de instalação.\n"
     "\n"},
    {"usage_deprecated",
     " Opções descontinuadas e ignoradas:\n"
     "    --source-type        Esta opção foi descontinuada e será ignorada. O tipo de\n"
     "                         origem é detectado a partir do valor da opção --source.\n"
     "\n"
     "    --no-space-check     Esta opção foi descontinuada e será ignorada. Para\n"
     "                         ignorar a verificação do espaço em disco, use a opção\n"
     "                         --skip-components-check.\n"
     "\n"
     "    --add-source         Esta opção foi descontinuada e será ignorada. Adicione\n"
     "                         repositórios de pacotes com o gerenciador de pacotes do\n"
     "                         sistema (apt ou yum).\n"
     "\n"
     "    --show-additional-source-types\n"
     "                         Esta opção foi descontinuada e será ignorada.\n"
     "\n"
     "    --show-additional-sources\n"
     "                         Esta opção foi descontinuada e será ignorada.\n"
     "\n"
     "    --allow-kernel-install\n"
     "                         Esta opção foi descontinuada e será ignorada. As\n"
     "                         versões modernas do produto não precisam de atualização\n"
     "                         do kernel.\n"
     "\n"
     "    --install-system-only\n"
     "                         Esta opção foi descontinuada e será ignorada. Os\n"
     "                         pacotes do produto são sempre instalados.\n"
     "\n"
     "    --disable-major-updates\n"
     "                         Esta opção foi descontinuada e será ignorada. As\n"
     "                         atualizações que contêm somente patches não são mais\n"
     "                         suportadas; cada atualização é instalada como uma\n"
     "                         release completa.\n"
     "\n"
     "    --reinstall-patch    Esta opção foi descontinuada e será ignorada. Os\n"
     "                         patches não são usados desde o Glarvant.\n"
     "\n"
     "    --repatch            Esta opção foi descontinuada e será ignorada. Os\n"
     "                         patches não são usados desde o Glarvant.\n"
     "\n"
     "    --mirror-os          Esta opção foi descontinuada e será ignorada.\n"
     "\n"},
    {"usage_logging",
     " Opções de controle do registro:\n"
     "    --notify-email <email>\n"
     "                         Endereço de e-mail para o qual enviar os relatórios\n"
     "                         depois que o Instalador do Tavix concluir uma tarefa.\n"
     "\n"
     "    --truncate-log       Limpar o arquivo de registro a cada inicialização do\n"
     "                         Instalador do Tavix.\n"
     "\n"
     "    --separate-log       Usar um novo arquivo de registro a cada inicialização\n"
     "                         do Instalador do Tavix.\n"
     "\n"
     "    --debug              Maximizar o detalhamento do arquivo de registro.\n"
     "\n"},
    {"usage_help",
     " Opções para obter informações sobre o Instalador do Tavix:\n"
     "    --version            Mostrar a versão do Instalador do Tavix.\n"
     "\n"
     "    --usage,\n"
     "    --help               Mostrar a página principal da ajuda.\n"
     "\n"
     "    --help-options       Mostrar esta página de ajuda.\n"
     "\n"},
    {"usage_end", "Consulte 'installer help' para saber mais sobre a interface baseada em comandos.\n"},

    // The command list in the English columns: four blanks, the command word, and its
    // description from the fifteenth column.
    {"usage_commands",
     "Uso: installer COMMAND [OPTIONS]\n"
     "\n"
     "Instalar, atualizar ou fazer o upgrade do Tavix.\n"
     "Se nenhum comando for especificado, o Instalador do Tavix será iniciado no modo\n"
     "interativo.\n"
     "\n"
     "Comandos:\n"
     "    list      Mostrar os produtos, releases, componentes ou predefinições\n"
     "              disponíveis\n"
     "    list-all  Mostrar todos os produtos e releases\n"
     "    install   Instalar um produto\n"
     "    update    Atualizar um produto instalado\n"
     "    add       Adicionar componentes a um produto instalado\n"
     "    remove    Remover componentes de um produto instalado\n"
     "    upgrade   Fazer o upgrade de um produto instalado\n"
     "    stop      Parar um Instalador do Tavix que já está em execução\n"
     "    version   Mostrar as informações de versão do Instalador do Tavix\n"
     "    help      Mostrar a ajuda de um comando especificado ou listar todos os\n"
     "              comandos\n"
     "\n"
     "Consulte 'installer help COMMAND' para obter mais informações sobre um comando.\n"
     "Consulte 'installer --help-options' para ver a interface estendida baseada em\n"
     "opções.\n"},

    {"wizard_cancelled", "A instalação foi cancelada. Nada foi alterado."},
    {"wizard_cancelled_upgrade", "O upgrade foi cancelado. Nada foi alterado."},
    {"wizard_cancelled_update", "A atualização foi cancelada. Nada foi alterado."},
    {"wizard_cancelled_add_remove", "A modificação foi cancelada. Nada foi alterado."},
    {"wizard_cancelled_removal", "A remoção foi cancelada. Nada foi alterado."},

    {"warn_deprecated_option", "ATENÇÃO: A opção de linha de comando '%s' foi descontinuada e será ignorada."},
    {"self_upgrade_getting", "Obtendo a nova versão do %s..."},
    {"self_upgrade_got", "Download concluído, o %s está pronto para reiniciar."},
    {"self_upgrade_restart", "Reiniciando o %s..."},
};

// Must come after uiTexts, which the macro takes by name. The array has no written bound, so its
// size follows from its rows, and adding or dropping a row needs no count changed here. A const
// object at namespace scope is local to its source file unless an earlier declaration marks it
// extern, so other files can reach uiTable by name only through such a declaration; renaming it or
// its namespace means changing that too.
const CatalogueTable uiTable = OM_CATALOGUE_TABLE(uiTexts);
}  // namespace catalogue_pt_BR
