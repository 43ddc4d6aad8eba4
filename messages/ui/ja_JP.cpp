/*
 * Holds Japanese message texts as constant key and text pairs and wraps the array in one table
 * object; no logic of its own runs here. Web addresses enter through the OM_ macros ending in
 * _URL, which stand between quoted pieces and are joined to them at compile time, so each must
 * expand to a string literal. Values known only at run time are left as markers, plain %s or
 * numbered like %1%, so a text and the code that formats it must agree on them. The namespace
 * carries the locale's name, which keeps the plain names uiTexts and uiTable from clashing with
 * the same names elsewhere.
 */
#include "messages/Addresses.h"
#include "messages/CatalogueTable.h"

// The Japanese console and usage texts, laid over the English ones under "ja_JP.UTF-8".
// The seven English-only keys are not written here.
//
// Sentences are polite: requests end in "してください", questions in "しますか？".
// Japanese text takes full-width punctuation; one blank parts a Latin word, a number or
// a field from kana and kanji, none stands next to full-width punctuation. Whatever the
// program reads or runs stays as in English: legend letters in ASCII parentheses, the
// answers Y and N, option names, command words, sample command lines, configuration
// keys, file names and the syntax words COMMAND, OPTIONS, SELECTOR, PRODUCT and
// COMPONENTS. A label that the console completes with a value ends either with the
// English blank or with a full-width colon; a line after which the console lists
// components ends on its full stop.

