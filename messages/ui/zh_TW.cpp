/*
 * Holds one language's console, progress, error and usage texts as constant data, with no logic of
 * its own. Each row pairs a key with its text, and the finished array is wrapped in a single table
 * object that stands for the whole set. Many rows are not complete messages: leading or trailing
 * blanks, missing final line breaks and %s or %1% fields leave room for values and neighbouring
 * pieces joined at run time. The OM_..._URL names are pasted between string literals by the
 * compiler, so each must expand to a literal itself, not to a variable or a call.
 */
#include "messages/Addresses.h"
#include "messages/CatalogueTable.h"

// The Traditional Chinese console and usage texts, laid over the English ones under
// "zh_TW.UTF-8". The seven English-only keys are not written here.
//
// Key for key these are the Simplified Chinese texts in traditional characters, with the
// same sentences, punctuation, blanks, line breaks and fields, and with the words current
// in Taiwan (元件 and 組件, 套件, 檔案 and 檔, 設定檔, 伺服器, 使用者...).
// Whatever the program reads or runs stays as in English, and a Chinese character takes
// two cells on the terminal, so the usage lines hold fewer characters than the English.

namespace catalogue_zh_TW {
// Adjacent literals in a row join with nothing between them, so every printed line needs its own
// "\n"; the Windows notices leave it out to stay on one line. The %s fields carry no position, so
// values appear in the order given: 3 and 10 in "%s/%s" read 3/10, and rewording must not swap
// them. Numbered fields such as %2% may move or repeat. In the option help, descriptions start
// after 25 cells: "    --target <目錄>" takes 4 + 10 + 4 + 1 = 19 cells, so six blanks follow. Count
// cells there, not characters or bytes.
const CatalogueEntry uiTexts[] = {
    // The display name, used where the program names itself in a sentence it builds.
    {"Omnisetup", "Tavix Installer"},

    // Console wizard: page headers and bodies, legends, prompts, questions, and the
    // command line's notices about component dependencies.
    {"wizard_legend_header", "可用的操作："},
    {"wizard_legend_f_forward", "(F) 下一步"},
    {"wizard_legend_b_back", "(B) 返回"},
    {"wizard_legend_q_quit", "(Q) 取消安裝"},
    {"wizard_legend_q_quit_upgrade", "(Q) 取消升級"},
    {"wizard_legend_q_quit_update", "(Q) 取消更新"},
    {"wizard_legend_q_quit_add_remove", "(Q) 取消修改"},
    {"wizard_legend_q_quit_removal", "(Q) 取消移除"},
    {"wizard_legend_s_advanced_settings", "(S) 顯示進階設定"},
    {"wizard_legend_a_select_all", "(A) 全選"},
    {"wizard_legend_d_deselect_all", "(D) 全部取消選擇"},
    {"wizard_legend_f_forward_specify_params", "(F) 下一步：為所有元件指定參數"},
    {"wizard_legend_f_forward_skip_params", "(F) 下一步：不指定參數"},
    {"wizard_legend_u_specify_undefined_params", "(U) 下一步：僅指定未定義的參數"},
    {"wizard_legend_r_redefine_params_all", "(R) 重新定義所有元件的參數"},
    {"wizard_legend_r_redefine_params_one", "(R) 重新定義剛剛輸入的值"},
    {"wizard_legend_s_show_packages", "(S) 顯示套件清單"},
    {"wizard_prompt_action", "選擇一項操作"},
    {"wizard_prompt_action_retry", "請鍵入上方圖例中的一個字元"},
    {"wizard_prompt_action_or_number", "選擇一項操作或一個編號"},
    {"wizard_prompt_action_or_number_retry", "請鍵入一個編號或上方圖例中操作的字元"},
    {"wizard_prompt_number", "選擇一個編號"},
    {"wizard_prompt_number_retry", "請鍵入上方清單中的編號以選擇一項"},
    {"yesno_retry", "請輸入 Y（是）或 N（否）"},
    {"message_press_enter", "（按下 Enter 繼續）"},
    {"retype_password", "重新鍵入密碼: "},
    {"hello_page_hdr", "Tavix 安裝和升級精靈將指導您完成安裝或升級過程。"},
    {"hello_page_body",
     "------ 重要 ------\n"
     "\n"
     "* 產品的全新安裝只能在乾淨的伺服器上執行。\n"
     "\n"
     "* 升級 Tavix 之前，請務必備份您的資料。\n"
     "\n"
     "* 使用本精靈即表示您同意 " OM_LEGAL_TERMS_URL " 中所述的條款和條件\n"
     "  以及 Tavix 最終使用者授權合約的條款。\n"},
    {"settings_page_hdr", "進階設定"},
    {"wizard_current_settings", "目前設定："},
    // The value follows the full-width colon directly.
    {"source_product_source", " 從以下位置安裝產品："},
    {"source_from_tavix", "Tavix 官方更新伺服器"},
    {"source_from_local", "本機媒體"},
    {"source_from_network", "其他網路站台"},
    {"source_target_dir", " 下載的檔案儲存在："},
    {"proxy_proxy_host", " 使用代理 (host:port) "},
    {"proxy_auth", " 在代理上驗證身分所用的使用者 "},
    {"proxy_no_auth", " 不使用代理身分驗證"},
    {"proxy_no_proxy", " 不使用代理。"},
    {"settings_download_retries", " 下載期間的最大重試次數: "},
    // The table is the English one, character for character, so its columns line up.
    {"settings_page_body",
     "這些設定（產品分發套件的位置、下載檔案的儲存位置、代理設定、下載設定）\n"
     "可以透過命令列引數或設定檔指定。\n"
     "\n"
     " 命令列                     | 設定檔                     | 摘要\n"
     " ---------------------------+----------------------------+---------------------\n"
     " --source <URL or path>     | SOURCE = <URL or path>     | 安裝來源\n"
     " --target <dir>             | TARGET = <dir>             | 下載目錄\n"
     " --proxy-host <host>        | PROXY_HOST = <host>        | 代理伺服器網域或 IP\n"
     " --proxy-port <port>        | PROXY_PORT = <port>        | 代理伺服器連接埠號\n"
     " --proxy-user <user>        | PROXY_USER = <user>        | 代理伺服器使用者\n"
     " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | 代理伺服器使用者密碼\n"
     " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | 下載重試次數上限\n"
     "\n"
     "要變更這些設定，您需要結束安裝程式，然後使用新設定重新啟動它。有關命令列\n"
     "選項的詳細資訊，請使用 '--help-options' 選項執行安裝程式。\n"},
    {"settings_page_cfg", "安裝程式設定檔位置："},
    {"releases_page_hdr", "選擇要安裝的產品及其版本"},
    {"releases_page_body", "以下產品版本可用："},
    {"releases_currently_installed", "目前已安裝"},
    {"releases_no_avail",
     "由於不支援您的作業系統\n"
     "\"%s\"，安裝將不會繼續。\n"
     "\n"
     "有關受支援作業系統的完整清單，\n"
     "請參閱 Tavix 發行說明。\n"},
    {"releases_no_selected", "未選擇任何產品版本。"},
    // The product and version stand between the two pieces, against the characters.
    {"releases_upgrade_request1", "您已安裝產品版本 "},
    {"releases_upgrade_request2",
     "。\n"
     "是否要升級？"},
    {"ask_customer_feedback",
     "您是否願意發送有關所發生問題（包括安裝和升級問題）的資訊，\n"
     "幫助 Tavix 製作更好的產品？"},
    {"insttypes_page_hdr", "選擇安裝類型"},
    {"insttypes_page_hdr1", "選擇%s安裝類型"},
    {"insttypes_page_body", "產品安裝類型:"},
    {"components_page_hdr", "主要元件清單"},
    {"components_page_hdr_group", "主要元件清單 / %s"},
    {"components_page_hdr1", "以下產品的主要元件清單："},
    {"components_page_body1", "顯示產品元件:"},
    {"components_page_num_selected", "已選取 %s/%s 個元件"},
    {"components_page_body2", "請選擇要安裝的%s元件:"},
    {"components_page_body3", "選擇要安裝的元件:"},
    {"components_page_body2_change", "請選擇要安裝、升級或移除的%s元件:"},
    {"components_page_body3_change", "選擇要安裝、升級或移除的元件:"},
    {"components_page_bottom_toggle_components", "輸入編號以切換相應的元件。"},
    {"components_page_bottom_toggle_groups", "輸入編號以切換相應的元件或查看組（標有 <+>）。"},
    {"components_atleast_one", "要繼續，您必須至少選擇一個元件。"},
    {"components_toggle_also", "要切換此元件的狀態，您還需要"},
    {"components_group_toggle_also", "要切換這些元件的狀態，您還需要"},
    {"components_install_also", "安裝或升級以下元件："},
    {"components_remove_also", "移除以下元件："},
    {"components_unmark_also", "取消選擇以下元件："},
    {"components_install_remove_them", "您想要執行此操作嗎？"},
    {"components_group_deny_conflict", "無法切換這些元件的狀態，因為這會破壞以下元件的相依項目："},
    {"components_group_deny_conflict_suggestion", "請嘗試逐個切換元件。"},
    {"components_deny_implicit_remove", "要移除此元件或元件組，您首先需要移除以下不能被隱式移除的元件："},
    {"options_page_hdr", "元件參數指定"},
    {"options_page_body1", " 個選擇安裝的元件要求您指定某些設定。\n"},
    {"options_page_body3", "現在，請逐一定義接下來詢問的每個參數。\n"},
    {"options_page_body2", "需要為 %s 個元件指定參數。\n"},
    {"options_page_body4", "所有元件的參數均已定義。\n"},
    {"options_page_body5", "\n元件 '%s'：已定義所有必需的參數。\n"},
    {"options_page_component", "%s) 元件：%s"},
    {"packages_page_hdr", "正在為產品安裝準備您的系統"},
    {"packages_page_hdr_upgrade", "正在為產品升級準備您的系統"},
    {"packages_page_hdr_update", "正在為元件更新準備您的系統"},
    {"packages_page_hdr_add_remove", "正在為新增和移除元件準備您的系統"},
    {"packages_page_hdr_removal", "正在為移除元件準備您的系統"},
    {"packages_page_body_install",
     "產品正常執行所需的 %s 個套件\n"
     "在您的系統中未找到。\n"},
    {"packages_page_body_upgrade", "有 %s 個套件將被升級。\n"},
    {"packages_page_body_update", "有 %s 個套件將被更新。\n"},
    {"packages_page_body_remove", "有 %s 個套件已安裝，但將被移除。\n"},
    {"packages_no_reqpackages", "安裝所選元件不需要其他套件。"},
    {"err_no_pagers", "警告：既找不到 'less' 實用程式，也找不到 'more' 實用程式。"},
    {"question_continue", "您想要繼續嗎？"},
    {"examine_skip_yesno",
     "在未解決所發現問題的情況下繼續安裝或升級\n"
     "可能會損壞您的資料。\n"},
    {"question_show_settings", "這可能是由安裝來源、您的連線或安裝程式設定的問題導致的。\n您想要查看目前的安裝程式設定以及如何變更它們嗎？"},
    {"need_also_message", "您選擇的元件將需要安裝以下元件中的套件：\n"},
    {"need_also_remove_message", "您選擇的元件將需要移除以下元件中的套件：\n"},
    {"install_again",
     "注意：在 Tavix Installer 安裝套件期間發佈了新的產品內部版本。\n"
     "您想要安裝它嗎？"},
    {"press_enter_to_exit", "按 ENTER 鍵結束 ......"},
    {"added_comps_by_deps", "以下元件將被安裝，因為您選擇的元件需要它們：%s"},
    {"removed_comps_by_deps", "以下元件將被移除，因為它們與您選擇安裝的元件衝突，或者需要您選擇移除的元件：%s"},
    {"comps_no_options", "沒有任何元件具有安裝設定。"},
    {"options_select_all_IPs", "使用所有 IP 位址"},
    {"confirm_uninstallation", "確定要移除 %s 嗎？"},
    {"confirm_uninstallation_title", "移除 %s"},
    {"cancel_uninstallation", "移除已被使用者取消。"},

    // Progress, status, notice and error-report texts.
    {"download_file", "正在下載檔案 "},
    {"download_file_line", "正在下載檔案 %s: %s"},
    // The counters touch the file's name on the download line.
    {"download_total_progress", "（%s/%s）"},
    {"download_retry_progress", "（重試 %s/%s）"},
    {"download_completed", "完成。"},
    {"download_done", "已結束。"},
    {"download_retry", "%s。將在 %s 秒後重試..."},
    {"download_waiting_host", "正在等待 %s 回應，最多再等 %s 秒..."},
    {"download_unknown_address", "未知位址"},
    {"download_all_done", "已下載所有檔案。"},
    {"download_ext_catalog_feed", "正在下載擴展目錄資料..."},
    {"progress_stage_init", "Tavix Installer 已啟動"},
    {"progress_stage_prep", "正在準備系統"},
    {"progress_stage_resolv", "正在解析套件"},
    {"progress_stage_download", "正在下載套件"},
    {"install_start", "正在套用變更至系統"},
    {"dpkg_register_new_arch", "正在註冊 %s 架構支援"},
    {"process_apt_get_update", "正在同步 Debian APT 套件索引檔..."},
    {"checking_deps", "正在檢查套件相依項目是否已解析。"},
    {"still_working", "仍在處理中，已經過 %s 秒..."},
    {"installling_pkgs", "正在安裝套件"},
    {"upgrading_pkgs", "正在升級套件"},
    {"updating_pkgs", "正在更新套件"},
    {"changing_pkgs", "正在安裝和移除套件"},
    {"removing_pkgs", "正在移除套件"},
    {"run_started_install", "已在背景開始安裝"},
    {"run_started_upgrade", "已在背景開始升級"},
    {"run_started_update", "已在背景開始更新元件"},
    {"run_started_add_remove", "已在背景開始新增和移除元件"},
    {"run_started_removal", "已在背景開始移除元件"},
    {"run_time_install", "安裝耗時 %s 秒。"},
    {"run_time_upgrade", "升級耗時 %s 秒。"},
    {"run_time_update", "更新耗時 %s 秒。"},
    {"run_time_add_remove", "新增和移除元件耗時 %s 秒。"},
    {"run_time_removal", "移除耗時 %s 秒。"},
    // The package's name follows the last character directly.
    {"install_remove", "正在移除套件%s"},
    {"install_install_package", "正在安裝套件%s"},
    {"warn_apt_cdrom_in_source", "警告：在 APT 來源清單中檢測到 CD/DVD 來源。\n當 APT 嘗試從 CD/DVD 安裝內容時，這可能導致 Tavix Installer 停止回應。"},
    {"warn_apt_sections_missing", "警告：此系統發行版本的 APT 來源（%s）缺少以下部分：%s。需要這些部分中套件的元件無法安裝：請將這些部分新增到 APT 來源的相應行中。"},
    {"err_set_proxyvar", "警告：設定 http_proxy 環境變數失敗。"},
    {"install_ok", "已成功套用變更。"},
    {"changes_products", "已變更的產品："},
    {"changes_components", "已變更的元件："},
    {"log_started", "%s %s（修訂版 %s）啟動於（時區 %s）%s"},
    {"log_arguments", "命令列引數：%s"},
    {"changes_installed", "已安裝"},
    {"changes_upgraded", "已升級"},
    {"changes_updated", "已更新"},
    {"changes_removed", "已移除"},
    {"err_send_mail", "警告：透過電子郵件發送安裝報告失敗。"},
    {"examine_perform", "正在啟動元件和產品檢查程式..."},
    {"examine_unpassed", "元件和產品驗證檢測到至少一個重要問題："},
    {"examine_post_results", "元件和產品檢查結果：\n%s"},
    {"check_system_packages", "正在檢查已安裝的套件... "},
    {"read_system_packages", "正在檢索有關已安裝套件的資訊... "},
    {"checking_comps_status", "正在檢測已安裝的產品元件。"},
    {"components_allready_installed", "您已安裝了最新版本的產品和所有選定元件。安裝將不會繼續。"},
    {"err_chk_md5", "無法計算檔案 %s 的總和檢查碼"},
    {"new_build_avail", "警告：伺服器上有新的產品內部版本可用。"},
    {"err_read_prodsinfo", "從檔案 %s 讀取產品資訊失敗：%s"},
    {"status_not_locked", "Tavix Installer 未在執行。"},
    {"status_locked_by_another", "更新操作已被另一個更新處理程序鎖定。"},
    {"status_busy", "另一個 Tavix Installer 執行個體已在執行。"},
    {"status_lock_holder", "處理程序 %s（%s）持有該鎖定。"},
    {"status_lock_advice", "請等待其結束，或使用 'installer stop' 停止它。"},
    {"status_daemon_launched", "Tavix Installer 常駐程式已啟動。"},
    {"stop_already_stopped", "Tavix Installer 未在執行。"},
    {"stop_sent", "已要求關閉 Tavix Installer。"},
    {"interrupted_nothing_changed", "未做任何變更。"},
    {"dry_run_nothing_installed", "未安裝任何內容（試執行）。"},
    {"answer_sources_removed", "為此回答暫時註冊的套件來源已移除。"},
    {"answer_sources_arch_removed", "為此回答暫時註冊的套件來源和 %s 架構已移除。"},
    {"tries_count_note", "--tries 1 表示共嘗試兩次"},
    {"user_canceled", "由使用者中止"},
    {"error_sys_stable", "並非所有套件都已安裝。"},
    {"error_sys_unsure",
     "警告！並非所有套件都已安裝。\n"
     "請檢查您的系統服務是否可以執行。"},
    {"error_sys_broken", "注意！您的軟體可能無法執行。"},
    {"error_rep_again", "請稍後再次嘗試安裝套件。"},
    {"error_supp_none", "請解決此問題，然後再次嘗試安裝套件。"},
    {"error_supp_maybe",
     "請解決此問題，然後再次嘗試安裝套件。\n"
     "請造訪 " OM_SUPPORT_URL " 搜尋解決方案。"},
    {"error_supp_need", "請造訪 " OM_SUPPORT_URL " 搜尋解決方案。"},
    // No value of the retry field selects this row; it stays empty in every language.
    {"error_rep_none", ""},
    {"releases_reporter_no_updates", "沒有更新。您已安裝的元件都是最新版本。"},
    {"releases_reporter_list_empty", "沒有合適的產品版本。"},
    {"err_dep_from_pkg_unresolved",
     "%s：找不到適合\n"
     "\"%s\" 相依項目的解決方案。\n"},
    {"err_pkg_downgrade",
     "無法降級 '%s' 套件到版本 %s：\n"
     "  目前已安裝版本 %s。"},
    {"err_pkg_clash", "無法同時安裝套件“%s”和“%s”"},
    {"err_pkg_clash_alone", "無法同時安裝套件“%s”和“%s”。"},
    {"err_pkg_fileconfl", "因為與檔案“%s”衝突"},
    {"err_pkg_depconfl", "因為“%s”與“%s”衝突。"},
    {"pkg_select_reason", "選擇了套件“%s”，因為存在以下相依項目："},
    {"pkg_select_depend", "    “%s”（來自“%s”）"},
    {"goto_webinterface_url",
     "\n"
     "Web 介面現已啟動。\n"
     "  請在瀏覽器中造訪 %s。\n"
     "\n"},
    {"webinterface_exit_by_timeout", " 由於長時間未活動，Tavix Installer 已關閉。"},
    {"webinterface_stopped", "Web 介面已停止。"},
    {"upgrade_from_not_supported_versions",
     "您只能將 %s 升級到 %s 或更早的版本。如果您想升級到最新版本，請參閱以下文章：%s"},
    {"os_win2003_not_supported",
     "Tavix 不再支援 Windows Server 2003。我們建議您根據我們的生命週期策略"
     "（" OM_LIFECYCLE_POLICY_URL "）使用較新版本的作業系統。"},
    {"os_win2008_not_supported_product_installed",
     "Tavix 不再支援 Windows Server 2008。我們建議您根據我們的生命週期策略"
     "（" OM_LIFECYCLE_POLICY_URL "）使用較新版本的作業系統。請參閱移轉指南（" OM_MIGRATION_GUIDE_URL "）。"},
    {"os_win2008_not_supported_product_not_installed",
     "Tavix 不再支援 Windows Server 2008。我們建議您根據我們的生命週期策略"
     "（" OM_LIFECYCLE_POLICY_URL "）使用較新版本的作業系統。"},
    {"os_win2008r2_not_supported_product_installed",
     "Tavix 不再支援 Windows Server 2008 R2。我們建議您根據我們的生命週期策略"
     "（" OM_LIFECYCLE_POLICY_URL "）使用較新版本的作業系統。請參閱移轉指南（" OM_MIGRATION_GUIDE_URL "）。"},
    {"os_win2008r2_not_supported_product_not_installed",
     "Tavix 不再支援 Windows Server 2008 R2。我們建議您根據我們的生命週期策略"
     "（" OM_LIFECYCLE_POLICY_URL "）使用較新版本的作業系統。"},

    // Rows that no operation shows; every language still carries them.
    {"searching_need_pkgs", "正在確定需要安裝的套件。"},
    {"installing_pkglist", "正在安裝以下套件："},
    {"err_no_librpm", "錯誤：沒有 librpm 無法安裝 RPM 套件。"},
    {"deps_report_head", "以下情況可能導致安裝失敗:"},
    {"deps_long_report",
     "還遇到了其他問題。有關詳細資訊，\n"
     "請參閱記錄檔：%s。\n"},
    {"examine_presetup", "更新前檢查元件"},
    {"examine_postsetup", "更新後檢查元件"},

    // Command-line usage: the extended option help, the command list and the help of
    // one command (whose rows are formatted with the product id, an example release
    // version and an example release id as %1%, %2% and %3%).
    {"usage_cmd_prefix", "用法：installer "},
    {"usage_cmd_version", "顯示 Tavix Installer 版本資訊。"},
    {"usage_cmd_help", "顯示指定命令的說明，或列出所有命令。"},
    {"usage_cmd_list_all", "列出安裝來源中可用的所有產品和發行版本。"},
    {"usage_cmd_list", "列出目前所安裝作業系統可用的實體：產品、發行版本、元件或預設集。"},
    {"usage_cmd_list_tail",
     "範例：\n"
     "  列出可用的產品：\n"
     "    list\n"
     "  列出預設層級中可用的最新 Tavix 發行版本：\n"
     "    list %1%\n"
     "  列出所有可用的 Tavix 發行版本：\n"
     "    list %1% all\n"
     "  顯示可用的最新 Tavix 預覽發行版本（'testing' 層級）：\n"
     "    list %1% testing\n"
     "  列出 Tavix %2% 中的元件（按產品 ID 和版本選擇）：\n"
     "    list %1% %2% --components\n"
     "  列出 Tavix %2% 中的安裝預設集（按發行版本 ID 選擇）：\n"
     "    list %3% --presets\n"},
    {"usage_cmd_install", "使用一組特定的元件安裝產品。"},
    {"usage_cmd_install_tail",
     "範例：\n"
     "  安裝 Tavix 最新正式發行版本的建議元件集：\n"
     "    install\n"
     "  安裝可用的最新 Tavix 預覽發行版本：\n"
     "    install testing\n"
     "  安裝 Tavix %2%（按版本選擇）：\n"
     "    install %1% %2%\n"
     "  安裝 Tavix %2% 的完整元件集，'java' 和 'horde' 除外\n"
     "  （按 ID 選擇發行版本）：\n"
     "    install %3% --preset Full --without java horde\n"},
    {"usage_cmd_upgrade", "升級已安裝的產品。"},
    {"usage_cmd_upgrade_tail",
     "範例：\n"
     "  升級到 Tavix %2%（按產品 ID 和版本選擇）：\n"
     "    upgrade %1% %2%\n"
     "  升級到 Tavix %2%（按發行版本 ID 選擇）：\n"
     "    upgrade %3%\n"
     "  升級到可用的最新穩定 Tavix 發行版本：\n"
     "    upgrade %1% stable\n"},
    {"usage_cmd_update", "更新已安裝的產品。"},
    {"usage_cmd_update_tail",
     "範例：\n"
     "  為所有已安裝的產品安裝可用的最新更新：\n"
     "    update\n"
     "  更新 Tavix 安裝：\n"
     "    update %1%\n"
     "  僅安裝 Tavix 更新，盡可能不更新由 Tavix 管理的其他服務\n"
     "  （僅適用於 '%1%' 產品）：\n"
     "    update --panel-only\n"},
    {"usage_cmd_add", "向已安裝的產品新增元件。"},
    {"usage_cmd_remove", "從已安裝的產品中移除元件。"},
    {"usage_cmd_add_remove_tail", "除非只安裝了一個產品，否則必須指定 PRODUCT。\n"},
    {"usage_cmd_stop", "停止正在執行的 Tavix Installer。"},
    {"usage_selector",
     "每個 SELECTOR 是以下之一：\n"
     "  產品 ID，例如 '%1%'\n"
     "  發行版本層級，例如 'stable'，或 'all' 表示不按層級篩選\n"
     "  發行版本的版本號，例如 '%2%'\n"
     "  發行版本 ID，例如 '%3%'\n"
     "\n"
     "使用 'list' 命令查看哪些選擇符是有效的。\n"},
    {"usage_components",
     "接受 COMPONENTS 的選項可以有多個值。\n"
     "以下都是有效的用法範例：\n"
     "  --components java --components horde\n"
     "  --components java horde\n"
     "  --components java,horde\n"},
    {"usage_product",
     "PRODUCT 是產品 ID 選擇符，例如 '%1%'。\n"
     "使用 'list' 命令查看哪些產品 ID 是有效的。\n"},
    {"usage_verbose", "要查看可用選項的完整清單，請在命令列中新增 '--verbose' 或 '-v'。"},
    {"usage_hdr_command_opts", "命令選項"},
    {"usage_hdr_general_opts", "一般選項"},
    {"usage_hdr_download_opts", "下載選項"},
    {"usage_hdr_proxy_opts", "代理選項"},
    {"usage_hdr_skip_opts", "用於停用某些行為的選項"},
    {"usage_hdr_env_opts", "用於覆蓋檢測到的作業系統環境的選項"},
    {"usage_opt_source", "安裝來源：鏡像 URL，或包含頂層 products.inf3 檔案的目錄的絕對路徑"},
    {"usage_opt_target", "儲存暫存下載檔案的目錄"},
    {"usage_opt_tries", "下載操作的最大重試次數"},
    {"usage_opt_ext", "Tavix 擴展目錄端點的 URL"},
    {"usage_opt_proxy_host", "HTTP(S) 代理伺服器網域名稱或 IP 位址"},
    {"usage_opt_proxy_port", "代理伺服器連接埠號"},
    {"usage_opt_proxy_user", "代理伺服器使用者名稱"},
    {"usage_opt_proxy_pass", "代理伺服器使用者密碼"},
    {"usage_opt_skip_examine", "不執行環境和產品狀態驗證腳本"},
    {"usage_opt_skip_gpg", "不驗證套件 GPG 簽章"},
    {"usage_opt_skip_cleanup", "結束時不清理套件存放庫"},
    {"usage_opt_no_self_upgrade", "不允許 Tavix Installer 自我升級或自我降級"},
    {"usage_opt_help", "顯示此說明訊息"},
    {"usage_opt_xml", "以 XML 格式輸出。在此模式下，結束代碼始終為零，所有錯誤都作為 XML 的一部分報告"},
    {"usage_opt_debug", "使記錄檔的詳細程度最大化"},
    {"usage_opt_truncate_log", "每次啟動 Tavix Installer 時清空記錄檔"},
    {"usage_opt_separate_log", "每次啟動 Tavix Installer 時使用新的記錄檔"},
    {"usage_opt_email", "Tavix Installer 完成後接收報告的電子郵件地址"},
    {"usage_opt_verbose", "使說明訊息更加詳細"},
    {"usage_opt_completion", "輸出機器可讀的選項清單，而不是命令的說明訊息"},
    {"usage_opt_override_os_name", "覆蓋檢測到的作業系統名稱"},
    {"usage_opt_override_os_vendor", "覆蓋檢測到的作業系統供應商"},
    {"usage_opt_override_os_version", "覆蓋檢測到的作業系統版本"},
    {"usage_opt_override_os_arch", "覆蓋檢測到的作業系統架構"},
    {"usage_opt_override_env", "覆蓋檢測到的環境（可能的值：'dedicated'、'kq'）"},
    {"usage_opt_list_presets", "顯示可用的安裝預設集名稱"},
    {"usage_opt_list_components", "顯示可用的元件及其安裝狀態"},
    {"usage_opt_list_options", "顯示每個元件可用的安裝設定"},
    {"usage_opt_dry_run", "不實際執行操作，而是顯示將被安裝、更新或移除的套件，分別標有 [I]、[U] 和 [R]"},
    {"usage_opt_install_preset", "安裝預定義的元件集。使用帶 '--presets' 選項的 'list' 命令查看可用的預設集"},
    {"usage_opt_install_with", "向所選預設集新增元件"},
    {"usage_opt_install_without", "從所選預設集中排除元件"},
    {"usage_opt_install_components", "安裝指定的元件"},
    {"usage_opt_install_options", "變更產品元件的設定。使用帶 '--options' 選項的 'list' 命令查看可用的設定"},
    {"usage_opt_update_panel_only", "僅更新 Tavix 套件，盡可能不更新第三方服務"},
    {"usage_opt_addremove_components", "新增或移除指定的元件"},
    {"usage_opt_stop_terminate",
     "儘快終止正在執行的 Tavix Installer，即使安裝、更新或升級已在進行中（警告：這可能使系統處於不一致的狀態）"},

    // The extended option help: usage_header, the sections from usage_install to
    // usage_help and usage_end are printed back to back, so each section opens with
    // a blank before its title and closes with an empty line.
    {"usage_header",
     "用法：installer [OPTIONS]\n"
     "\n"
     "不帶選項執行 Tavix Installer 可將其作為互動式精靈啟動。\n"
     "\n"},
    {"usage_install",
     " 產品和元件安裝選項：\n"
     "    --installation-type <類型名稱>\n"
     "                         安裝預定義的元件集（安裝類型）。此選項只能\n"
     "                         用於安裝產品，不能在已安裝該產品的某個版本時\n"
     "                         使用。\n"
     "                         範例：\n"
     "                         1) 安裝 Tavix 最新正式發行版本的建議元件集：\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-latest --installation-type Recommended\n"
     "                         2) 安裝 Tavix 最新穩定發行版本的所有元件：\n"
     "                           --select-product-id tavix --select-release-latest \\\n"
     "                           --tier stable --installation-type Full\n"
     "\n"
     "    --install-component <元件 ID>\n"
     "                         安裝具有指定 ID 的元件。此選項既可用於\n"
     "                         首次安裝產品，也可用於向已安裝的產品新增元件。\n"
     "                         範例：\n"
     "                         1) 安裝帶有指定元件的 Tavix 12.5.30\n"
     "                         （元件清單已縮短）：\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --install-component panel \\\n"
     "                           --install-component phpgroup \\\n"
     "                           --install-component web-hosting ...\n"
     "                         2) 將元件 'java' 新增到已安裝的 Tavix：\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --install-component java\n"
     "\n"
     "    --set-option <設定名稱>=<設定值>\n"
     "                         變更元件設定的值。\n"
     "                         要查看所有可用設定的清單，請使用\n"
     "                         --show-options 選項。\n"
     "\n"},
    {"usage_remove",
     " 產品和元件移除選項：\n"
     "    --remove-component <元件 ID>\n"
     "                         移除具有指定 ID 的元件。\n"
     "                         範例：\n"
     "                         1) 移除 Webmail 元件 'horde'：\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component horde\n"
     "                         2) 將郵件伺服器 'qmail' 替換為 'postfix'：\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component qmail --install-component postfix\n"
     "\n"
     "    --remove-everything  移除所選產品版本的所有元件，\n"
     "                         實際上即解除安裝該產品。\n"
     "                         範例：\n"
     "                           --select-product-id tavix --remove-everything\n"
     "\n"},
    {"usage_upgrade",
     " 更新和升級產品的選項：\n"
     "    --upgrade-installed-components\n"
     "                         更新或升級所選產品版本的所有已安裝元件。\n"
     "                         範例：\n"
     "                         1) 為已安裝版本的 Tavix 安裝最新更新：\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --upgrade-installed-components\n"
     "                         2) 將 Tavix 升級到版本 12.5.30：\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --upgrade-installed-components\n"
     "\n"},
    {"usage_selectors",
     " 用於選擇產品及其版本的選項：\n"
     "    --select-product-id <product id>\n"
     "                         按 ID 選擇產品。要查看產品 ID，\n"
     "                         請使用 --show-all-releases。\n"
     "                         此選項與順序有關，必須在選擇發行版本的\n"
     "                         選項之前指定。\n"
     "\n"
     "    --select-release-id <release id>\n"
     "                         按 ID 選擇產品的發行版本。\n"
     "\n"
     "    --select-release-latest\n"
     "                         在所選層級中選擇此作業系統可用的最新發行版本。\n"
     "\n"
     "    --select-release-current\n"
     "                         選擇已安裝的發行版本。\n"
     "\n"
     "    --tier <tiers>       選擇指定層級的發行版本。多個層級之間\n"
     "                         用逗號分隔。\n"
     "                         例如：--tier stable,release,testing\n"
     "\n"
     "    --all-versions       不按層級篩選發行版本。自 Tavix Installer 3.11 版\n"
     "                         起，每個產品版本都屬於一個或多個層級，預設\n"
     "                         只顯示 'stable,release,current' 層級的最新\n"
     "                         版本以及已安裝的版本。\n"
     "\n"},
    {"usage_list",
     " 用於列出安裝來源中可用實體的選項：\n"
     "    --show-releases      顯示此作業系統可用的發行版本及其 ID、描述\n"
     "                         和層級。第一欄是產品 ID，第二欄是發行版本 ID，\n"
     "                         供 --select-product-id、--select-release-id 和\n"
     "                         --tier 選項使用。\n"
     "\n"
     "    --show-all-releases  以相同格式顯示安裝來源中可用的所有發行版本。\n"
     "\n"
     "    --show-os-list       顯示所選產品版本支援的作業系統。\n"
     "\n"
     "    --show-installation-types\n"
     "                         顯示所選產品版本預定義元件集（安裝類型）的\n"
     "                         名稱。\n"
     "\n"
     "    --show-components    顯示所選產品版本的元件及其安裝狀態和描述。\n"
     "\n"
     "    --show-upgradable-components\n"
     "                         顯示有可用更新的已安裝元件。\n"
     "\n"
     "    --show-options       顯示元件的設定。此選項只能與\n"
     "                         --show-components 或\n"
     "                         --show-upgradable-components 一起使用。\n"
     "\n"
     "    --show-packages      不安裝、更新或移除任何內容，而是顯示將被安裝、\n"
     "                         更新或移除的套件，分別標有 [I]、[U] 和 [R]。\n"
     "\n"},
    {"usage_feedback",
     " 回饋控制選項：\n"
     "    --enable-feedback    開始自動向 Tavix 提交有關安裝和升級問題的\n"
     "                         報告。\n"
     "                         重要：此選項適用於今後對 Tavix 的所有操作。\n"
     "\n"
     "    --disable-feedback   停止自動向 Tavix 提交有關安裝和升級問題的\n"
     "                         報告。\n"
     "                         重要：此選項適用於今後對 Tavix 的所有操作。\n"
     "\n"},
    {"usage_download",
     " 下載選項：\n"
     "    --source <URL 或絕對路徑>\n"
     "                         安裝來源：鏡像 URL，或包含頂層 products.inf3\n"
     "                         檔案的目錄的絕對路徑。\n"
     "                         範例值：\n"
     "                         " OM_UPDATE_SERVER_URL "\n"
     "                         /root/helvarine/\n"
     "                         " OM_UPDATE_SERVER_WINDOWS_URL "\n"
     "                         C:\\HelvarineInstaller\\helvarine\n"
     "\n"
     "    --target <目錄>      儲存暫存下載檔案的目錄。\n"
     "                         範例值：\n"
     "                         /root/helvarine/\n"
     "\n"
     "    --download-retry-count <次數>\n"
     "                         下載操作的最大重試次數。\n"
     "\n"},
    {"usage_proxy",
     " 代理伺服器選項：\n"
     "    --proxy-host <主機>  HTTP(S) 代理伺服器網域名稱或 IP 位址。\n"
     "\n"
     "    --proxy-port <埠>    代理伺服器連接埠號。\n"
     "\n"
     "    --proxy-user <使用者>\n"
     "                         設定用於在代理伺服器上授權的使用者名稱。\n"
     "\n"
     "    --proxy-password <密碼>\n"
     "                         設定用於在代理伺服器上授權的密碼。\n"
     "\n"},
    {"usage_override",
     " 用於覆蓋檢測到的作業系統環境的選項：\n"
     "    --override-os-name <引數>\n"
     "                         覆蓋檢測到的作業系統名稱。\n"
     "\n"
     "    --override-os-vendor <引數>\n"
     "                         覆蓋檢測到的作業系統供應商。\n"
     "\n"
     "    --override-os-version <引數>\n"
     "                         覆蓋檢測到的作業系統版本。\n"
     "\n"
     "    --override-os-arch <引數>\n"
     "                         覆蓋檢測到的作業系統架構。\n"
     "\n"
     "    --override-environment <引數>\n"
     "                         覆蓋檢測到的環境\n"
     "                         （可能的值：'dedicated'、'kq'）。\n"
     "\n"},
    {"usage_no_warn",
     " 用於禁止警告的選項：\n"
     "    --skip-components-check\n"
     "                         不執行環境狀態驗證腳本（包括升級前檢查）。\n"
     "                         此選項適用於無人值守模式，在其他情況下\n"
     "                         不建議使用。\n"
     "\n"},
    {"usage_automation",
     " 用於與其他軟體互動和自動更新的選項：\n"
     "    --enable-xml-output  以 XML 格式產生所有輸出。\n"
     "                         錯誤作為 XML 輸出的一部分報告。\n"
     "                         在此模式下，結束代碼始終為零。\n"
     "\n"
     "    --query-status       檢查 Tavix Installer 是否在執行中。狀態\n"
     "                         以結束代碼傳回（\n"
     "                         0 - Tavix Installer 閒置，\n"
     "                         1 - Tavix Installer 正在執行且忙碌），\n"
     "                         或在指定 --enable-xml-output 時以 XML 傳回。\n"
     "\n"
     "    --check-updates      顯示已安裝的產品版本可以更新或升級到的發行版本。\n"
     "                         範例：\n"
     "                           --select-product-id tavix --check-updates\n"
     "\n"
     "    --no-daemon          在前景執行安裝過程。\n"
     "\n"},
    {"usage_web",
     " Web 介面選項：\n"
     "    --web-interface      在瀏覽器中開啟 Web 安裝精靈。\n"
     "\n"
     "    --ssl-cert <file.pem>\n"
     "                         用於保護與 Web 安裝精靈之間連線的憑證檔案。\n"
     "\n"
     "    --without-ssl        不保護與 Web 安裝精靈之間的連線。\n"
     "\n"},
    {"usage_console",
     " 互動式主控台使用者介面選項：\n"
     "    --no-clear           在精靈頁面之間切換時不清除螢幕。\n"
     "\n"},
    {"usage_obsolete",
     " 過時的選項：\n"
     "    --disable-tavix-sys-updates\n"
     "                         不使用隨 Tavix 和其他產品提供的作業系統更新。\n"
     "\n"
     "    --install-everything\n"
     "                         安裝所選產品版本的所有元件。如果產品提供\n"
     "                         此安裝類型，請改用\n"
     "                         '--installation-type Full'。\n"
     "\n"},
    {"usage_deprecated",
     " 已棄用並將被忽略的選項：\n"
     "    --source-type        此選項已棄用，將被忽略。\n"
     "                         來源類型根據 --source 選項的值檢測。\n"
     "\n"
     "    --no-space-check     此選項已棄用，將被忽略。\n"
     "                         要跳過磁碟空間檢查，請使用\n"
     "                         --skip-components-check 選項。\n"
     "\n"
     "    --add-source         此選項已棄用，將被忽略。\n"
     "                         請使用系統套件管理程式（apt 或 yum）新增\n"
     "                         套件存放庫。\n"
     "\n"
     "    --show-additional-source-types\n"
     "                         此選項已棄用，將被忽略。\n"
     "\n"
     "    --show-additional-sources\n"
     "                         此選項已棄用，將被忽略。\n"
     "\n"
     "    --allow-kernel-install\n"
     "                         此選項已棄用，將被忽略。\n"
     "                         現代產品版本不需要核心更新。\n"
     "\n"
     "    --install-system-only\n"
     "                         此選項已棄用，將被忽略。\n"
     "                         始終會安裝產品套件。\n"
     "\n"
     "    --disable-major-updates\n"
     "                         此選項已棄用，將被忽略。\n"
     "                         不再支援僅包含修補程式的更新；每個更新都作為\n"
     "                         完整發行版本安裝。\n"
     "\n"
     "    --reinstall-patch\n"
     "                         此選項已棄用，將被忽略。\n"
     "                         自 Glarvant 起不再使用修補程式。\n"
     "\n"
     "    --repatch\n"
     "                         此選項已棄用，將被忽略。\n"
     "                         自 Glarvant 起不再使用修補程式。\n"
     "\n"
     "    --mirror-os\n"
     "                         此選項已棄用，將被忽略。\n"
     "\n"},
    {"usage_logging",
     " 記錄控制選項：\n"
     "    --notify-email <電子郵件>\n"
     "                         Tavix Installer 完成任務後接收報告的電子郵件\n"
     "                         地址。\n"
     "\n"
     "    --truncate-log       每次啟動 Tavix Installer 時清空記錄檔。\n"
     "\n"
     "    --separate-log       每次啟動 Tavix Installer 時使用新的記錄檔。\n"
     "\n"
     "    --debug              使記錄檔的詳細程度最大化。\n"
     "\n"},
    {"usage_help",
     " 用於取得有關 Tavix Installer 資訊的選項：\n"
     "    --version            顯示 Tavix Installer 的版本。\n"
     "\n"
     "    --usage,\n"
     "    --help               顯示主說明頁面。\n"
     "\n"
     "    --help-options       顯示此說明頁面。\n"
     "\n"},
    {"usage_end", "有關基於命令的介面的資訊，請參閱 'installer help'。\n"},

    {"usage_commands",
     "用法：installer COMMAND [OPTIONS]\n"
     "\n"
     "安裝、更新或升級 Tavix。\n"
     "如果未指定命令，Tavix Installer 將以互動模式啟動。\n"
     "\n"
     "命令：\n"
     "    list      顯示可用的產品、發行版本、元件或預設集\n"
     "    list-all  顯示所有產品和發行版本\n"
     "    install   安裝產品\n"
     "    update    更新已安裝的產品\n"
     "    add       向已安裝的產品新增元件\n"
     "    remove    從已安裝的產品中移除元件\n"
     "    upgrade   升級已安裝的產品\n"
     "    stop      停止正在執行的 Tavix Installer\n"
     "    version   顯示 Tavix Installer 版本資訊\n"
     "    help      顯示指定命令的說明，或列出所有命令\n"
     "\n"
     "有關特定命令的詳情，請參閱 'installer help COMMAND'。\n"
     "有關基於選項的擴充介面，請參閱 'installer --help-options'。\n"},

    {"wizard_cancelled", "安裝已取消。未做任何變更。"},
    {"wizard_cancelled_upgrade", "升級已取消。未做任何變更。"},
    {"wizard_cancelled_update", "更新已取消。未做任何變更。"},
    {"wizard_cancelled_add_remove", "修改已取消。未做任何變更。"},
    {"wizard_cancelled_removal", "移除已取消。未做任何變更。"},

    {"warn_deprecated_option", "警告：命令列選項 '%s' 已棄用，將被忽略。"},
    {"self_upgrade_getting", "正在下載 %s 的新版本..."},
    {"self_upgrade_got", "下載完成，%s 已準備好重新啟動。"},
    {"self_upgrade_restart", "正在重新啟動 %s..."},
};

// The macro takes the array by name, so this definition has to stay below uiTexts and in the same
// namespace. No row count is written here, so adding or dropping a row needs no change on this
// line. A const object at namespace scope has internal linkage in C++ unless an earlier
// declaration says extern, so code in another source file can name uiTable only when such a
// declaration is visible here. The enclosing namespace keeps both short names apart from equal
// names declared in other namespaces.
const CatalogueTable uiTable = OM_CATALOGUE_TABLE(uiTexts);
}  // namespace catalogue_zh_TW
