/*
 * Holds constant data only: rows pairing a key with its Chinese text, and one table object built
 * over those rows. No function here formats or prints anything; texts with %s or %1% are templates
 * whose fields are filled in elsewhere, and several others are fragments that become a sentence
 * only once a value is put before or after them. Web addresses come in as OM_..._URL macros set
 * between string literals, which the compiler joins into one text, so each such macro has to
 * expand to a string literal. The rows must come before the table, since the table is initialised
 * from them.
 */
#include "messages/Addresses.h"
#include "messages/CatalogueTable.h"

// The Simplified Chinese console and usage texts, laid over the English ones under
// "zh_CN.UTF-8". The seven English-only keys are not written here.
//
// Chinese words run together; a Latin word, a number or a field has a blank on each
// side in most texts, while some set a field right against the characters. Running text
// takes full-width punctuation, a few short labels the ASCII colon. Whatever the program
// reads or runs stays as in English: legend letters in ASCII parentheses, the answers Y
// and N, option names, command words, sample command lines, configuration keys, file
// names and the syntax words COMMAND, OPTIONS, SELECTOR, PRODUCT and COMPONENTS. A
// Chinese character takes two cells on the terminal, so the usage lines hold fewer
// characters than the English ones.

namespace catalogue_zh_CN {
// Keep each key as spelled and the %s fields in order, as they carry no number: 3 and 10 turn "已选择
// %s/%s 个组件" into "已选择 3/10 个组件". Numbered fields such as %1% may repeat or move. Blanks and
// newlines at either end of a text are part of it, because pieces are joined to values or to each
// other. In the option help, descriptions start after 25 cells: "    --target <目录>" takes 4 + 9 +
// 6 = 19, so 6 blanks follow. "--install-everything" ends at cell 24, too close, so its
// description goes on the next line.
const CatalogueEntry uiTexts[] = {
    // The display name, used where the program names itself in a sentence it builds.
    {"Omnisetup", "Tavix Installer"},

    // Console wizard: page headers and bodies, legends, prompts, questions, and the
    // command line's notices about component dependencies.
    {"wizard_legend_header", "可用的操作："},
    {"wizard_legend_f_forward", "(F) 下一步"},
    {"wizard_legend_b_back", "(B) 返回"},
    {"wizard_legend_q_quit", "(Q) 取消安装"},
    {"wizard_legend_q_quit_upgrade", "(Q) 取消升级"},
    {"wizard_legend_q_quit_update", "(Q) 取消更新"},
    {"wizard_legend_q_quit_add_remove", "(Q) 取消修改"},
    {"wizard_legend_q_quit_removal", "(Q) 取消移除"},
    {"wizard_legend_s_advanced_settings", "(S) 显示高级设置"},
    {"wizard_legend_a_select_all", "(A) 全选"},
    {"wizard_legend_d_deselect_all", "(D) 全部取消选择"},
    {"wizard_legend_f_forward_specify_params", "(F) 下一步：为所有组件指定参数"},
    {"wizard_legend_f_forward_skip_params", "(F) 下一步：不指定参数"},
    {"wizard_legend_u_specify_undefined_params", "(U) 下一步：仅指定未定义的参数"},
    {"wizard_legend_r_redefine_params_all", "(R) 重新定义所有组件的参数"},
    {"wizard_legend_r_redefine_params_one", "(R) 重新定义刚刚输入的值"},
    {"wizard_legend_s_show_packages", "(S) 显示程序包列表"},
    {"wizard_prompt_action", "选择一项操作"},
    {"wizard_prompt_action_retry", "请键入上方图例中的一个字符"},
    {"wizard_prompt_action_or_number", "选择一项操作或一个编号"},
    {"wizard_prompt_action_or_number_retry", "请键入一个编号或上方图例中操作的字符"},
    {"wizard_prompt_number", "选择一个编号"},
    {"wizard_prompt_number_retry", "请键入上方列表中的编号以选择一项"},
    {"yesno_retry", "请输入 Y（是）或 N（否）"},
    {"message_press_enter", "（按下 Enter 继续）"},
    {"retype_password", "重新键入密码: "},
    {"hello_page_hdr", "Tavix 安装和升级向导将指导您完成安装或升级过程。"},
    {"hello_page_body",
     "------ 重要 ------\n"
     "\n"
     "* 产品的全新安装只能在干净的服务器上执行。\n"
     "\n"
     "* 升级 Tavix 之前，请务必备份您的数据。\n"
     "\n"
     "* 使用本向导即表示您同意 " OM_LEGAL_TERMS_URL " 中所述的条款和条件\n"
     "  以及 Tavix 最终用户许可协议的条款。\n"},
    {"settings_page_hdr", "高级设置"},
    {"wizard_current_settings", "当前设置："},
    // The value follows the full-width colon directly.
    {"source_product_source", " 从以下位置安装产品："},
    {"source_from_tavix", "Tavix 官方更新服务器"},
    {"source_from_local", "本地介质"},
    {"source_from_network", "其他网络站点"},
    {"source_target_dir", " 下载的文件存储在："},
    {"proxy_proxy_host", " 使用代理 (host:port) "},
    {"proxy_auth", " 在代理上验证身份所用的用户 "},
    {"proxy_no_auth", " 不使用代理身份验证"},
    {"proxy_no_proxy", " 不使用代理。"},
    {"settings_download_retries", " 下载期间的最大重试次数: "},
    // The table is the English one, character for character, so its columns line up.
    {"settings_page_body",
     "这些设置（产品分发程序包的位置、下载文件的存储位置、代理设置、下载设置）\n"
     "可以通过命令行参数或配置文件指定。\n"
     "\n"
     " 命令行                     | 配置文件                   | 摘要\n"
     " ---------------------------+----------------------------+---------------------\n"
     " --source <URL or path>     | SOURCE = <URL or path>     | 安装源\n"
     " --target <dir>             | TARGET = <dir>             | 下载目录\n"
     " --proxy-host <host>        | PROXY_HOST = <host>        | 代理服务器域名或 IP\n"
     " --proxy-port <port>        | PROXY_PORT = <port>        | 代理服务器端口号\n"
     " --proxy-user <user>        | PROXY_USER = <user>        | 代理服务器用户\n"
     " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | 代理服务器用户密码\n"
     " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | 下载重试次数上限\n"
     "\n"
     "要更改这些设置，您需要退出安装程序，然后使用新设置重新启动它。有关命令行\n"
     "选项的详细信息，请使用 '--help-options' 选项运行安装程序。\n"},
    {"settings_page_cfg", "安装程序配置文件位置："},
    {"releases_page_hdr", "选择要安装的产品及其版本"},
    {"releases_page_body", "以下产品版本可用："},
    {"releases_currently_installed", "当前已安装"},
    {"releases_no_avail",
     "由于不支持您的操作系统\n"
     "\"%s\"，安装将不会继续。\n"
     "\n"
     "有关受支持操作系统的完整列表，\n"
     "请参阅 Tavix 发行说明。\n"},
    {"releases_no_selected", "未选择任何产品版本。"},
    // The product and version stand between the two pieces, against the characters.
    {"releases_upgrade_request1", "您已安装产品版本 "},
    {"releases_upgrade_request2",
     "。\n"
     "是否要升级？"},
    {"ask_customer_feedback",
     "您是否愿意发送有关所发生问题（包括安装和升级问题）的信息，\n"
     "帮助 Tavix 制作更好的产品？"},
    {"insttypes_page_hdr", "选择安装类型"},
    {"insttypes_page_hdr1", "选择%s安装类型"},
    {"insttypes_page_body", "产品安装类型:"},
    {"components_page_hdr", "主要组件列表"},
    {"components_page_hdr_group", "主要组件列表 / %s"},
    {"components_page_hdr1", "以下产品的主要组件列表："},
    {"components_page_body1", "显示产品组件:"},
    {"components_page_num_selected", "已选择 %s/%s 个组件"},
    {"components_page_body2", "请选择要安装的%s组件:"},
    {"components_page_body3", "选择要安装的组件:"},
    {"components_page_body2_change", "请选择要安装、升级或移除的%s组件:"},
    {"components_page_body3_change", "选择要安装、升级或移除的组件:"},
    {"components_page_bottom_toggle_components", "输入编号以切换相应的组件。"},
    {"components_page_bottom_toggle_groups", "输入编号以切换相应的组件或查看组（标有 <+>）。"},
    {"components_atleast_one", "要继续，您必须至少选择一个组件。"},
    {"components_toggle_also", "要切换此组件的状态，您还需要"},
    {"components_group_toggle_also", "要切换这些组件的状态，您还需要"},
    {"components_install_also", "安装或升级以下组件："},
    {"components_remove_also", "移除以下组件："},
    {"components_unmark_also", "取消选择以下组件："},
    {"components_install_remove_them", "您想要执行此操作吗？"},
    {"components_group_deny_conflict", "无法切换这些组件的状态，因为这会破坏以下组件的依赖项："},
    {"components_group_deny_conflict_suggestion", "请尝试逐个切换组件。"},
    {"components_deny_implicit_remove", "要移除此组件或组件组，您首先需要移除以下不能被隐式移除的组件："},
    {"options_page_hdr", "组件参数指定"},
    {"options_page_body1", " 个选择安装的组件要求您指定某些设置。\n"},
    {"options_page_body3", "现在，请逐一定义接下来询问的每个参数。\n"},
    {"options_page_body2", "需要为 %s 个组件指定参数。\n"},
    {"options_page_body4", "所有组件的参数均已定义。\n"},
    {"options_page_body5", "\n组件 '%s'：已定义所有必需的参数。\n"},
    {"options_page_component", "%s) 组件：%s"},
    {"packages_page_hdr", "正在为产品安装准备您的系统"},
    {"packages_page_hdr_upgrade", "正在为产品升级准备您的系统"},
    {"packages_page_hdr_update", "正在为组件更新准备您的系统"},
    {"packages_page_hdr_add_remove", "正在为添加和移除组件准备您的系统"},
    {"packages_page_hdr_removal", "正在为移除组件准备您的系统"},
    {"packages_page_body_install",
     "产品正常运行所需的 %s 个程序包\n"
     "在您的系统中未找到。\n"},
    {"packages_page_body_upgrade", "有 %s 个程序包将被升级。\n"},
    {"packages_page_body_update", "有 %s 个程序包将被更新。\n"},
    {"packages_page_body_remove", "有 %s 个程序包已安装，但将被移除。\n"},
    {"packages_no_reqpackages", "安装所选组件不需要其他程序包。"},
    {"err_no_pagers", "警告：既找不到 'less' 实用程序，也找不到 'more' 实用程序。"},
    {"question_continue", "您想要继续吗？"},
    {"examine_skip_yesno",
     "在未解决所发现问题的情况下继续安装或升级\n"
     "可能会损坏您的数据。\n"},
    {"question_show_settings",
     "这可能是由安装源、您的连接或安装程序设置的问题导致的。\n"
     "您想要查看当前的安装程序设置以及如何更改它们吗？"},
    {"need_also_message", "您选择的组件将需要安装以下组件中的程序包：\n"},
    {"need_also_remove_message", "您选择的组件将需要移除以下组件中的程序包：\n"},
    {"install_again",
     "注意：在 Tavix Installer 安装程序包期间发布了新的产品内部版本。\n"
     "您想要安装它吗？"},
    {"press_enter_to_exit", "按 ENTER 键退出 ......"},
    {"added_comps_by_deps", "以下组件将被安装，因为您选择的组件需要它们：%s"},
    {"removed_comps_by_deps", "以下组件将被移除，因为它们与您选择安装的组件冲突，或者需要您选择移除的组件：%s"},
    {"comps_no_options", "没有任何组件具有安装设置。"},
    {"options_select_all_IPs", "使用所有 IP 地址"},
    {"confirm_uninstallation", "确定要移除 %s 吗？"},
    {"confirm_uninstallation_title", "移除 %s"},
    {"cancel_uninstallation", "移除已被用户取消。"},

    // Progress, status, notice and error-report texts.
    {"download_file", "正在下载文件 "},
    {"download_file_line", "正在下载文件 %s: %s"},
    // The counters touch the file's name on the download line.
    {"download_total_progress", "（%s/%s）"},
    {"download_retry_progress", "（重试 %s/%s）"},
    {"download_completed", "完成。"},
    {"download_done", "已结束。"},
    {"download_retry", "%s。将在 %s 秒后重试..."},
    {"download_waiting_host", "正在等待 %s 响应，最多再等 %s 秒..."},
    {"download_unknown_address", "未知地址"},
    {"download_all_done", "已下载所有文件。"},
    {"download_ext_catalog_feed", "正在下载扩展目录数据..."},
    {"progress_stage_init", "Tavix Installer 已启动"},
    {"progress_stage_prep", "正在准备系统"},
    {"progress_stage_resolv", "正在解析程序包"},
    {"progress_stage_download", "正在下载程序包"},
    {"install_start", "正在应用更改至系统"},
    {"dpkg_register_new_arch", "正在注册 %s 架构支持"},
    {"process_apt_get_update", "正在同步 Debian APT 程序包索引文件..."},
    {"checking_deps", "正在检查程序包依赖项是否已解析。"},
    {"still_working", "仍在处理中，已用时 %s 秒..."},
    {"installling_pkgs", "正在安装程序包"},
    {"upgrading_pkgs", "正在升级程序包"},
    {"updating_pkgs", "正在更新程序包"},
    {"changing_pkgs", "正在安装和移除程序包"},
    {"removing_pkgs", "正在移除程序包"},
    {"run_started_install", "已在后台开始安装"},
    {"run_started_upgrade", "已在后台开始升级"},
    {"run_started_update", "已在后台开始更新组件"},
    {"run_started_add_remove", "已在后台开始添加和移除组件"},
    {"run_started_removal", "已在后台开始移除组件"},
    {"run_time_install", "安装用时 %s 秒。"},
    {"run_time_upgrade", "升级用时 %s 秒。"},
    {"run_time_update", "更新用时 %s 秒。"},
    {"run_time_add_remove", "添加和移除组件用时 %s 秒。"},
    {"run_time_removal", "移除用时 %s 秒。"},
    // The package's name follows the last character directly.
    {"install_remove", "正在移除程序包%s"},
    {"install_install_package", "正在安装程序包%s"},
    {"warn_apt_cdrom_in_source",
     "警告：在 APT 源列表中检测到 CD/DVD 源。\n"
     "当 APT 尝试从 CD/DVD 安装内容时，这可能导致 Tavix Installer 挂起。"},
    {"warn_apt_sections_missing", "警告：此系统发行版的 APT 源（%s）缺少以下部分：%s。需要这些部分中的程序包的组件无法安装：请将这些部分添加到 APT 源的相应行中。"},
    {"err_set_proxyvar", "警告：设置 http_proxy 环境变量失败。"},
    {"install_ok", "已成功应用更改。"},
    {"changes_products", "已更改的产品："},
    {"changes_components", "已更改的组件："},
    {"log_started", "%s %s（修订版 %s）启动于（时区 %s）%s"},
    {"log_arguments", "命令行参数：%s"},
    {"changes_installed", "已安装"},
    {"changes_upgraded", "已升级"},
    {"changes_updated", "已更新"},
    {"changes_removed", "已移除"},
    {"err_send_mail", "警告：通过电子邮件发送安装报告失败。"},
    {"examine_perform", "正在启动组件和产品检查程序..."},
    {"examine_unpassed", "组件和产品验证检测到至少一个重要问题："},
    {"examine_post_results", "组件和产品检查结果：\n%s"},
    {"check_system_packages", "正在检查已安装的程序包... "},
    {"read_system_packages", "正在检索有关已安装程序包的信息... "},
    {"checking_comps_status", "正在检测已安装的产品组件。"},
    {"components_allready_installed", "您已安装了最新版本的产品和所有选定组件。安装将不会继续。"},
    {"err_chk_md5", "无法计算文件 %s 的校验和"},
    {"new_build_avail", "警告：服务器上有新的产品内部版本可用。"},
    {"err_read_prodsinfo", "从文件 %s 读取产品信息失败：%s"},
    {"status_not_locked", "Tavix Installer 未在运行。"},
    {"status_locked_by_another", "更新操作已被另一个更新进程锁定。"},
    {"status_busy", "另一个 Tavix Installer 实例已在运行。"},
    {"status_lock_holder", "进程 %s（%s）持有该锁。"},
    {"status_lock_advice", "请等待其结束，或使用 'installer stop' 停止它。"},
    {"status_daemon_launched", "Tavix Installer 守护程序已启动。"},
    {"stop_already_stopped", "Tavix Installer 未在运行。"},
    {"stop_sent", "已请求关闭 Tavix Installer。"},
    {"interrupted_nothing_changed", "未做任何更改。"},
    {"dry_run_nothing_installed", "未安装任何内容（试运行）。"},
    {"answer_sources_removed", "为此回答临时注册的程序包源已移除。"},
    {"answer_sources_arch_removed", "为此回答临时注册的程序包源和 %s 架构已移除。"},
    {"tries_count_note", "--tries 1 表示共尝试两次"},
    {"user_canceled", "由用户中止"},
    {"error_sys_stable", "并非所有程序包都已安装。"},
    {"error_sys_unsure",
     "警告！并非所有程序包都已安装。\n"
     "请检查您的系统服务是否可以运行。"},
    {"error_sys_broken", "注意！您的软件可能无法运行。"},
    {"error_rep_again", "请稍后再次尝试安装程序包。"},
    {"error_supp_none", "请解决此问题，然后再次尝试安装程序包。"},
    {"error_supp_maybe",
     "请解决此问题，然后再次尝试安装程序包。\n"
     "请访问 " OM_SUPPORT_URL " 搜索解决方案。"},
    {"error_supp_need", "请访问 " OM_SUPPORT_URL " 搜索解决方案。"},
    // No value of the retry field selects this row; it stays empty in every language.
    {"error_rep_none", ""},
    {"releases_reporter_no_updates", "没有更新。您已安装的组件都是最新版本。"},
    {"releases_reporter_list_empty", "没有合适的产品版本。"},
    {"err_dep_from_pkg_unresolved", "%s：找不到适合\n\"%s\" 依赖项的解决方案。\n"},
    {"err_pkg_downgrade",
     "无法降级 '%s' 程序包到版本 %s：\n"
     "  当前已安装版本 %s。"},
    {"err_pkg_clash", "无法同时安装程序包“%s”和“%s”"},
    {"err_pkg_clash_alone", "无法同时安装程序包“%s”和“%s”。"},
    {"err_pkg_fileconfl", "因为与文件“%s”冲突"},
    {"err_pkg_depconfl", "因为“%s”与“%s”冲突。"},
    {"pkg_select_reason", "选择了程序包“%s”，因为存在以下依赖项："},
    {"pkg_select_depend", "    “%s”（来自“%s”）"},
    {"goto_webinterface_url",
     "\n"
     "Web 界面现已启动。\n"
     "  请在浏览器中访问 %s。\n"
     "\n"},
    {"webinterface_exit_by_timeout", " 由于长时间未活动，Tavix Installer 已关闭。"},
    {"webinterface_stopped", "Web 界面已停止。"},
    {"upgrade_from_not_supported_versions",
     "您只能将 %s 升级到 %s 或更早的版本。如果您想升级到最新版本，请参阅以下文章：%s"},
    {"os_win2003_not_supported",
     "Tavix 不再支持 Windows Server 2003。我们建议您根据我们的生命周期策略"
     "（" OM_LIFECYCLE_POLICY_URL "）使用较新版本的操作系统。"},
    {"os_win2008_not_supported_product_installed",
     "Tavix 不再支持 Windows Server 2008。我们建议您根据我们的生命周期策略"
     "（" OM_LIFECYCLE_POLICY_URL "）使用较新版本的操作系统。请参阅迁移指南（" OM_MIGRATION_GUIDE_URL "）。"},
    {"os_win2008_not_supported_product_not_installed",
     "Tavix 不再支持 Windows Server 2008。我们建议您根据我们的生命周期策略"
     "（" OM_LIFECYCLE_POLICY_URL "）使用较新版本的操作系统。"},
    {"os_win2008r2_not_supported_product_installed",
     "Tavix 不再支持 Windows Server 2008 R2。我们建议您根据我们的生命周期策略"
     "（" OM_LIFECYCLE_POLICY_URL "）使用较新版本的操作系统。请参阅迁移指南（" OM_MIGRATION_GUIDE_URL "）。"},
    {"os_win2008r2_not_supported_product_not_installed",
     "Tavix 不再支持 Windows Server 2008 R2。我们建议您根据我们的生命周期策略"
     "（" OM_LIFECYCLE_POLICY_URL "）使用较新版本的操作系统。"},

    // Rows that no operation shows; every language still carries them.
    {"searching_need_pkgs", "正在确定需要安装的程序包。"},
    {"installing_pkglist", "正在安装以下程序包："},
    {"err_no_librpm", "错误：没有 librpm 无法安装 RPM 程序包。"},
    {"deps_report_head", "以下情况可能导致安装失败:"},
    {"deps_long_report",
     "还遇到了其他问题。有关详细信息，\n"
     "请参阅日志文件：%s。\n"},
    {"examine_presetup", "更新前检查组件"},
    {"examine_postsetup", "更新后检查组件"},

    // Command-line usage: the extended option help, the command list and the help of
    // one command (whose rows are formatted with the product id, an example release
    // version and an example release id as %1%, %2% and %3%).
    {"usage_cmd_prefix", "用法：installer "},
    {"usage_cmd_version", "显示 Tavix Installer 版本信息。"},
    {"usage_cmd_help", "显示指定命令的帮助，或列出所有命令。"},
    {"usage_cmd_list_all", "列出安装源中可用的所有产品和发行版。"},
    {"usage_cmd_list", "列出当前所安装操作系统可用的实体：产品、发行版、组件或预设。"},
    {"usage_cmd_list_tail",
     "示例：\n"
     "  列出可用的产品：\n"
     "    list\n"
     "  列出默认层级中可用的最新 Tavix 发行版：\n"
     "    list %1%\n"
     "  列出所有可用的 Tavix 发行版：\n"
     "    list %1% all\n"
     "  显示可用的最新 Tavix 预览发行版（'testing' 层级）：\n"
     "    list %1% testing\n"
     "  列出 Tavix %2% 中的组件（按产品 ID 和版本选择）：\n"
     "    list %1% %2% --components\n"
     "  列出 Tavix %2% 中的安装预设（按发行版 ID 选择）：\n"
     "    list %3% --presets\n"},
    {"usage_cmd_install", "使用一组特定的组件安装产品。"},
    {"usage_cmd_install_tail",
     "示例：\n"
     "  安装 Tavix 最新正式发行版的推荐组件集：\n"
     "    install\n"
     "  安装可用的最新 Tavix 预览发行版：\n"
     "    install testing\n"
     "  安装 Tavix %2%（按版本选择）：\n"
     "    install %1% %2%\n"
     "  安装 Tavix %2% 的完整组件集，'java' 和 'horde' 除外\n"
     "  （按 ID 选择发行版）：\n"
     "    install %3% --preset Full --without java horde\n"},
    {"usage_cmd_upgrade", "升级已安装的产品。"},
    {"usage_cmd_upgrade_tail",
     "示例：\n"
     "  升级到 Tavix %2%（按产品 ID 和版本选择）：\n"
     "    upgrade %1% %2%\n"
     "  升级到 Tavix %2%（按发行版 ID 选择）：\n"
     "    upgrade %3%\n"
     "  升级到可用的最新稳定 Tavix 发行版：\n"
     "    upgrade %1% stable\n"},
    {"usage_cmd_update", "更新已安装的产品。"},
    {"usage_cmd_update_tail",
     "示例：\n"
     "  为所有已安装的产品安装可用的最新更新：\n"
     "    update\n"
     "  更新 Tavix 安装：\n"
     "    update %1%\n"
     "  仅安装 Tavix 更新，尽可能不更新由 Tavix 管理的其他服务\n"
     "  （仅适用于 '%1%' 产品）：\n"
     "    update --panel-only\n"},
    {"usage_cmd_add", "向已安装的产品添加组件。"},
    {"usage_cmd_remove", "从已安装的产品中移除组件。"},
    {"usage_cmd_add_remove_tail", "除非只安装了一个产品，否则必须指定 PRODUCT。\n"},
    {"usage_cmd_stop", "停止正在运行的 Tavix Installer。"},
    {"usage_selector",
     "每个 SELECTOR 是以下之一：\n"
     "  产品 ID，例如 '%1%'\n"
     "  发行版层级，例如 'stable'，或 'all' 表示不按层级筛选\n"
     "  发行版的版本号，例如 '%2%'\n"
     "  发行版 ID，例如 '%3%'\n"
     "\n"
     "使用 'list' 命令查看哪些选择符是有效的。\n"},
    {"usage_components",
     "接受 COMPONENTS 的选项可以有多个值。\n"
     "以下都是有效的用法示例：\n"
     "  --components java --components horde\n"
     "  --components java horde\n"
     "  --components java,horde\n"},
    {"usage_product",
     "PRODUCT 是产品 ID 选择符，例如 '%1%'。\n"
     "使用 'list' 命令查看哪些产品 ID 是有效的。\n"},
    {"usage_verbose", "要查看可用选项的完整列表，请在命令行中添加 '--verbose' 或 '-v'。"},
    {"usage_hdr_command_opts", "命令选项"},
    {"usage_hdr_general_opts", "常规选项"},
    {"usage_hdr_download_opts", "下载选项"},
    {"usage_hdr_proxy_opts", "代理选项"},
    {"usage_hdr_skip_opts", "用于禁用某些行为的选项"},
    {"usage_hdr_env_opts", "用于覆盖检测到的操作系统环境的选项"},
    {"usage_opt_source", "安装源：镜像 URL，或包含顶层 products.inf3 文件的目录的绝对路径"},
    {"usage_opt_target", "存储临时下载文件的目录"},
    {"usage_opt_tries", "下载操作的最大重试次数"},
    {"usage_opt_ext", "Tavix 扩展目录端点的 URL"},
    {"usage_opt_proxy_host", "HTTP(S) 代理服务器域名或 IP 地址"},
    {"usage_opt_proxy_port", "代理服务器端口号"},
    {"usage_opt_proxy_user", "代理服务器用户名"},
    {"usage_opt_proxy_pass", "代理服务器用户密码"},
    {"usage_opt_skip_examine", "不运行环境和产品状态验证脚本"},
    {"usage_opt_skip_gpg", "不验证程序包 GPG 签名"},
    {"usage_opt_skip_cleanup", "退出时不清理程序包仓库"},
    {"usage_opt_no_self_upgrade", "不允许 Tavix Installer 自我升级或自我降级"},
    {"usage_opt_help", "显示此帮助消息"},
    {"usage_opt_xml", "以 XML 格式输出。在此模式下，退出代码始终为零，所有错误都作为 XML 的一部分报告"},
    {"usage_opt_debug", "使日志文件的详细程度最大化"},
    {"usage_opt_truncate_log", "每次启动 Tavix Installer 时清空日志文件"},
    {"usage_opt_separate_log", "每次启动 Tavix Installer 时使用新的日志文件"},
    {"usage_opt_email", "Tavix Installer 完成后接收报告的电子邮件地址"},
    {"usage_opt_verbose", "使帮助消息更加详细"},
    {"usage_opt_completion", "输出机器可读的选项列表，而不是命令的帮助消息"},
    {"usage_opt_override_os_name", "覆盖检测到的操作系统名称"},
    {"usage_opt_override_os_vendor", "覆盖检测到的操作系统供应商"},
    {"usage_opt_override_os_version", "覆盖检测到的操作系统版本"},
    {"usage_opt_override_os_arch", "覆盖检测到的操作系统架构"},
    {"usage_opt_override_env", "覆盖检测到的环境（可能的值：'dedicated'、'kq'）"},
    {"usage_opt_list_presets", "显示可用的安装预设名称"},
    {"usage_opt_list_components", "显示可用的组件及其安装状态"},
    {"usage_opt_list_options", "显示每个组件可用的安装设置"},
    {"usage_opt_dry_run", "不实际执行操作，而是显示将被安装、更新或移除的程序包，分别标有 [I]、[U] 和 [R]"},
    {"usage_opt_install_preset", "安装预定义的组件集。使用带 '--presets' 选项的 'list' 命令查看可用的预设"},
    {"usage_opt_install_with", "向所选预设添加组件"},
    {"usage_opt_install_without", "从所选预设中排除组件"},
    {"usage_opt_install_components", "安装指定的组件"},
    {"usage_opt_install_options", "更改产品组件的设置。使用带 '--options' 选项的 'list' 命令查看可用的设置"},
    {"usage_opt_update_panel_only", "仅更新 Tavix 程序包，尽可能不更新第三方服务"},
    {"usage_opt_addremove_components", "添加或移除指定的组件"},
    {"usage_opt_stop_terminate",
     "尽快终止正在运行的 Tavix Installer，即使安装、更新或升级已在进行中（警告：这可能使系统处于不一致的状态）"},

    // The extended option help: usage_header, the sections from usage_install to
    // usage_help and usage_end are printed back to back, so each section opens with
    // a blank before its title and closes with an empty line.
    {"usage_header",
     "用法：installer [OPTIONS]\n"
     "\n"
     "不带选项运行 Tavix Installer 可将其作为交互式向导启动。\n"
     "\n"},
    {"usage_install",
     " 产品和组件安装选项：\n"
     "    --installation-type <类型名称>\n"
     "                         安装预定义的组件集（安装类型）。此选项只能\n"
     "                         用于安装产品，不能在已安装该产品的某个版本时\n"
     "                         使用。\n"
     "                         示例：\n"
     "                         1) 安装 Tavix 最新正式发行版的推荐组件集：\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-latest --installation-type Recommended\n"
     "                         2) 安装 Tavix 最新稳定发行版的所有组件：\n"
     "                           --select-product-id tavix --select-release-latest \\\n"
     "                           --tier stable --installation-type Full\n"
     "\n"
     "    --install-component <组件 ID>\n"
     "                         安装具有指定标识符的组件。此选项既可用于\n"
     "                         首次安装产品，也可用于向已安装的产品添加组件。\n"
     "                         示例：\n"
     "                         1) 安装带有指定组件的 Tavix 12.5.30\n"
     "                         （组件列表已缩短）：\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --install-component panel \\\n"
     "                           --install-component phpgroup \\\n"
     "                           --install-component web-hosting ...\n"
     "                         2) 将组件 'java' 添加到已安装的 Tavix：\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --install-component java\n"
     "\n"
     "    --set-option <设置名称>=<设置值>\n"
     "                         更改组件设置的值。\n"
     "                         要查看所有可用设置的列表，请使用\n"
     "                         --show-options 选项。\n"
     "\n"},
    {"usage_remove",
     " 产品和组件移除选项：\n"
     "    --remove-component <组件 ID>\n"
     "                         移除具有指定标识符的组件。\n"
     "                         示例：\n"
     "                         1) 移除 Webmail 组件 'horde'：\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component horde\n"
     "                         2) 将邮件服务器 'qmail' 替换为 'postfix'：\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component qmail --install-component postfix\n"
     "\n"
     "    --remove-everything  移除所选产品版本的所有组件，\n"
     "                         实际上即卸载该产品。\n"
     "                         示例：\n"
     "                           --select-product-id tavix --remove-everything\n"
     "\n"},
    {"usage_upgrade",
     " 更新和升级产品的选项：\n"
     "    --upgrade-installed-components\n"
     "                         更新或升级所选产品版本的所有已安装组件。\n"
     "                         示例：\n"
     "                         1) 为已安装版本的 Tavix 安装最新更新：\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --upgrade-installed-components\n"
     "                         2) 将 Tavix 升级到版本 12.5.30：\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --upgrade-installed-components\n"
     "\n"},
    {"usage_selectors",
     " 用于选择产品及其版本的选项：\n"
     "    --select-product-id <product id>\n"
     "                         按标识符选择产品。要查看产品标识符，\n"
     "                         请使用 --show-all-releases。\n"
     "                         此选项与顺序有关，必须在选择发行版的选项\n"
     "                         之前指定。\n"
     "\n"
     "    --select-release-id <release id>\n"
     "                         按标识符选择产品的发行版。\n"
     "\n"
     "    --select-release-latest\n"
     "                         在所选层级中选择此操作系统可用的最新发行版。\n"
     "\n"
     "    --select-release-current\n"
     "                         选择已安装的发行版。\n"
     "\n"
     "    --tier <tiers>       选择指定层级的发行版。多个层级之间\n"
     "                         用逗号分隔。\n"
     "                         例如：--tier stable,release,testing\n"
     "\n"
     "    --all-versions       不按层级筛选发行版。自 Tavix Installer 3.11 版\n"
     "                         起，每个产品版本都属于一个或多个层级，默认\n"
     "                         只显示 'stable,release,current' 层级的最新\n"
     "                         版本以及已安装的版本。\n"
     "\n"},
    {"usage_list",
     " 用于列出安装源中可用实体的选项：\n"
     "    --show-releases      显示此操作系统可用的发行版及其标识符、描述和\n"
     "                         层级。第一列是产品标识符，第二列是发行版标识符，\n"
     "                         供 --select-product-id、--select-release-id 和\n"
     "                         --tier 选项使用。\n"
     "\n"
     "    --show-all-releases  以相同格式显示安装源中可用的所有发行版。\n"
     "\n"
     "    --show-os-list       显示所选产品版本支持的操作系统。\n"
     "\n"
     "    --show-installation-types\n"
     "                         显示所选产品版本预定义组件集（安装类型）的\n"
     "                         名称。\n"
     "\n"
     "    --show-components    显示所选产品版本的组件及其安装状态和描述。\n"
     "\n"
     "    --show-upgradable-components\n"
     "                         显示有可用更新的已安装组件。\n"
     "\n"
     "    --show-options       显示组件的设置。此选项只能与\n"
     "                         --show-components 或\n"
     "                         --show-upgradable-components 一起使用。\n"
     "\n"
     "    --show-packages      不安装、更新或移除任何内容，而是显示将被安装、\n"
     "                         更新或移除的程序包，分别标有 [I]、[U] 和 [R]。\n"
     "\n"},
    {"usage_feedback",
     " 反馈控制选项：\n"
     "    --enable-feedback    开始自动向 Tavix 提交有关安装和升级问题的\n"
     "                         报告。\n"
     "                         重要：此选项适用于今后对 Tavix 的所有操作。\n"
     "\n"
     "    --disable-feedback   停止自动向 Tavix 提交有关安装和升级问题的\n"
     "                         报告。\n"
     "                         重要：此选项适用于今后对 Tavix 的所有操作。\n"
     "\n"},
    {"usage_download",
     " 下载选项：\n"
     "    --source <URL 或绝对路径>\n"
     "                         安装源：镜像 URL，或包含顶层 products.inf3\n"
     "                         文件的目录的绝对路径。\n"
     "                         示例值：\n"
     "                         " OM_UPDATE_SERVER_URL "\n"
     "                         /root/helvarine/\n"
     "                         " OM_UPDATE_SERVER_WINDOWS_URL "\n"
     "                         C:\\HelvarineInstaller\\helvarine\n"
     "\n"
     "    --target <目录>      存储临时下载文件的目录。\n"
     "                         示例值：\n"
     "                         /root/helvarine/\n"
     "\n"
     "    --download-retry-count <次数>\n"
     "                         下载操作的最大重试次数。\n"
     "\n"},
    {"usage_proxy",
     " 代理服务器选项：\n"
     "    --proxy-host <主机>  HTTP(S) 代理服务器域名或 IP 地址。\n"
     "\n"
     "    --proxy-port <端口>  代理服务器端口号。\n"
     "\n"
     "    --proxy-user <用户>  设置用于在代理服务器上授权的用户名。\n"
     "\n"
     "    --proxy-password <密码>\n"
     "                         设置用于在代理服务器上授权的密码。\n"
     "\n"},
    {"usage_override",
     " 用于覆盖检测到的操作系统环境的选项：\n"
     "    --override-os-name <参数>\n"
     "                         覆盖检测到的操作系统名称。\n"
     "\n"
     "    --override-os-vendor <参数>\n"
     "                         覆盖检测到的操作系统供应商。\n"
     "\n"
     "    --override-os-version <参数>\n"
     "                         覆盖检测到的操作系统版本。\n"
     "\n"
     "    --override-os-arch <参数>\n"
     "                         覆盖检测到的操作系统架构。\n"
     "\n"
     "    --override-environment <参数>\n"
     "                         覆盖检测到的环境\n"
     "                         （可能的值：'dedicated'、'kq'）。\n"
     "\n"},
    {"usage_no_warn",
     " 用于禁止警告的选项：\n"
     "    --skip-components-check\n"
     "                         不运行环境状态验证脚本（包括升级前检查）。\n"
     "                         此选项适用于无人值守模式，在其他情况下\n"
     "                         不建议使用。\n"
     "\n"},
    {"usage_automation",
     " 用于与其他软件交互和自动更新的选项：\n"
     "    --enable-xml-output  以 XML 格式生成所有输出。\n"
     "                         错误作为 XML 输出的一部分报告。\n"
     "                         在此模式下，退出代码始终为零。\n"
     "\n"
     "    --query-status       检查 Tavix Installer 是否处于活动状态。状态\n"
     "                         以退出代码返回（\n"
     "                         0 - Tavix Installer 空闲，\n"
     "                         1 - Tavix Installer 正在运行且繁忙），\n"
     "                         或在指定 --enable-xml-output 时以 XML 返回。\n"
     "\n"
     "    --check-updates      显示已安装的产品版本可以更新或升级到的发行版。\n"
     "                         示例：\n"
     "                           --select-product-id tavix --check-updates\n"
     "\n"
     "    --no-daemon          在前台执行安装过程。\n"
     "\n"},
    {"usage_web",
     " Web 界面选项：\n"
     "    --web-interface      在浏览器中打开 Web 安装向导。\n"
     "\n"
     "    --ssl-cert <file.pem>\n"
     "                         用于保护与 Web 安装向导之间连接的证书文件。\n"
     "\n"
     "    --without-ssl        不保护与 Web 安装向导之间的连接。\n"
     "\n"},
    {"usage_console",
     " 交互式控制台用户界面选项：\n"
     "    --no-clear           在向导页面之间切换时不清屏。\n"
     "\n"},
    {"usage_obsolete",
     " 过时的选项：\n"
     "    --disable-tavix-sys-updates\n"
     "                         不使用随 Tavix 和其他产品提供的操作系统更新。\n"
     "\n"
     "    --install-everything\n"
     "                         安装所选产品版本的所有组件。如果产品提供\n"
     "                         此安装类型，请改用\n"
     "                         '--installation-type Full'。\n"
     "\n"},
    {"usage_deprecated",
     " 已弃用并将被忽略的选项：\n"
     "    --source-type        此选项已弃用，将被忽略。\n"
     "                         源类型根据 --source 选项的值检测。\n"
     "\n"
     "    --no-space-check     此选项已弃用，将被忽略。\n"
     "                         要跳过磁盘空间检查，请使用\n"
     "                         --skip-components-check 选项。\n"
     "\n"
     "    --add-source         此选项已弃用，将被忽略。\n"
     "                         请使用系统程序包管理器（apt 或 yum）添加\n"
     "                         程序包仓库。\n"
     "\n"
     "    --show-additional-source-types\n"
     "                         此选项已弃用，将被忽略。\n"
     "\n"
     "    --show-additional-sources\n"
     "                         此选项已弃用，将被忽略。\n"
     "\n"
     "    --allow-kernel-install\n"
     "                         此选项已弃用，将被忽略。\n"
     "                         现代产品版本不需要内核更新。\n"
     "\n"
     "    --install-system-only\n"
     "                         此选项已弃用，将被忽略。\n"
     "                         始终会安装产品程序包。\n"
     "\n"
     "    --disable-major-updates\n"
     "                         此选项已弃用，将被忽略。\n"
     "                         不再支持仅包含补丁的更新；每个更新都作为\n"
     "                         完整发行版安装。\n"
     "\n"
     "    --reinstall-patch\n"
     "                         此选项已弃用，将被忽略。\n"
     "                         自 Glarvant 起不再使用补丁。\n"
     "\n"
     "    --repatch\n"
     "                         此选项已弃用，将被忽略。\n"
     "                         自 Glarvant 起不再使用补丁。\n"
     "\n"
     "    --mirror-os\n"
     "                         此选项已弃用，将被忽略。\n"
     "\n"},
    {"usage_logging",
     " 日志控制选项：\n"
     "    --notify-email <电子邮件>\n"
     "                         Tavix Installer 完成任务后接收报告的电子邮件\n"
     "                         地址。\n"
     "\n"
     "    --truncate-log       每次启动 Tavix Installer 时清空日志文件。\n"
     "\n"
     "    --separate-log       每次启动 Tavix Installer 时使用新的日志文件。\n"
     "\n"
     "    --debug              使日志文件的详细程度最大化。\n"
     "\n"},
    {"usage_help",
     " 用于获取有关 Tavix Installer 信息的选项：\n"
     "    --version            显示 Tavix Installer 的版本。\n"
     "\n"
     "    --usage,\n"
     "    --help               显示主帮助页面。\n"
     "\n"
     "    --help-options       显示此帮助页面。\n"
     "\n"},
    {"usage_end", "有关基于命令的界面的信息，请参阅 'installer help'。\n"},

    {"usage_commands",
     "用法：installer COMMAND [OPTIONS]\n"
     "\n"
     "安装、更新或升级 Tavix。\n"
     "如果未指定命令，Tavix Installer 将以交互模式启动。\n"
     "\n"
     "命令：\n"
     "    list      显示可用的产品、发行版、组件或预设\n"
     "    list-all  显示所有产品和发行版\n"
     "    install   安装产品\n"
     "    update    更新已安装的产品\n"
     "    add       向已安装的产品添加组件\n"
     "    remove    从已安装的产品中移除组件\n"
     "    upgrade   升级已安装的产品\n"
     "    stop      停止正在运行的 Tavix Installer\n"
     "    version   显示 Tavix Installer 版本信息\n"
     "    help      显示指定命令的帮助，或列出所有命令\n"
     "\n"
     "有关特定命令的详情，请参阅 'installer help COMMAND'。\n"
     "有关基于选项的扩展界面，请参阅 'installer --help-options'。\n"},

    {"wizard_cancelled", "安装已取消。未做任何更改。"},
    {"wizard_cancelled_upgrade", "升级已取消。未做任何更改。"},
    {"wizard_cancelled_update", "更新已取消。未做任何更改。"},
    {"wizard_cancelled_add_remove", "修改已取消。未做任何更改。"},
    {"wizard_cancelled_removal", "移除已取消。未做任何更改。"},

    {"warn_deprecated_option", "警告：命令行选项 '%s' 已弃用，将被忽略。"},
    {"self_upgrade_getting", "正在下载 %s 的新版本..."},
    {"self_upgrade_got", "下载完成，%s 已准备好重新启动。"},
    {"self_upgrade_restart", "正在重新启动 %s..."},
};

// The macro is given the array itself and no row count, and the array takes its length from its
// initialisers, so adding or dropping a row needs no change here. The definition has to stay below
// uiTexts and inside the same namespace, where that name resolves to the Chinese rows; the
// namespace also keeps uiTexts and uiTable apart from equal names in other namespaces. A const
// object at namespace scope is local to its source file unless an earlier declaration marks it
// extern, so use from another file depends on such a declaration being seen before this line.
const CatalogueTable uiTable = OM_CATALOGUE_TABLE(uiTexts);
}  // namespace catalogue_zh_CN