namespace catalogue_ja_JP {
// Each row is a key, then its text; the key is an identifier and stays untranslated. Plain %s
// markers carry no index, so rewording must keep their order: in components_page_num_selected, 3
// then 10 gives "3 件（10 件中）", selected before total. Numbered markers may move or repeat: with
// tavix and 12.5.30, "list %1% %2% --components" reads "list tavix 12.5.30 --components". Adjacent
// literals join without a separator, so line breaks and blanks must be written out. In the option
// help, descriptions start after 25 columns: --remove-everything fills 4 + 19 + 2, and longer
// options put theirs on the next line.
const CatalogueEntry uiTexts[] = {
    {"Omnisetup", "Tavix インストーラ"},

    // Console wizard: page headers and bodies, legends, prompts, questions, and the
    // command line's notices about component dependencies.
    {"wizard_legend_header", "実行可能なアクション："},
    {"wizard_legend_f_forward", "(F) 続行"},
    {"wizard_legend_b_back", "(B) 戻る"},
    {"wizard_legend_q_quit", "(Q) インストールのキャンセル"},
    {"wizard_legend_q_quit_upgrade", "(Q) アップグレードのキャンセル"},
    {"wizard_legend_q_quit_update", "(Q) アップデートのキャンセル"},
    {"wizard_legend_q_quit_add_remove", "(Q) 変更をキャンセル"},
    {"wizard_legend_q_quit_removal", "(Q) 削除のキャンセル"},
    {"wizard_legend_s_advanced_settings", "(S) 詳細設定を表示"},
    {"wizard_legend_a_select_all", "(A) すべて選択"},
    {"wizard_legend_d_deselect_all", "(D) すべての選択を解除"},
    {"wizard_legend_f_forward_specify_params", "(F) 続行して、すべてのコンポーネントのパラメータを指定"},
    {"wizard_legend_f_forward_skip_params", "(F) パラメータの指定をスキップして続行"},
    {"wizard_legend_u_specify_undefined_params", "(U) 続行して、未定義のパラメータのみを指定"},
    {"wizard_legend_r_redefine_params_all", "(R) すべてのコンポーネントのパラメータを再定義"},
    {"wizard_legend_r_redefine_params_one", "(R) 入力したばかりの値を再定義"},
    {"wizard_legend_s_show_packages", "(S) パッケージの一覧を表示"},
    {"wizard_prompt_action", "アクションを選択します"},
    {"wizard_prompt_action_retry", "上の凡例にある文字のいずれかを入力してください"},
    {"wizard_prompt_action_or_number", "アクションまたは番号を選択します"},
    {"wizard_prompt_action_or_number_retry", "番号、または上の凡例にあるアクションの文字を入力してください"},
    {"wizard_prompt_number", "番号を選択します"},
    {"wizard_prompt_number_retry", "上の一覧から項目を選択するには、番号を入力してください"},
    {"yesno_retry", "「はい」の場合は Y、「いいえ」の場合は N を入力してください。"},
    {"message_press_enter", "（ENTER キーを押して続行）"},
    {"retype_password", "パスワードを再入力："},
    {"hello_page_hdr",
     "Tavix のインストールおよびアップグレードウィザードが、インストールまたは\n"
     "アップグレードの手順をご案内します。"},
    {"hello_page_body",
     "------ 重要 ------\n"
     "\n"
     "* 製品の新規インストールは、クリーンなサーバでのみ実行してください。\n"
     "\n"
     "* Tavix をアップグレードする前に、必ずデータをバックアップしてください。\n"
     "\n"
     "* このウィザードを使用することにより、\n"
     "  " OM_LEGAL_TERMS_URL " に記載されている利用条件および\n"
     "  Tavix エンドユーザライセンス契約の条件に同意したものとみなされます。\n"},
    {"settings_page_hdr", "詳細設定"},
    {"wizard_current_settings", "現在の設定："},
    {"source_product_source", " 製品のインストール元："},
    {"source_from_tavix", "Tavix の公式アップデートサーバ"},
    {"source_from_local", "ローカルメディア"},
    {"source_from_network", "その他のネットワークサイト"},
    {"source_target_dir", " ダウンロードしたファイルの保存先："},
    {"proxy_proxy_host", " 使用するプロキシ（host:port）："},
    {"proxy_auth", " プロキシで認証するユーザ："},
    {"proxy_no_auth", " プロキシ認証を使用しません"},
    {"proxy_no_proxy", " プロキシを使用しません。"},
    {"settings_download_retries", " ダウンロード時の最大再試行回数："},
    // The table's cells keep the English run of blanks after the translated words, so the
    // bars of the translated rows do not line up.
    {"settings_page_body",
     "これらの設定（製品配布パッケージの場所、ダウンロードしたファイルの保存先、\n"
     "プロキシ設定、ダウンロード設定）は、コマンドライン引数または構成ファイルで\n"
     "指定できます。\n"
     "\n"
     " コマンドライン             | 構成ファイル               | 概要\n"
     " ---------------------------+----------------------------+---------------------\n"
     " --source <URL or path>     | SOURCE = <URL or path>     | インストールソース\n"
     " --target <dir>             | TARGET = <dir>             | ダウンロード先\n"
     " --proxy-host <host>        | PROXY_HOST = <host>        | プロキシのドメイン/IP\n"
     " --proxy-port <port>        | PROXY_PORT = <port>        | プロキシのポート番号\n"
     " --proxy-user <user>        | PROXY_USER = <user>        | プロキシユーザ\n"
     " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | プロキシのパスワード\n"
     " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | 最大再試行回数\n"
     "\n"
     "これらの設定を変更するには、インストーラを終了し、新しい設定で起動し直す\n"
     "必要があります。コマンドラインオプションの詳細については、'--help-options'\n"
     "オプションを付けてインストーラを実行してください。\n"},
    {"settings_page_cfg", "インストーラの構成ファイルの場所："},
    {"releases_page_hdr", "インストールする製品とそのバージョンを選択してください"},
    {"releases_page_body", "以下の製品バージョンが利用可能です："},
    {"releases_currently_installed", "現在インストール済み"},
    {"releases_no_avail",
     "お使いのオペレーティングシステム \"%s\" はサポートされていないため、\n"
     "インストールを続行しません。\n"
     "\n"
     "サポートされているオペレーティングシステムの一覧については、\n"
     "Tavix のリリースノートを参照してください。\n"},
    {"releases_no_selected", "製品バージョンが選択されていません。"},
    // Product name, a blank and the version stand between the two halves.
    {"releases_upgrade_request1", "インストールされている製品バージョンは "},
    {"releases_upgrade_request2",
     " です。\n"
     "このバージョンをアップグレードしますか？"},
    {"ask_customer_feedback",
     "インストールやアップグレードの問題など、発生した問題に関する情報を送信して、\n"
     "Tavix の製品の改善に協力しますか？"},
    {"insttypes_page_hdr", "インストールタイプを選択してください"},
    // The caller may add a blank and the version after the product's name.
    {"insttypes_page_hdr1", "インストールタイプの選択：%s"},
    {"insttypes_page_body", "製品のインストールタイプ："},
    {"components_page_hdr", "プライマリコンポーネントの一覧"},
    {"components_page_hdr_group", "プライマリコンポーネントの一覧 / %s"},
    {"components_page_hdr1", "メインコンポーネントの一覧："},
    {"components_page_body1", "次の製品のコンポーネントを表示:"},
    {"components_page_num_selected", "%s 件（%s 件中）のコンポーネントが選択されています"},
    {"components_page_body2", "%s のコンポーネントのうち、インストールするものを選択してください："},
    {"components_page_body3", "インストールするコンポーネントを選択してください："},
    {"components_page_body2_change", "%s のコンポーネントのうち、インストール、アップグレード、または削除するものを選択してください："},
    {"components_page_body3_change", "インストール、アップグレード、または削除するコンポーネントを選択してください："},
    {"components_page_bottom_toggle_components", "対応するコンポーネントを切り替えるには、番号を入力してください。"},
    {"components_page_bottom_toggle_groups",
     "対応するコンポーネントを切り替えるか、グループ（<+> 付き）を表示するには、番号を入力してください。"},
    {"components_atleast_one", "続行するには、少なくとも 1 つのコンポーネントを選択する必要があります。"},
    {"components_toggle_also", "このコンポーネントの状態を切り替えるには、次の操作も必要です。"},
    {"components_group_toggle_also", "これらのコンポーネントの状態を切り替えるには、次の操作も必要です。"},
    {"components_install_also", "以下のコンポーネントをインストールまたはアップグレードします："},
    {"components_remove_also", "以下のコンポーネントを削除します："},
    {"components_unmark_also", "以下のコンポーネントの選択を解除します："},
    {"components_install_remove_them", "実行しますか？"},
    {"components_group_deny_conflict",
     "以下のコンポーネントの依存性が壊れるため、これらのコンポーネントの状態を切り替えることはできません。"},
    {"components_group_deny_conflict_suggestion", "代わりに、コンポーネントを 1 つずつ切り替えてみてください。"},
    {"components_deny_implicit_remove",
     "このコンポーネントまたはコンポーネントグループを削除するには、まず、暗黙的に削除できない以下の"
     "コンポーネントを削除する必要があります。"},
    {"options_page_hdr", "コンポーネントのパラメータの指定"},
    {"options_page_body1",
     " 個のコンポーネントがインストール対象として選択されており、特定の設定を指定する必要があります。\n"},
    {"options_page_body3", "これから、質問される各パラメータを定義する必要があります。\n"},
    {"options_page_body2", "%s 個のコンポーネントのパラメータを指定する必要があります。\n"},
    {"options_page_body4", "すべてのコンポーネントのパラメータは既に定義されています。\n"},
    {"options_page_body5", "\nコンポーネント '%s'：必要なすべてのパラメータが定義されました。\n"},
    {"options_page_component", "%s) コンポーネント：%s"},
    {"packages_page_hdr", "製品のインストールに向けたシステムの準備"},
    {"packages_page_hdr_upgrade", "製品のアップグレードに向けたシステムの準備"},
    {"packages_page_hdr_update", "コンポーネントのアップデートに向けたシステムの準備"},
    {"packages_page_hdr_add_remove", "コンポーネントの追加と削除に向けたシステムの準備"},
    {"packages_page_hdr_removal", "コンポーネントの削除に向けたシステムの準備"},
    {"packages_page_body_install",
     "製品が正しく機能するために必要なパッケージのうち、%s 個がシステムに\n"
     "見つかりませんでした。\n"},
    {"packages_page_body_upgrade", "%s 個のパッケージがアップグレードされます。\n"},
    {"packages_page_body_update", "%s 個のパッケージがアップデートされます。\n"},
    {"packages_page_body_remove", "%s 個のパッケージはインストールされていますが、削除されます。\n"},
    {"packages_no_reqpackages", "選択したコンポーネントのインストールに追加のパッケージは必要ありません。"},
    {"err_no_pagers", "警告：'less' と 'more' のどちらのユーティリティも見つかりません。"},
    {"question_continue", "続行しますか？"},
    {"examine_skip_yesno",
     "検出された問題を解決せずにインストールまたはアップグレードを続行すると、\n"
     "データが破損する可能性があります。\n"},
    {"question_show_settings",
     "これは、インストールソース、接続、またはインストーラの設定の問題が原因である可能性があります。\n"
     "現在のインストーラの設定とその変更方法を表示しますか？"},
    {"need_also_message", "選択したコンポーネントには、以下のコンポーネントのパッケージのインストールが必要です：\n"},
    {"need_also_remove_message", "選択したコンポーネントには、以下のコンポーネントのパッケージの削除が必要です：\n"},
    {"install_again",
     "お知らせ：Tavix インストーラがパッケージをインストールしている間に、\n"
     "新しい製品ビルドがリリースされました。\n"
     "このビルドをインストールしますか？"},
    {"press_enter_to_exit", "終了するには ENTER キーを押してください..."},
    {"added_comps_by_deps", "選択したコンポーネントに必要なため、以下のコンポーネントがインストールされます：%s"},
    {"removed_comps_by_deps",
     "インストール対象として選択したコンポーネントと競合するか、削除対象として選択したコンポーネントを必要と"
     "するため、以下のコンポーネントが削除されます：%s"},
    {"comps_no_options", "インストール設定を持つコンポーネントはありません。"},
    {"options_select_all_IPs", "すべての IP アドレスを使用"},
    {"confirm_uninstallation", "%s を削除しますか？"},
    {"confirm_uninstallation_title", "%s の削除"},
    {"cancel_uninstallation", "削除はユーザによってキャンセルされました。"},

    // Progress, status, notice and error-report texts.
    {"download_file", "ファイルをダウンロード中 "},
    {"download_file_line", "ファイルをダウンロード中 %s: %s"},
    // The file's name follows the closing parenthesis directly.
    {"download_total_progress", "（%s / %s）"},
    {"download_retry_progress", " （再試行 %s / %s）"},
    {"download_completed", "完了しました。"},
    {"download_done", "終了しました。"},
    {"download_retry", "%s。%s 秒後に再試行します..."},
    {"download_waiting_host", "%s からの応答を待っています（最長あと %s 秒）..."},
    {"download_unknown_address", "不明なアドレス"},
    {"download_all_done", "すべてのファイルがダウンロードされました。"},
    {"download_ext_catalog_feed", "拡張カタログフィードをダウンロードしています..."},
    {"progress_stage_init", "Tavix インストーラが起動されました"},
    {"progress_stage_prep", "システムを準備しています"},
    {"progress_stage_resolv", "パッケージを解決しています"},
    {"progress_stage_download", "パッケージをダウンロードしています"},
    {"install_start", "システムに変更を適用しています"},
    {"dpkg_register_new_arch", "%s アーキテクチャのサポートを登録しています"},
    {"process_apt_get_update", "Debian の APT パッケージインデックスファイルを同期しています..."},
    {"checking_deps", "パッケージの依存性が解決されているかどうかを確認しています。"},
    {"still_working", "まだ処理中です（経過 %s 秒）..."},
    {"installling_pkgs", "パッケージをインストールしています"},
    {"upgrading_pkgs", "パッケージをアップグレードしています"},
    {"updating_pkgs", "パッケージをアップデートしています"},
    {"changing_pkgs", "パッケージをインストールおよび削除しています"},
    {"removing_pkgs", "パッケージを削除しています"},
    {"run_started_install", "バックグラウンドでインストールを開始しました"},
    {"run_started_upgrade", "バックグラウンドでアップグレードを開始しました"},
    {"run_started_update", "バックグラウンドでコンポーネントのアップデートを開始しました"},
    {"run_started_add_remove", "バックグラウンドでコンポーネントの追加と削除を開始しました"},
    {"run_started_removal", "バックグラウンドでコンポーネントの削除を開始しました"},
    {"run_time_install", "インストール時間 %s 秒。"},
    {"run_time_upgrade", "アップグレード時間 %s 秒。"},
    {"run_time_update", "アップデート時間 %s 秒。"},
    {"run_time_add_remove", "コンポーネントの追加と削除の時間 %s 秒。"},
    {"run_time_removal", "削除時間 %s 秒。"},
    {"install_remove", "パッケージを削除しています %s"},
    {"install_install_package", "パッケージをインストールしています %s"},
    {"warn_apt_cdrom_in_source",
     "警告：APT のソースリストで CD/DVD のソースが検出されました。\n"
     "APT が CD/DVD から何かをインストールしようとすると、Tavix インストーラが応答しなくなる可能性があります。"},
    {"warn_apt_sections_missing",
     "警告：このシステムのリリースの APT ソース（%s）にセクション %s がありません。これらのセクションのパッケージを必要とするコンポーネントはインストールできません。APT "
     "ソースの該当行にセクションを追加してください。"},
    {"err_set_proxyvar", "警告：環境変数 http_proxy を設定できませんでした。"},
    {"install_ok", "変更が正常に適用されました。"},
    {"changes_products", "変更された製品："},
    {"changes_components", "変更されたコンポーネント："},
    {"log_started", "%s %s（リビジョン %s）開始日時（タイムゾーン %s）%s"},
    {"log_arguments", "コマンドライン引数：%s"},
    {"changes_installed", "インストール済み"},
    {"changes_upgraded", "アップグレード済み"},
    {"changes_updated", "アップデート済み"},
    {"changes_removed", "削除済み"},
    {"err_send_mail", "警告：インストールレポートをメールで送信できませんでした。"},
    {"examine_perform", "コンポーネントと製品のチェッカーを起動しています..."},
    {"examine_unpassed", "コンポーネントと製品の検証で、重要な問題が少なくとも 1 つ検出されました："},
    {"examine_post_results", "コンポーネントと製品のチェック結果：\n%s"},
    {"check_system_packages", "インストールされているパッケージを確認しています... "},
    {"read_system_packages", "インストールされているパッケージの情報を取得しています... "},
    {"checking_comps_status", "インストールされている製品コンポーネントを検出しています。"},
    {"components_allready_installed",
     "最新バージョンの製品と選択したすべてのコンポーネントが既にインストールされています。インストールを続行"
     "しません。"},
    // Ends with an ideographic space, before the file's path.
    {"err_chk_md5", "ファイル %s のチェックサムの計算に失敗しました"},
    {"new_build_avail", "警告：サーバで新しい製品ビルドが利用可能です。"},
    {"err_read_prodsinfo", "ファイル %s からの製品情報の読み込みに失敗しました：%s"},
    {"status_not_locked", "Tavix インストーラは実行されていません。"},
    {"status_locked_by_another", "アップデート操作は別のアップデートプロセスによってロックされています。"},
    {"status_busy", "Tavix インストーラの別のインスタンスが既に実行中です。"},
    {"status_lock_holder", "プロセス %s（%s）が保持しています。"},
    {"status_lock_advice", "終了するまで待つか、「installer stop」で停止してください。"},
    {"status_daemon_launched", "Tavix インストーラのデーモンが起動されました。"},
    {"stop_already_stopped", "Tavix インストーラは実行されていません。"},
    {"stop_sent", "Tavix インストーラのシャットダウンを要求しました。"},
    {"interrupted_nothing_changed", "何も変更されていません。"},
    {"dry_run_nothing_installed", "何もインストールされていません（ドライラン）。"},
    {"answer_sources_removed", "この回答のために一時的に登録したパッケージソースを削除しました。"},
    {"answer_sources_arch_removed", "この回答のために一時的に登録したパッケージソースと %s アーキテクチャを削除しました。"},
    {"tries_count_note", "--tries 1 で合計 2 回試行します"},
    {"user_canceled", "ユーザによって中断されました"},
    {"error_sys_stable", "一部のパッケージがインストールされませんでした。"},
    {"error_sys_unsure",
     "警告！一部のパッケージがインストールされませんでした。\n"
     "システムサービスが動作可能かどうかを確認してください。"},
    {"error_sys_broken", "注意！ソフトウェアが動作しない可能性があります。"},
    {"error_rep_again", "後でもう一度パッケージのインストールを試してください。"},
    {"error_supp_none", "この問題を解決してから、もう一度パッケージをインストールしてください。"},
    {"error_supp_maybe",
     "この問題を解決してから、もう一度パッケージをインストールしてください。\n"
     "解決策を検索するには\n"
     "" OM_SUPPORT_URL " にアクセスしてください。"},
    {"error_supp_need", "解決策を検索するには " OM_SUPPORT_URL " にアクセスしてください。"},
    // No value of the retry field selects this row; it stays empty in every language.
    {"error_rep_none", ""},
    {"releases_reporter_no_updates",
     "アップデートはありません。インストールされているコンポーネントは最新バージョンです。"},
    {"releases_reporter_list_empty", "適切な製品バージョンがありません。"},
    {"err_dep_from_pkg_unresolved", "%s：\"%s\" 依存性に適した解決策が見つかりませんでした。\n"},
    {"err_pkg_downgrade",
     "'%s' パッケージをバージョン %s にダウングレードできません：\n"
     "  現在、バージョン %s がインストールされています。"},
    {"err_pkg_clash", "パッケージ \"%s\" と \"%s\" を同時にインストールすることはできません"},
    {"err_pkg_clash_alone", "パッケージ \"%s\" と \"%s\" を同時にインストールすることはできません。"},
    {"err_pkg_fileconfl", "ファイル \"%s\" が競合しているためです"},
    {"err_pkg_depconfl", "\"%s\" が \"%s\" と競合しているためです。"},
    {"pkg_select_reason", "パッケージ \"%s\" は、以下の依存性のために選択されました："},
    {"pkg_select_depend", "    \"%s\"（\"%s\" から）"},
    {"goto_webinterface_url",
     "\nウェブインターフェイスが起動しました。\n"
     "  ブラウザで %s にアクセスしてください。\n\n"},
    {"webinterface_exit_by_timeout", " 長時間操作がなかったため、Tavix インストーラは終了しました。"},
    {"webinterface_stopped", "ウェブインターフェイスを停止しました。"},
    {"upgrade_from_not_supported_versions",
     "%s は %s 以前にのみアップグレードできます。最新バージョンにアップグレードする場合は、次の記事を参照して"
     "ください：%s"},
    {"os_win2003_not_supported",
     "Windows Server 2003 は Tavix でサポートされなくなりました。当社のライフサイクルポリシー"
     "（" OM_LIFECYCLE_POLICY_URL "）に従って、より新しいバージョンのオペレーティングシステムを使用する"
     "ことをお勧めします。"},
    {"os_win2008_not_supported_product_installed",
     "Windows Server 2008 は Tavix でサポートされなくなりました。当社のライフサイクルポリシー"
     "（" OM_LIFECYCLE_POLICY_URL "）に従って、より新しいバージョンのオペレーティングシステムを使用する"
     "ことをお勧めします。移行ガイド（" OM_MIGRATION_GUIDE_URL "）を参照してください。"},
    {"os_win2008_not_supported_product_not_installed",
     "Windows Server 2008 は Tavix でサポートされなくなりました。当社のライフサイクルポリシー"
     "（" OM_LIFECYCLE_POLICY_URL "）に従って、より新しいバージョンのオペレーティングシステムを使用する"
     "ことをお勧めします。"},
    {"os_win2008r2_not_supported_product_installed",
     "Windows Server 2008 R2 は Tavix でサポートされなくなりました。当社のライフサイクルポリシー"
     "（" OM_LIFECYCLE_POLICY_URL "）に従って、より新しいバージョンのオペレーティングシステムを使用する"
     "ことをお勧めします。移行ガイド（" OM_MIGRATION_GUIDE_URL "）を参照してください。"},
    {"os_win2008r2_not_supported_product_not_installed",
     "Windows Server 2008 R2 は Tavix でサポートされなくなりました。当社のライフサイクルポリシー"
     "（" OM_LIFECYCLE_POLICY_URL "）に従って、より新しいバージョンのオペレーティングシステムを使用する"
     "ことをお勧めします。"},

    // Rows that no operation shows; every language still carries them.
    {"searching_need_pkgs", "インストールする必要があるパッケージを特定しています。"},
    {"installing_pkglist", "以下のパッケージをインストールしています："},
    {"err_no_librpm", "エラー：librpm がないと RPM パッケージをインストールできません。"},
    {"deps_report_head", "以下がインストール失敗の原因である可能性があります:"},
    {"deps_long_report",
     "その他の問題も発生しました。詳細については、\n"
     "ログファイル %s を参照してください。\n"},
    {"examine_presetup", "アップデート前のコンポーネントのチェック"},
    {"examine_postsetup", "アップデート後のコンポーネントのチェック"},

    // Command-line usage: the extended option help, the command list and the help of
    // one command (whose rows are formatted with the product id, an example release
    // version and an example release id as %1%, %2% and %3%).
    {"usage_cmd_prefix", "使用方法：installer "},
    {"usage_cmd_version", "Tavix インストーラのバージョン情報を表示します。"},
    {"usage_cmd_help", "指定したコマンドのヘルプを表示するか、すべてのコマンドを一覧表示します。"},
    {"usage_cmd_list_all", "インストールソースから利用可能なすべての製品とリリースを一覧表示します。"},
    {"usage_cmd_list",
     "現在インストールされている OS で利用可能なエンティティ（製品、リリース、コンポーネント、プリセット）を"
     "一覧表示します。"},
    {"usage_cmd_list_tail",
     "例：\n"
     "  利用可能な製品を一覧表示します：\n"
     "    list\n"
     "  デフォルトのリリース階層で利用可能な最新の Tavix リリースを一覧表示します：\n"
     "    list %1%\n"
     "  利用可能なすべての Tavix リリースを一覧表示します：\n"
     "    list %1% all\n"
     "  最新の Tavix プレビューリリース（'testing' リリース階層）を表示します：\n"
     "    list %1% testing\n"
     "  Tavix %2% のコンポーネントを一覧表示します（製品 ID とバージョンで選択）：\n"
     "    list %1% %2% --components\n"
     "  Tavix %2% のインストールプリセットを一覧表示します（リリース ID で選択）：\n"
     "    list %3% --presets\n"},
    {"usage_cmd_install", "特定のコンポーネントセットを使用して製品をインストールします。"},
    {"usage_cmd_install_tail",
     "例：\n"
     "  一般提供されている最新の Tavix リリースの推奨コンポーネントセットを\n"
     "  インストールします：\n"
     "    install\n"
     "  利用可能な最新の Tavix プレビューリリースをインストールします：\n"
     "    install testing\n"
     "  Tavix %2% をインストールします（バージョンで選択）：\n"
     "    install %1% %2%\n"
     "  'java' と 'horde' を除く Tavix %2% の全コンポーネントをインストールします\n"
     "  （リリースは ID で選択）：\n"
     "    install %3% --preset Full --without java horde\n"},
    {"usage_cmd_upgrade", "インストール済みの製品をアップグレードします。"},
    {"usage_cmd_upgrade_tail",
     "例：\n"
     "  Tavix %2% にアップグレードします（製品 ID とバージョンで選択）：\n"
     "    upgrade %1% %2%\n"
     "  Tavix %2% にアップグレードします（リリース ID で選択）：\n"
     "    upgrade %3%\n"
     "  利用可能な最新の安定版 Tavix リリースにアップグレードします：\n"
     "    upgrade %1% stable\n"},
    {"usage_cmd_update", "インストール済みの製品をアップデートします。"},
    {"usage_cmd_update_tail",
     "例：\n"
     "  インストールされているすべての製品の最新アップデートをインストールします：\n"
     "    update\n"
     "  インストールされている Tavix をアップデートします：\n"
     "    update %1%\n"
     "  Tavix のアップデートのみをインストールし、可能な場合は Tavix が管理する\n"
     "  他のサービスをアップデートしません（'%1%' 製品にのみ適用）：\n"
     "    update --panel-only\n"},
    {"usage_cmd_add", "インストール済みの製品にコンポーネントを追加します。"},
    {"usage_cmd_remove", "インストール済みの製品からコンポーネントを削除します。"},
    {"usage_cmd_add_remove_tail",
     "インストールされている製品が 1 つだけの場合を除き、\n"
     "PRODUCT を指定する必要があります。\n"},
    {"usage_cmd_stop", "実行中の Tavix インストーラを停止します。"},
    // Each example opens with "例：" right after its entity, not in a column of its own.
    {"usage_selector",
     "各 SELECTOR は次のいずれかです：\n"
     "  製品 ID、例：'%1%'\n"
     "  リリース階層、例：'stable'、またはリリース階層で絞り込まない場合は 'all'\n"
     "  リリースバージョン、例：'%2%'\n"
     "  リリース ID、例：'%3%'\n"
     "\n有効なセレクタを確認するには、'list' コマンドを使用してください。\n"},
    {"usage_components",
     "COMPONENTS を受け付けるオプションには、複数の値を指定できます。\n"
     "以下はすべて有効な使用例です：\n"
     "  --components java --components horde\n"
     "  --components java horde\n"
     "  --components java,horde\n"},
    {"usage_product",
     "PRODUCT は製品 ID セレクタです。例：'%1%'。\n"
     "有効な製品 ID を確認するには、'list' コマンドを使用してください。\n"},
    {"usage_verbose",
     "使用可能なオプションの完全な一覧を表示するには、コマンドラインに '--verbose' または '-v' を追加して"
     "ください。"},
    {"usage_hdr_command_opts", "コマンドオプション"},
    {"usage_hdr_general_opts", "一般オプション"},
    {"usage_hdr_download_opts", "ダウンロードオプション"},
    {"usage_hdr_proxy_opts", "プロキシオプション"},
    {"usage_hdr_skip_opts", "動作の一部を無効にするオプション"},
    {"usage_hdr_env_opts", "検出されたオペレーティングシステム環境を上書きするオプション"},
    {"usage_opt_source",
     "インストールソース：ミラーの URL、または最上位の products.inf3 ファイルを含むディレクトリへの絶対パス"},
    {"usage_opt_target", "ダウンロードした一時ファイルを保存するディレクトリ"},
    {"usage_opt_tries", "ダウンロード操作の最大再試行回数"},
    {"usage_opt_ext", "Tavix 拡張カタログのエンドポイントの URL"},
    {"usage_opt_proxy_host", "HTTP(S) プロキシサーバのドメイン名または IP アドレス"},
    {"usage_opt_proxy_port", "プロキシサーバのポート番号"},
    {"usage_opt_proxy_user", "プロキシサーバのユーザ名"},
    {"usage_opt_proxy_pass", "プロキシサーバのユーザパスワード"},
    {"usage_opt_skip_examine", "環境と製品の状態を検証するスクリプトを実行しません"},
    {"usage_opt_skip_gpg", "パッケージの GPG 署名を検証しません"},
    {"usage_opt_skip_cleanup", "終了時にパッケージリポジトリをクリーンアップしません"},
    {"usage_opt_no_self_upgrade", "Tavix インストーラの自己アップグレードおよび自己ダウングレードを許可しません"},
    {"usage_opt_help", "このヘルプメッセージを表示します"},
    {"usage_opt_xml",
     "出力を XML 形式にします。このモードでは終了コードは常にゼロで、すべてのエラーは XML の一部として報告"
     "されます"},
    {"usage_opt_debug", "ログファイルの詳細レベルを最大にします"},
    {"usage_opt_truncate_log", "Tavix インストーラの起動時に毎回ログファイルをクリアします"},
    {"usage_opt_separate_log", "Tavix インストーラの起動時に毎回新しいログファイルを使用します"},
    {"usage_opt_email", "Tavix インストーラの終了後にレポートを送信するメールアドレス"},
    {"usage_opt_verbose", "ヘルプメッセージをより詳細にします"},
    {"usage_opt_completion", "コマンドのヘルプメッセージの代わりに、機械可読なオプションの一覧を出力します"},
    {"usage_opt_override_os_name", "検出されたオペレーティングシステムの名前を上書きします"},
    {"usage_opt_override_os_vendor", "検出されたオペレーティングシステムのベンダーを上書きします"},
    {"usage_opt_override_os_version", "検出されたオペレーティングシステムのバージョンを上書きします"},
    {"usage_opt_override_os_arch", "検出されたオペレーティングシステムのアーキテクチャを上書きします"},
    {"usage_opt_override_env", "検出された環境を上書きします（指定可能な値：'dedicated'、'kq'）"},
    {"usage_opt_list_presets", "利用可能なインストールプリセットの名前を表示します"},
    {"usage_opt_list_components", "利用可能なコンポーネントとそのインストール状態を表示します"},
    {"usage_opt_list_options", "各コンポーネントの利用可能なインストール設定を表示します"},
    {"usage_opt_dry_run",
     "実際には操作を実行しません。代わりに、インストール、アップデート、または削除されるパッケージを、"
     "それぞれ [I]、[U]、[R] の印を付けて表示します"},
    {"usage_opt_install_preset",
     "事前定義されたコンポーネントセットをインストールします。利用可能なプリセットを確認するには、'list' "
     "コマンドに '--presets' オプションを付けて使用してください"},
    {"usage_opt_install_with", "選択したプリセットにコンポーネントを追加します"},
    {"usage_opt_install_without", "選択したプリセットからコンポーネントを除外します"},
    {"usage_opt_install_components", "指定したコンポーネントをインストールします"},
    {"usage_opt_install_options",
     "製品コンポーネントの設定を変更します。利用可能な設定を確認するには、'list' コマンドに '--options' "
     "オプションを付けて使用してください"},
    {"usage_opt_update_panel_only",
     "Tavix のパッケージのみをアップデートし、可能な場合はサードパーティのサービスをアップデートしません"},
    {"usage_opt_addremove_components", "指定したコンポーネントを追加または削除します"},
    {"usage_opt_stop_terminate",
     "インストール、アップデート、またはアップグレードが既に進行中であっても、実行中の Tavix インストーラを"
     "できるだけ早く終了します（警告：システムが不整合な状態になる可能性があります）"},

    // The extended option help: usage_header, the sections from usage_install to
    // usage_help and usage_end are printed back to back, so each section opens with
    // a blank before its title and closes with an empty line.
    {"usage_header",
     "使用方法：installer [OPTIONS]\n"
     "\n"
     "Tavix インストーラをオプションなしで実行すると、\n"
     "対話型ウィザードとして起動します。\n"
     "\n"},
    {"usage_install",
     " 製品とコンポーネントのインストールオプション：\n"
     "    --installation-type <type name>\n"
     "                         事前定義されたコンポーネントセット\n"
     "                         （インストールタイプ）をインストールします。\n"
     "                         このオプションは製品のインストールにのみ使用でき、\n"
     "                         製品のバージョンが既にインストールされている場合は\n"
     "                         使用できません。\n"
     "                         例：\n"
     "                         1) 一般提供されている最新の Tavix リリースの推奨\n"
     "                         コンポーネントセットをインストールします：\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-latest --installation-type Recommended\n"
     "                         2) 最新の安定版 Tavix リリースの全コンポーネントを\n"
     " インストールします：\n"
     "                           --select-product-id tavix --select-release-latest \\\n"
     "                           --tier stable --installation-type Full\n"
     "\n"
     "    --install-component <component id>\n"
     "                         指定した識別子のコンポーネントをインストールします。\n"
     "                         このオプションは、製品の初回インストールにも、\n"
     "                         インストール済みの製品へのコンポーネントの追加にも\n"
     "                         使用できます。\n"
     "                         例：\n"
     "                         1) 指定したコンポーネントを含む Tavix 12.5.30 を\n"
     "                         インストールします（コンポーネントの一覧は省略）：\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --install-component panel \\\n"
     "                           --install-component phpgroup \\\n"
     "                           --install-component web-hosting ...\n"
     "                         2) インストール済みの Tavix にコンポーネント 'java' を\n"
     "                         追加します：\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --install-component java\n"
     "\n"
     "    --set-option <setting_name>=<setting_value>\n"
     "                         コンポーネントの設定の値を変更します。\n"
     "                         利用可能なすべての設定の一覧を表示するには、\n"
     "                         --show-options オプションを使用してください。\n"
     "\n"},
    {"usage_remove",
     " 製品とコンポーネントの削除オプション：\n"
     "    --remove-component <component id>\n"
     "                         指定した識別子のコンポーネントを削除します。\n"
     "                         例：\n"
     "                         1) ウェブメールのコンポーネント 'horde' を削除します：\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component horde\n"
     "                         2) メールサーバ 'qmail' を 'postfix' に置き換えます：\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component qmail --install-component postfix\n"
     "\n"
     "    --remove-everything  選択した製品バージョンのすべてのコンポーネントを\n"
     "                         削除し、実質的に製品をアンインストールします。\n"
     "                         例：\n"
     "                           --select-product-id tavix --remove-everything\n"
     "\n"},
    {"usage_upgrade",
     " 製品のアップデートとアップグレードのオプション：\n"
     "    --upgrade-installed-components\n"
     "                         選択した製品バージョンのインストール済みの\n"
     "                         すべてのコンポーネントを、アップデートまたは\n"
     "                         アップグレードします。\n"
     "                         例：\n"
     "                         1) インストールされているバージョンの Tavix の最新の\n"
     "                         アップデートをインストールします：\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --upgrade-installed-components\n"
     "                         2) Tavix をバージョン 12.5.30 にアップグレードします：\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --upgrade-installed-components\n"
     "\n"},
    {"usage_selectors",
     " 製品とそのバージョンを選択するオプション：\n"
     "    --select-product-id <product id>\n"
     "                         識別子で製品を選択します。製品の識別子を表示するには、\n"
     "                         --show-all-releases を使用してください。\n"
     "                         このオプションは順序に依存します。リリースを選択する\n"
     "                         オプションより前に指定する必要があります。\n"
     "\n"
     "    --select-release-id <release id>\n"
     "                         識別子で製品のリリースを選択します。\n"
     "\n"
     "    --select-release-latest\n"
     "                         このオペレーティングシステムで利用可能な、選択した\n"
     "                         リリース階層内の最新のリリースを選択します。\n"
     "\n"
     "    --select-release-current\n"
     "                         インストールされているリリースを選択します。\n"
     "\n"
     "    --tier <tiers>       指定したリリース階層のリリースを選択します。複数の\n"
     "                         リリース階層はカンマで区切ります。\n"
     "                         例：--tier stable,release,testing\n"
     "\n"
     "    --all-versions       リリース階層でリリースを絞り込みません。\n"
     "                         Tavix インストーラのバージョン 3.11 以降、\n"
     "                         すべての製品バージョンは 1 つ以上のリリース階層に属し、\n"
     "                         デフォルトでは\n"
     "                         'stable,release,current' リリース階層の最新バージョンと\n"
     "                         インストールされているバージョンのみが表示されます。\n"
     "\n"},
    {"usage_list",
     " インストールソースで利用可能なエンティティを一覧表示するオプション：\n"
     "    --show-releases      このオペレーティングシステムで利用可能なリリースを、\n"
     "                         識別子、説明、リリース階層とともに表示します。\n"
     "                         最初の列は製品の識別子、2 番目の列は\n"
     "                         リリースの識別子で、--select-product-id、\n"
     "                         --select-release-id、--tier の\n"
     " 各オプションで使用します。\n"
     "\n"
     "    --show-all-releases  インストールソースで利用可能なすべてのリリースを、\n"
     "                         同じ形式で表示します。\n"
     "\n"
     "    --show-os-list       選択した製品バージョンがサポートする\n"
     "                         オペレーティングシステムを表示します。\n"
     "\n"
     "    --show-installation-types\n"
     "                         選択した製品バージョンの事前定義されたコンポーネント\n"
     "                         セット（インストールタイプ）の名前を表示します。\n"
     "\n"
     "    --show-components    選択した製品バージョンのコンポーネントを、\n"
     "                         インストール状態と説明とともに表示します。\n"
     "\n"
     "    --show-upgradable-components\n"
     "                         アップデートがあるインストール済みのコンポーネントを\n"
     "                         表示します。\n"
     "\n"
     "    --show-options       コンポーネントの設定を表示します。このオプションは\n"
     "                         --show-components または\n"
     "                         --show-upgradable-components と一緒にのみ使用できます。\n"
     "\n"
     "    --show-packages      何もインストール、アップデート、削除せず、代わりに\n"
     "                         インストール、アップデート、削除されるパッケージを、\n"
     "                         それぞれ [I]、[U]、[R] の印を付けて表示します。\n"
     "\n"},
    {"usage_feedback",
     " フィードバック制御オプション：\n"
     "    --enable-feedback    インストールとアップグレードの問題に関するレポートの\n"
     "                         Tavix への自動送信を開始します。\n"
     "                         重要：このオプションは、Tavix に対する以降のすべての\n"
     "                         操作に適用されます。\n"
     "\n"
     "    --disable-feedback   インストールとアップグレードの問題に関するレポートの\n"
     "                         Tavix への自動送信を停止します。\n"
     "                         重要：このオプションは、Tavix に対する以降のすべての\n"
     "                         操作に適用されます。\n"
     "\n"},
    {"usage_download",
     " ダウンロードオプション：\n"
     "    --source <URL or absolute path>\n"
     "                         インストールソース：ミラーの URL、または最上位の\n"
     "                         products.inf3 ファイルを含むディレクトリへの絶対パス。\n"
     "                         値の例：\n"
     "                         " OM_UPDATE_SERVER_URL "\n"
     "                         /root/helvarine/\n"
     "                         " OM_UPDATE_SERVER_WINDOWS_URL "\n"
     "                         C:\\HelvarineInstaller\\helvarine\n"
     "\n"
     "    --target <dir>       ダウンロードした一時ファイルを保存するディレクトリ。\n"
     "                         値の例：\n"
     "                         /root/helvarine/\n"
     "\n"
     "    --download-retry-count <number>\n"
     "                         ダウンロード操作の最大再試行回数。\n"
     "\n"},
    {"usage_proxy",
     " プロキシサーバオプション：\n"
     "    --proxy-host <host>  HTTP(S) プロキシサーバのドメイン名または IP アドレス。\n"
     "\n"
     "    --proxy-port <port>  プロキシサーバのポート番号。\n"
     "\n"
     "    --proxy-user <user>  プロキシサーバでの認証に使用するユーザ名を設定します。\n"
     "\n"
     "    --proxy-password <password>\n"
     "                         プロキシサーバでの認証用のパスワードを設定します。\n"
     "\n"},
    {"usage_override",
     " 検出されたオペレーティングシステム環境を上書きするオプション：\n"
     "    --override-os-name <arg>\n"
     "                         検出されたオペレーティングシステムの名前を\n"
     "                         上書きします。\n"
     "\n"
     "    --override-os-vendor <arg>\n"
     "                         検出されたオペレーティングシステムのベンダーを\n"
     "                         上書きします。\n"
     "\n"
     "    --override-os-version <arg>\n"
     "                         検出されたオペレーティングシステムのバージョンを\n"
     "                         上書きします。\n"
     "\n"
     "    --override-os-arch <arg>\n"
     "                         検出されたオペレーティングシステムのアーキテクチャを\n"
     "                         上書きします。\n"
     "\n"
     "    --override-environment <arg>\n"
     "                         検出された環境を上書きします\n"
     "                         （指定可能な値：'dedicated'、'kq'）。\n"
     "\n"},
    {"usage_no_warn",
     " 警告を抑制するオプション：\n"
     "    --skip-components-check\n"
     "                         アップグレード前のチェックを含め、環境の状態を検証する\n"
     "                         スクリプトを実行しません。このオプションは無人モード\n"
     "                         向けであり、それ以外では推奨されません。\n"
     "\n"},
    // The first three options carry their whole description on their own line, after " - ".
    {"usage_automation",
     " 他のソフトウェアとの連携とアップデートの自動化のためのオプション：\n"
     "    --enable-xml-output - すべての出力を XML 形式で生成します。\n"
     "                         エラーは XML 出力の一部として報告されます。\n"
     "                         このモードでは終了コードは常にゼロです。\n"
     "\n"
     "    --query-status - Tavix インストーラがアクティブかどうかを確認します。\n"
     "                         状態は終了コード（0 - インストーラはアイドル状態、\n"
     "                         1 - インストーラは実行中でビジー状態）として、\n"
     "                         または --enable-xml-output が指定されている場合は\n"
     "                         XML として返されます。\n"
     "\n"
     "    --check-updates - インストールされている製品バージョンのアップデート先または\n"
     "                         アップグレード先のリリースを表示します。\n"
     "                         例：\n"
     "                           --select-product-id tavix --check-updates\n"
     "\n"
     "    --no-daemon          インストール処理をフォアグラウンドで実行します。\n"
     "\n"},
    {"usage_web",
     " ウェブインターフェイスオプション：\n"
     "    --web-interface      ブラウザでウェブインストールウィザードを開きます。\n"
     "\n"
     "    --ssl-cert <file.pem>\n"
     "                         ウェブインストールウィザードへの接続を保護するために\n"
     "                         使用する証明書ファイル。\n"
     "\n"
     "    --without-ssl        ウェブインストールウィザードへの接続を保護しません。\n"
     "\n"},
    {"usage_console",
     " 対話型コンソールユーザインターフェイスオプション：\n"
     "    --no-clear           ウィザードのページ間の移動時に画面をクリアしません。\n"
     "\n"},
    {"usage_obsolete",
     " 廃止されたオプション：\n"
     "    --disable-tavix-sys-updates\n"
     "                         Tavix およびその他の製品とともに提供される\n"
     "                         オペレーティングシステムのアップデートを使用しません。\n"
     "\n"
     "    --install-everything\n"
     "                         選択した製品バージョンのすべてのコンポーネントを\n"
     "                         インストールします。製品がこのインストールタイプを\n"
     "                         提供している場合は、代わりに\n"
     "                         '--installation-type Full' を使用してください。\n"
     "\n"},
    {"usage_deprecated",
     " 非推奨で無視されるオプション：\n"
     "    --source-type        このオプションは非推奨であり、無視されます。\n"
     "                         ソースのタイプは --source オプションの値から検出\n"
     "                         されます。\n"
     "\n"
     "    --no-space-check     このオプションは非推奨であり、無視されます。\n"
     "                         ディスク容量のチェックをスキップするには、\n"
     "                         --skip-components-check オプションを使用してください。\n"
     "\n"
     "    --add-source         このオプションは非推奨であり、無視されます。\n"
     "                         パッケージリポジトリは、システムのパッケージマネージャ\n"
     "                         （apt または yum）で追加してください。\n"
     "\n"
     "    --show-additional-source-types\n"
     "                         このオプションは非推奨であり、無視されます。\n"
     "\n"
     "    --show-additional-sources\n"
     "                         このオプションは非推奨であり、無視されます。\n"
     "\n"
     "    --allow-kernel-install\n"
     "                         このオプションは非推奨であり、無視されます。\n"
     "                         最新の製品バージョンでは、カーネルのアップデートは\n"
     "                         必要ありません。\n"
     "\n"
     "    --install-system-only\n"
     "                         このオプションは非推奨であり、無視されます。\n"
     "                         製品パッケージは常にインストールされます。\n"
     "\n"
     "    --disable-major-updates\n"
     "                         このオプションは非推奨であり、無視されます。\n"
     "                         パッチのみを含むアップデートはサポートされなくなり\n"
     "                         ました。すべてのアップデートはリリース全体として\n"
     "                         インストールされます。\n"
     "\n"
     "    --reinstall-patch\n"
     "                         このオプションは非推奨であり、無視されます。\n"
     "                         Glarvant 以降、パッチは使用されていません。\n"
     "\n"
     "    --repatch\n"
     "                         このオプションは非推奨であり、無視されます。\n"
     "                         Glarvant 以降、パッチは使用されていません。\n"
     "\n"
     "    --mirror-os\n"
     "                         このオプションは非推奨であり、無視されます。\n"
     "\n"},
    {"usage_logging",
     " ログ制御オプション：\n"
     "    --notify-email <email>\n"
     "                         Tavix インストーラがタスクを完了した後にレポートを\n"
     "                         送信するメールアドレス。\n"
     "\n"
     "    --truncate-log       Tavix インストーラの起動時に毎回ログファイルを\n"
     "                         クリアします。\n"
     "\n"
     "    --separate-log       Tavix インストーラの起動時に毎回新しいログファイルを\n"
     "                         使用します。\n"
     "\n"
     "    --debug              ログファイルの詳細レベルを最大にします。\n"
     "\n"},
    {"usage_help",
     " Tavix インストーラに関する情報を取得するオプション：\n"
     "    --version            Tavix インストーラのバージョンを表示します。\n"
     "\n"
     "    --usage,\n"
     "    --help               メインのヘルプページを表示します。\n"
     "\n"
     "    --help-options       このヘルプページを表示します。\n"
     "\n"},
    {"usage_end",
     "コマンドベースのインターフェイスについては、\n"
     "'installer help' を参照してください。\n"},

    {"usage_commands",
     "使用方法：installer COMMAND [OPTIONS]\n"
     "\n"
     "Tavix をインストール、アップデート、またはアップグレードします。\n"
     "コマンドを指定しない場合、Tavix インストーラは対話モードで起動します。\n"
     "\n"
     "コマンド：\n"
     "    list      利用可能な製品、リリース、コンポーネント、プリセットを表示します\n"
     "    list-all  すべての製品とリリースを表示します\n"
     "    install   製品をインストールします\n"
     "    update    インストール済みの製品をアップデートします\n"
     "    add       インストール済みの製品にコンポーネントを追加します\n"
     "    remove    インストール済みの製品からコンポーネントを削除します\n"
     "    upgrade   インストール済みの製品をアップグレードします\n"
     "    stop      実行中の Tavix インストーラを停止します\n"
     "    version   Tavix インストーラのバージョン情報を表示します\n"
     "    help      指定したコマンドのヘルプまたはコマンドの一覧を表示します\n"
     "\n"
     "特定のコマンドの詳細については、「installer help COMMAND」を参照してください。\n"
     "拡張オプションベースのインターフェイスについては、\n"
     "「installer --help-options」を参照してください。\n"},

    {"wizard_cancelled", "インストールはキャンセルされました。何も変更されていません。"},
    {"wizard_cancelled_upgrade", "アップグレードはキャンセルされました。何も変更されていません。"},
    {"wizard_cancelled_update", "アップデートはキャンセルされました。何も変更されていません。"},
    {"wizard_cancelled_add_remove", "コンポーネントの変更はキャンセルされました。何も変更されていません。"},
    {"wizard_cancelled_removal", "削除はキャンセルされました。何も変更されていません。"},

    {"warn_deprecated_option", "警告：コマンドラインオプション '%s' は非推奨であり、無視されます。"},
    {"self_upgrade_getting", "%s の新しいバージョンをダウンロードしています..."},
    {"self_upgrade_got", "ダウンロードが完了しました。%s は再起動の準備ができています。"},
    {"self_upgrade_restart", "%s を再起動しています..."},
};

// Stands after the array because the macro takes uiTexts by name, and a name must be declared
// before it is used. No row count is written here or at the array, whose length follows from its
// initializer, so adding or dropping a row needs no edit to this line.
const CatalogueTable uiTable = OM_CATALOGUE_TABLE(uiTexts);
}  // namespace catalogue_ja_JP
