/*
 * Supplies the Chinese wording for the installer's error messages, from failed commands and locks
 * through option parsing, product catalogues, downloads and package managers to the closing
 * console reports. It is constant data with no functions: rows pairing a message key with its text
 * come first, and the table object at the end is built from them. Choosing the language, finding a
 * key and putting values into the "%s" fields are left to the code that uses the table. Keys are
 * plain strings, so the compiler can't catch a mistyped one; such a row simply fails to replace
 * its English twin. The namespace keeps the two general names, errorTexts and errorTable, apart
 * from the same names elsewhere.
 */
#include "messages/CatalogueTable.h"

// The Simplified Chinese error texts, laid over the English ones under "zh_CN.UTF-8".
// Each keeps the "%s" fields of its English twin in number and order; where Chinese
// would put the values the other way round, the sentence is built around the English
// order. Punctuation inside Chinese sentences is full-width; one blank parts Latin
// text (names, numbers, options, fields) from the characters beside it, none stands
// next to full-width punctuation. Texts that a raiser continues on the same line end
// on "。" or "：" without the English trailing blank, so the continuation follows
// directly. The rows kept for compatibility, which nothing raises, are not written:
// they read in English.
namespace catalogue_zh_CN {
// Fields carry no names or numbers, so only their order ties a value to its place:
// err_opt_no_rel_for_version_in_prod_id takes version, then product, and with "2.1" and "shop"
// reads 找不到版本号为 '2.1' 的版本（产品 'shop'）。 Swapping the two would still compile but mislead the user.
// Numbers use "%s" as well, like the exit status in err_exec_non_zero. Adjacent literals join into
// one text with nothing between them, so a line break needs its own "\n", and a comma lost between
// key and text would fuse them. Keep the blank that opens err_exec_cmd, since that text continues
// a line already begun.
const CatalogueEntry errorTexts[] = {
    // Foundation: commands, locks, regular expressions, files
    {"err_exec_cmd", " 完整的命令是：%s"},
    {"err_exec_pipefail", "无法创建用于进程间内部通信的管道。"},
    // The full command (" 完整的命令是：...") follows on the same line.
    {"err_exec_forkfail", "执行外部命令失败：fork() 操作失败："},
    {"err_exec_execfail", "执行外部命令失败：exec() 操作失败。"},
    {"err_exec_signal", "由于收到系统发出的未处理信号，所执行的进程已终止。"},
    {"err_exec_cmd_not_found", "执行外部命令 '%s' 失败：找不到命令。"},
    {"err_exec_non_zero", "外部命令 '%s' 以非零状态 %s 退出。"},
    {"err_empty_output", "未从 %s 实用程序收到任何数据。"},
    {"err_lock_get", "由于系统错误，锁定文件 &lt;file name&gt; 失败。"},
    {"err_lock_locked", "Tavix Installer 已正在运行。"},
    {"err_lock_file", "由于系统错误，锁定文件 %s 失败：%s"},
    {"err_lock_shutdown", "无法解锁文件 %s"},
    {"err_bad_semnum", "尝试锁定文件时出错。 Lock 中出错，第 .. 行"},
    {"err_lock_failed", "无法锁定文件 %s：%s"},
    {"err_unlock_failed", "无法解锁文件 %s：%s"},
    {"err_lock_test", "无法检查文件 %s 是否已锁定：%s"},
    {"err_non_digit", "数字格式无效。"},
    {"err_bad_regexp", "无法编译正则表达式“%s”：%s"},
    {"err_bad_match_arg", "内部 Installer 错误: 所指定的是NULL参数，而非文本字符串(Regexp:match()，第31行)。"},
    {"err_regexp_nomem", "使用正则表达式搜索期间，系统内存不足。"},
    {"err_bad_subexpr", "调用函数 getNumSubexpr 失败：此函数只接受包含子表达式的正则表达式。"},
    {"err_bad_subexpr2", "调用函数 matchSub 失败：此函数只接受包含子表达式的正则表达式。"},
    {"err_regexp_nomem2", "运行使用正则表达式的搜索时，系统内存不足。"},
    {"err_bad_submatch", "调用 getMatch 函数失败：此函数只接受支持子匹配的正则表达式。"},
    {"err_badmatch", "调用 getMatch 函数失败：此函数不支持子表达式。使用子表达式需要 matchSub 函数。"},
    {"err_spsepval",
     "行“%s”中有语法错误：\n"
     "您应使用空格分隔各个值。"},
    {"err_mkdir", "创建目录 %s 失败：%s"},
    {"err_rmfile2", "无法删除文件 %s：%s"},
    {"err_copy1", "无法复制文件 %s，因为不存在这样的文件。"},
    {"err_copy2", "无法复制文件 %s，因为 %s 是一个目录，而不是文件。"},
    {"err_copy3", "无法将文件 %s 复制到 %s，因为同名文件已存在。"},
    {"err_fileread1", "打开文件 %s 失败：%s。"},
    {"err_filewrite1", "打开文件 %s 进行写入失败：%s。"},
    {"err_fileread2", "读取文件 %s 失败：%s。"},
    {"err_filewrite2", "写入文件 %s 失败：%s。"},
    {"err_misfile", "找不到文件 %s。"},
    {"err_rcfile_open", "无法读取 Installer 配置文件%s。"},
    {"err_unkn_option",
     "指定了未知的选项。请使用 --help-options 选项运行 Tavix Installer，查看您所使用的基于选项的界面中可用的选项。"},
    // The arguments follow on the same line, each with its own line break.
    {"err_unkn_arg", "命令行解析错误：选项后不得有参数。在上一个选项后找到了以下参数："},
    {"err_cmd_override",
     "指定的选项组合有误。选项 %s 和 %s 不能在一起使用。\n"
     "请参阅安装程序的帮助页面了解详情（使用 --help-options 选项运行 Tavix Installer）。"},
    {"err_bool_val", "指定的值 '%s' 对参数 '%s' 无效。此参数只能使用 'yes' 或 'no' 值。"},
    {"err_rc_syntax", "Tavix Installer 配置文件中有语法错误："},
    {"err_rc_param", "警告：Tavix Installer 配置文件中有未知参数："},
    {"err_rc_ignored", "警告：已忽略 Tavix Installer 配置文件中已弃用的参数："},
    {"err_rc_line",
     "'%s'\n"
     "各行应采用格式“parameter_name=parameter_value”。"},
    {"err_rc_eqsign",
     "'%s'。\n"
     "等号 (=) 丢失。各行应采用格式 'parameter_name=parameter_value'。"},
    {"err_rc_value",
     "'%s' - 缺少参数值。\n"
     "各行应采用格式“parameter_name=parameter_value”。"},
    {"err_noquote_closed", "找不到右引号。"},
    {"err_file_create", "无法创建文件%s"},
    // A mirror may not make the installer write outside its download directory.
    {"err_unsafe_file_path", "产品目录中指定的文件位于下载目录之外"},
    {"err_ssl_strong_recomended",
     "警告：我们建议您通过安全连接访问基于 Web 的\n"
     "安装向导，以防止您的管理员密码被第三方\n"
     "截获。为此，请使用\n"
     "命令 installer_file_name --web-interface --ssl-cert\n"
     "/root/my_server_cert.pem，其中 /root/my_server_cert.pem 是您用于保护\n"
     "到 Tavix 的连接的 SSL 证书文件的\n"
     "路径。该证书应是从证书颁发机构购买的有效 SSL 证书，\n"
     "或是自签名 SSL 证书。如果您了解安全风险并且不想使用安全连接，\n"
     "请使用命令 installer_file_name --web-interface --without-ssl.\n"},
    {"err_param_invalid", "无法应用设置 '%s'，因为值不正确('%s')"},
    {"param_path_not_valid", "指定的路径无效。"},
    {"param_path_not_full", "指定的路径不完整。请指定完整路径。"},
    {"param_path_not_directory", "指定的路径不是目录。"},
    {"param_path_contains_invalid_characters", "指定的路径包含不支持的字符。仅支持拉丁字母字符。"},
    {"param_path_not_exists", "指定的路径不存在。"},
    {"param_password_too_short", "指定的密码太短。密码长度应至少为%s个字符。"},
    {"param_password_too_long", "指定的密码太长。密码长度不应超过%s个字符。"},
    {"param_password_contains_invalid_characters", "指定的密码包含不支持的符号。"},
    {"param_password_validation_failed", "由于未知原因，无法验证指定的密码。"},
    {"err_retry_arg", "选项 %s 的参数不正确：它必须是正整数。"},
    {"err_opt_conflict", "选项 '--%s' 和 '--%s' 不能一起指定"},
    {"err_opt_requires", "选项 '--%s' 要求同时指定选项 '--%s'"},
    {"err_opt_list_requires_exact_release",
     "选项 --presets、--components 和 --options 要求指定确切的版本，可以是版本 ID，也可以是产品 ID 和版本"},
    {"err_opt_list_option_requires_release", "选项 --%s 需要确切的版本：版本 ID，或产品 ID 和版本。版本 ID：%s。"},
    {"err_opt_version_requires_prod_id", "必须与版本 '%s' 一起指定产品 ID 才能指定版本"},
    {"err_opt_no_rel_for_version_in_prod_id", "找不到版本号为 '%s' 的版本（产品 '%s'）。"},
    {"err_opt_no_rel_id", "找不到 ID 为 '%s' 的版本。"},
    {"err_opt_only_prod_id_selector", "'%s' 命令只允许使用产品 ID 选择符。"},
    {"err_opt_no_installed_prods", "尚未安装任何产品。请先使用 'install' 命令安装一个产品。"},
    {"err_opt_panel_only_requires_tavix", "--panel-only 选项要求产品 ID 选择符为 '%s'，指定的是：'%s'"},
    {"err_opt_need_prod_id", "请在命令行中添加产品 ID 选择符，指定要更改的产品。当前已安装以下产品：%s。"},
    {"err_opt_unknown_command",
     "未知命令：%s\n"
     "使用不带参数的 'help' 命令获取可用命令的列表。"},
    {"err_opt_selector_no_match", "选择符 '%s' 不匹配任何产品 ID、版本 ID、版本层级或发行版本。"},
    {"err_opt_selector_ambigous", "选择符 '%s' 有歧义。"},
    {"err_opt_selector_use_list", "请使用 'list' 或 'list-all' 命令列出已知的实体。"},
    {"err_opt_selector_multiple_prod_ids", "无法一次选择多个产品：%s。"},
    {"err_opt_selector_multiple_rel_ids", "无法一次选择多个版本 ID：%s。"},
    {"err_opt_selector_multiple_versions", "无法一次选择多个版本：%s。"},
    {"err_opt_selector_rel_id_and_version", "无法一次选择版本 ID '%s' 和版本 '%s'。"},
    {"err_opt_selector_only_one", "请在命令行中只指定其中一个。"},
    {"err_opt_show_options_wo_components", "选项 --show-options 只能与 --show-components 一起使用"},
    {"err_opt_int_uninst_wo_rm_everything", "选项 --interactive-uninstall 只能与 --remove-everything 一起使用。"},

    // Package model, versions, package cache and installed packages
    {"err_no_debpartver", "DebVersion中出现内部错误，第&lt;line number&gt;行"},
    {"err_bad_pkgtag", "Tavix Installer 配置文件中有错误。"},
    {"err_basepkg_noread", "内部错误：Package 类不支持 readInfo() 方法"},
    {"err_cache_pkgvers", "程序包描述中缺少版本号。"},
    {"err_cache_semicolon", "程序包描述中的条目格式错误：第二个字符不是冒号。"},
    {"err_cache_shortline",
     "程序包描述格式错误：\n"
     "其中一行太短，不能作为描述。"},
    {"err_cache_multitag", "程序包描述中有重复的条目。"},
    {"err_cache_descend", "程序包描述格式错误。"},
    {"err_cache_unexpend", "文件不完整"},
    {"err_deps_nochance", "由于程序包依赖项问题，无法安装所选组件。"},
    {"err_bad_deps", "由于程序包依赖项问题，无法安装所选组件。"},
    {"err_deps_badpkg", "从系统中删除程序包 %s 之前，无法继续安装。"},
    {"err_deps_resolve_build", "无法安装“%s”程序包。"},
    {"err_deps_install_build",
     "无法解析“%s”的依赖项，\n"
     "该依赖项是“%s”程序包所需的。"},
    {"err_rpm_read_config", "初始化 RPM 库失败。"},
    {"err_deb_info_brief",
     "无法检索有关系统中已安装程序包的信息：\n"
     "读取 dpkg-query 实用程序的输出失败。"},
    {"err_rpm_info_brief",
     "无法检索有关系统中已安装程序包的信息：\n"
     "读取 rpm 实用程序的输出失败。"},
    {"err_rpm_info_full", "无法检索有关系统中已安装程序包的详细信息："},
    {"err_rpm_info_full_read",
     "无法检索有关系统中已安装程序包的详细信息：\n"
     "打开 rpm 实用程序的输出失败。"},
    {"err_rpm_info_full_read_done",
     "无法检索有关系统中已安装程序包的详细信息：\n"
     "读取 rpm 实用程序的输出失败。"},
    {"err_empty_version", "未指定版本。Version 中出错。"},
    {"err_pkgread", "读取%s程序包文件失败。"},

    // Product catalogue files and downloads
    {"err_inf3_parse",
     "文件 %s 中有语法错误：\n"
     "%s"},
    {"err_inf3_root", "在文件 %s 中找不到 XML 根元素"},
    {"err_inf3_nonprod",
     "文件 %s 中有语法错误：\n"
     "根元素命名不正确。"},
    {"err_inf3_noid", "在文件 %s 中找不到根元素的“id”属性"},
    {"err_prod_keypkg", "在文件 %s 中找不到产品的关键程序包列表"},
    {"err_inf3_norel", "文件 %s 中没有产品发行版本的列表"},
    {"err_inf3_relid", "在文件 %s 中找不到发行版本属性“id”（位于 %s）"},
    {"err_inf3_relname", "在文件 %s 中找不到发行版本属性“name”（位于 %s）"},
    {"err_inf3_relver", "在文件 %s 中找不到发行版本属性“version”（位于 %s）"},
    {"err_inf3_upgalw", "在文件 %s 中找不到发行版本属性“upgrade_allowed_from”（位于 %s）"},
    {"err_inf3_vndr", "在文件 %s 中找不到内部版本属性“os_vendor”（位于 %s）"},
    {"err_inf3_osname", "在文件 %s 中找不到内部版本属性“os_name”（位于 %s）"},
    {"err_inf3_osver", "在文件 %s 中找不到内部版本属性“os_version”（位于 %s）"},
    {"err_inf3_osarch", "在文件 %s 中找不到内部版本属性“os_arch”（位于 %s）"},
    {"err_inf3_bcfg", "在文件 %s 中找不到内部版本属性“config”（位于 %s）"},
    {"err_missing_attr", "找不到属性 %s。"},
    {"err_inf_fname", "内部版本属性“config”为空。"},
    {"err_config_parse",
     "文件 %s 中有语法错误：\n"
     "%s"},
    {"err_binf3_build", "文件 %s 中的根元素命名不正确"},
    {"err_binf3_comps", "在文件 %s 中找不到产品组件列表"},
    {"err_binf3_compkey", "组件 %s 的关键程序包列表为空。"},
    {"err_incompatible_products", "产品 '%s' 和 '%s' 不能安装在同一台服务器上。"},
    {"err_build_incomp", "您尝试安装的内部版本不适合您的操作系统。"},
    {"err_curl_init", "初始化“curl”库失败。"},
    {"err_srcs_empty", "无法检索程序包，因为您未指定从何处下载程序包。"},
    {"err_curl_setup", "设置 'curl' 库失败。"},
    {"err_pkg_dwnld",
     "下载文件 %s 失败：\n"
     "%s"},
    {"err_source_unreachable", "无法读取安装源 %s。请检查其地址及其是否响应，使用 --source 指定其他源，或使用 %s 让每个文件尝试更多次。"},
    {"err_source_no_answer", "安装源 %s 没有响应（连接被拒绝，或主机未知或无法访问）。请检查其地址，或使用 --source 指定其他源。"},
    {"err_source_too_slow", "安装源 %s 没有及时响应。请使用 %s 让每个文件重试更多次。"},
    {"err_source_dir_missing",
     "未找到安装源的目录 %s。请使用 --source 指定一个存在的目录。"},
    {"err_mk5check", "%s 文件的 MD5 校验和与配置文件中指定的值不匹配。预期：%s，实际：%s。"},
    {"err_rel_notsupp", "您选择的发行版不适用于您的操作系统。"},
    {"err_no_prod_rel_id_advice",
     "请使用 --show-releases 选项或 'list' 命令运行 Tavix Installer，获取可供安装的产品及其最新版本的列表。"
     "使用 --show-all-releases 选项或 'list-all' 命令获取安装源中所有产品及其版本的列表。"},
    {"err_no_product_id", "安装源中没有 ID 为 '%s' 的产品。"},
    {"err_no_release_id", "安装源中没有 ID 为 '%s' 的版本（产品 '%s'）。"},
    {"err_no_space2", "无法下载文件，可能是由于可用磁盘空间不足。\n"},
    {"err_md5_pre", "无法计算文件 %s 的 MD5 checksum。"},
    {"err_bad_keypackages", "无法编制产品组件“%s”的关键程序包列表。"},
    {"err_download_mkdir", "无法创建目录 %s。"},
    {"err_ext_catalog_feed_parse", "解析扩展目录源失败： %s。"},
    {"err_ext_catalog_feed_parse_item", "解析扩展目录源项目失败： %s."},
    {"err_ext_catalog_collect_packages", "收集扩展目录程序包失败：%s。"},

    // Component trees and selection
    {"err_bad_component", "您未在组件描述中指定组件名称。"},
    {"err_unkn_comp_status", "为产品组件分配了未知代码。"},
    {"err_binf3_nocomps2", "产品组件列表为空。"},
    {"err_comp_notavail", "组件 %s 不可用。"},
    {"err_comp_required",
     "无法排除组件 %s：\n"
     "它是必需的组件。"},
    {"err_comprem_required",
     "无法移除组件 %s：\n"
     "它是必需的组件。"},
    {"err_misheaders", "Tavix Installer 配置文件 %s 和 %s 包含的程序包列表不匹配。"},
    {"err_mispkg", "在任何程序包库中都找不到程序包 %s，因此无法安装。"},
    {"err_empty_comp", "组件 %s 中没有程序包。"},
    {"err_examine_launch_failed", "启动检查脚本 '%s' 失败。"},
    {"err_comps_not_found", "找不到以下产品组件：%s。"},
    {"err_comps_not_found_in_prod", "在产品 '%s' 中找不到以下组件：%s。"},
    {"err_comps_not_found_use_list", "请使用 'list' 命令检查可用组件的名称。"},
    {"err_deb_info_apt_cache", "从 apt 软件仓库检索 %s 程序包的信息失败。"},
    {"err_exec_dpkg_arch_register", "无法执行命令`/usr/bin/dpkg --add-architecture %s`"},
    {"err_dpkg_arch_register",
     "无法添加 %s 架构。请手动运行命令`/usr/bin/dpkg --add-architecture %s`，然后重新开始安装或升级。"},
    {"err_aptget_update_exec", "更新 apt 缓存失败。"},
    {"err_no_apt", "在系统中找不到“apt”实用程序。"},
    {"err_debinstall", "尝试安装程序包时出错。"},
    {"err_deb_inst_exec", "执行程序包安装命令失败。"},
    {"err_downgrade",
     "您的系统中已安装较新版本的 %s 程序包。\n"
     "安装将不会继续。"},
    {"err_unkn_pkgtype", "Installer中出现内部错误，第251行: 未知的程序包类型。"},
    {"err_prep_group", "由于存在程序包依赖项问题，无法安装所请求的程序包。"},
    {"err_syscache_open", "打开文件 %s 失败。"},
    {"err_syscache_read", "从文件 %s 读取程序包描述失败。"},
    {"err_no_cm", "SourceSysStd 中出现内部错误，第 36 行：缺少 ComponentManager 对象。"},
    {"err_deb_initobj", "内部错误：系统配置器类型不兼容。"},
    {"err_yum_not_found", "您的系统中未安装Yum实用程序。"},
    {"err_yum_no_repos", "没有已启用的 Yum 库。无法进行安装。"},
    {"err_pkginst_yum", "Yum实用程序未能安装所需的程序包。"},
    {"err_installation_stopped", "安装将不会继续"},
    {"err_installation_stopped_apt_error", "apt-get 失败，消息如下："},
    {"err_prodpkg_read", "读取产品程序包的信息失败。"},
    {"err_sysconf_init", "内部错误：函数调用顺序不正确。"},
    {"err_prep_actions_failed", "执行安装PREP操作时出错(详情请参阅日志)。安装已回滚。"},
    {"err_post_actions_failed", "执行安装POST操作时出错(详情请参阅日志)。"},
    // The failure's details follow "失败：" on the same line.
    {"err_ext_package_install", "安装扩展 '%s'（程序包：%s）失败：%s"},
    {"err_ext_package_remove",
     "卸载扩展 '%s'（程序包：%s）失败：\n"
     "%s"},

    // Start-up, run control and self-upgrade
    {"err_self_upgrade_no_md5sum", "无法下载新 Tavix Installer 二进制文件的 MD5 sum。"},
    {"err_selfupg_avail_ver_too_low", "已下载的版本%s不适合安装您所选的产品。"},
    {"err_unable_to_satisfy_version", "在服务器上找不到所需的版本 '%s'。这可能是由于安装源的配置错误造成的。"},
    {"err_self_upgrade_failed", "无法获取所需版本的 Tavix Installer："},
    {"err_deps_conflict", "请求安装或移除以下组件彼此相冲突："},
    {"err_deps_deny_implicit_remove", "要移除所请求的某些组件，您还需要明确移除以下组件："},
    {"err_no_inst_types", "您不能为已安装的产品选择安装类型。"},
    {"err_undef_wmode", "main 中出现内部错误，第 348 行：未知的操作模式。"},
    {"err_rel_nocurrent",
     "ID 为 '%s' 的产品的当前已安装版本在安装源中已不再提供。请升级到下一个可用的产品版本以接收软件更新。"},
    {"err_prod_nocurrent", "尚未安装产品 '%s'。"},
    {"err_no_command",
     "未指定任何命令选项。\n"
     "要获取命令选项的列表，请使用 --help-options 选项运行 Tavix Installer 工具。"},
    {"err_stopped_by_user", "安装已根据用户的请求停止。"},
    {"err_chk_exclusive", "检查 Tavix Installer 是否已在运行失败。"},
    {"err_examine_stopped", "\n 解决所有发现的问题然后再运行 Tavix Installer。"},
    {"err_custom_installation_in_non_interactive_mode",
     "在非交互模式下不允许使用 --installation-type Custom。要执行自定义安装，请使用 --install-component 选项。"},
    {"err_not_root", "Tavix Installer 应以 root 权限执行。"},
    {"err_not_root_hint", "请以 root 身份运行，例如使用 sudo。"},
    {"err_opt_parse_add", "请使用 'help %s -v' 选项运行 Tavix Installer，了解此命令可用选项的详细信息。"},
    {"err_prod_ver_already_installed",
     "版本 %s（产品 '%s'）已安装。请使用 'update' 命令更新它，或使用 'add' 命令安装其他组件。"},

    // Console pages and reports
    {"err_comp_instalr", "组件 %s 已安装。"},
    {"err_comp_uninstall_not_supported", "无法移除组件 %s。"},
    {"err_src_xmlblist", "选项 --enable-xml-output 和 --show-os-list 不能同时使用。"},
    {"err_user_lost", "您刚刚按下Ctrl + D结束了会话。"},
    {"err_show_pkglist", "无法显示程序包列表。"},
    {"err_passwds_missmatch", "指定的密码不匹配"},
    {"err_cmd_upgrade_no_smth", "'upgrade' 命令要求明确指定版本。"},
    {"err_cmd_upgrade_no_product", "首先，请从上表或 'list' 命令的输出中，将您要升级到的产品的 ID 添加到命令行中。"},
    {"err_cmd_upgrade_no_release",
     "请确保命令行中同时包含产品 ID 和发行版本，或包含版本 ID。有关可能的值，请参考上表或 'list' 命令的输出。"},
    {"err_no_such_inst_type", "安装类型 '%s' 在产品 '%s' 中不存在。安装类型：%s。"},
    {"err_pm_stopped_unchanged", "程序包管理器在更改任何程序包之前已被停止。"},
    {"err_pm_let_finish_succeeded",
     "程序包管理器已开始更改程序包，因此让其运行完毕：其事务已成功。安装后的操作未运行。"},
    {"err_pm_let_finish_failed", "程序包管理器已开始更改程序包，因此让其运行完毕：其事务失败（退出状态 %s）。"},
    {"err_apt_policy_empty", "（apt-cache policy 未输出任何内容；退出状态 %s）"},
};

// The macro is given the array itself, by name, so the definition has to stay below errorTexts and
// in the same namespace; rows added above need no second entry here. Both objects have static
// storage duration, so the texts last as long as the program runs. A const object at namespace
// scope is local to its source file unless an earlier declaration makes it extern, so code
// elsewhere can link to errorTable only through such a declaration, with the same namespace, name
// and type.
const CatalogueTable errorTable = OM_CATALOGUE_TABLE(errorTexts);
}  // namespace catalogue_zh_CN
