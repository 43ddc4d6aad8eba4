/*
 * Supplies the wording of the installer's error, warning and log messages as constant data, with
 * no functions of its own. Each row pairs a message key with a text, and the array of rows is then
 * wrapped in one table object, through which the catalogue code can take it as a unit. The texts
 * are templates: a raiser's values go into the "%s" fields from left to right, and some rows are
 * only fragments that are shown next to another row or a list of names. Nothing here changes at
 * run time, so the rows need no set-up call and hold no state.
 */
#include "messages/CatalogueTable.h"

// The European Portuguese error texts, laid over the English ones under "pt_PT.UTF-8".
// Each keeps the "%s" fields of its English twin in number and order, and the blanks and
// line breaks at either end where a raiser joins it to another text. European words and
// spelling ("ficheiro", "utilizador", "palavra-passe", "registo"); the user is addressed
// through the verb alone; punctuation and quotation marks are ASCII; the program keeps its
// display name, "o Tavix Installer". The rows kept for compatibility, which nothing raises,
// are not written: they read in English.
namespace catalogue_pt_PT {
// Fields carry no position numbers, so a sentence must be built around the argument order:
// err_port_in_use takes the port, then the program. Numbers use "%s" too. The "_one" rows keep
// their field, so a limit of 8 reads "8 carateres" and 1 reads "1 caráter" from the same argument.
// Adjacent literals join with nothing between them, so a split line must carry its own blank, and
// a comma lost after a key would fuse key and text. Option names, commands and XML attributes stay
// untranslated because they must match what is typed or parsed. Accented letters take two bytes in
// UTF-8, so byte length exceeds visible width.
const CatalogueEntry errorTexts[] = {
    // Foundation: commands, locks, regular expressions, files
    {"err_exec_cmd", " Comando completo: %s"},
    {"err_iface_socket", "Não é possível criar o socket:%s"},
    {"err_iface_query", "Não é possível consultar SIOCGIFCONF: %s"},
    {"err_iface_alloc", "Não é possível reservar a memória intermédia ifaceinfo para %s elementos"},
    {"err_iface_mac", "Não é possível obter o endereço MAC com SIOCGIFHWADDR"},
    {"err_sockaddr_null", "O endereço do socket é NULL"},
    {"err_sockaddr_family", "Família de protocolos inesperada: %s"},
    {"err_addrinfo_family", "Família de protocolos desconhecida %s"},
    {"err_pipe_create", "Canal: não é possível criar o canal: %s"},
    {"err_pipe_closed", "Canal: a extremidade %s já está fechada"},
    {"err_pipe_close", "Canal: %s não é possível fechar a extremidade %s (descritor %s):%s"},
    {"err_exec_eventfd", "SystemCmd: não é possível criar o descritor de eventos: %s"},
    {"err_exec_fdopen", "SystemCmd: não é possível criar um FILE a partir do descritor: %s"},
    {"err_exec_code", "Erro %s na execução de %s"},
    {"err_exec_poll", "Impossível aguardar a saída de um comando: %s"},
    {"err_exec_popen", "Não é possível executar '%s'"},
    {"err_exec_error", "Erro na execução de '%s'"},
    {"err_devnull_read", "Impossível ler de '/dev/null'"},
    {"err_shm_access", "Não é possível aceder ao segmento de memória partilhada: %s"},
    {"err_shm_owner",
     "Não é possível aceder ao segmento de memória partilhada: não pertence ao root (UID do proprietário %s)"},
    {"err_dpkg_query_read", "Não é possível ler a saída do dpkg-query: %s"},
    {"err_dpkg_query_failed", "Falha do comando dpkg-query"},
    {"err_pkg_object", "Impossível criar o objeto de pacote a partir do ficheiro %s"},
    {"err_md5_get", "Impossível obter a soma de verificação MD5 do ficheiro %s."},
    {"err_md5_size", "A cadeia MD5 não tem 32 carateres, mas %s: %s"},
    {"err_md5_symbol", "A cadeia MD5 contém um caráter não hexadecimal: %s (%s)"},
    {"err_user_info", "Não é possível obter as informações do utilizador com UID %s"},
    {"err_pam_start", "Não é possível iniciar o serviço PAM %s: %s - %s"},
    {"err_opt_invalid_arg", "Argumento inválido para a opção --%s=%s"},
    {"err_options_ini_order",
     "Ficheiro options.ini de componentes danificado: [prod_id] tem de preceder qualquer linha name=val"},
    {"err_daemon_pipe", "Não é possível criar o canal para o processo em segundo plano: %s"},
    {"err_daemon_fork", "Não é possível criar o processo em segundo plano (fork): %s"},
    {"err_web_library", "Não é possível iniciar o servidor web integrado: precisa de %s"},
    {"err_port_in_use",
     "A interface web não pode ser iniciada: a porta %s está a ser utilizada por %s. Termine-o e inicie novamente o instalador."},
    {"err_port_in_use_unknown",
     "A interface web não pode ser iniciada: a porta %s está a ser utilizada por outro programa. Termine-o e inicie novamente o instalador."},
    {"err_addon_compat", "Informações de compatibilidade do suplemento incorretas: %s  de %s a %s"},
    {"err_exec_pipefail", "Não foi possível criar os canais de comunicação interna entre processos."},
    {"err_exec_forkfail", "Falha ao executar um comando externo: a operação fork() falhou."},
    {"err_exec_execfail", "Falha ao executar um comando externo: a operação exec () falhou."},
    {"err_exec_signal", "O processo executado foi terminado devido a um sinal não tratado recebido do sistema."},
    // The command stands bare, so that it can be copied as shown.
    {"err_exec_cmd_not_found", "Falha ao executar o comando externo %s: comando não encontrado."},
    {"err_exec_non_zero", "O comando externo '%s' terminou com um código de saída diferente de zero: %s."},
    {"err_empty_output", "Não foram recebidos dados do utilitário %s."},
    {"err_lock_get", "Falha ao bloquear o ficheiro &lt;file name&gt; devido a um erro do sistema:"},
    {"err_lock_locked", "O Tavix Installer já está em execução."},
    {"err_lock_file", "Falha ao bloquear o ficheiro %s devido a um erro do sistema: %s"},
    {"err_lock_shutdown", "Impossível desbloquear o ficheiro %s"},
    {"err_bad_semnum", "Ocorreu um erro ao tentar bloquear um ficheiro. Erro em Lock, linha .."},
    {"err_lock_failed", "Impossível bloquear o ficheiro %s: %s"},
    {"err_unlock_failed", "Impossível desbloquear o ficheiro %s: %s"},
    {"err_lock_test", "Impossível verificar se o ficheiro %s está bloqueado: %s"},
    {"err_non_digit", "Formato de número inválido."},
    {"err_bad_regexp", "Impossível compilar a expressão regular '%s': %s"},
    {"err_bad_match_arg",
     "Erro do instalador interno: foi indicado o argumento NULL em vez de uma cadeia de texto "
     "(Regexp:match (), linha 31)."},
    {"err_regexp_nomem", "Durante a pesquisa com uma expressão regular, o sistema ficou sem memória."},
    {"err_bad_subexpr",
     "Falha ao chamar a função getNumSubexpr: esta função só aceita expressões regulares que contenham "
     "subexpressões."},
    {"err_bad_subexpr2",
     "Falha ao chamar a função matchSub: esta função só aceita expressões regulares que contenham "
     "subexpressões."},
    {"err_regexp_nomem2", "Ao executar uma pesquisa com uma expressão regular, o sistema ficou sem memória."},
    {"err_bad_submatch",
     "Falha ao chamar a função getMatch: esta função só aceita expressões regulares que suportem "
     "subcorrespondências."},
    {"err_badmatch",
     "Falha ao chamar a função getMatch: esta função não suporta subexpressões. As subexpressões exigem a "
     "utilização da função matchSub."},
    {"err_spsepval",
     "Existe um erro de sintaxe na linha '%s':\n"
     "deve separar os valores com espaços em branco."},
    {"err_mkdir", "Falha ao criar o diretório %s: %s"},
    {"err_rmfile2", "Impossível eliminar o ficheiro %s: %s"},
    {"err_copy1", "Impossível copiar o ficheiro %s porque esse ficheiro não existe."},
    {"err_copy2", "Não é possível copiar o ficheiro %s porque existe um diretório %s, mas não o ficheiro."},
    {"err_copy3", "Impossível copiar o ficheiro %s para %s porque já existe um ficheiro com esse nome."},
    {"err_fileread1", "Falha ao abrir o ficheiro %s: %s."},
    {"err_filewrite1", "Falha ao abrir o ficheiro %s para escrita: %s."},
    {"err_fileread2", "Falha ao ler o ficheiro %s: %s."},
    {"err_filewrite2", "Falha ao escrever no ficheiro %s: %s."},
    {"err_misfile", "O ficheiro %s não foi encontrado."},
    {"err_rcfile_open", "Impossível ler o ficheiro de configuração %s do instalador."},
    {"err_unkn_option",
     "Foi indicada uma opção desconhecida. Execute o Tavix Installer com a opção --help-options para ver as "
     "opções disponíveis na interface baseada em opções que está a utilizar."},
    {"err_unkn_arg",
     "Erro de análise de linha de comando: não pode haver argumentos após as opções.\n"
     "Os argumentos seguintes foram encontrados após a última opção:\n"},
    {"err_cmd_override",
     "Foi indicada uma combinação errada de opções.\n"
     "As opções %s e %s não podem ser utilizadas em conjunto.\n"
     "Consulte a página de ajuda do instalador para obter mais informações (execute o Tavix Installer com a "
     "opção --help-options)."},
    {"err_bool_val",
     "Foi indicado o valor errado '%s' para o parâmetro '%s'.\n"
     "Só pode utilizar os valores \"yes\" ou \"no\" com este parâmetro."},
    {"err_rc_syntax", "Erro de sintaxe no ficheiro de configuração do Tavix Installer:"},
    {"err_rc_param", "AVISO: Parâmetro desconhecido no ficheiro de configuração do Tavix Installer: %s"},
    {"err_rc_ignored", "AVISO: Parâmetro descontinuado ignorado no ficheiro de configuração do Tavix Installer: %s"},
    {"err_rc_line",
     "'%s'\n"
     "Todas as linhas devem ter o formato 'parameter_name=parameter_value'."},
    {"err_rc_eqsign",
     "'%s'.\n"
     "Falta o sinal de igual (=).\n"
     "Todas as linhas devem ter o formato 'parameter_name=parameter_value'."},
    {"err_rc_value",
     "'%s' - falta o valor do parâmetro.\n"
     "Todas as linhas devem ter o formato 'parameter_name=parameter_value'."},
    {"err_noquote_closed", "Não foram encontradas as aspas de fecho."},
    {"err_file_create", "Impossível criar o ficheiro %s"},
    {"err_unsafe_file_path", "O catálogo indica um ficheiro fora do diretório de transferência"},
    {"err_ssl_strong_recomended",
     "Aviso: Recomendamos que se ligue ao assistente de instalação através da rede\n"
     "por meio de uma ligação segura, para evitar que a sua palavra-passe de\n"
     "administrador seja intercetada por terceiros. Para tal, execute o comando\n"
     "installer_file_name --web-interface --ssl-cert /root/my_server_cert.pem,\n"
     "onde /root/my_server_cert.pem é o caminho para o ficheiro de certificado SSL\n"
     "que irá utilizar para proteger as ligações ao Tavix. Deve ser um certificado\n"
     "SSL válido adquirido a uma autoridade de certificação ou um certificado SSL\n"
     "autoassinado. Se compreender os riscos de segurança e não quiser utilizar\n"
     "uma ligação segura, execute o comando installer_file_name --web-interface\n"
     "--without-ssl.\n"},
    {"err_param_invalid", "Impossível aplicar a definição '%s' devido a um valor incorreto ('%s')"},
    {"param_path_not_valid", "O caminho indicado não é válido."},
    {"param_path_not_full", "O caminho indicado não está completo. Por favor, especifique um caminho completo."},
    {"param_path_not_directory", "O caminho indicado não é um diretório."},
    {"param_path_contains_invalid_characters",
     "O caminho indicado contém carateres não suportados. Só são suportados carateres do alfabeto latino."},
    {"param_path_not_exists", "O caminho indicado não existe."},
    {"param_password_too_short",
     "A palavra-passe indicada é demasiado curta. A palavra-passe deve ter pelo menos %s carateres."},
    {"param_password_too_short_one",
     "A palavra-passe indicada é demasiado curta. A palavra-passe deve ter pelo menos %s caráter."},
    {"param_password_too_long",
     "A palavra-passe indicada é demasiado longa. A palavra-passe não deve ter mais de %s carateres."},
    {"param_password_too_long_one",
     "A palavra-passe indicada é demasiado longa. A palavra-passe não deve ter mais de %s caráter."},
    {"param_password_contains_invalid_characters", "A palavra-passe indicada contém símbolos não suportados."},
    {"param_password_validation_failed",
     "Não foi possível validar a palavra-passe indicada por um motivo desconhecido."},
    {"err_retry_arg", "Argumento incorreto para a opção %s: deve ser um número inteiro positivo."},
    // The raiser gives the names without their dashes; the text adds them, so that the
    // options read as the command line takes them.
    {"err_opt_conflict", "As opções '--%s' e '--%s' não podem ser definidas em conjunto."},
    {"err_opt_requires", "A opção '--%s' requer que a opção '--%s' seja definida"},
    {"err_opt_list_requires_exact_release",
     "As opções --presets, --components e --options requerem que seja indicado o lançamento exato, como ID "
     "de lançamento ou como ID do produto e versão"},
    {"err_opt_list_option_requires_release",
     "A opção '--%s' requer um lançamento exato: uma ID de lançamento, ou uma ID do produto e uma "
     "versão. IDs de lançamento: %s."},
    {"err_opt_version_requires_prod_id",
     "Tem de ser indicada uma identificação do produto juntamente com a versão '%s' para indicar um "
     "lançamento."},
    {"err_opt_no_rel_for_version_in_prod_id",
     "Não é possível encontrar o lançamento com a versão '%s' no produto '%s'"},
    {"err_opt_no_rel_id", "Não é possível encontrar o lançamento com a ID de lançamento '%s'"},
    {"err_opt_only_prod_id_selector", "Só é permitido o seletor de ID do produto para o comando '%s'."},
    {"err_opt_no_installed_prods",
     "Ainda não existem produtos instalados. Use primeiro o comando 'install' para instalar um produto."},
    {"err_opt_panel_only_requires_tavix",
     "A opção --panel-only requer que o seletor de identificação do produto seja '%s', indicado: '%s'"},
    {"err_opt_need_prod_id",
     "Especifique o produto a alterar adicionando o seletor de identificação do produto à linha de comando. "
     "Os seguintes produtos estão instalados atualmente: %s."},
    {"err_opt_unknown_command",
     "Comando desconhecido: %s\n"
     "Use o comando 'help' sem argumentos para obter a lista dos comandos disponíveis."},
    {"err_opt_selector_no_match",
     "O seletor '%s' não corresponde a nenhuma ID de produto, ID de lançamento, nível de lançamento ou "
     "versão de lançamento. "},
    {"err_opt_selector_ambigous", "O seletor '%s' é ambíguo. "},
    {"err_opt_selector_use_list", "Utilize o comando \"list\" ou \"list-all\" para listar as entidades conhecidas."},
    {"err_opt_selector_multiple_prod_ids", "Não é possível selecionar vários produtos de uma vez: %s. "},
    {"err_opt_selector_multiple_rel_ids", "Não é possível selecionar várias IDs de lançamento de uma vez: %s. "},
    {"err_opt_selector_multiple_versions", "Não é possível selecionar várias versões de uma vez: %s. "},
    {"err_opt_selector_rel_id_and_version",
     "Não é possível selecionar a ID de lançamento '%s' e a versão '%s' ao mesmo tempo. "},
    {"err_opt_selector_only_one", "Especifique apenas um valor na linha de comando."},
    {"err_opt_show_options_wo_components", "A opção --show-options só é utilizada com --show-components."},
    {"err_opt_int_uninst_wo_rm_everything", "A opção --interactive-uninstall só é utilizada com --remove-everything"},

    // Package model, versions, package cache and installed packages
    {"err_no_debpartver", "Ocorreu um erro interno DebVersion, line &lt;line number&gt;"},
    {"err_bad_pkgtag", "Existe um erro no ficheiro de configuração do Tavix Installer."},
    {"err_basepkg_noread", "Erro interno: o método readInfo() não é suportado pela classe Package"},
    {"err_cache_pkgvers", "Falta o número da versão na descrição do pacote."},
    {"err_cache_semicolon",
     "Entrada incorreta na descrição do pacote: o segundo caráter não é o sinal de dois pontos."},
    {"err_cache_shortline",
     "Descrição do pacote incorreta:\n"
     "uma das linhas é demasiado curta para ser uma descrição."},
    {"err_cache_multitag", "Entradas duplicadas na descrição do pacote."},
    {"err_cache_descend", "Descrição do pacote incorreta."},
    {"err_cache_unexpend", "O ficheiro está incompleto"},
    {"err_deps_nochance",
     "Impossível instalar os componentes selecionados devido a problemas de dependências dos pacotes."},
    {"err_bad_deps", "Impossível instalar os componentes selecionados devido a problemas de dependências dos pacotes."},
    {"err_deps_badpkg", "Impossível prosseguir com a instalação até que o pacote %s seja removido do sistema."},
    {"err_deps_resolve_build", "Impossível instalar o pacote \"%s\"."},
    // One line.
    {"err_deps_install_build", "Não foi possível resolver a dependência de \"%s\" exigida pelo pacote \"%s\"."},
    {"err_rpm_read_config", "Falha ao inicializar a biblioteca RPM."},
    {"err_deb_info_brief",
     "Impossível obter as informações sobre os pacotes instalados no sistema:\n"
     "Falha ao ler a saída do utilitário dpkg-query."},
    {"err_rpm_info_brief",
     "Impossível obter as informações sobre os pacotes instalados no sistema:\n"
     "Falha ao ler a saída do utilitário rpm."},
    {"err_rpm_info_full", "Impossível obter as informações detalhadas sobre os pacotes instalados no sistema:"},
    {"err_rpm_info_full_read",
     "Impossível obter as informações detalhadas sobre os pacotes instalados no sistema:\n"
     "Falha ao abrir a saída do utilitário rpm."},
    {"err_rpm_info_full_read_done",
     "Impossível obter as informações detalhadas sobre os pacotes instalados no sistema:\n"
     "Falha ao ler a saída do utilitário rpm."},
    {"err_empty_version", "A versão não está especificada. Erro em Version."},
    {"err_pkgread", "Falha ao ler o ficheiro do pacote %s."},

    // Product catalogue files and downloads
    {"err_inf3_parse",
     "Erro de sintaxe no ficheiro %s:\n"
     "%s"},
    {"err_inf3_root", "Não foi encontrado um elemento raiz XML no ficheiro %s"},
    {"err_inf3_nonprod",
     "Erro de sintaxe no ficheiro %s:\n"
     "o elemento raiz tem um nome incorreto."},
    {"err_inf3_noid", "O atributo 'id' do elemento raiz não foi encontrado no ficheiro %s"},
    {"err_prod_keypkg", "A lista de pacotes principais do produto não foi encontrada no ficheiro %s"},
    {"err_inf3_norel", "Não existe uma lista de versões de lançamento do produto no ficheiro %s"},
    {"err_inf3_relid", "O atributo 'id' da versão de lançamento não foi encontrado no ficheiro %s, em %s"},
    {"err_inf3_relname", "O atributo 'name' da versão de lançamento não foi encontrado no ficheiro %s, em %s"},
    {"err_inf3_relver", "O atributo 'version' da versão de lançamento não foi encontrado no ficheiro %s, em %s"},
    {"err_inf3_upgalw",
     "O atributo 'upgrade_allowed_from' da versão de lançamento não foi encontrado no ficheiro %s, em %s"},
    {"err_inf3_vndr", "O atributo de compilação 'os_vendor' não foi encontrado no ficheiro %s, em %s"},
    {"err_inf3_osname", "O atributo de compilação 'os_name' não foi encontrado no ficheiro %s, em %s"},
    {"err_inf3_osver", "O atributo de compilação 'os_version' não foi encontrado no ficheiro %s, em %s"},
    {"err_inf3_osarch", "O atributo de compilação 'os_arch' não foi encontrado no ficheiro %s em %s"},
    {"err_inf3_bcfg", "O atributo de compilação 'config' não foi encontrado no ficheiro %s, em %s"},
    {"err_missing_attr", "O atributo %s não foi encontrado."},
    {"err_inf_fname", "O atributo de compilação 'config' está vazio."},
    {"err_config_parse",
     "Erro de sintaxe no ficheiro %s:\n"
     "%s"},
    {"err_binf3_build", "O elemento raiz tem um nome incorreto no ficheiro %s"},
    {"err_binf3_comps", "A lista de componentes do produto não foi encontrada no ficheiro %s"},
    {"err_binf3_compkey", "A lista de pacotes principais do componente %s está vazia."},
    {"err_incompatible_products", "Os produtos '%s' e '%s' não podem ser instalados no mesmo servidor."},
    {"err_build_incomp", "A versão de compilação que tentou instalar não é adequada ao seu sistema operativo."},
    {"err_curl_init", "Falha ao inicializar a biblioteca \"curl\"."},
    {"err_srcs_empty", "Impossível obter os pacotes porque não especificou de onde os descarregar."},
    {"err_curl_setup", "Erro ao configurar a biblioteca \"curl\"."},
    {"err_pkg_dwnld",
     "Falha ao descarregar o ficheiro %s:\n"
     "%s"},
    {"err_source_unreachable",
     "Não foi possível ler a origem de transferência %s. Verifique o endereço e se responde, indique "
     "outra origem com --source ou deixe que cada ficheiro seja tentado mais vezes com %s."},
    {"err_source_no_answer", "A origem de transferência %s não respondeu (ligação recusada, ou anfitrião desconhecido ou inacessível). Verifique o endereço ou indique outra origem com --source."},
    {"err_source_too_slow", "A origem de transferência %s não respondeu a tempo. Aumente o número de novas tentativas por ficheiro com %s."},
    {"err_source_silent", "A origem de transferência %s não enviou nenhuma resposta antes de esgotado o tempo limite. Verifique o endereço e se um proxy ou uma firewall no caminho está a reter a ligação, ou indique outra origem com --source."},
    {"err_redirect_silent", "A origem da instalação %s reencaminhou o pedido para o anfitrião %s, que não enviou nenhuma resposta antes de esgotado o tempo limite. Verifique se um proxy ou uma firewall no caminho está a reter a ligação a esse anfitrião, ou indique outra origem com --source."},
    {"err_host_not_asked_again", "O anfitrião %s não respondeu antes nesta execução e não volta a ser consultado."},
    {"err_transfer_resolve_host", "Não foi possível resolver o nome do anfitrião %s."},
    {"err_transfer_resolve_proxy", "Não foi possível resolver o nome do proxy %s."},
    {"err_transfer_connect", "Não foi possível estabelecer ligação ao anfitrião %s, porta %s."},
    {"err_transfer_timed_out", "O anfitrião %s, porta %s, não enviou resposta dentro do limite de %s s."},
    {"err_transfer_too_slow", "O anfitrião %s enviou dados a menos durante %s s seguidos."},
    {"err_transfer_tls", "Não foi possível estabelecer a ligação segura ao anfitrião %s, porta %s."},
    {"err_transfer_certificate", "Não foi possível verificar o certificado do anfitrião %s."},
    {"err_transfer_http_status", "O anfitrião %s respondeu com o estado HTTP %s."},
    {"err_transfer_write", "Não foi possível gravar os dados recebidos."},
    {"err_transfer_broken", "A ligação ao anfitrião %s foi interrompida antes de a resposta completa ser recebida."},
    {"err_transfer_redirects", "O anfitrião %s reencaminhou o pedido vezes demais."},
    {"err_transfer_aborted", "A transferência a partir do anfitrião %s foi interrompida."},
    {"err_transfer_other", "A transferência a partir do anfitrião %s falhou (erro de transferência %s)."},
    {"err_transfer_protocol", "O endereço %s, ou um endereço para o qual reencaminha, utiliza um protocolo não permitido aqui."},
    {"err_transfer_shorter", "O ficheiro recebido do anfitrião %s é mais curto do que numa tentativa anterior."},
    {"err_source_dir_missing",
     "O diretório %s da origem de transferência não foi encontrado. Indique um diretório existente com --source."},
    {"err_mk5check",
     "A soma de verificação MD5 do ficheiro %s não coincide com o valor definido no ficheiro de configuração. "
     "Esperado: %s, real: %s."},
    {"err_rel_notsupp", "A versão de lançamento que selecionou não está disponível para o seu sistema operativo."},
    {"err_no_prod_rel_id_advice",
     "Executar o Tavix Installer com a opção --show-releases ou o comando \"list\" para obter a lista dos "
     "produtos e dos seus lançamentos mais recentes disponíveis para instalação. Use a opção "
     "--show-all-releases ou o comando \"list-all\" para obter a lista de todos os produtos e dos seus "
     "lançamentos na origem da instalação."},
    {"err_no_product_id", "Não existe nenhum produto com a ID '%s' na origem de transferência."},
    {"err_no_release_id", "Não existe nenhum lançamento com a ID '%s' do produto '%s' na origem da instalação."},
    {"err_no_space2", "Não foi possível transferir o ficheiro, provavelmente por falta de espaço livre em disco.\n"},
    {"err_md5_pre", "Impossível calcular a soma de verificação MD5 do ficheiro %s."},
    {"err_bad_keypackages", "Falha ao elaborar uma lista de pacotes principais do componente de produto '%s'."},
    {"err_download_mkdir", "Impossível criar o diretório %s."},
    {"err_ext_catalog_feed_parse", "Falha ao analisar o feed do Catálogo de Extensões: %s."},
    {"err_ext_catalog_feed_parse_item", "Falha ao analisar um item do feed do Catálogo de Extensões: %s."},
    {"err_ext_catalog_collect_packages", "Falha ao recolher os pacotes do Catálogo de Extensões: %s."},

    // Component trees and selection
    {"err_bad_component", "Não especificou o nome do componente na descrição de um componente."},
    {"err_unkn_comp_status", "foi atribuído um código desconhecido ao componente do produto."},
    {"err_binf3_nocomps2", "A lista de componentes do produto está vazia."},
    {"err_comp_notavail", "O componente %s não está disponível."},
    {"err_comp_required",
     "Impossível excluir o componente %s:\n"
     "é um componente obrigatório."},
    {"err_comprem_required",
     "Impossível remover o componente %s:\n"
     "é um componente obrigatório."},
    {"err_misheaders",
     "Os ficheiros de configuração %s e %s do Tavix Installer contêm listas de pacotes que não coincidem."},
    {"err_mispkg",
     "O pacote %s não foi encontrado em nenhum dos repositórios de pacotes, pelo que não pode ser instalado."},
    {"err_empty_comp", "Não existem pacotes no componente %s."},
    {"err_examine_launch_failed", "Falha ao iniciar o script de verificação '%s'."},
    {"err_comps_not_found", "Não foram encontrados os seguintes componentes de produtos: %s. "},
    // The names are followed by the advice of another row, so the full stop keeps its blank.
    {"err_comps_not_found_in_prod", "Não foram encontrados os seguintes componentes no produto '%s': %s. "},
    {"err_comps_not_found_use_list", "Use o comando 'list' para verificar os nomes dos componentes disponíveis."},
    {"err_deb_info_apt_cache", "Falha ao obter as informações sobre o pacote %s do repositório apt."},
    {"err_exec_dpkg_arch_register", "Não foi possível executar o comando `/usr/bin/dpkg --add-architecture %s`"},
    {"err_dpkg_arch_register",
     "Impossível adicionar a arquitetura %s. Execute o comando `/usr/bin/dpkg --add-architecture %s` "
     "manualmente e reinicie a instalação ou a atualização de versão."},
    {"err_aptget_update_exec", "Falha ao atualizar a cache apt."},
    {"err_no_apt", "O utilitário 'apt' não foi encontrado no sistema."},
    {"err_debinstall", "Ocorreu um erro ao tentar instalar os pacotes."},
    {"err_deb_inst_exec", "Falha ao executar um comando de instalação de pacotes."},
    {"err_downgrade",
     "Tem uma versão mais recente do pacote %s instalada no seu sistema.\n"
     "A instalação não irá continuar."},
    {"err_unkn_pkgtype", "Erro interno em Installer, linha 251: tipo de pacote desconhecido."},
    {"err_prep_group", "Impossível instalar os pacotes pedidos porque existem problemas de dependências dos pacotes."},
    {"err_syscache_open", "Falha ao abrir o ficheiro %s."},
    {"err_syscache_read", "Falha ao ler uma descrição de pacotes do ficheiro %s."},
    {"err_no_cm", "Erro interno em SourceSysStd, linha 36: falta o objeto ComponentManager."},
    {"err_deb_initobj", "Erro interno: tipo de configurador do sistema incompatível."},
    {"err_yum_not_found", "O utilitário Yum não está instalado no seu sistema."},
    {"err_yum_no_repos", "Não existem repositórios Yum ativados. A instalação não é possível."},
    {"err_pkginst_yum", "O utilitário Yum não conseguiu instalar os pacotes necessários."},
    {"err_installation_stopped", "A instalação não irá continuar"},
    // The raiser appends nothing: the package manager's output stands in the log, above the error.
    {"err_installation_stopped_apt_error", "O utilitário 'apt' não conseguiu instalar os pacotes necessários."},
    {"err_prodpkg_read", "Falha ao ler as informações sobre os pacotes do produto."},
    {"err_sysconf_init", "Erro interno: sequência incorreta de funções chamadas."},
    {"err_prep_actions_failed",
     "Ocorreu um erro durante a realização de ações de pré-instalação (veja o registo para mais informação). "
     "A instalação foi revertida."},
    {"err_post_actions_failed",
     "Ocorreu um erro durante a realização de ações de pós-instalação (veja o registo para mais informação)."},
    {"err_ext_package_install",
     "Falha ao instalar ou atualizar a extensão '%s' (pacote: %s):\n"
     "%s"},
    {"err_ext_package_remove",
     "Falha ao desinstalar a extensão '%s' (pacote: %s):\n"
     "%s."},

    // Start-up, run control and self-upgrade
    {"err_self_upgrade_no_md5sum", "Impossível descarregar a soma MD5 do novo binário Tavix Installer."},
    {"err_selfupg_avail_ver_too_low",
     "A versão %s que foi descarregada não é adequada para a instalação do produto que selecionou."},
    {"err_unable_to_satisfy_version",
     "A versão necessária '%s' não foi encontrada no servidor.\n"
     "Isto pode dever-se a um erro de configuração na origem da instalação."},
    {"err_self_upgrade_failed", "Impossível obter a versão necessária do Tavix Installer: "},
    {"err_deps_conflict",
     "Os pedidos de instalação ou remoção para os seguintes componentes entram em conflito uns com os outros: "},
    {"err_deps_deny_implicit_remove",
     "Para remover alguns dos componentes pedidos, também tem de remover explicitamente os seguintes "
     "componentes: "},
    {"err_no_inst_types", "Não pode selecionar o tipo de instalação para produtos já instalados."},
    {"err_undef_wmode", "Erro interno em main, linha 348: modo de funcionamento desconhecido."},
    {"err_rel_nocurrent",
     "A versão atualmente instalada do produto com a ID '%s' já não está disponível na origem da instalação.\n"
     "Atualize para a próxima versão disponível do produto para continuar a receber as atualizações de software."},
    {"err_prod_nocurrent", "O produto '%s' ainda não está instalado."},
    {"err_no_command",
     "Não foi indicada nenhuma opção de comando.\n"
     "Para obter a lista de opções de comando, execute o utilitário Tavix Installer com a opção "
     "--help-options."},
    {"err_stopped_by_user", "A instalação foi interrompida a pedido de um utilizador. "},
    {"err_chk_exclusive", "Falha ao verificar se o Tavix Installer já está em execução."},
    {"err_examine_stopped",
     "\n"
     " Resolva todos os problemas encontrados e execute novamente o Tavix Installer."},
    {"err_custom_installation_in_non_interactive_mode",
     "--installation-type Custom não é permitido no modo não interativo. Para uma instalação personalizada, "
     "utilize a opção --install-component."},
    {"err_not_root", "O Tavix Installer deve ser executado com privilégios de root."},
    {"err_not_root_hint", "Execute-o como root, por exemplo com sudo."},
    {"err_opt_parse_add",
     "Execute o Tavix Installer com as opções 'help %s -v' para obter mais informações sobre as opções "
     "disponíveis com este comando"},
    {"err_prod_ver_already_installed",
     "A versão %s do produto \"%s\" já está instalada. Use o comando \"update\" para a atualizar ou o comando "
     "\"add\" para instalar componentes adicionais."},

    // Console pages and reports
    {"err_comp_instalr", "O componente %s já está instalado."},
    {"err_comp_uninstall_not_supported", "O componente %s não pode ser removido."},
    {"err_src_xmlblist", "As opções --enable-xml-output e --show-os-list não podem ser utilizadas em simultâneo."},
    {"err_user_lost", "Acabou de terminar a sua sessão premindo Ctrl + D."},
    {"err_show_pkglist", "Impossível mostrar uma lista de pacotes."},
    {"err_passwds_missmatch", "As palavras-passe indicadas não coincidem."},
    {"err_cmd_upgrade_no_smth", "O comando \"upgrade\" requer que o lançamento seja indicado explicitamente. "},
    {"err_cmd_upgrade_no_product",
     "Comece por adicionar à linha de comando a ID do produto para o qual pretende fazer a atualização de versão, a partir da "
     "tabela acima ou da saída do comando \"list\"."},
    {"err_cmd_upgrade_no_release",
     "Certifique-se de que a linha de comando contém a ID do produto e a versão de lançamento, ou a ID de "
     "lançamento. Consulte a tabela acima ou a saída do comando 'list' para ver os valores possíveis."},
    {"err_no_such_inst_type", "Não existe o tipo de instalação '%s' do produto '%s'. Tipos de instalação: %s."},
    {"err_pm_stopped_unchanged", "O gestor de pacotes foi parado antes de alterar qualquer pacote."},
    {"err_pm_let_finish_succeeded",
     "O gestor de pacotes já tinha começado a alterar pacotes e pôde concluir: a sua "
     "transação foi bem-sucedida. As ações posteriores à instalação não foram executadas."},
    {"err_pm_let_finish_failed",
     "O gestor de pacotes já tinha começado a alterar pacotes e pôde "
     "concluir: a sua transação falhou (estado de saída %s)."},
    {"err_apt_policy_empty", "(apt-cache policy não apresentou nada; estado de saída %s)"},
    {"log_termination_waits", "O encerramento aguarda até que '%s' termine as alterações que começou."},
    {"log_termination_signal",
     "O processo %s recebeu um sinal de terminação e vai deixar de funcionar (sinal número %s)."},
    {"log_termination", "O processo %s recebeu um sinal de terminação e vai deixar de funcionar."},
    {"warn_works_better_with", "%s funciona melhor com %s %s, mas foi selecionado %s."},
    {"warn_sources_not_removed", "Não foi possível remover as origens de pacotes temporárias."},
    {"warn_config_not_rolled_back", "Não foi possível repor a configuração do gestor de pacotes."},
    {"err_catalogue_file_failed", "Não é possível processar %s: %s"},
    {"err_files_or", "%s ou %s"},
};

// Must follow errorTexts, which it names, and stay in the same file, since a const array at
// namespace scope is not visible elsewhere unless declared extern. The array takes its size from
// its initialiser and no count is written here, so a row can be added or dropped without touching
// this line. The rows are grouped by subject and not sorted by key (err_iface_socket stands before
// err_iface_query), so code that reads the table cannot count on key order. Separate keys may
// share the same words, as err_deps_nochance and err_bad_deps do; rewording one leaves the other
// as it was.
const CatalogueTable errorTable = OM_CATALOGUE_TABLE(errorTexts);
}  // namespace catalogue_pt_PT
