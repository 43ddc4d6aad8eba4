/*
 * Holds the Brazilian Portuguese wording of the installer's error and warning messages as constant
 * data, with no logic of its own. Each row pairs a message key with its text, and the finished
 * array is passed to the OM_CATALOGUE_TABLE macro, which yields the table object for this
 * language. The key is the link to the code that raises a message, while the text is what a person
 * reads, so the wording can change freely as long as the key and the fields stay put. The
 * language's own namespace keeps the two plain names here apart from the same names used
 * elsewhere.
 */
#include "messages/CatalogueTable.h"

// The Brazilian Portuguese error texts, laid over the English ones under "pt_BR.UTF-8".
// Each keeps the "%s" fields of its English twin in number and order, and the blanks and
// line breaks at either end where a raiser joins it to another text. Punctuation and
// quotation marks are ASCII; the user is "você"; the program is "Instalador do Tavix". The
// rows kept for compatibility, which nothing raises, are not written: they read in English.
namespace catalogue_pt_BR {
// The key comes first, the text second. Fields are filled by position, so a sentence must be
// worded around their order: err_comps_not_found_in_prod names the product first and the component
// list second, and swapping them would still compile but mislead the reader. Numbers use "%s" too,
// as with the port and the limit in err_transfer_timed_out. Adjacent literals join with nothing
// between them, so a text split across lines needs its own blank before the closing quote. Option
// names, commands and accepted values such as "yes" and "no" stay untranslated because the user
// types them. Keys ending in "_one" carry the singular, "caractere" against "caracteres".
const CatalogueEntry errorTexts[] = {
    // Foundation: commands, locks, regular expressions, files
    {"err_exec_cmd", " Comando completo: %s"},
    {"err_iface_socket", "Não é possível criar o socket:%s"},
    {"err_iface_query", "Não é possível consultar SIOCGIFCONF: %s"},
    {"err_iface_alloc", "Não é possível alocar o buffer ifaceinfo para %s elementos"},
    {"err_iface_mac", "Não é possível obter o endereço MAC com SIOCGIFHWADDR"},
    {"err_sockaddr_null", "O endereço do socket é NULL"},
    {"err_sockaddr_family", "Família de protocolos inesperada: %s"},
    {"err_addrinfo_family", "Família de protocolos desconhecida %s"},
    {"err_pipe_create", "Pipe: não é possível criar o pipe: %s"},
    {"err_pipe_closed", "Pipe: a extremidade %s já está fechada"},
    {"err_pipe_close", "Pipe: %s não é possível fechar a extremidade %s (descritor %s):%s"},
    {"err_exec_eventfd", "SystemCmd: não é possível criar o descritor de eventos: %s"},
    {"err_exec_fdopen", "SystemCmd: não é possível criar um FILE a partir do descritor: %s"},
    {"err_exec_code", "Erro %s na execução de %s"},
    {"err_exec_poll", "Não é possível aguardar a saída de um comando: %s"},
    {"err_exec_popen", "Não é possível executar '%s'"},
    {"err_exec_error", "Erro na execução de '%s'"},
    {"err_devnull_read", "Não é possível ler de '/dev/null'"},
    {"err_shm_access", "Não é possível acessar o segmento de memória compartilhada: %s"},
    {"err_shm_owner",
     "Não é possível acessar o segmento de memória compartilhada: ele não pertence ao root (UID do proprietário %s)"},
    {"err_dpkg_query_read", "Não é possível ler a saída do dpkg-query: %s"},
    {"err_dpkg_query_failed", "Falha no comando dpkg-query"},
    {"err_pkg_object", "Não é possível criar o objeto de pacote a partir do arquivo %s"},
    {"err_md5_get", "Não é possível obter a soma de verificação MD5 do arquivo %s."},
    {"err_md5_size", "A cadeia MD5 não tem 32 caracteres, mas %s: %s"},
    {"err_md5_symbol", "A cadeia MD5 contém um caractere não hexadecimal: %s (%s)"},
    {"err_user_info", "Não é possível obter as informações do usuário com UID %s"},
    {"err_pam_start", "Não é possível iniciar o serviço PAM %s: %s - %s"},
    {"err_opt_invalid_arg", "Argumento inválido para a opção --%s=%s"},
    {"err_options_ini_order",
     "Arquivo options.ini de componentes danificado: [prod_id] deve preceder qualquer linha name=val"},
    {"err_daemon_pipe", "Não é possível criar o pipe para o processo em segundo plano: %s"},
    {"err_daemon_fork", "Não é possível criar o processo em segundo plano (fork): %s"},
    {"err_web_library", "Não é possível iniciar o servidor web integrado: ele precisa de %s"},
    {"err_port_in_use",
     "A interface web não pode ser iniciada: a porta %s está em uso por %s. Encerre-o e inicie o instalador novamente."},
    {"err_port_in_use_unknown",
     "A interface web não pode ser iniciada: a porta %s está em uso por outro programa. Encerre-o e inicie o instalador novamente."},
    {"err_addon_compat", "Informações de compatibilidade do complemento incorretas: %s  de %s a %s"},
    {"err_exec_pipefail", "Não foi possível criar os pipes para a comunicação interna entre os processos."},
    {"err_exec_forkfail", "Falha ao executar um comando externo: a operação fork() falhou."},
    {"err_exec_execfail", "Falha ao executar um comando externo: a operação exec() falhou."},
    {"err_exec_signal", "O processo executado foi encerrado por causa de um sinal não tratado recebido do sistema."},
    // The command stands bare, so that it can be copied as shown.
    {"err_exec_cmd_not_found", "Falha ao executar o comando externo %s: comando não encontrado"},
    {"err_exec_non_zero", "O comando externo '%s' terminou com um status de saída diferente de zero: %s."},
    {"err_empty_output", "Nenhum dado foi recebido do utilitário %s."},
    {"err_lock_get", "Falha ao bloquear o arquivo &lt;file name&gt; devido a um erro do sistema."},
    {"err_lock_locked", "O Instalador do Tavix já está funcionando."},
    {"err_lock_file", "Falha ao bloquear o arquivo %s devido a um erro do sistema: %s"},
    {"err_lock_shutdown", "Não é possível desbloquear o arquivo %s:"},
    {"err_bad_semnum", "Ocorreu um erro durante a tentativa de bloquear um arquivo. Erro em Lock, linha .."},
    {"err_lock_failed", "Não é possível bloquear o arquivo %s: %s"},
    {"err_unlock_failed", "Não é possível desbloquear o arquivo %s: %s"},
    {"err_lock_test", "Não é possível verificar se o arquivo %s está travado: %s"},
    {"err_non_digit", "Formato de número inválido."},
    {"err_bad_regexp", "Não é possível compilar a expressão regular '%s': %s"},
    {"err_bad_match_arg",
     "Erro no instalador interno: o argumento NULL foi especificado em vez de uma sequência de texto "
     "(Regexp:match(), linha 31)."},
    {"err_regexp_nomem", "Durante a pesquisa com uma expressão regular, o sistema ficou sem memória."},
    {"err_bad_subexpr",
     "Falha em chamar a função getNumSubexpr: esta função aceita somente expressões regulares que contêm "
     "subexpressões."},
    {"err_bad_subexpr2",
     "Falha em chamar a função matchSub: esta função aceita somente expressões regulares que contêm "
     "subexpressões."},
    {"err_regexp_nomem2", "Ao executar uma pesquisa com uma expressão regular, o sistema ficou sem memória."},
    {"err_bad_submatch",
     "Falha em chamar a função getMatch: esta função aceita somente expressões regulares que suportam "
     "subcorrespondências."},
    {"err_badmatch",
     "Falha em chamar a função getMatch: esta função não suporta subexpressões. As subexpressões exigem o uso "
     "da função matchSub."},
    {"err_spsepval",
     "Há um erro de sintaxe na linha '%s':\n"
     "você deve separar os valores com espaços em branco."},
    {"err_mkdir", "Falha em criar o diretório %s: %s"},
    {"err_rmfile2", "Não é possível excluir o arquivo %s: %s"},
    {"err_copy1", "Não é possível copiar o arquivo %s porque esse arquivo não existe."},
    {"err_copy2", "Não é possível copiar o arquivo %s porque existe um diretório %s, mas não o arquivo."},
    {"err_copy3", "Não é possível copiar o arquivo %s para %s porque já existe um arquivo com esse nome."},
    {"err_fileread1", "Não foi possível abrir o arquivo %s: %s."},
    {"err_filewrite1", "Não foi possível abrir o arquivo %s para gravação: %s."},
    {"err_fileread2", "Não foi possível ler o arquivo %s: %s."},
    {"err_filewrite2", "Não foi possível gravar no arquivo %s: %s."},
    {"err_misfile", "O arquivo %s não foi encontrado."},
    {"err_rcfile_open", "Não é possível ler o arquivo de configuração %s do instalador."},
    {"err_unkn_option",
     "Uma opção desconhecida foi especificada. Execute o Instalador do Tavix com a opção --help-options para ver "
     "as opções disponíveis na interface baseada em opções que você está usando."},
    {"err_unkn_arg",
     "Erro de análise da linha de comando: não pode haver argumentos após as opções.\n"
     "Os seguintes argumentos foram encontrados após a última opção:\n"},
    {"err_cmd_override",
     "Uma combinação errada de opções foi especificada.\n"
     "As opções %s e %s não podem ser usadas em conjunto.\n"
     "Consulte a página de ajuda do instalador para obter detalhes (execute Instalador do Tavix "
     "com a opção --help-options)."},
    {"err_bool_val",
     "O valor errado '%s' foi especificado para o parâmetro '%s'.\n"
     "Você pode usar somente os valores \"yes\" ou \"no\" com este parâmetro."},
    {"err_rc_syntax", "Erro de sintaxe no arquivo de configuração do Instalador do Tavix:"},
    {"err_rc_param", "ATENÇÃO: Parâmetro desconhecido no arquivo de configuração do Instalador do Tavix: %s"},
    {"err_rc_ignored", "ATENÇÃO: Parâmetro descontinuado ignorado no arquivo de configuração do Instalador do Tavix: %s"},
    // The line as read, closed by an apostrophe only.
    {"err_rc_line",
     "%s'\n"
     "Todas as linhas devem estar no formato 'parâmetro_nome=parâmetro_valor'."},
    {"err_rc_eqsign",
     "'%s'. O sinal de igual (=) está ausente.\n"
     "Todas as linhas devem estar no formato 'parameter_name=parameter_value'."},
    {"err_rc_value",
     "%s' - o valor do parâmetro está ausente.\n"
     "Todas as linhas devem estar no formato 'parâmetro_nome=parâmetro_valor'."},
    {"err_noquote_closed", "Não foi encontrada a aspa de fechamento."},
    {"err_file_create", "Não é possível criar o arquivo %s."},
    {"err_unsafe_file_path", "O catálogo indica um arquivo fora do diretório de download"},
    {"err_ssl_strong_recomended",
     "Advertência: Recomendamos conectar-se ao assistente de instalação na Web\n"
     "por meio de uma conexão segura para evitar que a sua senha administrativa\n"
     "seja interceptada por terceiros. Para fazer isso, execute\n"
     "o comando installer_file_name --web-interface --ssl-cert\n"
     "/root/my_server_cert.pem, onde /root/my_server_cert.pem é o caminho\n"
     "para o arquivo de certificado SSL que você usará para proteger as conexões\n"
     "ao Tavix. Ele deve ser um certificado SSL válido adquirido\n"
     "de uma autoridade de certificação ou um certificado SSL autoassinado.\n"
     "Se você entende os riscos de segurança e não deseja usar uma conexão segura,\n"
     "emitir o comando installer_file_name --web-interface --without-ssl.\n"},
    {"err_param_invalid", "Não é possível aplicar a configuração '%s' por causa do valor incorreto ('%s')"},
    {"param_path_not_valid", "O caminho especificado não é válido."},
    {"param_path_not_full", "O caminho especificado não está completo. Especifique um caminho completo."},
    {"param_path_not_directory", "O caminho especificado não é um diretório."},
    {"param_path_contains_invalid_characters",
     "O caminho especificado contém caracteres não suportados. Somente caracteres do alfabeto latino são "
     "suportados."},
    {"param_path_not_exists", "O caminho especificado não existe."},
    {"param_password_too_short", "A senha especificada é muito curta. A senha deve ter pelo menos %s caracteres"},
    {"param_password_too_short_one", "A senha especificada é muito curta. A senha deve ter pelo menos %s caractere"},
    {"param_password_too_long", "A senha especificada é muito longa. A senha não deve ter mais de %s caracteres."},
    {"param_password_too_long_one", "A senha especificada é muito longa. A senha não deve ter mais de %s caractere."},
    {"param_password_contains_invalid_characters", "A senha especificada contém símbolos não suportados."},
    {"param_password_validation_failed", "Não foi possível validar a senha especificada por um motivo desconhecido."},
    {"err_retry_arg", "Argumento incorreto para a opção %s: ele deve ser um número inteiro positivo."},
    {"err_opt_conflict", "As opções '--%s' e '--%s' não podem ser especificadas em conjunto."},
    {"err_opt_requires", "A opção '--%s' exige que a opção '--%s' seja especificada."},
    {"err_opt_list_requires_exact_release",
     "As opções --presets, --components e --options exigem que a release exata seja especificada, seja como "
     "ID de release, seja como ID do produto e versão."},
    {"err_opt_list_option_requires_release",
     "A opção '--%s' exige uma release exata: um ID de release, ou um ID do produto e uma versão. "
     "IDs de release: %s."},
    {"err_opt_version_requires_prod_id",
     "Um ID de produto deve ser especificado junto com a versão '%s' para especificar uma release"},
    {"err_opt_no_rel_for_version_in_prod_id",
     "Não é possível encontrar a release com a versão '%s' no produto '%s'."},
    {"err_opt_no_rel_id", "Não é possível encontrar a release com o ID de release '%s'."},
    {"err_opt_only_prod_id_selector", "Somente o seletor de ID do produto é permitido para o comando '%s'."},
    {"err_opt_no_installed_prods",
     "Nenhum produto está instalado ainda. Use o comando 'install' para instalar um produto primeiro."},
    // The given selector stands bare after "especificado: ".
    {"err_opt_panel_only_requires_tavix",
     "A opção --panel-only exige que o seletor de ID do produto seja '%s', especificado: %s"},
    {"err_opt_need_prod_id",
     "Especifique um produto a ser alterado adicionando o seletor de ID do produto à linha de comando. Os "
     "seguintes produtos estão instalados no momento: %s."},
    {"err_opt_unknown_command",
     "Comando desconhecido: %s\n"
     "Use o comando 'help' sem argumentos para obter a lista de comandos disponíveis."},
    {"err_opt_selector_no_match",
     "O seletor '%s' não corresponde a nenhum ID de produto, ID de release, nível de release ou versão de "
     "release. "},
    {"err_opt_selector_ambigous", "O seletor '%s' é ambíguo. "},
    {"err_opt_selector_use_list", "Use o comando 'list' ou 'list-all' para listar as entidades conhecidas."},
    {"err_opt_selector_multiple_prod_ids", "Não é possível selecionar vários produtos de uma vez: %s. "},
    {"err_opt_selector_multiple_rel_ids", "Não é possível selecionar vários IDs de release de uma vez: %s. "},
    {"err_opt_selector_multiple_versions", "Não é possível selecionar várias versões de uma vez: %s. "},
    {"err_opt_selector_rel_id_and_version",
     "Não é possível selecionar o ID de release '%s' e a versão '%s' ao mesmo tempo. "},
    {"err_opt_selector_only_one", "Especifique somente um valor na linha de comando."},
    {"err_opt_show_options_wo_components", "A opção --show-options é usada somente com --show-components."},
    {"err_opt_int_uninst_wo_rm_everything", "A opção --interactive-uninstall é usada somente com --remove-everything"},

    // Package model, versions, package cache and installed packages
    {"err_no_debpartver", "Ocorreu um erro interno em DebVersion, linha &lt;line number&gt;"},
    {"err_bad_pkgtag", "Há um erro no arquivo de configuração do Instalador do Tavix."},
    {"err_basepkg_noread", "Erro interno: o método readInfo() não é suportado pela classe Package"},
    {"err_cache_pkgvers", "O número da versão está ausente na descrição do pacote."},
    {"err_cache_semicolon",
     "Entrada malformada na descrição do pacote: o segundo caractere não é um sinal de dois-pontos."},
    {"err_cache_shortline",
     "Descrição de pacote malformada:\n"
     "uma das linhas é curta demais para ser uma descrição."},
    {"err_cache_multitag", "Entradas duplicadas na descrição do pacote."},
    {"err_cache_descend", "Descrição de pacote malformada."},
    {"err_cache_unexpend", "O arquivo está incompleto"},
    {"err_deps_nochance",
     "Não é possível instalar os componentes selecionados por causa de problemas de dependências de pacotes."},
    {"err_bad_deps",
     "Não foi possível instalar os componentes selecionados por causa de problemas de dependências de pacotes."},
    {"err_deps_badpkg", "Não é possível prosseguir com a instalação até que o pacote %s seja removido do sistema."},
    {"err_deps_resolve_build", "Não é possível instalar o pacote \"%s\"."},
    {"err_deps_install_build",
     "A dependência de \"%s\" exigida\n"
     "pelo pacote \"%s\" não pôde ser resolvida."},
    {"err_rpm_read_config", "Falha ao inicializar a biblioteca RPM."},
    {"err_deb_info_brief",
     "Não é possível recuperar as informações sobre os pacotes instalados no sistema:\n"
     "Falha ao ler a saída do utilitário dpkg-query."},
    {"err_rpm_info_brief",
     "Não é possível recuperar as informações sobre os pacotes instalados no sistema:\n"
     "Falha ao ler a saída do utilitário rpm."},
    {"err_rpm_info_full", "Não é possível recuperar as informações detalhadas sobre os pacotes instalados no sistema:"},
    {"err_rpm_info_full_read",
     "Não é possível recuperar as informações detalhadas sobre os pacotes instalados no sistema:\n"
     "Falha ao abrir a saída do utilitário rpm."},
    {"err_rpm_info_full_read_done",
     "Não é possível recuperar as informações detalhadas sobre os pacotes instalados no sistema:\n"
     "Falha ao ler a saída do utilitário rpm."},
    {"err_empty_version", "A versão não foi especificada. Erro em Version."},
    {"err_pkgread", "Falha ao ler o arquivo do pacote %s:"},

    // Product catalogue files and downloads
    {"err_inf3_parse",
     "Erro de sintaxe no arquivo %s:\n"
     "%s"},
    {"err_inf3_root", "Um elemento raiz XML não foi encontrado no arquivo %s"},
    {"err_inf3_nonprod",
     "Erro de sintaxe no arquivo %s:\n"
     "o elemento raiz está nomeado incorretamente."},
    {"err_inf3_noid", "O atributo 'id' do elemento raiz não foi encontrado no arquivo %s"},
    {"err_prod_keypkg", "A lista de pacotes-chave do produto não foi encontrada no arquivo %s"},
    {"err_inf3_norel", "Não há uma lista de releases do produto no arquivo %s."},
    {"err_inf3_relid", "O atributo 'id' da release não foi encontrado no arquivo %s, em %s"},
    {"err_inf3_relname", "O atributo 'name' da release não foi encontrado no arquivo %s, em %s"},
    {"err_inf3_relver", "O atributo 'version' da release não foi encontrado no arquivo %s, em %s"},
    {"err_inf3_upgalw",
     "O atributo 'upgrade_allowed_from' da release não foi encontrado no arquivo %s, em %s"},
    {"err_inf3_vndr", "O atributo da compilação 'os_vendor' não foi encontrado no arquivo %s, em %s"},
    {"err_inf3_osname", "O atributo da compilação 'os_name' não foi encontrado no arquivo %s, em %s"},
    {"err_inf3_osver", "O atributo da compilação 'os_version' não foi encontrado no arquivo %s, em %s"},
    {"err_inf3_osarch", "O atributo da compilação 'os_arch' não foi encontrado no arquivo %s em %s"},
    {"err_inf3_bcfg", "O atributo da compilação 'config' não foi encontrado no arquivo %s, em %s"},
    {"err_missing_attr", "O atributo %s não foi encontrado."},
    {"err_inf_fname", "O atributo da compilação 'config' está vazio."},
    {"err_config_parse",
     "Erro de sintaxe no arquivo %s:\n"
     "%s"},
    {"err_binf3_build", "O elemento raiz está nomeado incorretamente no arquivo %s"},
    {"err_binf3_comps", "A lista de componentes do produto não foi encontrada no arquivo %s"},
    {"err_binf3_compkey", "A lista de pacotes-chave do componente %s está vazia."},
    {"err_incompatible_products", "Os produtos '%s' e '%s' não podem ser instalados no mesmo servidor."},
    {"err_build_incomp", "A versão da compilação que você tentou instalar não é adequada ao seu sistema operacional."},
    {"err_curl_init", "Falha ao inicializar a biblioteca 'curl'."},
    {"err_srcs_empty",
     "Não é possível obter os pacotes porque você não especificou de onde efetuar o download dos pacotes."},
    {"err_curl_setup", "Falha ao configurar a biblioteca 'curl'."},
    // The reason follows the file name on the same line.
    {"err_pkg_dwnld", "Falha ao baixar o arquivo %s: %s"},
    {"err_source_unreachable",
     "Não foi possível ler a origem da instalação %s. Verifique o endereço e se ela responde, "
     "especifique outra origem com --source ou deixe que cada arquivo seja tentado mais vezes com %s."},
    {"err_source_no_answer", "A origem da instalação %s não respondeu (conexão recusada, ou host desconhecido ou inacessível). Verifique o endereço ou especifique outra origem com --source."},
    {"err_source_too_slow", "A origem da instalação %s não respondeu a tempo. Aumente o número de novas tentativas por arquivo com %s."},
    {"err_source_silent", "A origem da instalação %s não enviou nenhuma resposta antes do tempo limite. Verifique o endereço e se um proxy ou firewall no caminho está retendo a conexão, ou especifique outra origem com --source."},
    {"err_redirect_silent", "A origem da instalação %s encaminhou a solicitação ao host %s, que não enviou nenhuma resposta antes do tempo limite. Verifique se um proxy ou firewall no caminho está retendo a conexão com esse host, ou especifique outra origem com --source."},
    {"err_host_not_asked_again", "O host %s não respondeu antes nesta execução e não é consultado novamente."},
    {"err_transfer_resolve_host", "Não foi possível resolver o nome do host %s."},
    {"err_transfer_resolve_proxy", "Não foi possível resolver o nome do proxy %s."},
    {"err_transfer_connect", "Não foi possível estabelecer conexão com o host %s, porta %s."},
    {"err_transfer_timed_out", "O host %s, porta %s, não enviou resposta dentro do limite de %s s."},
    {"err_transfer_too_slow", "O host %s enviou poucos dados demais durante %s s seguidos."},
    {"err_transfer_tls", "Não foi possível estabelecer a conexão segura com o host %s, porta %s."},
    {"err_transfer_certificate", "Não foi possível verificar o certificado do host %s."},
    {"err_transfer_http_status", "O host %s respondeu com o status HTTP %s."},
    {"err_transfer_write", "Não foi possível gravar os dados recebidos."},
    {"err_transfer_broken", "A conexão com o host %s foi interrompida antes de a resposta completa ser recebida."},
    {"err_transfer_redirects", "O host %s redirecionou a solicitação vezes demais."},
    {"err_transfer_aborted", "A transferência do host %s foi interrompida."},
    {"err_transfer_other", "A transferência do host %s falhou (erro de transferência %s)."},
    {"err_transfer_protocol", "O endereço %s, ou um endereço para o qual ele redireciona, usa um protocolo não permitido aqui."},
    {"err_transfer_shorter", "O arquivo recebido do host %s é menor do que em uma tentativa anterior."},
    {"err_source_dir_missing",
     "O diretório %s da origem da instalação não foi encontrado. Especifique um diretório existente com --source."},
    {"err_mk5check",
     "A soma de verificação MD5 do arquivo %s não corresponde ao valor especificado no arquivo de "
     "configuração. Esperado: %s, obtido: %s."},
    {"err_rel_notsupp", "A release selecionada não está disponível para o seu sistema operacional."},
    {"err_no_prod_rel_id_advice",
     "Execute o Instalador do Tavix com a opção --show-releases ou o comando 'list' para obter a lista de "
     "produtos e das suas últimas releases disponíveis para instalação. Use a opção --show-all-releases ou o "
     "comando 'list-all' para obter a lista de todos os produtos e das suas releases na origem da "
     "instalação."},
    {"err_no_product_id", "Não há nenhum produto com o ID '%s' na origem da instalação."},
    {"err_no_release_id", "Não há nenhuma release com o ID '%s' do produto '%s' na origem da instalação."},
    {"err_no_space2",
     "Não foi possível efetuar o download do arquivo, provavelmente por falta de espaço livre em disco.\n"},
    {"err_md5_pre", "Não é possível calcular a soma de verificação MD5 do arquivo %s."},
    {"err_bad_keypackages", "Falha ao compilar uma lista de pacotes-chave do componente de produto '%s'."},
    {"err_download_mkdir", "Não é possível criar o diretório %s:"},
    {"err_ext_catalog_feed_parse", "Falha ao analisar o feed do Catálogo de Extensões: %s."},
    {"err_ext_catalog_feed_parse_item", "Falha ao analisar um item do feed do Catálogo de Extensões: %s."},
    {"err_ext_catalog_collect_packages", "Falha ao coletar os pacotes do Catálogo de Extensões: %s."},

    // Component trees and selection
    {"err_bad_component", "Você não especificou o nome do componente na descrição de um componente."},
    {"err_unkn_comp_status", "um código desconhecido foi atribuído ao componente do produto."},
    {"err_binf3_nocomps2", "A lista de componentes do produto está vazia."},
    {"err_comp_notavail", "O componente %s não está disponível."},
    {"err_comp_required",
     "Não é possível excluir o componente %s:\n"
     "ele é um componente obrigatório."},
    {"err_comprem_required",
     "Não é possível remover o componente %s:\n"
     "ele é um componente obrigatório."},
    {"err_misheaders",
     "Os arquivos de configuração %s e %s do Instalador do Tavix contêm listas de pacotes que não correspondem."},
    {"err_mispkg",
     "O pacote %s não foi encontrado em nenhum dos repositórios de pacotes; portanto, ele não pode ser "
     "instalado."},
    {"err_empty_comp", "Não há pacotes no componente %s."},
    {"err_examine_launch_failed", "Falha ao iniciar o script de verificação '%s'."},
    {"err_comps_not_found", "Os seguintes componentes do produto não foram encontrados: %s. "},
    {"err_comps_not_found_in_prod", "Os seguintes componentes não foram encontrados no produto '%s': %s. "},
    {"err_comps_not_found_use_list", "Use o comando 'list' para verificar os nomes dos componentes disponíveis."},
    {"err_deb_info_apt_cache", "Falha ao recuperar as informações sobre o pacote %s do repositório apt."},
    {"err_exec_dpkg_arch_register", "Não foi possível executar o comando `/usr/bin/dpkg --add-architecture %s`"},
    {"err_dpkg_arch_register",
     "Não é possível adicionar a arquitetura %s. Execute manualmente o comando "
     "`/usr/bin/dpkg --add-architecture %s` e reinicie a instalação ou o upgrade."},
    {"err_aptget_update_exec", "Falha ao atualizar o cache do apt."},
    {"err_no_apt", "O utilitário 'apt' não foi encontrado no sistema."},
    {"err_debinstall", "Ocorreu um erro na tentativa de instalar os pacotes."},
    {"err_deb_inst_exec", "Falha ao executar um comando de instalação de pacotes."},
    {"err_downgrade",
     "Você tem uma versão mais recente do pacote %s instalada no seu sistema.\n"
     "A instalação não continuará."},
    {"err_unkn_pkgtype", "Erro interno em Installer, linha 251: tipo de pacote desconhecido."},
    {"err_prep_group",
     "Não é possível instalar os pacotes solicitados porque há problemas de dependências de pacotes."},
    {"err_syscache_open", "Falha ao abrir o arquivo %s:"},
    {"err_syscache_read", "Falha ao ler uma descrição de pacotes do arquivo %s."},
    {"err_no_cm", "Erro interno em SourceSysStd, linha 36: o objeto ComponentManager está ausente."},
    {"err_deb_initobj", "Erro interno: tipo de configurador do sistema incompatível."},
    {"err_yum_not_found", "O utilitário Yum não está instalado no seu sistema."},
    {"err_yum_no_repos", "Não há repositórios Yum habilitados. A instalação não é possível."},
    {"err_pkginst_yum", "O utilitário Yum não conseguiu instalar os pacotes necessários."},
    {"err_installation_stopped", "A instalação não continuará"},
    // The raiser appends nothing: the package manager's output stands in the log, above the error.
    {"err_installation_stopped_apt_error", "O utilitário 'apt' não conseguiu instalar os pacotes necessários."},
    {"err_prodpkg_read", "Falha ao ler as informações sobre os pacotes do produto."},
    {"err_sysconf_init", "Erro interno: sequência imprópria de funções chamadas."},
    {"err_prep_actions_failed",
     "Ocorreu um erro durante a execução das ações PREP da instalação (consulte o arquivo de registro para obter "
     "detalhes). A "
     "instalação foi revertida."},
    {"err_post_actions_failed",
     "Ocorreu um erro durante a execução das ações POST da instalação (consulte o arquivo de registro para obter "
     "detalhes)."},
    {"err_ext_package_install",
     "Falha ao instalar ou atualizar a extensão '%s' (pacote: %s):\n"
     "%s"},
    {"err_ext_package_remove",
     "Falha ao desinstalar a extensão '%s' (pacote: %s):\n"
     "%s"},

    // Start-up, run control and self-upgrade
    {"err_self_upgrade_no_md5sum",
     "Não é possível efetuar o download da soma MD5 para o novo Instalador do Tavix binário."},
    {"err_selfupg_avail_ver_too_low",
     "A versão %s que foi baixada não é adequada para a instalação do produto que você selecionou."},
    {"err_unable_to_satisfy_version",
     "A versão necessária '%s' não foi encontrada no servidor.\n"
     "Isso pode ter sido causado por um erro de configuração na origem da instalação."},
    {"err_self_upgrade_failed", "Incapaz de obter a versão necessária do Instalador do Tavix: "},
    {"err_deps_conflict", "Os pedidos de instalação e remoção para os seguintes componentes entram em conflito: "},
    {"err_deps_deny_implicit_remove",
     "Para remover alguns dos componentes solicitados, você também precisa remover explicitamente os seguintes "
     "componentes: "},
    {"err_no_inst_types", "Você não pode selecionar o tipo de instalação para produtos já instalados."},
    {"err_undef_wmode", "Erro interno em main, linha 348: modo de operação desconhecido."},
    {"err_rel_nocurrent",
     "A versão instalada atualmente do produto com o ID '%s' não está mais disponível na origem "
     "da instalação.\n"
     "Faça o upgrade para a próxima versão disponível do produto para receber as atualizações de software."},
    {"err_prod_nocurrent", "O produto '%s' ainda não está instalado."},
    {"err_no_command",
     "Nenhuma opção de comando foi especificada. Para a lista de opções de comando, execute o "
     "Instalador do Tavix com a opção --help-options."},
    {"err_stopped_by_user", "A instalação foi interrompida por uma solicitação do usuário. "},
    {"err_chk_exclusive", "Falha ao verificar se o Instalador do Tavix já está funcionando."},
    {"err_examine_stopped",
     "\n"
     " Resolva todos os problemas encontrados e execute o Instalador do Tavix de novo."},
    {"err_custom_installation_in_non_interactive_mode",
     "A opção --installation-type Custom não é permitida no modo não interativo. Para executar uma instalação "
     "personalizada, use a opção --install-component."},
    {"err_not_root", "O Instalador do Tavix deve ser executado com privilégios de root."},
    {"err_not_root_hint", "Execute-o como root, por exemplo com sudo."},
    {"err_opt_parse_add",
     "Execute o Instalador do Tavix com as opções 'help %s -v' para obter detalhes sobre as opções "
     "disponíveis com este comando."},
    {"err_prod_ver_already_installed",
     "A versão %s do produto '%s' já está instalada. Use o comando 'update' para atualizá-la ou o comando "
     "'add' para instalar componentes adicionais."},

    // Console pages and reports
    {"err_comp_instalr", "O componente %s já está instalado."},
    {"err_comp_uninstall_not_supported", "O componente %s não pode ser removido."},
    {"err_src_xmlblist", "As opções --enable-xml-output e --show-os-list não podem ser usadas ao mesmo tempo."},
    {"err_user_lost", "Você acabou de encerrar a sua sessão pressionando Ctrl + D."},
    {"err_show_pkglist", "Não é possível mostrar uma lista de pacotes."},
    {"err_passwds_missmatch", "As senhas especificadas não correspondem"},
    {"err_cmd_upgrade_no_smth", "O comando 'upgrade' exige que a release seja especificada explicitamente. "},
    {"err_cmd_upgrade_no_product",
     "Comece adicionando à linha de comando o ID do produto para o qual você deseja fazer o upgrade, a partir "
     "da tabela acima ou da saída do comando \"list\"."},
    {"err_cmd_upgrade_no_release",
     "Certifique-se de que a linha de comando contenha o ID do produto e a versão da release, ou o ID de "
     "release. Consulte a tabela acima ou a saída do comando \"list\" para ver os valores possíveis."},
    {"err_no_such_inst_type", "Não existe o tipo de instalação '%s' do produto '%s'. Tipos de instalação: %s."},
    {"err_pm_stopped_unchanged", "O gerenciador de pacotes foi interrompido antes de alterar qualquer pacote."},
    {"err_pm_let_finish_succeeded",
     "O gerenciador de pacotes já tinha começado a alterar pacotes e pôde concluir: sua "
     "transação foi bem-sucedida. As ações posteriores à instalação não foram executadas."},
    {"err_pm_let_finish_failed",
     "O gerenciador de pacotes já tinha começado a alterar pacotes e pôde "
     "concluir: sua transação falhou (status de saída %s)."},
    {"err_apt_policy_empty", "(apt-cache policy não imprimiu nada; status de saída %s)"},
    {"log_termination_waits", "O encerramento aguarda até que '%s' termine as alterações que começou."},
    {"log_termination_signal",
     "O processo do %s recebeu um sinal de encerramento e vai parar de funcionar (sinal número %s)."},
    {"log_termination", "O processo do %s recebeu um sinal de encerramento e vai parar de funcionar."},
    {"warn_works_better_with", "%s funciona melhor com %s %s, mas %s foi selecionado."},
    {"warn_sources_not_removed", "Não foi possível remover as fontes de pacotes temporárias."},
    {"warn_config_not_rolled_back", "Não foi possível restaurar a configuração do gerenciador de pacotes."},
    {"err_catalogue_file_failed", "Não é possível processar %s: %s"},
    {"err_files_or", "%s ou %s"},
};

// The macro is given the array by name and no row count is written here, so adding or removing a
// row above needs no change to this line. It has to follow the array, since the name must already
// be declared with its full contents at this point.
const CatalogueTable errorTable = OM_CATALOGUE_TABLE(errorTexts);
}  // namespace catalogue_pt_BR
