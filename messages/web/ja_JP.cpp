#include "messages/CatalogueTable.h"

// The Japanese texts of the web wizard, laid over the English ones under "ja_JP.UTF-8".
// They go into the pages where the English ones go: pieces joined by the page keep
// their blanks at either end, the texts placed in single-quoted script strings hold no
// bare apostrophe. Words run together; a blank parts Japanese from a Latin word or a
// number. The display name is "Tavix インストーラ", and running text names a button
// by its own label between full-width square brackets.
namespace catalogue_ja_JP {
const CatalogueEntry webTexts[] = {
    // Head and footer of every page
    {"web_caption", "Tavix インストーラ"},
    {"web_copyright", "2024 Helvarine."},
    {"web_copyright_notice", "All rights reserved."},
    // A whole sentence: the terms link follows it after the blank the page writes.
    {"web_omnisetup_using", "Tavix インストーラを使用することにより、ご利用条件に同意したものとみなされます。"},
    {"web_terms_conditions", "ご利用条件を読む"},

    // Login page (also shown after a failed login)
    {"web_intro1", "Tavix のインストールおよび更新"},
    {"web_intro2", "Tavix インストーラ"},
    {"web_language", "言語"},
    {"web_user_notice",
     "オペレーティングシステムのユーザアカウントにログインする必要があります。このアカウントには、"
     "ソフトウェアをインストールする権限が割り当てられている必要があります。"},
    {"web_login_link_refused",
     "このログインリンクは使用済みか、無効です。各リンクは 1 回しか使用できません。パスワードでログインするか、ウェブインターフェイスを再起動して新しいリンクを取得してください。"},
    {"web_login", "ログイン名"},
    {"web_password", "パスワード"},
    {"web_submit_user", "ログイン"},
    {"web_wait_note", "システム構成を読み込んでいます...数分かかる場合があります"},
    {"web_bad_login",
     "ログインできません。正しいログイン名とパスワードを入力したかどうか、およびユーザアカウントがシステムに"
     "存在するかどうかを確認してください。"},
    {"web_login_busy", "別のログインを確認しています。しばらくしてからもう一度お試しください（%s 秒）。"},
    {"web_login_unfinished", "パスワードの確認が時間内に終わりませんでした。しばらくしてからもう一度お試しください。"},
    {"web_login_not_answering", "システムのパスワード確認が応答しません。後でもう一度お試しください。"},
    {"web_login_refused", "お使いのアドレスからのログインの失敗が多すぎます。今後 %s 秒間、このアドレスからのログインは拒否されます。"},
    {"web_login_form_expired", "ログインフォームの有効期限が切れました。もう一度ログインしてください。"},
    {"web_logged_out_by_another", "別のブラウザがログインしました。続行するには、もう一度ログインしてください。"},
    {"web_refused_bad_request", "要求を解釈できませんでした"},
    {"web_refused_bad_request_text", "ブラウザが、このサーバでは応答しない要求を送信しました。前のページに戻って、もう一度お試しください。"},
    {"web_refused_forbidden", "フォームは受け付けられませんでした"},
    {"web_refused_forbidden_text", "このフォームは古いページまたは別のサイトから送信されました。何も変更されていません。前のページに戻って、もう一度お試しください。"},
    {"web_refused_not_found", "ページが見つかりません"},
    {"web_refused_not_found_text", "このアドレスにはページがありません。"},
    {"web_refused_too_large", "要求が大きすぎます"},
    {"web_refused_too_large_text", "ブラウザが、このサーバで受け付けられる量を超えるデータを送信しました。何も変更されていません。"},
    {"web_refused_busy", "サーバが混み合っています"},
    {"web_refused_busy_text", "現在、開いている接続が多すぎます。数秒後にもう一度お試しください。"},
    {"web_refused_internal", "内部エラー"},
    {"web_refused_back", "Tavix インストーラに戻る"},
    {"web_refused_method", "この種類の要求にはここでは応答しません"},
    {"web_refused_length", "要求に長さが示されていませんでした"},
    {"web_installer_stopped", "インストーラが停止しました"},
    {"web_installer_stopped_text",
     "インストーラが終了したか応答しないため、このページを表示できません。インストーラを実行していたコンピュータでもう一度起動してから、表示されるアドレスを開いてください。"},
    {"web_wizard_restarted", "このページの読み込み後にウィザードが再起動されました。フォームは送信されず、何も変更されていません。もう一度ログインしてから、その手順をやり直してください。"},

    // Summary page: template texts
    {"web_short_intro", "Tavix のインストールと更新"},
    {"web_summary_page", "概要"},
    {"web_preferences_page", "更新ソースとインストール設定"},
    {"web_ins_upg_product", "製品のインストールまたは更新"},
    {"web_ins_upg_product_rem", "新しい製品をインストールするか、既存の製品を新しいバージョンに更新します"},
    {"web_update_components", "コンポーネントを更新"},
    {"web_update_components_rem", "利用可能な更新があるコンポーネントを更新します"},

    // Summary page: texts built by the page code
    {"web_add_components", "コンポーネントを追加"},
    {"web_add_components_rem", "インストール済みの製品にコンポーネントを追加します"},
    {"web_add_remove_components", "コンポーネントの追加/削除"},
    {"web_add_remove_components_rem", "インストール済みの製品のコンポーネントを追加/削除します"},
    {"web_products_summary", "製品の概要："},
    {"web_product_version", "バージョン"},
    {"web_product_not_installed", "未インストール"},
    {"web_product_upgrade_avail", "利用可能な最新バージョン:"},
    {"web_prodversion_details", "詳細"},
    {"web_product_update_avail", "コンポーネントの更新があります"},
    {"web_product_details", "製品の説明"},
    // The system's description stands on the third line, where the sentence needs it.
    {"web_releases_no_avail",
     "選択したソースには、<br>お使いのオペレーティングシステム向けの製品がありません<br>( %s )<br><br>"
     "<a href=\"preferences.html\">他のソースの使用</a>をお試しください。<br>"},
    {"web_warn_server",
     "現在、更新サーバにアクセスできません。そのため、製品と更新に関する情報（利用可能なもの、インストール済みの"
     "もの）を表示できず、操作も実行できません。"},
    {"web_try_reconnect", "再接続を試す"},
    {"web_warn_server_or", "または"},
    {"web_check_settings", "更新サーバの設定を確認する"},
    {"web_warn_server_end", "."},

    // Self-upgrade notice (the summary page while the installer upgrades itself). The
    // three pieces form one sentence around the link, with no blank at the link.
    {"web_selfupgrade_prepare", "新しいバージョンの Tavix インストーラをダウンロードしています..."},
    {"web_selfupgrade_ready", "Tavix インストーラが更新されました。"},
    {"web_selfupgrade_autorefresh1", "このページはしばらくすると自動的に更新されます。<br>問題が発生した場合は、この"},
    {"web_selfupgrade_autorefresh2", "リンク"},
    {"web_selfupgrade_autorefresh3", "に進んでください。"},

    // Preferences page
    {"web_product_source", "Tavix と更新のソース"},
    {"web_download_from", "インストールファイルのダウンロード元"},
    {"web_official_server", "Tavix の公式更新サーバ"},
    {"web_mirror_server", "ミラーサーバ"},
    {"web_local_media", "ローカルメディア"},
    {"web_field_locked_by_vendor", "このフィールドはベンダーによってロックされています。"},
    {"web_enable_source_edit_hint",
     "Tavix インストーラの構成ファイルから SOURCE オプションを削除すると有効になります。"},
    {"web_mirror_url", ".inf3 ファイルがあるディレクトリの URL "},
    {"web_local_path", ".inf3 ファイルへの絶対パス "},
    {"web_source_change_hint",
     "クリーンインストールを行う場合、または製品を別のバージョンに更新する場合を除き、インストールと更新のソースを"
     "変更することはお勧めしません。"},
    {"web_storage_directory", "インストールファイルの保存先ディレクトリ"},
    {"web_proxy_using", "プロキシサーバを使用して接続"},
    {"web_proxy_address", "プロキシのアドレスとポート"},
    {"web_proxy_auth", "認証が必要"},
    {"web_installer_settings", "インストーラの設定"},
    {"web_interface_language", "インターフェイスの言語"},
    {"web_required_preferences", " - 必須フィールド"},
    {"web_save_preferences", "保存"},
    {"web_discard_changes", "変更を破棄"},
    {"web_bad_fields_values", "一部のフィールドに不適切な値が含まれています。適切な値を指定してください。"},

    // Product selection and installation types pages ("iup.html" and "installation_types.html", one template)
    {"web_short_or_intro", "Tavix のインストールまたは更新"},
    {"web_select_products", "インストールまたは更新する製品を選択してください："},
    {"web_select_products_install", "インストールする製品を選択してください："},
    {"web_select_products_upgrade", "アップグレードする製品を選択してください："},
    {"web_select_installation_types", "製品のインストールタイプを選択してください:"},
    {"web_upgrade_to", "アップグレード先:"},
    {"web_install_version", "インストールするバージョン："},
    {"web_installation_type", "インストールタイプ:"},
    {"web_preview_components", "コンポーネントの選択をプレビュー"},
    {"web_bestwith_intro",
     "選択した製品バージョンは、組み合わせるとうまく動作しません。製品バージョンを次のように選択することを"
     "お勧めします:"},
    // "<product> v.<version>" + this + "<product> v.<version>" + ".": the best partner of the first.
    {"web_works_better", " に最適な組み合わせは "},
    {"web_instead_of", "選択したバージョン: "},
    {"web_bestwith_outtro",
     "他の製品バージョンを選択するか、［続ける］をクリックして選択した製品バージョンで続行してください。"},
    {"web_customer_feedback",
     "インストールや更新の問題、およびその他の問題が発生した場合にその情報を送信して、Tavix の製品の改善に"
     "協力します。"},
    {"web_products_allready_installed",
     "最新の製品バージョンが既にインストールされています。インストールを続行しません。"},
    {"web_continue", "続ける"},
    {"web_examining_choice", "選択内容を確認しています..."},
    {"web_saving_preferences", "設定を保存しています..."},
    {"web_cancel_installation", "インストールのキャンセル"},
    // Shown by the browser's confirmation dialog from inside onclick="...": "\\n" is the
    // script's line-break escape, not a line break.
    {"web_iup_cancel_confirm", "製品のインストールが完了していません。\\nキャンセルしますか？"},

    // Components page ("select_components.html", "update_components.html", "add_components.html")
    {"web_update_components_intro", "製品コンポーネントの更新"},
    {"web_add_components_intro", "製品コンポーネントの追加と削除"},
    {"web_components_intro",
     "各コンポーネントの操作は、マークの横にある「操作」メニューで選択してください。"
     "メニューの代わりにチェックボックスが表示される製品では、インストールするコンポーネントのチェックボックスをオンにしてください。"
     "代替コンポーネントは、いずれか 1 つを選択してください。"},
    {"web_components_update",
     "更新が利用可能なコンポーネントの一覧を以下に示します。更新するコンポーネントを選択してください。"},
    {"web_components_add",
     "インストールまたは削除するコンポーネントを選択してください。コンポーネントのインストールまたは削除を"
     "キャンセルするには、元の状態を選択してください。"},
    {"web_install_product_legend1", "コンポーネントの状態: "},
    {"web_install_product_legend2", "インストール済み"},
    {"web_install_product_legend3", "更新あり"},
    {"web_install_product_legend4", "未インストール"},
    {"web_components_deps_intro1",
     "選択したコンポーネントをインストールするには、以下のコンポーネントもインストールする必要があります:"},
    {"web_components_deps_outtro",
     "これらのコンポーネントは、以下でインストール対象として選択されています。すべての追加コンポーネントの"
     "インストールを確定するには、［続ける］をクリックしてください。コンポーネントのインストールをキャンセル"
     "するには、対応するチェックボックスをオフにするか、アクションの一覧から対応するオプションを選択してください。"},
    {"web_components_deps_remove_intro1",
     "以下のコンポーネントは、削除しようとしているコンポーネントに依存しているか、インストールしようとしている"
     "コンポーネントと競合しています:"},
    {"web_components_deps_remove_outtro",
     "これらのコンポーネントは、以下で削除対象として選択されています。すべての追加コンポーネントの削除を確定"
     "するには、［続ける］をクリックしてください。特定のコンポーネントの削除またはインストールをキャンセルする"
     "には、アクションの一覧から対応するオプションを選択してください。"},
    {"web_components_deps_deselect_intro",
     "選択内容により、以下のコンポーネントはインストールもアップグレードもされません:"},
    {"web_components_deps_deselect_outro",
     "これらのコンポーネントは、以下で選択が解除されています。確定するには、"
     "［続ける］をクリックしてください。これらを残すには、依存先のコンポーネントの選択を変更してください。"},
    {"web_components_deps_denied_remove_intro",
     "以下のコンポーネントは、削除しようとしているコンポーネントに依存しているか、インストールしようとしている"
     "コンポーネントと競合していますが、暗黙的に削除することはできません:"},
    {"web_components_deps_denied_remove_outro",
     "アクションの一覧から対応するオプションを選択してこれらのコンポーネントの削除を許可するか、これらが依存する"
     "他のコンポーネントが削除されず、競合するコンポーネントがインストールされないようにしてから、［続ける］を"
     "クリックしてください。コンポーネントの削除を中止するには、［変更をキャンセル］をクリックしてください。"},
    {"web_components_deps_conflict_intro",
     "以下のコンポーネントに対するインストールリクエストまたは削除リクエストが互いに競合しています:"},
    {"web_components_deps_conflict_outro",
     "更新を続行する前に、すべての競合を解決する必要があります。競合を解決するには、一覧のコンポーネントの"
     "うち 1 つ以上の選択を解除してください。この競合を解決して［続ける］をクリックした後に、さらに競合が検出"
     "される場合があります。"},
    {"web_back", "戻る"},
    {"web_cancel_updating", "更新のキャンセル"},
    {"web_cancel_modifying", "変更をキャンセル"},
    {"web_uc_cancel_confirm", "コンポーネントの更新が完了していません。\\nキャンセルしますか？"},
    {"web_ac_cancel_confirm", "コンポーネントの追加または削除が完了していません。\\nキャンセルしますか？"},

    // Components page script. These texts, like the confirmation questions above, stand
    // between single quotes in the page's script.
    {"web_show_only_installed", "未インストールのコンポーネントのみを表示"},
    {"web_components_to_be_installed", "インストール"},
    {"web_components_to_be_removed", "削除"},
    {"web_components_dropdown_to_install", "インストール"},
    {"web_components_dropdown_delete", "削除"},
    {"web_components_dropdown_leave_installed", "インストールしたまま残す"},
    {"web_components_dropdown_do_not_install", "インストールしない"},
    {"web_components_uninstall_not_supported", "削除できません"},
    {"web_components_actions", "操作"},
    {"web_components_group_hint_selected", "（#{selected} / #{total} 件を選択済み）"},

    // Component settings page ("cp.html")
    {"web_components_params",
     "インストールまたはアップグレードするために選択した一部のコンポーネントでは、特定のパラメータを指定する"
     "必要があります。すべてのフィールドが必須です。"},
    {"web_params_note", "すべてのフィールドが必須です"},
    {"web_install_cancel_confirm", "製品のインストールが完了していません。\\nキャンセルしますか？"},
    {"web_err_pl_responce_no_prodname", "バックエンドからの応答が不正です: 製品名がありません。"},

    // Examine page ("examine.html")
    {"web_confirm_continue_setup_ignore_issues", "検出された問題にかかわらず、続行することを確認します。"},
    {"web_select_checkbox_to_continue", "インストールを続行するには、チェックボックスをオンにしてください。"},
    {"web_cancel_upgrade", "更新のキャンセル"},
    {"web_examine_before_installing", "インストール前のコンポーネントのチェック"},
    {"web_examine_before_changing", "変更前のコンポーネントのチェック"},
    {"web_examine_before_removing", "削除前のコンポーネントのチェック"},
    {"web_install_heading", "Tavix のインストール"},
    {"web_upgrade_heading", "Tavix のアップグレード"},
    {"web_remove_components_heading", "製品コンポーネントの削除"},
    {"web_cancel_product_upgrade", "アップグレードのキャンセル"},
    {"web_cancel_removal", "削除のキャンセル"},
    {"web_upgrade_cancel_confirm", "製品のアップグレードが完了していません。\\nキャンセルしますか？"},
    {"web_removal_cancel_confirm", "コンポーネントの削除が完了していません。\\nキャンセルしますか？"},
    {"web_examine_before_upgrading", "アップグレード前のコンポーネントのチェック"},

    // Progress page ("install_progress.html")
    {"web_progress_caption", "処理済みの製品:"},
    {"web_progress_waiting", "待機中..."},
    {"web_inprogress", "処理中..."},
    {"web_operations_log", "操作ログ:"},
    {"web_products_installed_success", "製品とコンポーネントに対するすべての操作が正常に完了しました。"},
    {"web_install_errors", "インストール中にエラーが発生しました。"},
    {"web_download_error_log", "エラーログをダウンロード"},
    {"web_progress_inactivity",
     "注：Tavix インストーラは 30 分間操作がないと自動的に終了します。その場合、作業を続けるには Tavix "
     "インストーラを再び起動する必要があります。"},

    // Errors of the page server's reply checks
    {"web_err_pl_responce_no_root", "バックエンドからの応答が不正です: ルート要素がありません。"},
    {"web_err_pl_responce_wrong_root", "バックエンドからの応答が不正です: ルート要素が正しくありません。"},
    {"web_err_pl_responce_no_status", "バックエンドからの応答が不正です: status 属性がありません。"},

    // Lines of the page server's log, read by the administrator: one line each.
    {"web_log_form_used", "ウェブログイン: 使用済みのログインフォームが %s から送信されたため、拒否しました。"},
    {"web_log_no_token", "ウェブログイン: トークンのないログインフォームが %s から送信されたため、拒否しました。"},
    {"web_log_wrong_password", "ウェブログイン: %s からのログインのパスワードが誤っています。"},
    {"web_log_check_unfinished", "ウェブログイン: %s のパスワード確認が時間内に終わりませんでした。"},
    {"web_log_not_answering", "ウェブログイン: システムのパスワード確認が応答しません。%s からのログインは確認されていません。"},
    {"web_log_locked", "ウェブログイン: ログインの失敗が %s 回（%s から）。このアドレスからのログインを %s 秒間拒否します。"},
    {"web_log_held_back", "ウェブログイン: ログインに関するさらに %s 行を、過去 %s 秒間に記録せずに省きました。"},
    {"web_log_connections_full", "ページサーバ: %s の接続が %s 個開いています（全体で %s 個）。これ以上は拒否します。"},
    {"web_log_accept_failed", "ページサーバ: 接続を受け付けられませんでした: %s"},
    {"web_log_refused", "ウェブログイン: %s からのログインを拒否しました。このアドレスからのログインは %s 秒後に再び確認します。"},
    {"web_log_busy", "ウェブログイン: パスワード確認の空きがありません。%s には %s 秒後に再試行するよう伝えました。"},
};

const CatalogueTable webTable = OM_CATALOGUE_TABLE(webTexts);
}  // namespace catalogue_ja_JP
