/*
 * Lays the Traditional Chinese error texts into a message map that the caller supplies, one
 * assignment per key. There is no branch, no lookup and no state kept between calls: the map is
 * the only thing touched, and it is only written to. A key already in the map gets its text
 * replaced, and a key that is not named here keeps what it had, so the English texts have to be in
 * the map before this runs. The fields in the texts are filled later by whoever raises the error,
 * strictly from left to right.
 */
#include "messages/Catalogues.h"

// The Traditional Chinese error texts, laid over the English ones under "zh_TW.UTF-8".
// They are built like the Simplified ones: the "%s" fields of the English twin in
// number and order, full-width punctuation inside Chinese sentences, one blank between
// Latin text and the characters beside it, none next to full-width punctuation, and no
// trailing blank where a raiser continues the text on the same line. The words are
// those current in Taiwan where the terminology asks for them, and several notions keep
// two words, each in the texts that use it. The rows kept for compatibility, which
// nothing raises, are not written: they read in English.
namespace catalogue_zh_TW {
// Call this after the English texts are in `m`; the other way round, English would overwrite these
// rows. Nothing here compares a key or its fields with the English twin. A misspelt key adds an
// extra row and leaves the English text under the right key, and a text with a field too many or
// too few still compiles. The key constants are generated from the English catalogues alone, so a
// key that exists only here can't be named through `msg`.
void fillErrorCatalogue(MessageMap& m) {
    // Foundation: commands, locks, regular expressions, files
    m["err_exec_cmd"] = " 完整的命令是：%s";
    m["err_exec_pipefail"] = "無法創建用於處理程序間內部通訊的管道。";
    // The full command (" 完整的命令是：...") follows on the same line.
    m["err_exec_forkfail"] = "執行外部命令失敗：fork() 操作失敗：";
    m["err_exec_execfail"] = "執行外部命令失敗：exec() 操作失敗。";
    m["err_exec_signal"] = "由於收到系統發出的未處理信號，所執行的處理程序已終止。";
    m["err_exec_cmd_not_found"] = "執行外部命令 '%s' 失敗：找不到命令。";
    // The first field is the command and the second its exit status. The status is a number, yet
    // its field is "%s" like the rest.
    m["err_exec_non_zero"] = "外部命令 '%s' 以非零狀態 %s 退出。";
    m["err_empty_output"] = "未從 %s 實用程式收到任何資料。";
    m["err_lock_get"] = "由於系統錯誤，鎖定檔 &lt;file name&gt; 失敗。";
    m["err_lock_locked"] = "Tavix Installer 已正在運行。";
    // File first, then the system's reason. The row ends with the reason and adds no full stop of
    // its own.
    m["err_lock_file"] = "由於系統錯誤，鎖定檔 %s 失敗：%s";
    m["err_lock_shutdown"] = "無法解鎖文件 %s";
    m["err_bad_semnum"] = "嘗試鎖定檔時出錯。 Lock 中出錯，第 .. 行";
    m["err_lock_failed"] = "無法鎖定文件 %s：%s";
    m["err_unlock_failed"] = "無法解鎖文件 %s：%s";
    m["err_lock_test"] = "無法檢查檔 %s 是否已鎖定：%s";
    m["err_non_digit"] = "數字格式無效。";
    m["err_bad_regexp"] = "無法編譯規則運算式“%s”：%s";
    m["err_bad_match_arg"] = "內部安裝程式錯誤: 所指定的是NULL參數，而非文本字串(Regexp:match()，第31行)。";
    m["err_regexp_nomem"] = "使用規則運算式搜尋期間，系統記憶體不足。";
    m["err_bad_subexpr"] = "調用函數 getNumSubexpr 失敗：此函數只接受包含子運算式的規則運算式。";
    m["err_bad_subexpr2"] = "調用函數 matchSub 失敗：此函數只接受包含子運算式的規則運算式。";
    m["err_regexp_nomem2"] = "運行使用規則運算式的搜尋時，系統記憶體不足。";
    m["err_bad_submatch"] = "調用 getMatch 函數失敗：此函數只接受支援子比對的規則運算式。";
    m["err_badmatch"] = "調用 getMatch 函數失敗：此函數不支援子運算式。使用子運算式需要 matchSub 函數。";
    // Adjacent literals are joined by the compiler into one text, so only the "\n" makes a line
    // break; a new line in the source adds nothing to the message.
    m["err_spsepval"] =
        "行“%s”中有語法錯誤：\n"
        "您應使用空格分隔各個值。";
    m["err_mkdir"] = "創建目錄 %s 失敗：%s";
    m["err_rmfile2"] = "無法刪除檔 %s：%s";
    m["err_copy1"] = "無法複製檔 %s，因為不存在這樣的檔。";
    m["err_copy2"] = "無法複製檔 %s，因為 %s 是一個目錄，而不是檔。";
    // Source first, target second. Swapped, the text would tell the user that the wrong file
    // already exists.
    m["err_copy3"] = "無法將檔 %s 複製到 %s，因為同名檔已存在。";
    // The reason stands before the full stop here, so it reads best when it brings no punctuation
    // of its own.
    m["err_fileread1"] = "打開檔 %s 失敗：%s。";
    m["err_filewrite1"] = "打開檔 %s 進行寫入失敗：%s。";
    m["err_fileread2"] = "讀取檔 %s 失敗：%s。";
    m["err_filewrite2"] = "寫入檔 %s 失敗：%s。";
    m["err_misfile"] = "找不到文件 %s。";
    m["err_rcfile_open"] = "無法讀取安裝程式設定檔%s。";
    m["err_unkn_option"] =
        "指定了未知的選項。請使用 --help-options 選項運行 Tavix Installer，查看您所使用的基於選項的介面中可用的選項。";
    // The arguments follow on the same line, each with its own line break.
    m["err_unkn_arg"] = "命令列解析錯誤：選項後不得有參數。在上一個選項後找到了以下參數：";
    m["err_cmd_override"] =
        "指定的選項組合有誤。選項 %s 和 %s 不能在一起使用。\n"
        "請參閱安裝程式的幫助頁面瞭解詳情（使用 --help-options 選項運行 Tavix Installer）。";
    m["err_bool_val"] = "指定的值 '%s' 對參數 '%s' 無效。此參數只能使用 'yes' 或 'no' 值。";
    // This row and the two after it end in a full-width colon with no blank or line break, so text
    // appended to them stays on the same line.
    m["err_rc_syntax"] = "Tavix Installer 設定檔中有語法錯誤：";
    m["err_rc_param"] = "警告：Tavix Installer 設定檔中有未知參數：";
    m["err_rc_ignored"] = "警告：已忽略 Tavix Installer 設定檔中已棄用的參數：";
    // This row and the two below open with the quoted field, which makes them fit straight after a
    // heading that ends in a colon. The advice about the format goes on a second line.
    m["err_rc_line"] =
        "'%s'\n"
        "各行應採用格式“parameter_name=parameter_value”。";
    m["err_rc_eqsign"] =
        "'%s'。\n"
        "等號 (=) 遺失。各行應採用格式 'parameter_name=parameter_value'。";
    m["err_rc_value"] =
        "'%s' - 缺少參數值。\n"
        "各行應採用格式“parameter_name=parameter_value”。";
    m["err_noquote_closed"] = "找不到右引號。";
    m["err_file_create"] = "無法創建文件%s";
    // A mirror may not make the installer write outside its download directory.
    m["err_unsafe_file_path"] = "產品目錄中指定的檔位於下載目錄之外";
    // The lines are broken by hand and the row has no field, so its width is fixed. Commands,
    // option names and the sample path stay in Latin letters because the user has to type them;
    // only the prose around them is translated.
    m["err_ssl_strong_recomended"] =
        "警告：我們建議您通過安全連線存取基於 Web 的\n"
        "安裝精靈，以防止您的管理員密碼被協力廠商\n"
        "截獲。為此，請使用\n"
        "命令 installer_file_name --web-interface --ssl-cert\n"
        "/root/my_server_cert.pem，其中 /root/my_server_cert.pem 是您用於保護\n"
        "到 Tavix 的連線的 SSL 憑證檔的\n"
        "路徑。該憑證應是從憑證授權單位購買的有效 SSL 憑證，\n"
        "或是自我簽署的 SSL 憑證。如果您瞭解安全風險並且不想使用安全連線，\n"
        "請使用命令 installer_file_name --web-interface --without-ssl.\n";
    m["err_param_invalid"] = "無法應用設定 '%s'，因為值不正確('%s')";
    m["param_path_not_valid"] = "指定的路徑無效。";
    m["param_path_not_full"] = "指定的路徑不完整。請指定完整路徑。";
    m["param_path_not_directory"] = "指定的路徑不是目錄。";
    m["param_path_contains_invalid_characters"] = "指定的路徑包含不支援的字元。僅支援拉丁字母字元。";
    m["param_path_not_exists"] = "指定的路徑不存在。";
    // The field takes the minimum length: with 8 the text reads "密碼長度應至少為8個字元。". The row below
    // takes the maximum in the same way.
    m["param_password_too_short"] = "指定的密碼太短。密碼長度應至少為%s個字元。";
    m["param_password_too_long"] = "指定的密碼太長。密碼長度不應超過%s個字元。";
    m["param_password_contains_invalid_characters"] = "指定的密碼包含不支援的符號。";
    m["param_password_validation_failed"] = "由於未知原因，無法驗證指定的密碼。";
    m["err_retry_arg"] = "選項 %s 的參數不正確：它必須是正整數。";
    // The two dashes belong to the text, so the raiser passes bare option names. "presets" gives
    // '--presets', while "--presets" would give '----presets'. The next row follows the same rule.
    m["err_opt_conflict"] = "選項 '--%s' 和 '--%s' 不能一起指定";
    // The option that was given comes first, the one it depends on second; reversed, the advice
    // would be wrong.
    m["err_opt_requires"] = "選項 '--%s' 要求同時指定選項 '--%s'";
    m["err_opt_list_requires_exact_release"] =
        "選項 --presets、--components 和 --options 要求指定確切的版本，可以是版本 ID，也可以是產品 ID 和版本";
    m["err_opt_version_requires_prod_id"] = "必須與版本 '%s' 一起指定產品 ID 才能指定發行版本";
    // Chinese would naturally name the product before the version, but fields are filled by
    // position and the version comes first. Putting the product in parentheses at the end keeps
    // that order and still reads well.
    m["err_opt_no_rel_for_version_in_prod_id"] = "找不到版本號為 '%s' 的版本（產品 '%s'）。";
    m["err_opt_no_rel_id"] = "找不到 ID 為 '%s' 的版本。";
    m["err_opt_only_prod_id_selector"] = "'%s' 命令只允許使用產品 ID 選擇符。";
    m["err_opt_no_installed_prods"] = "尚未安裝任何產品。請先使用 'install' 命令安裝一個產品。";
    // The required product id fills the first field, the id actually given the second.
    m["err_opt_panel_only_requires_tavix"] = "--panel-only 選項要求產品 ID 選擇符為 '%s'，指定的是：'%s'";
    // One field holds the whole list of installed products, so the raiser joins the names before
    // filling it.
    m["err_opt_need_prod_id"] = "請在命令列中添加產品 ID 選擇符，指定要更改的產品。當前已安裝以下產品：%s。";
    m["err_opt_unknown_command"] =
        "未知命令：%s\n"
        "使用不帶參數的 'help' 命令獲取可用命令的清單。";
    m["err_opt_selector_no_match"] = "選擇符 '%s' 不匹配任何產品 ID、版本 ID、版本層級或發行版本。";
    m["err_opt_selector_ambigous"] = "選擇符 '%s' 有歧義。";
    m["err_opt_selector_use_list"] = "請使用 'list' 或 'list-all' 命令列出已知的實體。";
    m["err_opt_selector_multiple_prod_ids"] = "無法一次選擇多個產品：%s。";
    m["err_opt_selector_multiple_rel_ids"] = "無法一次選擇多個版本 ID：%s。";
    m["err_opt_selector_multiple_versions"] = "無法一次選擇多個版本：%s。";
    m["err_opt_selector_rel_id_and_version"] = "無法一次選擇版本 ID '%s' 和版本 '%s'。";
    m["err_opt_selector_only_one"] = "請在命令列中只指定其中一個。";
    m["err_opt_show_options_wo_components"] = "選項 --show-options 只能與 --show-components 一起使用";
    m["err_opt_int_uninst_wo_rm_everything"] = "選項 --interactive-uninstall 只能與 --remove-everything 一起使用。";

    // Package model, versions, package cache and installed packages
    m["err_no_debpartver"] = "DebVersion中出現內部錯誤，第&lt;line number&gt;行";
    m["err_bad_pkgtag"] = "Tavix Installer 設定檔中有錯誤。";
    m["err_basepkg_noread"] = "內部錯誤：套裝程式類別不支援 readInfo() 方法";
    m["err_cache_pkgvers"] = "套裝程式描述中缺少版本號。";
    m["err_cache_semicolon"] = "套裝程式描述中的條目格式錯誤：第二個字元不是冒號。";
    m["err_cache_shortline"] =
        "程式包描述格式錯誤：\n"
        "其中一行太短，不能作為描述。";
    m["err_cache_multitag"] = "套裝程式描述中有重複的條目。";
    m["err_cache_descend"] = "套裝程式描述格式錯誤。";
    m["err_cache_unexpend"] = "檔不完整";
    m["err_deps_nochance"] = "由於套裝程式依賴項問題，無法安裝所選元件。";
    // Same wording as err_deps_nochance, but a separate key: a change to one does not reach the
    // other.
    m["err_bad_deps"] = "由於套裝程式依賴項問題，無法安裝所選元件。";
    m["err_deps_badpkg"] = "從系統中刪除套裝程式 %s 之前，無法繼續安裝。";
    m["err_deps_resolve_build"] = "無法安裝“%s”套裝程式。";
    // The first field is the dependency that can't be met, the second the package that needs it.
    m["err_deps_install_build"] =
        "無法解析“%s”的依賴項，\n"
        "該依賴項是“%s”程式包所需的。";
    m["err_rpm_read_config"] = "初始化 RPM 庫失敗。";
    m["err_deb_info_brief"] =
        "無法檢索有關系統中已安裝程式包的資訊：\n"
        "讀取 dpkg-query 實用程式的輸出失敗。";
    m["err_rpm_info_brief"] =
        "無法檢索有關系統中已安裝程式包的資訊：\n"
        "讀取 rpm 實用程式的輸出失敗。";
    m["err_rpm_info_full"] = "無法檢索有關系統中已安裝套裝程式的詳細資訊：";
    // This text reports that opening the output of rpm failed; the next one reports that reading
    // it failed. Only the verb differs, so keep 開啟 here and 讀取 there, or the two causes look
    // alike.
    m["err_rpm_info_full_read"] =
        "無法檢索有關系統中已安裝程式包的詳細資訊：\n"
        "開啟 rpm 實用程式的輸出失敗。";
    m["err_rpm_info_full_read_done"] =
        "無法檢索有關系統中已安裝程式包的詳細資訊：\n"
        "讀取 rpm 實用程式的輸出失敗。";
    m["err_empty_version"] = "未指定版本。Version 中出錯。";
    m["err_pkgread"] = "讀取%s套裝程式檔失敗。";

    // Product catalogue files and downloads
    m["err_inf3_parse"] =
        "檔案 %s 中有語法錯誤：\n"
        "%s";
    m["err_inf3_root"] = "在文件 %s 中找不到 XML 根項目";
    m["err_inf3_nonprod"] =
        "檔案 %s 中有語法錯誤：\n"
        "根項目命名不正確。";
    m["err_inf3_noid"] = "在文件 %s 中找不到根項目的“id”屬性";
    m["err_prod_keypkg"] = "在檔 %s 中找不到產品的關鍵套裝程式清單";
    m["err_inf3_norel"] = "檔 %s 中沒有產品發行版本的清單";
    // In this row and the three after it the file comes first and the place within the file
    // second, in parentheses so that the order holds. The quoted attribute names are those looked
    // for in the XML and must not be translated.
    m["err_inf3_relid"] = "在文件 %s 中找不到發行版本屬性“id”（位於 %s）";
    m["err_inf3_relname"] = "在文件 %s 中找不到發行版本屬性“name”（位於 %s）";
    m["err_inf3_relver"] = "在文件 %s 中找不到發行版本屬性“version”（位於 %s）";
    m["err_inf3_upgalw"] = "在文件 %s 中找不到發行版本屬性“upgrade_allowed_from”（位於 %s）";
    // From here to the "config" row the attribute belongs to a build (內部版本), whereas the four rows
    // above speak of a release (發行版本). The fields are the same: file, then place.
    m["err_inf3_vndr"] = "在文件 %s 中找不到內部版本屬性“os_vendor”（位於 %s）";
    m["err_inf3_osname"] = "在文件 %s 中找不到內部版本屬性“os_name”（位於 %s）";
    m["err_inf3_osver"] = "在文件 %s 中找不到內部版本屬性“os_version”（位於 %s）";
    m["err_inf3_osarch"] = "在文件 %s 中找不到內部版本屬性“os_arch”（位於 %s）";
    m["err_inf3_bcfg"] = "在文件 %s 中找不到內部版本屬性“config”（位於 %s）";
    m["err_missing_attr"] = "找不到屬性 %s。";
    m["err_inf_fname"] = "內部版本屬性“config”為空。";
    m["err_config_parse"] =
        "檔案 %s 中有語法錯誤：\n"
        "%s";
    m["err_binf3_build"] = "檔 %s 中的根項目命名不正確";
    m["err_binf3_comps"] = "在檔 %s 中找不到產品元件清單";
    m["err_binf3_compkey"] = "元件 %s 的關鍵套裝程式清單為空。";
    m["err_incompatible_products"] = "產品 '%s' 和 '%s' 不能安裝在同一台伺服器上。";
    m["err_build_incomp"] = "您嘗試安裝的內部版本不適合您的作業系統。";
    m["err_curl_init"] = "初始化“curl”庫失敗。";
    m["err_srcs_empty"] = "無法檢索套裝程式，因為您未指定從何處下載套裝程式。";
    m["err_curl_setup"] = "設定 'curl' 庫失敗。";
    // The file goes on the first line and the details of the failure on a line of their own, so a
    // long reason does not run into the file name.
    m["err_pkg_dwnld"] =
        "下載檔案 %s 失敗：\n"
        "%s";
    // Three fields: the file, the checksum expected from the configuration, then the one computed.
    // Swapping the last two would still look plausible and mislead whoever compares them.
    m["err_mk5check"] = "%s 檔的 MD5 校驗和不匹配在設定檔中指定的值。預期：%s，實際：%s。";
    m["err_rel_notsupp"] = "您選擇的發行版本不適用於您的作業系統。";
    // The two literals meet without a blank on purpose: the first ends in a full-width stop, after
    // which Chinese text takes none.
    m["err_no_prod_rel_id_advice"] =
        "請使用 --show-releases 選項或 'list' 命令運行 Tavix Installer，獲取可供安裝的產品及其最新版本的清單。"
        "使用 --show-all-releases 選項或 'list-all' 命令獲取安裝源中所有產品及其版本的清單。";
    m["err_no_product_id"] = "安裝源中沒有 ID 為 '%s' 的產品。";
    m["err_no_release_id"] = "安裝源中沒有 ID 為 '%s' 的版本（產品 '%s'）。";
    // The line break is part of the text, so whatever is printed next starts on a new line.
    m["err_no_space2"] = "無法下載檔案，可能是由於可用磁碟空間不足。\n";
    m["err_md5_pre"] = "無法計算文件 %s 的 MD5 checksum。";
    m["err_bad_keypackages"] = "無法編制產品元件“%s”的關鍵套裝程式清單。";
    m["err_download_mkdir"] = "無法創建目錄 %s。";
    m["err_ext_catalog_feed_parse"] = "解析擴展目錄源失敗： %s。";
    m["err_ext_catalog_feed_parse_item"] = "解析擴展目錄源項目失敗： %s.";
    m["err_ext_catalog_collect_packages"] = "收集擴展目錄套裝程式失敗：%s。";

    // Component trees and selection
    m["err_bad_component"] = "您未在元件描述中指定元件名稱。";
    m["err_unkn_comp_status"] = "為產品元件分配了未知代碼。";
    m["err_binf3_nocomps2"] = "產品元件清單為空。";
    m["err_comp_notavail"] = "組件 %s 不可用。";
    m["err_comp_required"] =
        "無法排除元件 %s：\n"
        "它是必需的元件。";
    // Concerns removing a component (移除), while err_comp_required concerns leaving one out (排除).
    // The two differ in that verb and in their word for component, so they can't share a row.
    m["err_comprem_required"] =
        "無法移除組件 %s：\n"
        "它是必需的組件。";
    m["err_misheaders"] = "Tavix Installer 設定檔 %s 和 %s 包含的套裝程式清單不匹配。";
    m["err_mispkg"] = "在任何套裝程式庫中都找不到套裝程式 %s，因此無法安裝。";
    m["err_empty_comp"] = "組件 %s 中沒有套裝程式。";
    m["err_examine_launch_failed"] = "啟動檢查腳本 '%s' 失敗。";
    m["err_comps_not_found"] = "找不到以下產品元件：%s。";
    // The product comes first and the joined list of components second; err_comps_not_found has
    // the list alone.
    m["err_comps_not_found_in_prod"] = "在產品 '%s' 中找不到以下元件：%s。";
    m["err_comps_not_found_use_list"] = "請使用 'list' 命令檢查可用元件的名稱。";
    m["err_deb_info_apt_cache"] = "從庫中檢索有關%s套裝程式的資訊失敗。";
    m["err_exec_dpkg_arch_register"] = "無法執行命令`/usr/bin/dpkg --add-architecture %s`";
    // Both fields take the same architecture, so the raiser passes it twice: for i386 the text
    // names i386 and then gives a command ending in "--add-architecture i386" to run by hand. The
    // row above covers the command not being executed at all.
    m["err_dpkg_arch_register"] =
        "無法添加 %s 架構。請手動運行命令`/usr/bin/dpkg --add-architecture %s`，然後重新開始安裝或升級。";
    m["err_aptget_update_exec"] = "更新 apt 快取失敗。";
    m["err_no_apt"] = "在系統中找不到“apt”實用程式。";
    m["err_debinstall"] = "嘗試安裝套裝程式時出錯。";
    m["err_deb_inst_exec"] = "執行套裝程式安裝命令失敗。";
    m["err_downgrade"] =
        "您的系統中已安裝較新版本的 %s 套裝程式。\n"
        "安裝將不會繼續。";
    m["err_unkn_pkgtype"] = "Installer中出現內部錯誤，第251行: 未知的套裝程式類型。";
    m["err_prep_group"] = "由於存在套裝程式依賴項問題，無法安裝所請求的套裝程式。";
    m["err_syscache_open"] = "打開檔 %s 失敗。";
    m["err_syscache_read"] = "從檔 %s 讀取套裝程式描述失敗。";
    m["err_no_cm"] = "SourceSysStd 中出現內部錯誤，第 36 行：缺少 ComponentManager 對象。";
    m["err_deb_initobj"] = "內部錯誤：系統組態器類型不相容。";
    m["err_yum_not_found"] = "您的系統中未安裝Yum實用程式。";
    m["err_yum_no_repos"] = "沒有已啟用的 Yum 庫。無法進行安裝。";
    m["err_pkginst_yum"] = "Yum實用程式未能安裝所需的套裝程式。";
    m["err_installation_stopped"] = "安裝將不會繼續";
    // Ends in a colon because the messages of apt-get are meant to follow; it is not a complete
    // report by itself.
    m["err_installation_stopped_apt_error"] = "apt-get 失敗，訊息如下：";
    m["err_prodpkg_read"] = "讀取產品套裝程式的資訊失敗。";
    m["err_sysconf_init"] = "內部錯誤：函數調用順序不正確。";
    m["err_prep_actions_failed"] = "執行安裝PREP操作時出錯(詳情請參閱日誌)。安裝已回滾。";
    // Unlike the PREP text above, this one does not say that the installation was rolled back.
    // Don't copy that sentence here when aligning the two.
    m["err_post_actions_failed"] = "執行安裝POST操作時出錯(詳情請參閱日誌)。";
    // The failure's details follow "失敗：" on the same line.
    m["err_ext_package_install"] = "安裝擴展 '%s'（套裝程式：%s）失敗：%s";
    // Three fields in the order of the install twin: the extension, its package, then the details
    // of the failure, which close the text.
    m["err_ext_package_remove"] = "卸載擴展 '%s'（套裝程式：%s）失敗：%s";

    // Start-up, run control and self-upgrade
    m["err_self_upgrade_no_md5sum"] = "無法下載新 Tavix Installer 二進位檔的 MD5 sum。";
    m["err_selfupg_avail_ver_too_low"] = "已下載的版本%s不適合安裝您所選的產品。";
    m["err_unable_to_satisfy_version"] = "在伺服器上找不到所需的版本 '%s'。這可能是由於安裝源的設定錯誤造成的。";
    m["err_self_upgrade_failed"] = "無法獲取所需版本的 Tavix Installer：";
    // This row and the next end in a colon and have no field: the component names are added after
    // the text, not filled into it.
    m["err_deps_conflict"] = "請求安裝或移除以下組件彼此相衝突：";
    m["err_deps_deny_implicit_remove"] = "要移除所請求的某些組件，您還需要明確移除以下組件：";
    m["err_no_inst_types"] = "您不能為已安裝的產品選擇安裝類型。";
    m["err_undef_wmode"] = "main 中出現內部錯誤，第 348 行：未知的操作模式。";
    m["err_rel_nocurrent"] =
        "ID 為 '%s' 的產品的當前已安裝版本在安裝源中已不再提供。請升級到下一個可用的產品版本以接收軟體更新。";
    m["err_prod_nocurrent"] = "尚未安裝產品 '%s'。";
    m["err_no_command"] =
        "未指定任何命令選項。對於一系列的命令選項，請使用 --help-options 選項運行 Tavix Installer 工具。";
    m["err_stopped_by_user"] = "安裝已根據用戶的請求停止。";
    m["err_chk_exclusive"] = "檢查 Tavix Installer 是否已在運行失敗。";
    // The leading line break and blank put this advice on a line of its own, set in by one column,
    // after whatever was printed before it. Trimming the text would join the two.
    m["err_examine_stopped"] = "\n 解決所有發現的問題然後再運行 Tavix Installer。";
    m["err_custom_installation_in_non_interactive_mode"] =
        "在非互動模式下不允許使用自訂 --installation-type。要執行自訂安裝，請使用 --install-component 選項。";
    m["err_not_root"] = "Tavix Installer 應以 root 許可權執行。";
    // The field is the command word inside a sample to be typed: "install" gives 'help install
    // -v'.
    m["err_opt_parse_add"] = "請使用 'help %s -v' 選項運行 Tavix Installer，瞭解此命令可用選項的詳細資訊。";
    // Version first, product second; the parentheses around the product keep that order in a
    // Chinese sentence.
    m["err_prod_ver_already_installed"] =
        "版本 %s（產品 '%s'）已安裝。請使用 'update' 命令更新它，或使用 'add' 命令安裝其他組件。";

    // Console pages and reports
    m["err_comp_instalr"] = "組件 %s 已安裝。";
    m["err_comp_uninstall_not_supported"] = "無法移除組件 %s。";
    m["err_src_xmlblist"] = "選項 --enable-xml-output 和 --show-os-list 不能同時使用。";
    m["err_user_lost"] = "您剛剛按下Ctrl + D結束了工作階段。";
    m["err_show_pkglist"] = "無法顯示套裝程式清單。";
    m["err_passwds_missmatch"] = "指定的密碼不匹配";
    m["err_cmd_upgrade_no_smth"] = "'upgrade' 命令要求明確指定發行版本。";
    // The text points to "the table above" (上表), so it makes sense only when the raiser has
    // already printed that table. The next row relies on it too.
    m["err_cmd_upgrade_no_product"] = "首先，請從上表或 'list' 命令的輸出中，將您要升級到的產品的 ID 添加到命令列中。";
    m["err_cmd_upgrade_no_release"] =
        "請確保命令列中同時包含產品 ID 和發行版本，或包含版本 ID。有關可能的值，請參考上表或 'list' 命令的輸出。";
    // Fields in order: the type asked for, the product, and the list of types the product does
    // have, joined into one string.
    m["err_no_such_inst_type"] = "安裝類型 '%s' 在產品 '%s' 中不存在。安裝類型：%s。";
    // First of three outcomes of a stop that reached the package manager: here it ended before
    // changing any package. The two rows below cover a package manager that had already begun and
    // was therefore left to finish.
    m["err_pm_stopped_unchanged"] = "套件管理程式在變更任何套件之前已被停止。";
    // No field, since the transaction succeeded. The text also says that the actions after
    // installation were not run, which the user needs to know despite the success.
    m["err_pm_let_finish_succeeded"] =
        "套件管理程式已開始變更套件，因此讓其執行完畢：其交易已成功。安裝後的動作未執行。";
    // The counterpart for a failed transaction; its one field is the exit status of the package
    // manager.
    m["err_pm_let_finish_failed"] = "套件管理程式已開始變更套件，因此讓其執行完畢：其交易失敗（結束狀態 %s）。";
    // The whole text stands in full-width parentheses, which marks it as a remark about empty
    // output and not as output of apt-cache itself.
    m["err_apt_policy_empty"] = "（apt-cache policy 未輸出任何內容；結束狀態 %s）";
}
}  // namespace catalogue_zh_TW
