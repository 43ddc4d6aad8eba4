/*
 * Supplies one language's worth of message texts as static data: an array of key and text pairs,
 * then a table object built from that array for the rest of the program to look texts up in. No
 * function here runs; the keys are what calling code knows, and the Portuguese strings are what
 * the user sees. Link addresses are spliced in at compile time through OM_ macros placed between
 * string literals, so each of those macros has to expand to a string literal itself. Run-time
 * values enter later through the %s and %1% style marks left inside the texts.
 */
#include "messages/Addresses.h"
#include "messages/CatalogueTable.h"

// The European Portuguese console and usage texts, laid over the English ones under
// "pt_PT.UTF-8". The seven English-only keys are not written here.
//
// European words and spelling ("ficheiro", "utilizador", "palavra-passe", "registo",
// "sistema operativo"); the user is addressed through the verb alone, requests are
// imperatives in the third person, ongoing actions "A" and the infinitive. Quotation
// marks are ASCII. The program keeps its display name, "Tavix Installer"; the usage
// lines call it "installer". Whatever the program reads or runs stays as in English:
// legend letters, the answers Y and N, option names, command words, tier values, sample
// command lines, configuration keys and file names. Every blank and "\n" at either end is
// the English one, since callers join values and texts on them.

namespace catalogue_pt_PT {
// Keys are matched as written, so odd spellings such as "installling_pkgs" must stay. The %s marks
// carry no number, so their order is fixed: err_pkg_downgrade takes package, wanted version,
// installed version, and a reworded sentence must keep that sequence. Numbered marks may repeat or
// move: with tavix, 12.5.30 and TAVIX_12_5_30, "upgrade %1% %2%" reads "upgrade tavix 12.5.30" and
// "upgrade %3%" reads "upgrade TAVIX_12_5_30". Keys ending in _one hold the singular, as in
// "Existe 1 pacote" against "Existem 3 pacotes", so both forms change together. Adjacent literals
// join with nothing between them, so a wrapped sentence needs its own blank at the break.
const CatalogueEntry uiTexts[] = {
    // The display name, used where the program names itself in a sentence it builds.
    {"Omnisetup", "Tavix Installer"},

    // Console wizard: page headers and bodies, legends, prompts, questions, and the
    // command line's notices about component dependencies.
    {"wizard_legend_header", "Ações disponíveis:"},
    {"wizard_legend_f_forward", "(F) Continuar"},
    {"wizard_legend_b_back", "(B) Regressar"},
    {"wizard_legend_q_quit", "(Q) Cancelar a instalação"},
    {"wizard_legend_q_quit_upgrade", "(Q) Cancelar a atualização de versão"},
    {"wizard_legend_q_quit_update", "(Q) Cancelar a atualização"},
    {"wizard_legend_q_quit_add_remove", "(Q) Cancelar a modificação"},
    {"wizard_legend_q_quit_removal", "(Q) Cancelar a remoção"},
    {"wizard_legend_s_advanced_settings", "(S) Mostrar as definições avançadas"},
    {"wizard_legend_a_select_all", "(A) Selecionar tudo"},
    {"wizard_legend_d_deselect_all", "(D) Desmarcar tudo"},
    {"wizard_legend_f_forward_specify_params", "(F) Continuar e especificar os parâmetros de todos os componentes"},
    {"wizard_legend_f_forward_skip_params", "(F) Continuar e ignorar a especificação de parâmetros"},
    {"wizard_legend_u_specify_undefined_params", "(U) Continuar e especificar apenas os parâmetros não definidos"},
    // The page reads the letter alone; the row opens with it in parentheses like every
    // other legend row.
    {"wizard_legend_r_redefine_params_all", "(R) Redefinir parâmetros para todos os componentes"},
    {"wizard_legend_r_redefine_params_one", "(R) Redefinir os valores que acabei de introduzir"},
    {"wizard_legend_s_show_packages", "(S) Apresentar a lista de pacotes"},
    {"wizard_prompt_action", "Selecionar uma ação"},
    {"wizard_prompt_action_retry", "Introduza um dos carateres da legenda acima"},
    {"wizard_prompt_action_or_number", "Selecionar uma ação ou um número"},
    {"wizard_prompt_action_or_number_retry", "Introduza um número ou o caráter de uma ação da legenda acima"},
    {"wizard_prompt_number", "Selecionar um número"},
    {"wizard_prompt_number_retry", "Introduza um número da lista acima para selecionar um item"},
    {"yesno_retry", "Introduza Y para sim ou N para não"},
    {"message_press_enter", "(Pressione Enter para continuar)"},
    {"retype_password", "Introduza novamente a palavra-passe: "},
    {"hello_page_hdr",
     "O Assistente de Instalação e Atualização de Versão do Tavix irá guiá-lo\n"
     "ao longo do processo de instalação ou atualização de versão."},
    {"hello_page_body",
     "------ IMPORTANTE ------\n"
     "\n"
     "* As novas instalações de produtos só devem ser efetuadas em servidores limpos.\n"
     "\n"
     "* Antes de atualizar o Tavix para uma nova versão, faça uma cópia de segurança\n"
     "  dos seus dados.\n"
     "\n"
     "* Ao utilizar este assistente, aceita os termos e condições descritos em\n"
     "  " OM_LEGAL_TERMS_URL " e os do Contrato de Licença de\n"
     "  Utilizador Final do Tavix.\n"},
    {"settings_page_hdr", "Definições avançadas"},
    {"wizard_current_settings", "Definições atuais:"},
    {"source_product_source", " Instalar produtos a partir de: "},
    {"source_from_tavix", "servidor oficial de atualizações do Tavix"},
    {"source_from_local", "suporte de dados local"},
    {"source_from_network", "outro local da rede"},
    {"source_target_dir", " Guardar os ficheiros descarregados em: "},
    {"proxy_proxy_host", " Utilizar o proxy em (anfitrião:porta) "},
    {"proxy_auth", " Autenticar no proxy como o utilizador "},
    {"proxy_no_auth", " Não utilizar a autenticação do proxy"},
    {"proxy_no_proxy", " Não utilizar proxy."},
    {"settings_download_retries", " Número máximo de novas tentativas durante a transferência: "},
    {"settings_page_body",
     "Estas definições (a localização dos pacotes de distribuição do produto, o\n"
     "local dos ficheiros descarregados, as definições do proxy e da transferência)\n"
     "podem ser especificadas através de argumentos da linha de comando ou do\n"
     "ficheiro de configuração.\n"
     "\n"
     " Linha de comando           | Ficheiro de configuração   | Resumo\n"
     " ---------------------------+----------------------------+---------------------\n"
     " --source <URL or path>     | SOURCE = <URL or path>     | origem da instalação\n"
     " --target <dir>             | TARGET = <dir>             | diretório de transf.\n"
     " --proxy-host <host>        | PROXY_HOST = <host>        | domínio ou IP proxy\n"
     " --proxy-port <port>        | PROXY_PORT = <port>        | porta do proxy\n"
     " --proxy-user <user>        | PROXY_USER = <user>        | utilizador do proxy\n"
     " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | palavra-passe proxy\n"
     " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | máx. de tentativas\n"
     "\n"
     "Para alterar estas definições, terá de sair do instalador e iniciá-lo com\n"
     "as novas definições. Para mais informações sobre as opções da linha de\n"
     "comando, execute o instalador com a opção '--help-options'.\n"},
    {"settings_page_cfg", "Localização do ficheiro de configuração do instalador: "},
    {"releases_page_hdr", "Selecione os produtos a instalar e as respetivas versões"},
    {"releases_page_body", "Estão disponíveis as seguintes versões do produto:"},
    {"releases_currently_installed", "atualmente instalada"},
    {"releases_no_avail",
     "A instalação não irá continuar porque o seu sistema operativo\n"
     "\"%s\" não é suportado.\n"
     "\n"
     "Consulte as notas de lançamento Tavix para a lista completa\n"
     "de sistemas operativos suportados.\n"},
    {"releases_no_selected", "Não foi selecionada nenhuma versão do produto."},
    {"releases_upgrade_request1", "Tem a versão do produto "},
    {"releases_upgrade_request2", " instalada.\nQuer atualizá-la para uma nova versão?"},
    {"ask_customer_feedback",
     "Quer ajudar o Tavix a criar melhores produtos enviando informações \n"
     "sobre os problemas de instalação e de atualização de versão ocorridos?"},
    {"insttypes_page_hdr", "Selecione o tipo de instalação"},
    {"insttypes_page_hdr1", "Selecione o tipo de instalação para %s"},
    {"insttypes_page_body", "Tipos de instalação do produto:"},
    {"components_page_hdr", "Lista de componentes principais"},
    {"components_page_hdr_group", "Lista de componentes principais / %s"},
    {"components_page_hdr1", "Lista de componentes principais para "},
    {"components_page_body1", "Mostrar os componentes do produto:"},
    {"components_page_num_selected", "%s de %s componentes selecionados"},
    {"components_page_num_selected_one", "%s de %s componente selecionado"},
    {"components_page_body2", "Por favor, selecione os componentes de %s que pretende instalar:"},
    {"components_page_body3", "Selecione os componentes que pretende instalar:"},
    {"components_page_body2_change", "Selecione os componentes de %s que pretende instalar, atualizar para uma nova versão ou remover:"},
    {"components_page_body3_change", "Selecione os componentes que pretende instalar, atualizar para uma nova versão ou remover:"},
    {"components_page_bottom_toggle_components", "Introduza um número para alternar o respetivo componente."},
    {"components_page_bottom_toggle_groups",
     "Introduza um número para alternar o respetivo componente ou ver o grupo (assinalado com <+>)."},
    {"components_atleast_one", "Para continuar, tem de selecionar pelo menos um componente."},
    {"components_toggle_also", "Para alternar o estado deste componente, também tem de"},
    {"components_group_toggle_also", "Para alternar o estado destes componentes, também tem de"},
    {"components_install_also", "instalar ou atualizar para uma nova versão os seguintes componentes: "},
    {"components_remove_also", "remover os seguintes componentes: "},
    {"components_unmark_also", "desmarcar os seguintes componentes: "},
    {"components_install_remove_them", "Quer fazê-lo?"},
    {"components_group_deny_conflict",
     "Não é possível alternar o estado destes componentes, porque isso iria quebrar as dependências dos "
     "seguintes componentes: "},
    {"components_group_deny_conflict_suggestion", "Experimente alternar os componentes um a um."},
    {"components_deny_implicit_remove",
     "Para remover este componente ou grupo de componentes, tem primeiro de remover os componentes que não "
     "podem ser removidos implicitamente: "},
    {"options_page_hdr", "Especificação dos parâmetros dos componentes"},
    {"options_page_body1",
     " componentes selecionados para instalação requerem que especifique determinadas definições.\n"},
    {"options_page_body1_one",
     " componente selecionado para instalação requer que especifique determinadas definições.\n"},
    {"options_page_body3", "Agora tem de definir cada parâmetro que lhe for pedido.\n"},
    {"options_page_body2", "É necessário indicar os parâmetros de %s componentes.\n"},
    {"options_page_body2_one", "É necessário indicar os parâmetros de %s componente.\n"},
    {"options_page_body4", "Os parâmetros de todos os componentes já foram definidos.\n"},
    {"options_page_body5", "\nComponente '%s': todos os parâmetros obrigatórios foram definidos.\n"},
    {"options_page_component", "%s) Componente: %s"},
    {"packages_page_hdr", "A preparar o seu sistema para a instalação do produto"},
    {"packages_page_hdr_upgrade", "A preparar o seu sistema para a atualização do produto para uma nova versão"},
    {"packages_page_hdr_update", "A preparar o seu sistema para a atualização dos componentes"},
    {"packages_page_hdr_add_remove", "A preparar o seu sistema para a adição e remoção de componentes"},
    {"packages_page_hdr_removal", "A preparar o seu sistema para a remoção de componentes"},
    {"packages_page_body_install",
     "Existem %s pacotes necessários ao bom funcionamento do produto que\n"
     "não foram encontrados no seu sistema.\n"},
    {"packages_page_body_install_one",
     "Existe %s pacote necessário ao bom funcionamento do produto que\n"
     "não foi encontrado no seu sistema.\n"},
    {"packages_page_body_upgrade", "Existem %s pacotes que serão atualizados para uma nova versão.\n"},
    {"packages_page_body_upgrade_one", "Existe %s pacote que será atualizado para uma nova versão.\n"},
    {"packages_page_body_update", "Existem %s pacotes que serão atualizados.\n"},
    {"packages_page_body_update_one", "Existe %s pacote que será atualizado.\n"},
    {"packages_page_body_remove", "Existem %s pacotes que estão instalados, mas que serão removidos.\n"},
    {"packages_page_body_remove_one", "Existe %s pacote que está instalado, mas que será removido.\n"},
    {"packages_no_reqpackages", "Não são necessários pacotes adicionais para instalar os componentes selecionados."},
    {"err_no_pagers", "Aviso: Não foi possível encontrar nem o utilitário 'less' nem o 'more'."},
    {"question_continue", "Quer continuar?"},
    {"examine_skip_yesno",
     "Continuar com a instalação ou a atualização de versão sem resolver os problemas\n"
     "encontrados pode corromper os seus dados.\n"},
    {"question_show_settings",
     "Isto pode ter sido causado por um problema na origem da instalação, na sua ligação ou nas definições do "
     "instalador.\n"
     "Quer ver as definições atuais do instalador e saber como alterá-las?"},
    {"need_also_message",
     "Os componentes que selecionou vão requerer a instalação de pacotes dos seguintes componentes: \n"},
    {"need_also_remove_message",
     "Os componentes que selecionou vão requerer a remoção de pacotes dos seguintes componentes: \n"},
    {"install_again",
     "Aviso: Foi lançada uma nova compilação do produto enquanto o Tavix Installer instalava os pacotes.\n"
     "Quer instalá-la?"},
    {"press_enter_to_exit", "Pressione ENTER para sair ..."},
    {"added_comps_by_deps",
     "Os seguintes componentes serão instalados porque são necessários aos componentes que selecionou:%s"},
    {"removed_comps_by_deps",
     "Os seguintes componentes serão removidos porque entram em conflito com os componentes que selecionou "
     "para instalar ou requerem os componentes que selecionou para remover:%s"},
    {"comps_no_options", "Nenhum dos componentes tem definições de instalação."},
    {"options_select_all_IPs", "Utilizar todos os endereços IP"},
    {"confirm_uninstallation", "Tem a certeza de que quer remover %s?"},
    {"confirm_uninstallation_title", "Remoção de %s"},
    {"cancel_uninstallation", "A remoção foi cancelada pelo utilizador."},

    // Progress, status, notice and error-report texts.
    {"download_file", "A descarregar o ficheiro "},
    {"download_file_line", "A descarregar o ficheiro %s: %s"},
    {"download_total_progress", "(%s de %s) "},
    {"download_retry_progress", " (tentativa %s de %s)"},
    {"download_completed", "concluído."},
    {"download_done", "foi concluído."},
    {"download_retry", "%s. Tentará novamente em %s segundos..."},
    {"download_retry_one", "%s. Tentará novamente em %s segundo..."},
    {"download_waiting_host", "a aguardar resposta de %s, no máximo mais %s segundos..."},
    {"download_waiting_host_one", "a aguardar resposta de %s, no máximo mais %s segundo..."},
    {"download_unknown_address", "endereço desconhecido"},
    {"download_all_done", "Todos os ficheiros foram descarregados."},
    {"download_ext_catalog_feed", "A descarregar o feed do Catálogo de Extensões..."},
    {"progress_stage_init", "O Tavix Installer foi iniciado"},
    {"progress_stage_prep", "A preparar o sistema"},
    {"progress_stage_resolv", "A resolver o pacote"},
    {"progress_stage_download", "A descarregar os pacotes"},
    {"install_start", "A aplicar as alterações ao sistema"},
    {"dpkg_register_new_arch", "A registar o suporte da arquitetura %s"},
    {"process_apt_get_update", "A sincronizar os ficheiros de índice de pacotes do Debian APT..."},
    {"checking_deps", "A verificar se as dependências dos pacotes estão resolvidas."},
    {"still_working", "ainda em curso, %s segundos até agora..."},
    {"still_working_one", "ainda em curso, %s segundo até agora..."},
    {"installling_pkgs", "A instalar os pacotes"},
    {"upgrading_pkgs", "A atualizar os pacotes para uma nova versão"},
    {"updating_pkgs", "A atualizar os pacotes"},
    {"changing_pkgs", "A instalar e a remover os pacotes"},
    {"removing_pkgs", "A remover os pacotes"},
    {"run_started_install", "Instalação iniciada em segundo plano"},
    {"run_started_upgrade", "Atualização para uma nova versão iniciada em segundo plano"},
    {"run_started_update", "Atualização dos componentes iniciada em segundo plano"},
    {"run_started_add_remove", "Adição e remoção de componentes iniciadas em segundo plano"},
    {"run_started_removal", "Remoção de componentes iniciada em segundo plano"},
    {"run_time_install", "tempo de instalação %s s."},
    {"run_time_upgrade", "tempo da atualização para uma nova versão %s s."},
    {"run_time_update", "tempo de atualização %s s."},
    {"run_time_add_remove", "tempo de adição e remoção de componentes %s s."},
    {"run_time_removal", "tempo de remoção %s s."},
    {"install_remove", "A remover o pacote %s"},
    {"install_install_package", "A instalar o pacote %s"},
    {"warn_apt_cdrom_in_source",
     "Aviso: Foram detetadas origens de CD/DVD na lista de origens do APT.\n"
     "Isto pode fazer com que o Tavix Installer bloqueie quando o APT tentar instalar algo a partir do CD/DVD."},
    {"warn_apt_sections_missing",
     "Aviso: As origens do APT do lançamento deste sistema (%s) não têm as secções %s. Os componentes "
     "que precisam de pacotes destas secções não podem ser instalados: adicione as secções a essas "
     "linhas das origens do APT."},
    {"err_set_proxyvar", "Aviso: Falha ao definir a variável de ambiente http_proxy."},
    {"install_ok", "As alterações foram aplicadas com êxito."},
    {"changes_products", "Produtos alterados:"},
    {"changes_components", "Componentes alterados:"},
    {"log_started", "%s %s (revisão %s) iniciado em (fuso horário %s) %s"},
    {"log_arguments", "Argumentos da linha de comandos: %s"},
    {"changes_installed", "instalado"},
    {"changes_upgraded", "atualizado para uma nova versão"},
    {"changes_updated", "atualizado"},
    {"changes_removed", "removido"},
    {"err_send_mail", "Aviso: Falha ao enviar o relatório da instalação por e-mail."},
    {"examine_perform", "A iniciar os verificadores de componentes e do produto..."},
    {"examine_unpassed", "A validação dos componentes e do produto detetou pelo menos um problema importante:"},
    {"examine_post_results", "Resultados da verificação dos componentes e do produto:\n%s"},
    {"check_system_packages", "A verificar os pacotes instalados... "},
    {"read_system_packages", "A obter informações sobre os pacotes instalados... "},
    {"checking_comps_status", "A detetar os componentes do produto instalados."},
    {"components_allready_installed",
     "Já tem instalada a versão mais recente dos produtos e todos os componentes selecionados. A "
     "instalação não irá continuar."},
    {"err_chk_md5", "Falha ao calcular a soma de verificação do ficheiro %s"},
    {"new_build_avail", "Aviso: Está disponível no servidor uma nova compilação do produto."},
    {"err_read_prodsinfo", "Falha ao ler as informações do produto a partir do ficheiro %s: %s"},
    {"status_not_locked", "O Tavix Installer não está em execução."},
    {"status_locked_by_another", "A operação de atualização foi bloqueada por outro processo de atualização."},
    {"status_busy", "Já está em execução outra instância do Tavix Installer."},
    {"status_lock_holder", "É mantido pelo processo %s (%s)."},
    {"status_lock_advice", "Aguarde que termine ou pare-o com 'installer stop'."},
    {"status_daemon_launched", "O daemon do Tavix Installer foi iniciado."},
    {"stop_already_stopped", "O Tavix Installer não está em execução."},
    {"stop_sent", "Foi pedido o encerramento do Tavix Installer."},
    {"interrupted_nothing_changed", "Nada foi alterado."},
    {"dry_run_nothing_installed", "Nada foi instalado (simulação)."},
    {"answer_sources_removed", "As origens de pacotes registadas apenas para esta resposta foram removidas."},
    {"answer_sources_arch_removed", "As origens de pacotes e a arquitetura %s registadas apenas para esta resposta foram removidas."},
    {"tries_count_note", "--tries 1 faz duas tentativas no total"},
    {"user_canceled", "Interrompida pelo utilizador"},
    {"error_sys_stable", "Nem todos os pacotes foram instalados."},
    {"error_sys_unsure",
     "Aviso! Nem todos os pacotes foram instalados.\n"
     "Por favor, verifique se os serviços do seu sistema estão operacionais."},
    {"error_sys_broken", "Atenção! O seu software poderá não estar operacional."},
    {"error_rep_again", "Por favor, tente instalar os pacotes novamente mais tarde."},
    {"error_supp_none", "Por favor, resolva este problema e tente instalar os pacotes novamente."},
    {"error_supp_maybe",
     "Por favor, resolva este problema e tente instalar os pacotes novamente.\n"
     "Visite " OM_SUPPORT_URL " para procurar uma solução."},
    {"error_supp_need", "Visite " OM_SUPPORT_URL " para procurar uma solução."},
    {"error_rep_none", ""},
    {"releases_reporter_no_updates",
     "Não existem atualizações. Tem as versões mais recentes dos componentes instalados."},
    {"releases_reporter_list_empty", "Não existem versões de produto adequadas."},
    {"err_dep_from_pkg_unresolved", "%s: Não foram encontradas soluções adequadas\npara a dependência \"%s\".\n"},
    {"err_pkg_downgrade",
     "Impossível reverter o pacote '%s' para a versão %s:\n"
     "  a versão %s está atualmente instalada."},
    {"err_pkg_clash", "Os pacotes '%s' e '%s' não podem ser instalados ao mesmo tempo"},
    {"err_pkg_clash_alone", "Os pacotes '%s' e '%s' não podem ser instalados ao mesmo tempo."},
    {"err_pkg_fileconfl", "devido ao conflito com o ficheiro \"%s\""},
    {"err_pkg_depconfl", "porque \"%s\" entra em conflito com \"%s\"."},
    {"pkg_select_reason", "O pacote \"%s\" foi escolhido devido às seguintes dependências:"},
    {"pkg_select_depend", "    \"%s\" de \"%s\""},
    {"goto_webinterface_url", "\nA interface web foi iniciada.\n  Por favor, visite %s no seu browser.\n\n"},
    {"webinterface_exit_by_timeout", " O Tavix Installer foi fechado devido a um longo período de inatividade."},
    {"webinterface_stopped", "A interface web foi parada."},
    {"upgrade_from_not_supported_versions",
     "Só pode atualizar %s para %s ou uma versão anterior. Se quiser atualizar para a versão mais recente, "
     "consulte o seguinte artigo: %s"},
    {"os_win2003_not_supported",
     "O Windows Server 2003 já não é suportado pelo Tavix. Recomendamos que utilize versões mais recentes do "
     "sistema operativo de acordo com a nossa política de ciclo de vida (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008_not_supported_product_installed",
     "O Windows Server 2008 já não é suportado pelo Tavix. Recomendamos que utilize versões mais recentes do "
     "sistema operativo de acordo com a nossa política de ciclo de vida (" OM_LIFECYCLE_POLICY_URL
     "). Consulte o Guia de Migração (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008_not_supported_product_not_installed",
     "O Windows Server 2008 já não é suportado pelo Tavix. Recomendamos que utilize versões mais recentes do "
     "sistema operativo de acordo com a nossa política de ciclo de vida (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008r2_not_supported_product_installed",
     "O Windows Server 2008 R2 já não é suportado pelo Tavix. Recomendamos que utilize versões mais recentes "
     "do sistema operativo de acordo com a nossa política de ciclo de vida (" OM_LIFECYCLE_POLICY_URL
     "). Consulte o Guia de Migração (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008r2_not_supported_product_not_installed",
     "O Windows Server 2008 R2 já não é suportado pelo Tavix. Recomendamos que utilize versões mais recentes "
     "do sistema operativo de acordo com a nossa política de ciclo de vida (" OM_LIFECYCLE_POLICY_URL ")."},

    // Rows that no operation shows; every language still carries them.
    {"searching_need_pkgs", "A determinar os pacotes que têm de ser instalados."},
    {"installing_pkglist", "A instalar os seguintes pacotes:"},
    {"err_no_librpm", "Erro: Impossível instalar pacotes RPM sem a librpm."},
    {"deps_report_head", "Os seguintes problemas podem causar a falha da instalação:"},
    {"deps_long_report",
     "Foram igualmente encontrados outros problemas. Para mais informação,\n"
     "consulte o ficheiro de registo: %s.\n"},
    {"examine_presetup", "A verificar os componentes antes da atualização"},
    {"examine_postsetup", "A verificar os componentes após a atualização"},

    // Command-line usage: the extended option help, the command list and the help of
    // one command (whose rows are formatted with the product id, an example release
    // version and an example release id as %1%, %2% and %3%).
    {"usage_cmd_prefix", "Utilização: installer "},
    {"usage_cmd_version", "Mostrar as informações da versão do Tavix Installer."},
    {"usage_cmd_help", "Mostrar a ajuda de um comando ou listar todos os comandos."},
    {"usage_cmd_list_all", "Listar todos os produtos e lançamentos disponíveis na origem da instalação."},
    {"usage_cmd_list",
     "Listar as entidades disponíveis para o sistema operativo instalado: produtos,\n"
     "lançamentos, componentes ou predefinições."},
    {"usage_cmd_list_tail",
     "Exemplos:\n"
     "  Listar os produtos disponíveis:\n"
     "    list\n"
     "  Listar os lançamentos mais recentes do Tavix nos níveis predefinidos:\n"
     "    list %1%\n"
     "  Listar todos os lançamentos disponíveis do Tavix:\n"
     "    list %1% all\n"
     "  Mostrar o lançamento de pré-visualização mais recente do Tavix\n"
     "  (nível 'testing'):\n"
     "    list %1% testing\n"
     "  Listar os componentes do Tavix %2% (selecionado pela ID do produto e\n"
     "  versão):\n"
     "    list %1% %2% --components\n"
     "  Listar as predefinições de instalação do Tavix %2% (selecionado pela ID de\n"
     "  lançamento):\n"
     "    list %3% --presets\n"},
    {"usage_cmd_install", "Instalar um produto com um conjunto específico de componentes."},
    {"usage_cmd_install_tail",
     "Exemplos:\n"
     "  Instalar o conjunto recomendado de componentes do lançamento mais recente do\n"
     "  Tavix disponível para todos:\n"
     "    install\n"
     "  Instalar o lançamento de pré-visualização mais recente do Tavix:\n"
     "    install testing\n"
     "  Instalar o Tavix %2% (selecionado pela versão):\n"
     "    install %1% %2%\n"
     "  Instalar o conjunto completo de componentes do Tavix %2%, exceto 'java' e\n"
     "  'horde' (o lançamento é selecionado pela ID):\n"
     "    install %3% --preset Full --without java horde\n"},
    {"usage_cmd_upgrade", "Atualizar um produto instalado para outra versão."},
    {"usage_cmd_upgrade_tail",
     "Exemplos:\n"
     "  Atualizar para o Tavix %2% (selecionado pela ID do produto e versão):\n"
     "    upgrade %1% %2%\n"
     "  Atualizar para o Tavix %2% (selecionado pela ID de lançamento):\n"
     "    upgrade %3%\n"
     "  Atualizar para o lançamento estável mais recente disponível do Tavix:\n"
     "    upgrade %1% stable\n"},
    {"usage_cmd_update", "Atualizar um produto instalado."},
    {"usage_cmd_update_tail",
     "Exemplos:\n"
     "  Instalar as atualizações mais recentes de todos os produtos instalados:\n"
     "    update\n"
     "  Atualizar a instalação do Tavix:\n"
     "    update %1%\n"
     "  Instalar apenas as atualizações do Tavix, sem atualizar outros serviços\n"
     "  geridos pelo Tavix, se possível (aplicável apenas ao produto '%1%'):\n"
     "    update --panel-only\n"},
    {"usage_cmd_add", "Adicionar componentes a um produto instalado."},
    {"usage_cmd_remove", "Remover componentes de um produto instalado."},
    {"usage_cmd_add_remove_tail", "PRODUTO tem de ser indicado, exceto se houver apenas um produto instalado.\n"},
    {"usage_cmd_stop", "Parar um Tavix Installer que já esteja em execução."},
    {"usage_selector",
     "Cada SELETOR é um dos seguintes:\n"
     "  ID do produto,          por exemplo '%1%'\n"
     "  nível de lançamento,    por exemplo 'stable', ou 'all' para não filtrar\n"
     "  versão do produto,      por exemplo '%2%'\n"
     "  ID de lançamento,       por exemplo '%3%'\n"
     "\nUse o comando 'list' para verificar que seletores são válidos.\n"},
    {"usage_components",
     "As opções que aceitam COMPONENTES aceitam vários valores.\n"
     "Todos os exemplos de utilização seguintes são válidos:\n"
     "  --components java --components horde\n"
     "  --components java horde\n"
     "  --components java,horde\n"},
    {"usage_product",
     "PRODUTO é um seletor de ID do produto, por exemplo '%1%'.\n"
     "Use o comando 'list' para verificar que IDs de produto são válidas.\n"},
    {"usage_verbose",
     "Para ver a lista completa das opções disponíveis, adicione '--verbose' ou '-v'\n"
     "à linha de comando."},
    {"usage_hdr_command_opts", "Opções do comando"},
    {"usage_hdr_general_opts", "Opções gerais"},
    {"usage_hdr_download_opts", "Opções de transferência"},
    {"usage_hdr_proxy_opts", "Opções do proxy"},
    {"usage_hdr_skip_opts", "Opções para desativar aspetos do comportamento"},
    {"usage_hdr_env_opts", "Opções para substituir o ambiente do sistema operativo detetado"},
    {"usage_opt_source",
     "Origem da instalação: URL de um espelho ou caminho absoluto para um diretório que contenha o ficheiro "
     "products.inf3 de nível superior"},
    {"usage_opt_target", "Diretório onde guardar os ficheiros temporários descarregados."},
    {"usage_opt_tries", "Número máximo de novas tentativas nas operações de transferência."},
    {"usage_opt_ext", "URL do ponto de acesso do catálogo de extensões do Tavix"},
    {"usage_opt_proxy_host", "Nome de domínio ou endereço IP do servidor proxy HTTP(S)"},
    {"usage_opt_proxy_port", "Número da porta do servidor proxy"},
    {"usage_opt_proxy_user", "Nome de utilizador do servidor proxy"},
    {"usage_opt_proxy_pass", "Palavra-passe do utilizador do servidor proxy"},
    {"usage_opt_skip_examine", "Não executar os scripts de validação do ambiente e do estado do produto"},
    {"usage_opt_skip_gpg", "Não verificar as assinaturas GPG dos pacotes"},
    {"usage_opt_skip_cleanup", "Não limpar os repositórios de pacotes ao sair"},
    {"usage_opt_no_self_upgrade", "Não permitir que o Tavix Installer se atualize para uma nova versão nem reverta para uma versão anterior"},
    {"usage_opt_help", "Mostrar esta mensagem de ajuda"},
    {"usage_opt_xml",
     "Formatar a saída em XML. Neste modo, o código de saída é sempre zero e todos os erros são comunicados "
     "como parte do XML"},
    {"usage_opt_debug", "Maximizar o detalhe do ficheiro de registo."},
    {"usage_opt_truncate_log", "Limpar o ficheiro de registo sempre que o Tavix Installer é iniciado"},
    {"usage_opt_separate_log", "Utilizar um novo ficheiro de registo sempre que o Tavix Installer é iniciado"},
    {"usage_opt_email", "Endereço de e-mail para onde enviar o relatório quando o Tavix Installer terminar"},
    {"usage_opt_verbose", "Tornar a mensagem de ajuda mais detalhada"},
    {"usage_opt_completion",
     "Apresentar a lista de opções legível por máquina em vez da mensagem de ajuda de um comando"},
    {"usage_opt_override_os_name", "Substituir o nome do sistema operativo detetado"},
    {"usage_opt_override_os_vendor", "Substituir o fornecedor do sistema operativo detetado"},
    {"usage_opt_override_os_version", "Substituir a versão do sistema operativo detetado"},
    {"usage_opt_override_os_arch", "Substituir a arquitetura do sistema operativo detetado"},
    {"usage_opt_override_env", "Substituir o ambiente detetado (valores possíveis: 'dedicated', 'kq')"},
    {"usage_opt_list_presets", "Mostrar os nomes das predefinições de instalação disponíveis"},
    {"usage_opt_list_components", "Mostrar os componentes disponíveis e o respetivo estado de instalação"},
    {"usage_opt_list_options", "Mostrar as definições de instalação disponíveis para cada componente"},
    {"usage_opt_dry_run",
     "Não executar realmente a operação. Em vez disso, mostrar os pacotes que serão instalados, atualizados "
     "ou removidos, assinalados com [I], [U] e [R], respetivamente"},
    {"usage_opt_install_preset",
     "Instalar um conjunto predefinido de componentes. Use o comando 'list' com a opção '--presets' para "
     "verificar as predefinições disponíveis"},
    {"usage_opt_install_with", "Adicionar componentes à predefinição selecionada"},
    {"usage_opt_install_without", "Retirar componentes da predefinição selecionada"},
    {"usage_opt_install_components", "Instalar os componentes especificados"},
    {"usage_opt_install_options",
     "Alterar as definições dos componentes do produto. Use o comando 'list' com a opção '--options' para "
     "verificar as definições disponíveis"},
    {"usage_opt_update_panel_only",
     "Atualizar apenas os pacotes do Tavix, sem atualizar os serviços de terceiros, se possível"},
    {"usage_opt_addremove_components", "Adicionar ou remover os componentes especificados"},
    {"usage_opt_stop_terminate",
     "Terminar o Tavix Installer em execução o mais depressa possível, mesmo que já esteja em curso uma "
     "instalação, atualização ou atualização de versão (AVISO: isto pode deixar o sistema num estado inconsistente)"},

    // The extended option help: usage_header, the sections from usage_install to
    // usage_help and usage_end are printed back to back, so each section opens with
    // a blank before its title and closes with an empty line.
    {"usage_header",
     "Utilização: installer [OPÇÕES]\n"
     "\n"
     "Execute o Tavix Installer sem opções para o iniciar como assistente interativo.\n"
     "\n"},
    {"usage_install",
     " Opções de instalação de produtos e componentes:\n"
     "    --installation-type <type name>\n"
     "                         Instalar um conjunto predefinido de componentes (um\n"
     "                         tipo de instalação). Esta opção só pode ser utilizada\n"
     "                         para instalar um produto, não quando já está instalada\n"
     "                         uma versão dele.\n"
     "                         Exemplos:\n"
     "                         1) Instalar o conjunto recomendado de componentes do\n"
     "                         lançamento mais recente do Tavix disponível para todos:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-latest --installation-type Recommended\n"
     "                         2) Instalar todos os componentes do lançamento estável\n"
     "                         mais recente do Tavix:\n"
     "                           --select-product-id tavix --select-release-latest \\\n"
     "                           --tier stable --installation-type Full\n"
     "\n"
     "    --install-component <component id>\n"
     "                         Instalar o componente com o identificador indicado.\n"
     "                         Esta opção pode ser utilizada tanto na primeira\n"
     "                         instalação de um produto como para adicionar\n"
     "                         componentes a um produto instalado.\n"
     "                         Exemplos:\n"
     "                         1) Instalar o Tavix 12.5.30 com os componentes\n"
     "                         indicados (a lista de componentes está abreviada):\n"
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
     "                         Alterar o valor de uma definição de componente.\n"
     "                         Para ver a lista de todas as definições disponíveis,\n"
     "                         utilize a opção --show-options.\n"
     "\n"},
    {"usage_remove",
     " Opções de remoção de produtos e componentes:\n"
     "    --remove-component <component id>\n"
     "                         Remover o componente com o identificador indicado.\n"
     "                         Exemplos:\n"
     "                         1) Remover o componente de webmail 'horde':\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component horde\n"
     "                         2) Substituir o servidor de correio 'qmail' por\n"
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
     " Opções para atualizar um produto ou atualizá-lo para uma nova versão:\n"
     "    --upgrade-installed-components\n"
     "                         Atualizar todos os componentes instalados da versão\n"
     "                         do produto selecionada, ou atualizá-los para uma\n"
     "                         nova versão.\n"
     "                         Exemplos:\n"
     "                         1) Instalar as atualizações mais recentes da versão\n"
     "                         instalada do Tavix:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --upgrade-installed-components\n"
     "                         2) Atualizar o Tavix para a versão 12.5.30:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --upgrade-installed-components\n"
     "\n"},
    {"usage_selectors",
     " Opções para selecionar um produto e a respetiva versão:\n"
     "    --select-product-id <product id>\n"
     "                         Selecionar um produto pelo seu identificador. Para\n"
     "                         ver os identificadores dos produtos, use\n"
     "                         --show-all-releases.\n"
     "                         Esta opção depende da ordem. Tem de ser indicada antes\n"
     "                         das opções que selecionam um lançamento.\n"
     "\n"
     "    --select-release-id <release id>\n"
     "                         Selecionar um lançamento do produto pelo seu\n"
     "                         identificador.\n"
     "\n"
     "    --select-release-latest\n"
     "                         Selecionar o lançamento mais recente disponível para\n"
     "                         este sistema operativo nos níveis selecionados.\n"
     "\n"
     "    --select-release-current\n"
     "                         Selecionar o lançamento instalado.\n"
     "\n"
     "    --tier <tiers>       Selecionar lançamentos dos níveis indicados.\n"
     "                         Separe vários níveis com vírgulas.\n"
     "                         Por exemplo: --tier stable,release,testing\n"
     "\n"
     "    --all-versions       Não filtrar os lançamentos por níveis. Desde a versão\n"
     "                         3.11 do Tavix Installer, cada versão do produto\n"
     "                         pertence a um ou mais níveis de lançamento e, por\n"
     "                         predefinição, só são mostradas as versões mais\n"
     "                         recentes dos níveis 'stable,release,current' e a\n"
     "                         versão instalada.\n"
     "\n"},
    {"usage_list",
     " Opções para listar as entidades disponíveis na origem da instalação:\n"
     "    --show-releases      Mostrar os lançamentos disponíveis para este sistema\n"
     "                         operativo com os respetivos identificadores, descrições\n"
     "                         e níveis. A primeira coluna é o identificador do\n"
     "                         produto e a segunda o identificador do lançamento, a\n"
     "                         utilizar com as opções --select-product-id,\n"
     "                         --select-release-id e --tier.\n"
     "\n"
     "    --show-all-releases  Mostrar todos os lançamentos disponíveis na\n"
     "                         origem da instalação, no mesmo formato.\n"
     "\n"
     "    --show-os-list       Mostrar os sistemas operativos suportados pela versão\n"
     "                         do produto selecionada.\n"
     "\n"
     "    --show-installation-types\n"
     "                         Mostrar os nomes dos conjuntos predefinidos de\n"
     "                         componentes (tipos de instalação) da versão do produto\n"
     "                         selecionada.\n"
     "\n"
     "    --show-components    Mostrar os componentes da versão do produto selecionada\n"
     "                         com o respetivo estado de instalação e descrições.\n"
     "\n"
     "    --show-upgradable-components\n"
     "                         Mostrar os componentes instalados que têm atualizações.\n"
     "\n"
     "    --show-options       Mostrar as definições dos componentes. Esta opção só\n"
     "                         pode ser utilizada juntamente com --show-components ou\n"
     "                         --show-upgradable-components.\n"
     "\n"
     "    --show-packages      Não instalar, atualizar nem remover nada. Em vez disso,\n"
     "                         mostrar os pacotes que seriam instalados, atualizados\n"
     "                         ou removidos, assinalados com [I], [U] e [R],\n"
     "                         respetivamente.\n"
     "\n"},
    {"usage_feedback",
     " Opções de controlo do envio de comentários:\n"
     "    --enable-feedback    Iniciar o envio automático ao Tavix de relatórios sobre\n"
     "                         problemas de instalação e atualização de versão.\n"
     "                         Importante: esta opção aplica-se a todas as operações\n"
     "                         seguintes com o Tavix.\n"
     "\n"
     "    --disable-feedback   Parar o envio automático ao Tavix de relatórios sobre\n"
     "                         problemas de instalação e atualização de versão.\n"
     "                         Importante: esta opção aplica-se a todas as operações\n"
     "                         seguintes com o Tavix.\n"
     "\n"},
    {"usage_download",
     " Opções de transferência:\n"
     "    --source <URL ou caminho absoluto>\n"
     "                         Origem da instalação: URL de um espelho ou caminho\n"
     "                         absoluto para um diretório que contenha o ficheiro\n"
     "                         products.inf3 de nível superior.\n"
     "                         Valores de exemplo:\n"
     "                         " OM_UPDATE_SERVER_URL "\n"
     "                         /root/helvarine/\n"
     "                         " OM_UPDATE_SERVER_WINDOWS_URL "\n"
     "                         C:\\HelvarineInstaller\\helvarine\n"
     "\n"
     "    --target <dir>       Diretório onde guardar os ficheiros temporários\n"
     "                         descarregados.\n"
     "                         Valor de exemplo:\n"
     "                         /root/helvarine/\n"
     "\n"
     "    --download-retry-count <number>\n"
     "                         Número máximo de novas tentativas nas operações de\n"
     "                         transferência.\n"
     "\n"},
    {"usage_proxy",
     " Opções do servidor proxy:\n"
     "    --proxy-host <host>  Nome de domínio ou endereço IP do servidor proxy\n"
     "                         HTTP(S).\n"
     "\n"
     "    --proxy-port <port>  Número da porta do servidor proxy.\n"
     "\n"
     "    --proxy-user <user>  Definir o nome de utilizador para a autorização no\n"
     "                         servidor proxy.\n"
     "\n"
     "    --proxy-password <password>\n"
     "                         Definir a palavra-passe para a autorização no servidor\n"
     "                         proxy.\n"
     "\n"},
    {"usage_override",
     " Opções para substituir o ambiente do sistema operativo detetado:\n"
     "    --override-os-name <arg>\n"
     "                         Substituir o nome do sistema operativo detetado.\n"
     "\n"
     "    --override-os-vendor <arg>\n"
     "                         Substituir o fornecedor do sistema operativo detetado.\n"
     "\n"
     "    --override-os-version <arg>\n"
     "                         Substituir a versão do sistema operativo detetado.\n"
     "\n"
     "    --override-os-arch <arg>\n"
     "                         Substituir a arquitetura do sistema operativo detetado.\n"
     "\n"
     "    --override-environment <arg>\n"
     "                         Substituir o ambiente detetado\n"
     "                         (valores possíveis: 'dedicated', 'kq').\n"
     "\n"},
    {"usage_no_warn",
     " Opções para suprimir avisos:\n"
     "    --skip-components-check\n"
     "                         Não executar os scripts de validação do estado do\n"
     "                         ambiente, incluindo a verificação anterior à\n"
     "                         atualização de versão. Esta opção destina-se ao\n"
     "                         modo automático e não é recomendada noutros casos.\n"
     "\n"},
    {"usage_automation",
     " Opções de interação com outro software e de automatização das atualizações:\n"
     "    --enable-xml-output  Produzir toda a saída em formato XML. Os erros são\n"
     "                         comunicados como parte da saída XML. Neste modo, o\n"
     "                         código de saída é sempre zero.\n"
     "\n"
     "    --query-status       Verificar se o Tavix Installer está ativo. O estado é\n"
     "                         devolvido como código de saída (\n"
     "                         0 - o Tavix Installer está inativo,\n"
     "                         1 - o Tavix Installer está em execução e ocupado),\n"
     "                         ou como XML quando --enable-xml-output é indicado.\n"
     "\n"
     "    --check-updates      Mostrar os lançamentos para os quais a versão\n"
     "                         instalada do produto pode ser atualizada ou receber\n"
     "                         uma atualização de versão.\n"
     "                         Exemplo:\n"
     "                           --select-product-id tavix --check-updates\n"
     "\n"
     "    --no-daemon          Executar o processo de instalação em primeiro plano.\n"
     "\n"},
    // The section title stays in English; the option texts below it are Portuguese.
    {"usage_web",
     " Opções da interface web:\n"
     "    --web-interface      Abrir o assistente de instalação web num browser.\n"
     "\n"
     "    --ssl-cert <file.pem>\n"
     "                         O ficheiro de certificado utilizado para proteger as\n"
     "                         ligações ao assistente de instalação web.\n"
     "\n"
     "    --without-ssl        Não proteger as ligações ao assistente de instalação\n"
     "                         web.\n"
     "\n"},
    {"usage_console",
     " Opções da interface de utilizador interativa da consola:\n"
     "    --no-clear           Não limpar o ecrã ao passar entre as páginas do\n"
     "                         assistente.\n"
     "\n"},
    {"usage_obsolete",
     " Opções obsoletas:\n"
     "    --disable-tavix-sys-updates\n"
     "                         Não utilizar as atualizações do sistema operativo\n"
     "                         fornecidas com o Tavix e outros produtos.\n"
     "\n"
     "    --install-everything\n"
     "                         Instalar todos os componentes da versão do produto\n"
     "                         selecionada. Utilize '--installation-type Full' em vez\n"
     "                         disso, se o produto oferecer este tipo de instalação.\n"
     "\n"},
    {"usage_deprecated",
     " Opções descontinuadas e ignoradas:\n"
     "    --source-type        Esta opção foi descontinuada e será ignorada.\n"
     "                         O tipo de origem é detetado a partir do valor da\n"
     "                         opção --source.\n"
     "\n"
     "    --no-space-check     Esta opção foi descontinuada e será ignorada.\n"
     "                         Para ignorar a verificação do espaço em disco, utilize\n"
     "                         a opção --skip-components-check.\n"
     "\n"
     "    --add-source         Esta opção foi descontinuada e será ignorada.\n"
     "                         Adicione repositórios de pacotes com o gestor de\n"
     "                         pacotes do sistema (apt ou yum).\n"
     "\n"
     "    --show-additional-source-types\n"
     "                         Esta opção foi descontinuada e será ignorada.\n"
     "\n"
     "    --show-additional-sources\n"
     "                         Esta opção foi descontinuada e será ignorada.\n"
     "\n"
     "    --allow-kernel-install\n"
     "                         Esta opção foi descontinuada e será ignorada.\n"
     "                         As versões modernas do produto não precisam de uma\n"
     "                         atualização do kernel.\n"
     "\n"
     "    --install-system-only\n"
     "                         Esta opção foi descontinuada e será ignorada.\n"
     "                         Os pacotes do produto são sempre instalados.\n"
     "\n"
     "    --disable-major-updates\n"
     "                         Esta opção foi descontinuada e será ignorada.\n"
     "                         As atualizações que contêm apenas patches já não são\n"
     "                         suportadas; cada atualização é instalada como um\n"
     "                         lançamento completo.\n"
     "\n"
     "    --reinstall-patch\n"
     "                         Esta opção foi descontinuada e será ignorada.\n"
     "                         Os patches não são utilizados desde o Glarvant.\n"
     "\n"
     "    --repatch\n"
     "                         Esta opção foi descontinuada e será ignorada.\n"
     "                         Os patches não são utilizados desde o Glarvant.\n"
     "\n"
     "    --mirror-os\n"
     "                         Esta opção foi descontinuada e será ignorada.\n"
     "\n"},
    {"usage_logging",
     " Opções de controlo do registo:\n"
     "    --notify-email <email>\n"
     "                         Endereço de e-mail para onde enviar os relatórios\n"
     "                         quando o Tavix Installer concluir uma tarefa.\n"
     "\n"
     "    --truncate-log       Limpar o ficheiro de registo sempre que o Tavix\n"
     "                         Installer é iniciado.\n"
     "\n"
     "    --separate-log       Utilizar um novo ficheiro de registo sempre que o\n"
     "                         Tavix Installer é iniciado.\n"
     "\n"
     "    --debug              Maximizar o detalhe do ficheiro de registo.\n"
     "\n"},
    {"usage_help",
     " Opções para obter informações sobre o Tavix Installer:\n"
     "    --version            Mostrar a versão do Tavix Installer.\n"
     "\n"
     "    --usage,\n"
     "    --help               Mostrar a página principal da ajuda.\n"
     "\n"
     "    --help-options       Mostrar esta página de ajuda.\n"
     "\n"},
    {"usage_end", "Veja 'installer help' para informações sobre a interface baseada em comandos.\n"},

    {"usage_commands",
     "Utilização: installer COMANDO [OPÇÕES]\n"
     "\n"
     "Instalar o Tavix, atualizá-lo ou atualizá-lo para outra versão.\n"
     "Se não for indicado nenhum comando, o Tavix Installer é iniciado no modo\n"
     "interativo.\n"
     "\n"
     "Comandos:\n"
     "    list      Mostrar os produtos, lançamentos, componentes ou predefinições\n"
     "              disponíveis\n"
     "    list-all  Mostrar todos os produtos e lançamentos\n"
     "    install   Instalar um produto\n"
     "    update    Atualizar um produto instalado\n"
     "    add       Adicionar componentes a um produto instalado\n"
     "    remove    Remover componentes de um produto instalado\n"
     "    upgrade   Atualizar um produto instalado para outra versão\n"
     "    stop      Parar um Tavix Installer que já esteja em execução\n"
     "    version   Mostrar as informações da versão do Tavix Installer\n"
     "    help      Mostrar a ajuda de um comando indicado ou listar todos os comandos\n"
     "\n"
     "Veja 'installer help COMANDO' para mais informações sobre um comando específico.\n"
     "Veja 'installer --help-options' para a interface alargada baseada em opções.\n"},

    {"wizard_cancelled", "A instalação foi cancelada. Nada foi alterado."},
    {"wizard_cancelled_upgrade", "A atualização de versão foi cancelada. Nada foi alterado."},
    {"wizard_cancelled_update", "A atualização foi cancelada. Nada foi alterado."},
    {"wizard_cancelled_add_remove", "A modificação foi cancelada. Nada foi alterado."},
    {"wizard_cancelled_removal", "A remoção foi cancelada. Nada foi alterado."},

    {"warn_deprecated_option", "AVISO: A opção de linha de comando '%s' foi descontinuada e será ignorada."},
    {"self_upgrade_getting", "A obter a nova versão de %s..."},
    {"self_upgrade_got", "Descarregamento concluído, %s está pronto para reiniciar."},
    {"self_upgrade_restart", "A reiniciar %s..."},
};

// Wraps the finished array as this language's table. The macro is given the array by name, so this
// definition has to come after uiTexts, and a row added above needs no second edit here. The array
// and the table share their short names with no clash because they sit in a namespace named after
// the language.
const CatalogueTable uiTable = OM_CATALOGUE_TABLE(uiTexts);
}  // namespace catalogue_pt_PT
