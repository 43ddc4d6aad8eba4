#include "messages/CatalogueTable.h"

// The Simplified Chinese texts of the web wizard, laid over the English ones under
// "zh_CN.UTF-8". They go into the pages where the English ones go: pieces joined by
// the page keep their blanks at either end, the texts placed in single-quoted script
// strings hold no apostrophe. Words run together; a blank parts Chinese from a Latin
// word or a number in most texts. The display name stays "Tavix Installer", and
// running text names a button by its label alone, set off by blanks.
namespace catalogue_zh_CN {
const CatalogueEntry webTexts[] = {
    // Head and footer of every page
    {"web_caption", "Tavix Installer"},
    {"web_copyright", "2024 Helvarine。"},
    {"web_copyright_notice", "保留所有权利"},
    // The terms link follows after the blank the page writes.
    {"web_omnisetup_using", "使用 Tavix Installer 即表示您同意"},
    {"web_terms_conditions", "条款和条件"},

    // Login page (also shown after a failed login)
    {"web_intro1", "安装和更新 Tavix，请使用"},
    {"web_intro2", "Tavix Installer"},
    {"web_language", "语言"},
    {"web_user_notice", "您必须登录到操作系统中的用户帐户。该帐户必须具有安装软件的权限。"},
    {"web_login_link_refused", "此登录链接已使用或无效：每个链接只能使用一次。请使用您的密码登录，或重新启动 Web 界面以获取新链接。"},
    {"web_login", "登录名"},
    {"web_password", "密码"},
    {"web_submit_user", "登录"},
    {"web_wait_note", "加载系统配置... 请稍候，这可能需要几分钟"},
    {"web_bad_login", "无法登录。请检查您输入的登录名和密码是否正确，以及该用户帐户是否存在于系统中。"},
    {"web_login_busy", "正在检查另一个登录；请稍后重试（%s 秒）。"},
    {"web_login_unfinished", "密码检查未能及时完成。请稍后重试。"},
    {"web_login_not_answering", "系统的密码检查没有响应。请稍后重试。"},
    {"web_login_refused", "您的地址登录失败次数过多：在接下来的 %s 秒内将拒绝来自该地址的登录。"},
    {"web_login_form_expired", "登录表单已过期。请重新登录。"},
    {"web_logged_out_by_another", "另一个浏览器已登录；请重新登录以继续。"},
    {"web_refused_bad_request", "无法理解该请求"},
    {"web_refused_bad_request_text", "浏览器发送了本服务器不予应答的请求。请返回后重试。"},
    {"web_refused_forbidden", "表单未被接受"},
    {"web_refused_forbidden_text", "该表单来自已过期的页面或其他网站。未做任何更改。请返回后重试。"},
    {"web_refused_not_found", "未找到页面"},
    {"web_refused_not_found_text", "此地址下没有页面。"},
    {"web_refused_too_large", "请求过大"},
    {"web_refused_too_large_text", "浏览器发送的数据超出了本服务器接受的上限。未做任何更改。"},
    {"web_refused_busy", "服务器繁忙"},
    {"web_refused_busy_text", "当前打开的连接过多。请过几秒钟后重试。"},
    {"web_refused_internal", "内部错误"},
    {"web_refused_back", "返回 Tavix Installer"},
    {"web_refused_method", "此处不应答此类请求"},
    {"web_refused_length", "请求未给出其长度"},
    {"web_installer_stopped", "安装程序已停止"},
    {"web_installer_stopped_text", "安装程序已结束或没有响应，因此无法显示此页面。请在运行安装程序的计算机上重新启动它，然后打开它显示的地址。"},
    {"web_wizard_restarted", "加载此页面后向导已重新启动：表单未发送，未做任何更改。请重新登录，然后重复该步骤。"},

    // Summary page: template texts
    {"web_short_intro", "安装和更新 Tavix"},
    {"web_summary_page", "概要"},
    {"web_preferences_page", "更新源和安装设置"},
    {"web_ins_upg_product", "安装或更新产品"},
    {"web_ins_upg_product_rem", "安装新产品，或将现有产品更新到新版本"},
    {"web_update_components", "更新组件"},
    {"web_update_components_rem", "更新有可用更新的组件"},

    // Summary page: texts built by the page code
    {"web_add_components", "添加组件"},
    {"web_add_components_rem", "为已安装的产品添加组件"},
    {"web_add_remove_components", "添加/移除组件"},
    {"web_add_remove_components_rem", "为已安装的产品添加/移除组件"},
    {"web_products_summary", "产品概要:"},
    {"web_product_version", "版本"},
    {"web_product_not_installed", "未安装"},
    {"web_product_upgrade_avail", "可用的最新版本："},
    {"web_prodversion_details", "详细信息"},
    {"web_product_update_avail", "有可用的组件更新"},
    {"web_product_details", "产品描述"},
    // The system's description opens the second line, where the sentence needs it.
    {"web_releases_no_avail",
     "没有适用于您的操作系统<br>( %s ) 的产品<br>可从所选的源获得。<br><br>您可以尝试使用<a href=\"preferences.html\">其他源</a>。<br>"},
    {"web_warn_server",
     "目前无法访问更新服务器。因此，无法显示有关可用产品、已安装产品及更新的信息，也无法执行任何操作。"},
    {"web_try_reconnect", "尝试重新连接"},
    {"web_warn_server_or", "或"},
    {"web_check_settings", "检查更新服务器设置"},
    {"web_warn_server_end", "."},

    // Self-upgrade notice (the summary page while the installer upgrades itself). The
    // three pieces form one sentence around the link, with no blank at the link.
    {"web_selfupgrade_prepare", "正在下载新版本的 Tavix Installer..."},
    {"web_selfupgrade_ready", "Tavix Installer 已更新。"},
    {"web_selfupgrade_autorefresh1", "此页稍后会自动刷新。<br>若遇到任何问题，请点击"},
    {"web_selfupgrade_autorefresh2", "链接"},
    {"web_selfupgrade_autorefresh3", "."},

    // Preferences page
    {"web_product_source", "Tavix 和更新源"},
    {"web_download_from", "从以下位置下载安装文件"},
    {"web_official_server", "Tavix 官方更新服务器"},
    {"web_mirror_server", "镜像服务器"},
    {"web_local_media", "本地介质"},
    {"web_field_locked_by_vendor", "此字段已被供应商锁定。"},
    {"web_enable_source_edit_hint", "可通过从 Tavix Installer 配置文件中移除 'SOURCE' 选项来启用此字段。"},
    {"web_mirror_url", "包含 .inf3 文件的目录的 URL "},
    {"web_local_path", ".inf3 文件的绝对路径 "},
    {"web_source_change_hint", "除非您要进行全新安装或将产品更新到其他版本，否则不建议更改安装和更新源。"},
    {"web_storage_directory", "将安装文件存储在目录中"},
    {"web_proxy_using", "使用代理服务器连接"},
    {"web_proxy_address", "代理地址和端口"},
    {"web_proxy_auth", "需要身份验证"},
    {"web_installer_settings", "安装程序设置"},
    {"web_interface_language", "界面语言"},
    {"web_required_preferences", " - 必填字段"},
    {"web_save_preferences", "保存"},
    {"web_discard_changes", "放弃更改"},
    {"web_bad_fields_values", "某些字段包含不正确的值。请指定正确的值。"},

    // Product selection and installation types pages ("iup.html" and "installation_types.html", one template)
    {"web_short_or_intro", "安装或更新 Tavix"},
    {"web_select_products", "选择要安装或更新的产品："},
    {"web_select_products_install", "选择要安装的产品："},
    {"web_select_products_upgrade", "选择要升级的产品："},
    {"web_select_installation_types", "为产品选择安装类型："},
    {"web_upgrade_to", "升级到:"},
    {"web_install_version", "安装版本："},
    {"web_installation_type", "安装类型:"},
    {"web_preview_components", "预览组件选择"},
    {"web_bestwith_intro", "您选择的产品版本彼此配合不佳。我们建议您按如下方式选择产品版本："},
    // "<product> v.<version>" + this + "<product> v.<version>" + ".": the best partner of the first.
    {"web_works_better", " 更适合搭配 "},
    {"web_instead_of", "您已选择: "},
    {"web_bestwith_outtro", "请选择其他产品版本，或点击 继续 以使用所选产品版本。"},
    {"web_customer_feedback", "我愿意发送有关安装和更新问题以及其他所发生问题的信息，帮助 Tavix 制作更好的产品。"},
    {"web_products_allready_installed", "您已安装了最新的产品版本。安装将不会继续。"},
    {"web_continue", "继续"},
    {"web_examining_choice", "正在检查您的选择..."},
    {"web_saving_preferences", "正在保存设置..."},
    {"web_cancel_installation", "取消安装"},
    // Shown by the browser's confirmation dialog from inside onclick="...": "\\n" is the
    // script's line-break escape, not a line break.
    {"web_iup_cancel_confirm", "产品安装未完成。\\n仍要取消？"},

    // Components page ("select_components.html", "update_components.html", "add_components.html")
    {"web_update_components_intro", "更新产品组件"},
    {"web_add_components_intro", "添加和移除产品组件"},
    {"web_components_intro",
     "请在每个组件标记旁的操作菜单中选择要对该组件执行的操作。"
     "如果产品显示的是复选框而不是菜单，请勾选要安装的组件。"
     "对于备选组件，请选择其中一个。"},
    {"web_components_update", "以下是有可用更新的组件列表。请选择要更新的组件。"},
    {"web_components_add", "请选择要安装或移除的组件。要取消某个组件的安装或移除，请选择其原始状态。"},
    {"web_install_product_legend1", "组件状态: "},
    {"web_install_product_legend2", "已安装"},
    {"web_install_product_legend3", "有可用更新"},
    {"web_install_product_legend4", "未安装"},
    {"web_components_deps_intro1", "安装所选组件还需要安装以下组件："},
    {"web_components_deps_outtro", "已在下方选择安装这些组件。要确认安装所有附加组件，请点击 继续。要取消组件的安装，请清除相应的复选框，或从操作菜单中选择相应的选项。"},
    {"web_components_deps_remove_intro1", "以下组件依赖于您要移除的组件，或与您要安装的组件冲突："},
    {"web_components_deps_remove_outtro", "已在下方选择移除这些组件。要确认移除所有附加组件，请点击 继续。要取消某些组件的移除或安装，请从操作菜单中选择相应的选项。"},
    {"web_components_deps_deselect_intro",
     "由于您的选择，以下组件将不会被安装或升级："},
    {"web_components_deps_deselect_outro",
     "已在下方取消选择这些组件。要确认，请点击 继续。要保留这些组件，请更改它们所依赖组件的选择。"},
    {"web_components_deps_denied_remove_intro",
     "以下组件依赖于您要移除的组件，或与您要安装的组件冲突，但不能被隐式移除："},
    {"web_components_deps_denied_remove_outro",
     "请从操作菜单中选择相应的选项，确认允许移除这些组件；或者确保这些组件所依赖的其他组件不会被移除、与之冲突的组件不会被安装，然后点击 继续。要放弃移除组件，请点击 取消修改。"},
    {"web_components_deps_conflict_intro", "以下组件的安装或移除请求彼此冲突："},
    {"web_components_deps_conflict_outro",
     "继续更新之前，必须解决所有冲突。要解决冲突，请取消选择列出的一个或多个组件。解决此冲突并点击 继续 后，"
     "可能还会检测到更多冲突。"},
    {"web_back", "返回"},
    {"web_cancel_updating", "取消更新"},
    {"web_cancel_modifying", "取消修改"},
    {"web_uc_cancel_confirm", "组件更新未完成。\\n仍要取消吗？"},
    {"web_ac_cancel_confirm", "组件的添加或移除未完成。\\n仍要取消吗？"},

    // Components page script. These texts, like the confirmation questions above, stand
    // between single quotes in the page's script.
    {"web_show_only_installed", "仅显示未安装的组件"},
    {"web_components_to_be_installed", "安装"},
    {"web_components_to_be_removed", "移除"},
    {"web_components_dropdown_to_install", "安装"},
    {"web_components_dropdown_delete", "移除"},
    {"web_components_dropdown_leave_installed", "保留安装"},
    {"web_components_dropdown_do_not_install", "不安装"},
    {"web_components_uninstall_not_supported", "无法移除"},
    {"web_components_actions", "操作"},
    // The script fills the two fields by name, so the total may come first.
    {"web_components_group_hint_selected", "（已选 #{selected}/#{total}）"},

    // Component settings page ("cp.html")
    {"web_components_params", "某些选择安装或升级的组件要求您指定特定参数。所有字段均为必填项。"},
    {"web_params_note", "所有字段均为必填项"},
    {"web_install_cancel_confirm", "产品安装未完成。\\n仍要取消？"},
    {"web_err_pl_responce_no_prodname", "后端响应错误：缺少产品名称。"},

    // Examine page ("examine.html")
    {"web_confirm_continue_setup_ignore_issues", "我确认无论发现什么问题都要继续。"},
    {"web_select_checkbox_to_continue", "选中复选框以继续安装。"},
    {"web_cancel_upgrade", "取消更新"},
    {"web_examine_before_installing", "安装前检查组件"},
    {"web_examine_before_changing", "更改前检查组件"},
    {"web_examine_before_removing", "移除前检查组件"},
    {"web_install_heading", "安装 Tavix"},
    {"web_upgrade_heading", "升级 Tavix"},
    {"web_remove_components_heading", "移除产品组件"},
    {"web_cancel_product_upgrade", "取消升级"},
    {"web_cancel_removal", "取消移除"},
    {"web_upgrade_cancel_confirm", "产品升级未完成。\\n仍要取消吗？"},
    {"web_removal_cancel_confirm", "组件的移除未完成。\\n仍要取消吗？"},
    {"web_examine_before_upgrading", "升级前检查组件"},

    // Progress page ("install_progress.html")
    {"web_progress_caption", "已处理的产品："},
    {"web_progress_waiting", "请稍候..."},
    {"web_inprogress", "处理中..."},
    {"web_operations_log", "操作日志："},
    {"web_products_installed_success", "对产品和组件的所有操作均已成功完成。"},
    {"web_install_errors", "安装过程中发生错误。"},
    {"web_download_error_log", "下载错误日志"},
    {"web_progress_inactivity", "注意：Tavix Installer 闲置 30 分钟后会自动关闭。在这种情况下，若要继续操作，您需要再次启动 Tavix Installer。"},

    // Errors of the page server's reply checks
    {"web_err_pl_responce_no_root", "后端响应错误：无根元素。"},
    {"web_err_pl_responce_wrong_root", "后端响应错误：根元素错误。"},
    {"web_err_pl_responce_no_status", "后端响应错误：缺少 status 属性。"},

    // Lines of the page server's log, read by the administrator: one line each.
    {"web_log_form_used", "Web 登录：已拒绝来自 %s 的一个已被使用过的登录表单。"},
    {"web_log_no_token", "Web 登录：已拒绝来自 %s 的一个缺少令牌的登录表单。"},
    {"web_log_wrong_password", "Web 登录：来自 %s 的密码错误。"},
    {"web_log_check_unfinished", "Web 登录：%s 的密码检查未能及时完成。"},
    {"web_log_not_answering", "Web 登录：系统的密码检查没有响应；来自 %s 的登录未经检查。"},
    {"web_log_locked", "Web 登录：%s 次登录失败，来自 %s；在 %s 秒内将拒绝来自该地址的登录。"},
    {"web_log_held_back", "Web 登录：另有 %s 行登录相关日志在最近 %s 秒内被暂缓输出。"},
    {"web_log_connections_full", "页面服务器：%s 打开了 %s 个连接，总计 %s 个；将拒绝更多连接。"},
    {"web_log_accept_failed", "页面服务器：无法接受连接：%s"},
    {"web_log_refused", "Web 登录：已拒绝来自 %s 的登录；将在 %s 秒后再次检查来自该地址的登录。"},
    {"web_log_busy", "Web 登录：密码检查名额已全部占用；已通知 %s 在 %s 秒后重试。"},
};

const CatalogueTable webTable = OM_CATALOGUE_TABLE(webTexts);
}  // namespace catalogue_zh_CN
