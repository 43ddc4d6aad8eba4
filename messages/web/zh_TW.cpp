#include "messages/CatalogueTable.h"

// The Traditional Chinese texts of the web wizard, laid over the English ones under
// "zh_TW.UTF-8". Key for key they are the Simplified Chinese texts in traditional
// characters, with the same punctuation, blanks, fields, escapes and mark-up, and with
// the words current in Taiwan (登入, 欄位, 使用者, 核取方塊, 點按, 連結, 伺服器, 設定...).
// Pieces joined by the page keep their blanks at either end, and the texts placed in
// single-quoted script strings hold no apostrophe.
namespace catalogue_zh_TW {
const CatalogueEntry webTexts[] = {
    // Head and footer of every page
    {"web_caption", "Tavix Installer"},
    {"web_copyright", "2024 Helvarine。"},
    {"web_copyright_notice", "保留所有權利"},
    // The terms link follows after the blank the page writes.
    {"web_omnisetup_using", "使用 Tavix Installer 即表示您同意"},
    {"web_terms_conditions", "條款和條件"},

    // Login page (also shown after a failed login)
    {"web_intro1", "安裝和更新 Tavix，請使用"},
    {"web_intro2", "Tavix Installer"},
    {"web_language", "語言"},
    {"web_user_notice", "您必須登入到作業系統中的使用者帳戶。該帳戶必須具有安裝軟體的權限。"},
    {"web_login_link_refused", "此登入連結已使用或無效：每個連結只能使用一次。請使用您的密碼登入，或重新啟動 Web 介面以取得新連結。"},
    {"web_login", "登入名"},
    {"web_password", "密碼"},
    {"web_submit_user", "登入"},
    {"web_wait_note", "載入系統組態... 請稍候，這可能需要幾分鐘"},
    {"web_bad_login", "無法登入。請檢查您輸入的登入名和密碼是否正確，以及該使用者帳戶是否存在於系統中。"},
    {"web_login_busy", "正在檢查另一個登入；請稍後再試（%s 秒）。"},
    {"web_login_unfinished", "密碼檢查未能及時完成。請稍後再試。"},
    {"web_login_not_answering", "系統的密碼檢查沒有回應。請稍後再試。"},
    {"web_login_refused", "您的位址登入失敗次數過多：接下來的 %s 秒內將拒絕來自該位址的登入。"},
    {"web_login_form_expired", "登入表單已過期。請重新登入。"},
    {"web_logged_out_by_another", "另一個瀏覽器已登入；請重新登入以繼續。"},
    {"web_refused_bad_request", "無法理解此要求"},
    {"web_refused_bad_request_text", "瀏覽器送出了本伺服器不予回應的要求。請返回後再試一次。"},
    {"web_refused_forbidden", "表單未被接受"},
    {"web_refused_forbidden_text", "此表單來自過期的頁面或其他網站。未做任何變更。請返回後再試一次。"},
    {"web_refused_not_found", "找不到頁面"},
    {"web_refused_not_found_text", "此位址沒有頁面。"},
    {"web_refused_too_large", "要求過大"},
    {"web_refused_too_large_text", "瀏覽器送出的資料超過本伺服器接受的上限。未做任何變更。"},
    {"web_refused_busy", "伺服器忙碌中"},
    {"web_refused_busy_text", "目前開啟的連線過多。請於幾秒鐘後再試一次。"},
    {"web_refused_internal", "內部錯誤"},
    {"web_refused_back", "返回 Tavix Installer"},
    {"web_refused_method", "此處不回應此類要求"},
    {"web_refused_length", "要求未提供其長度"},
    {"web_installer_stopped", "安裝程式已停止"},
    {"web_installer_stopped_text", "安裝程式已結束或沒有回應，因此無法顯示此頁面。請在執行安裝程式的電腦上重新啟動它，然後開啟它顯示的位址。"},
    {"web_wizard_restarted", "載入此頁面後精靈已重新啟動：表單未送出，未做任何變更。請重新登入，然後重複該步驟。"},

    // Summary page: template texts
    {"web_short_intro", "安裝和更新 Tavix"},
    {"web_summary_page", "概要"},
    {"web_preferences_page", "更新來源和安裝設定"},
    {"web_ins_upg_product", "安裝或更新產品"},
    {"web_ins_upg_product_rem", "安裝新產品，或將現有產品更新到新版本"},
    {"web_update_components", "更新元件"},
    {"web_update_components_rem", "更新有可用更新的元件"},

    // Summary page: texts built by the page code
    {"web_add_components", "新增元件"},
    {"web_add_components_rem", "為已安裝的產品新增元件"},
    {"web_add_remove_components", "新增/移除元件"},
    {"web_add_remove_components_rem", "為已安裝的產品新增/移除元件"},
    {"web_products_summary", "產品概要:"},
    {"web_product_version", "版本"},
    {"web_product_not_installed", "未安裝"},
    {"web_product_upgrade_avail", "可用的最新版本："},
    {"web_prodversion_details", "詳細資訊"},
    {"web_product_update_avail", "有可用的元件更新"},
    {"web_product_details", "產品描述"},
    // The system's description opens the second line, where the sentence needs it.
    {"web_releases_no_avail",
     "沒有適用於您的作業系統<br>( %s ) 的產品<br>可從所選來源取得。<br><br>您可以嘗試使用<a href=\"preferences.html\">其他來源</a>。<br>"},
    {"web_warn_server",
     "目前無法存取更新伺服器。因此，無法顯示有關可用產品、已安裝產品及更新的資訊，也無法執行任何操作。"},
    {"web_try_reconnect", "嘗試重新連線"},
    {"web_warn_server_or", "或"},
    {"web_check_settings", "檢查更新伺服器設定"},
    {"web_warn_server_end", "."},

    // Self-upgrade notice (the summary page while the installer upgrades itself). The
    // three pieces form one sentence around the link, with no blank at the link.
    {"web_selfupgrade_prepare", "正在下載新版本的 Tavix Installer..."},
    {"web_selfupgrade_ready", "Tavix Installer 已更新。"},
    {"web_selfupgrade_autorefresh1", "此頁稍後會自動重新整理。<br>若遇到任何問題，請點按"},
    {"web_selfupgrade_autorefresh2", "連結"},
    {"web_selfupgrade_autorefresh3", "."},

    // Preferences page
    {"web_product_source", "Tavix 和更新來源"},
    {"web_download_from", "從以下位置下載安裝檔"},
    {"web_official_server", "Tavix 官方更新伺服器"},
    {"web_mirror_server", "鏡像伺服器"},
    {"web_local_media", "本機媒體"},
    {"web_field_locked_by_vendor", "此欄位已被供應商鎖定。"},
    {"web_enable_source_edit_hint", "可透過從 Tavix Installer 設定檔中移除 'SOURCE' 選項來啟用此欄位。"},
    {"web_mirror_url", "包含 .inf3 檔案的目錄的 URL "},
    {"web_local_path", ".inf3 檔案的絕對路徑 "},
    {"web_source_change_hint", "除非您要進行全新安裝或將產品更新到其他版本，否則不建議變更安裝和更新來源。"},
    {"web_storage_directory", "將安裝檔儲存在目錄中"},
    {"web_proxy_using", "使用代理伺服器連線"},
    {"web_proxy_address", "代理位址和連接埠"},
    {"web_proxy_auth", "需要身分驗證"},
    {"web_installer_settings", "安裝程式設定"},
    {"web_interface_language", "介面語言"},
    {"web_required_preferences", " - 必填欄位"},
    {"web_save_preferences", "儲存"},
    {"web_discard_changes", "放棄變更"},
    {"web_bad_fields_values", "某些欄位包含不正確的值。請指定正確的值。"},

    // Product selection and installation types pages ("iup.html" and "installation_types.html", one template)
    {"web_short_or_intro", "安裝或更新 Tavix"},
    {"web_select_products", "選擇要安裝或更新的產品："},
    {"web_select_products_install", "選擇要安裝的產品："},
    {"web_select_products_upgrade", "選擇要升級的產品："},
    {"web_select_installation_types", "為產品選擇安裝類型："},
    {"web_upgrade_to", "升級到:"},
    {"web_install_version", "安裝版本："},
    {"web_installation_type", "安裝類型:"},
    {"web_preview_components", "預覽元件選擇"},
    {"web_bestwith_intro", "您選擇的產品版本彼此搭配不佳。我們建議您按如下方式選擇產品版本："},
    // "<product> v.<version>" + this + "<product> v.<version>" + ".": the best partner of the first.
    {"web_works_better", " 更適合搭配 "},
    {"web_instead_of", "您已選擇: "},
    {"web_bestwith_outtro", "請選擇其他產品版本，或點按 繼續 以使用所選產品版本。"},
    {"web_customer_feedback", "我願意發送有關安裝和更新問題以及其他所發生問題的資訊，幫助 Tavix 製作更好的產品。"},
    {"web_products_allready_installed", "您已安裝了最新的產品版本。安裝將不會繼續。"},
    {"web_continue", "繼續"},
    {"web_examining_choice", "正在檢查您的選擇..."},
    {"web_saving_preferences", "正在儲存設定..."},
    {"web_cancel_installation", "取消安裝"},
    // Shown by the browser's confirmation dialog from inside onclick="...": "\\n" is the
    // script's line-break escape, not a line break.
    {"web_iup_cancel_confirm", "產品安裝未完成。\\n仍要取消？"},

    // Components page ("select_components.html", "update_components.html", "add_components.html")
    {"web_update_components_intro", "更新產品元件"},
    {"web_add_components_intro", "新增和移除產品元件"},
    {"web_components_intro",
     "請在每個元件標記旁的動作選單中選擇要對該元件執行的動作。"
     "如果產品顯示的是核取方塊而不是選單，請勾選要安裝的元件。"
     "對於備選元件，請選擇其中一個。"},
    {"web_components_update", "以下是有可用更新的元件清單。請選擇要更新的元件。"},
    {"web_components_add", "請選擇要安裝或移除的元件。要取消某個元件的安裝或移除，請選擇其原始狀態。"},
    {"web_install_product_legend1", "元件狀態: "},
    {"web_install_product_legend2", "已安裝"},
    {"web_install_product_legend3", "有可用更新"},
    {"web_install_product_legend4", "未安裝"},
    {"web_components_deps_intro1", "安裝所選元件還需要安裝以下元件："},
    {"web_components_deps_outtro", "已在下方選擇安裝這些元件。要確認安裝所有附加元件，請點按 繼續。要取消元件的安裝，請清除相應的核取方塊，或從動作選單中選擇相應的選項。"},
    {"web_components_deps_remove_intro1", "以下元件相依於您要移除的元件，或與您要安裝的元件衝突："},
    {"web_components_deps_remove_outtro", "已在下方選擇移除這些元件。要確認移除所有附加元件，請點按 繼續。要取消某些元件的移除或安裝，請從動作選單中選擇相應的選項。"},
    {"web_components_deps_deselect_intro",
     "由於您的選擇，以下元件將不會被安裝或升級："},
    {"web_components_deps_deselect_outro", "已在下方取消選擇這些元件。要確認，請點按 繼續。要保留這些元件，請變更它們所相依元件的選擇。"},
    {"web_components_deps_denied_remove_intro", "以下元件相依於您要移除的元件，或與您要安裝的元件衝突，但不能被隱式移除："},
    {"web_components_deps_denied_remove_outro",
     "請從動作選單中選擇相應的選項，確認允許移除這些元件；或者確保這些元件所相依的其他元件不會被移除、與之衝突的元件不會被安裝，然後點按 繼續。要放棄移除元件，請點按 取消修改。"},
    {"web_components_deps_conflict_intro", "以下元件的安裝或移除要求彼此衝突："},
    {"web_components_deps_conflict_outro",
     "繼續更新之前，必須解決所有衝突。要解決衝突，請取消選擇列出的一個或多個元件。解決此衝突並點按 繼續 後，"
     "可能還會檢測到更多衝突。"},
    {"web_back", "返回"},
    {"web_cancel_updating", "取消更新"},
    {"web_cancel_modifying", "取消修改"},
    {"web_uc_cancel_confirm", "元件更新未完成。\\n仍要取消嗎？"},
    {"web_ac_cancel_confirm", "元件的新增或移除未完成。\\n仍要取消嗎？"},

    // Components page script. These texts, like the confirmation questions above, stand
    // between single quotes in the page's script.
    {"web_show_only_installed", "僅顯示未安裝的元件"},
    {"web_components_to_be_installed", "安裝"},
    {"web_components_to_be_removed", "移除"},
    {"web_components_dropdown_to_install", "安裝"},
    {"web_components_dropdown_delete", "移除"},
    {"web_components_dropdown_leave_installed", "保留安裝"},
    {"web_components_dropdown_do_not_install", "不安裝"},
    {"web_components_uninstall_not_supported", "無法移除"},
    {"web_components_actions", "動作"},
    // The script fills the two fields by name, so the total may come first.
    {"web_components_group_hint_selected", "（已選 #{selected}/#{total}）"},

    // Component settings page ("cp.html")
    {"web_components_params", "某些選擇安裝或升級的元件要求您指定特定參數。所有欄位均為必填項。"},
    {"web_params_note", "所有欄位均為必填項"},
    {"web_install_cancel_confirm", "產品安裝未完成。\\n仍要取消？"},
    {"web_err_pl_responce_no_prodname", "後端回應錯誤：缺少產品名稱。"},

    // Examine page ("examine.html")
    {"web_confirm_continue_setup_ignore_issues", "我確認無論發現什麼問題都要繼續。"},
    {"web_select_checkbox_to_continue", "選取核取方塊以繼續安裝。"},
    {"web_cancel_upgrade", "取消更新"},
    {"web_examine_before_installing", "安裝前檢查元件"},
    {"web_examine_before_changing", "變更前檢查元件"},
    {"web_examine_before_removing", "移除前檢查元件"},
    {"web_install_heading", "安裝 Tavix"},
    {"web_upgrade_heading", "升級 Tavix"},
    {"web_remove_components_heading", "移除產品元件"},
    {"web_cancel_product_upgrade", "取消升級"},
    {"web_cancel_removal", "取消移除"},
    {"web_upgrade_cancel_confirm", "產品升級未完成。\\n仍要取消嗎？"},
    {"web_removal_cancel_confirm", "元件的移除未完成。\\n仍要取消嗎？"},
    {"web_examine_before_upgrading", "升級前檢查元件"},

    // Progress page ("install_progress.html")
    {"web_progress_caption", "已處理的產品："},
    {"web_progress_waiting", "請稍候..."},
    {"web_inprogress", "處理中..."},
    {"web_operations_log", "操作記錄："},
    {"web_products_installed_success", "對產品和元件的所有操作均已成功完成。"},
    {"web_install_errors", "安裝過程中發生錯誤。"},
    {"web_download_error_log", "下載錯誤記錄"},
    {"web_progress_inactivity", "注意：Tavix Installer 閒置 30 分鐘後會自動關閉。在這種情況下，若要繼續作業，您需要再次啟動 Tavix Installer。"},

    // Errors of the page server's reply checks
    {"web_err_pl_responce_no_root", "後端回應錯誤：無根項目。"},
    {"web_err_pl_responce_wrong_root", "後端回應錯誤：根項目錯誤。"},
    {"web_err_pl_responce_no_status", "後端回應錯誤：缺少 status 屬性。"},

    // Lines of the page server's log, read by the administrator: one line each.
    {"web_log_form_used", "Web 登入：已拒絕來自 %s 的一個已使用過的登入表單。"},
    {"web_log_no_token", "Web 登入：已拒絕來自 %s 的一個缺少權杖的登入表單。"},
    {"web_log_wrong_password", "Web 登入：來自 %s 的密碼錯誤。"},
    {"web_log_check_unfinished", "Web 登入：%s 的密碼檢查未能及時完成。"},
    {"web_log_not_answering", "Web 登入：系統的密碼檢查沒有回應；來自 %s 的登入未經檢查。"},
    {"web_log_locked", "Web 登入：%s 次登入失敗，來自 %s；在 %s 秒內將拒絕來自該位址的登入。"},
    {"web_log_held_back", "Web 登入：另有 %s 行登入相關記錄在最近 %s 秒內暫緩輸出。"},
    {"web_log_connections_full", "頁面伺服器：%s 開啟了 %s 個連線，總計 %s 個；將拒絕更多連線。"},
    {"web_log_accept_failed", "頁面伺服器：無法接受連線：%s"},
    {"web_log_refused", "Web 登入：已拒絕來自 %s 的登入；將在 %s 秒後再次檢查來自該位址的登入。"},
    {"web_log_busy", "Web 登入：密碼檢查名額已全部占用；已通知 %s 在 %s 秒後重試。"},
};

const CatalogueTable webTable = OM_CATALOGUE_TABLE(webTexts);
}  // namespace catalogue_zh_TW
