/*
 * Holds a static set of Japanese message texts and wraps it as one table for a message catalogue.
 * It is data only: no function is defined here, and values enter a text only when other code fills
 * its fields. Each row pairs a message key with its text, and the rows sit in one constant array
 * from which the table at the end is built. The key is the link to the code that raises a message,
 * so a text can be reworded freely while its key and fields must stay as they are. Besides errors,
 * the rows cover parameter checks, warnings and log lines.
 */
#include "messages/CatalogueTable.h"

// The Japanese error texts, laid over the English ones under "ja_JP.UTF-8". Each keeps
// the "%s" fields of its English twin in number and order; where Japanese would put the
// values the other way round, the sentence is split or a remark in parentheses carries
// the later value. Sentences are polite and end with "。"; clauses are parted by "、",
// never by an ASCII comma. One blank stands between Latin text (names, values, fields)
// and kana or kanji, none next to full-width punctuation. Texts that a raiser continues
// on the same line end on "。" without the English trailing blank, but for the three
// whose list follows after a blank. The rows kept for compatibility, which nothing
// raises, are not written: they read in English.
namespace catalogue_ja_JP {
// Fields carry no position numbers, so only their order ties a value to its place. In
// "err_prod_ver_already_installed", the values 2.1 and panel give version 2.1 of product 'panel';
// swapping the two fields still compiles but mislabels both. Numbers such as ports and seconds
// also use "%s", so they are filled in as text. Adjacent literals join with nothing between them:
// a blank wanted at a break must stand inside the quotes, as after "--help-options ", while
// Japanese split mid-sentence needs none. Without a u8 prefix, the bytes follow the compiler's
// character sets, which must be UTF-8 to fit the locale.
const CatalogueEntry errorTexts[] = {
    // Foundation: commands, locks, regular expressions, files
    {"err_exec_cmd", " フルコマンド：%s"},
    {"err_web_no_releases", "リリースがまだ選択されていません。"},
    {"err_web_job_running", "バックグラウンドでインストールが実行中です。"},
    {"err_web_exit_job_running", "現在は終了できません。バックグラウンドでインストールが実行中です。"},
    {"err_web_no_product_icon", "カタログに製品 '%s' のアイコンが定義されていません。"},
    {"err_web_not_started", "ウェブインターフェイスが起動しませんでした。そのバックエンドが応答しません。ログファイルを参照してください。"},
    {"err_web_server_start", "内蔵ウェブサーバを起動できません。"},
    {"err_web_server_fork", "内蔵ウェブサーバを起動できません。%s"},
    {"err_web_form_control_char", "フォームで指定された ID に制御文字が含まれています。このフォームは拒否されます。"},
    {"err_login_form_mac", "ログインフォームに署名できません。HMAC-SHA256 が失敗しました。"},
    {"err_random_read", "%s からランダムなバイトを読み取れません。%s"},
    {"err_certificate_create", "ウェブインターフェイス用の自己署名証明書 %s を作成できません。"},
    {"err_exec_pipefail", "プロセス間の内部通信用のパイプを作成できませんでした。"},
    {"err_exec_forkfail", "外部コマンドの実行に失敗しました。fork() 操作に失敗しました。"},
    {"err_exec_execfail", "外部コマンドの実行に失敗しました。exec() 操作に失敗しました。"},
    {"err_exec_signal", "システムから処理されないシグナルを受信したため、実行中のプロセスが終了しました。"},
    {"err_exec_cmd_not_found", "外部コマンド '%s' の実行に失敗しました。コマンドが見つかりません。"},
    {"err_exec_non_zero", "外部コマンド '%s' がゼロ以外のステータス %s で終了しました。"},
    {"err_empty_output", "%s ユーティリティからデータを受信しませんでした。"},
    {"err_lock_get", "システムエラーのため、ファイル &lt;file name&gt; のロックに失敗しました。"},
    {"err_lock_locked", "Tavix インストーラは既に実行中です。"},
    {"err_lock_file", "システムエラーのため、ファイル %s のロックに失敗しました。%s"},
    {"err_lock_shutdown", "ファイル %s のロックを解除できません"},
    {"err_bad_semnum", "ファイルのロック中にエラーが発生しました。 Lock のエラー、行.."},
    {"err_lock_failed", "ファイル %s をロックできません: %s"},
    {"err_unlock_failed", "ファイル %s のロックを解除できません: %s"},
    {"err_lock_test", "ファイル %s がロックされているかどうかを確認できません。%s"},
    {"err_non_digit", "数値の形式が無効です。"},
    {"err_bad_regexp", "正規表現 '%s' をコンパイルできません。%s"},
    {"err_bad_match_arg",
     "インストーラの内部エラー: テキスト文字列の代わりに NULL 引数が指定されました (Regexp、match()、31 行)。"},
    {"err_regexp_nomem", "正規表現を使用した検索中に、システムのメモリが不足しました。"},
    {"err_bad_subexpr",
     "関数 getNumSubexpr の呼び出しに失敗しました。 この関数は、部分式を含む正規表現のみを受け付けます。"},
    {"err_bad_subexpr2",
     "関数 matchSub の呼び出しに失敗しました。 この関数は、部分式を含む正規表現のみを受け付けます。"},
    {"err_regexp_nomem2", "正規表現を使用した検索の実行中に、システムのメモリが不足しました。"},
    {"err_bad_submatch",
     "getMatch 関数の呼び出しに失敗しました: この関数は、submatch をサポートする正規表現のみを受け付けます。"},
    {"err_badmatch",
     "getMatch 関数の呼び出しに失敗しました。 この関数は部分式をサポートしていません。 "
     "部分式を使用するには matchSub 関数が必要です。"},
    {"err_spsepval",
     "行 '%s' に構文エラーがあります。\n"
     "値は空白で区切る必要があります。"},
    {"err_mkdir", "ディレクトリ %s の作成に失敗しました。%s"},
    {"err_rmfile2", "ファイル %s を削除できません。%s"},
    {"err_copy1", "ファイル %s が存在しないため、コピーできません。"},
    {"err_copy2", "ファイル %s をコピーできません。%s はファイルではなくディレクトリです。"},
    {"err_copy3", "ファイル %s を %s にコピーできません。同じ名前のファイルが既に存在します。"},
    {"err_fileread1", "ファイル %s を開くのに失敗しました。%s"},
    {"err_filewrite1", "書き込み用にファイル %s を開くのに失敗しました。%s"},
    {"err_fileread2", "ファイル %s の読み込みに失敗しました。%s"},
    {"err_filewrite2", "ファイル %s への書き込みに失敗しました: %s"},
    {"err_misfile", "ファイル %s が見つかりませんでした。"},
    {"err_rcfile_open", "インストーラの構成ファイル %s を読み込めません。"},
    {"err_unkn_option",
     "不明なオプションが指定されました。使用しているオプションベースのインターフェイスで使用可能なオプションを確認するには、Tavix インストーラを --help-options "
     "オプション付きで実行してください。"},
    {"err_unkn_arg",
     "コマンドライン解析エラー：オプションの後に引数を指定することはできません。\n"
     "最後のオプションの後に以下の引数があります：\n"},
    {"err_cmd_override",
     "正しくないオプションの組み合わせが指定されました。\n"
     "オプション %s と %s を同時に使用することはできません。\n"
     "詳細はインストーラのヘルプページを参照してください（Tavix インストーラを --help-options "
     "オプション付きで実行します）。"},
    {"err_bool_val",
     "不正な値 '%s' がパラメータ '%s' に指定されました。\n"
     "このパラメータには 'yes' または 'no' の値のみを使用できます。"},
    {"err_rc_syntax", "Tavix インストーラの構成ファイルに構文エラーがあります。"},
    {"err_rc_param", "警告：Tavix インストーラの構成ファイルに不明なパラメータがあります。"},
    {"err_rc_ignored", "警告：Tavix インストーラの構成ファイルにある非推奨のパラメータを無視しました。"},
    {"err_rc_line",
     "'%s'\n"
     "すべての行は  'parameter_name=parameter_value' の形式で記述する必要があります。"},
    {"err_rc_eqsign",
     "'%s'。\n"
     "等号（=）がありません。\n"
     "すべての行は 'parameter_name=parameter_value' の形式で記述する必要があります。"},
    {"err_rc_value",
     "'%s' - パラメータの値がありません。\n"
     "すべての行は 'parameter_name=parameter_value' の形式で記述する必要があります。"},
    {"err_noquote_closed", "閉じ引用符が見つかりませんでした。"},
    {"err_file_create", "ファイル %s を作成できません"},
    {"err_unsafe_file_path", "カタログがダウンロードディレクトリ外のファイルを指定しています"},
    // Nine lines of 64 to 75 columns, a kana or kanji taking two.
    {"err_ssl_strong_recomended",
     "警告：管理者パスワードが第三者に傍受されるのを防ぐため、ウェブベースの\n"
     "インストールウィザードには安全な接続で接続することをお勧めします。\n"
     "そのためには、次のコマンド installer_file_name --web-interface --ssl-cert\n"
     "/root/my_server_cert.pem を実行してください。/root/my_server_cert.pem\n"
     "は、Tavix への安全な接続に使用する SSL 証明書ファイルのパスです。\n"
     "これは、認証局から購入した有効な SSL 証明書か、自己署名 SSL 証明書の\n"
     "いずれかです。セキュリティ上のリスクを理解し、安全な接続を使わないことを\n"
     "選択した場合は、installer_file_name --web-interface --without-ssl を\n"
     "実行してください。\n"},
    {"err_param_invalid", "設定 '%s' を適用できません。値が正しくありません（%s）"},
    {"param_path_not_valid", "指定されたパスは無効です。"},
    {"param_path_not_full", "指定されたパスは完全なパスではありません。完全なパスを指定してください。"},
    {"param_path_not_directory", "指定されたパスはディレクトリではありません。"},
    {"param_path_contains_invalid_characters",
     "指定されたパスにサポートされていない文字が含まれています。ラテン文字のみがサポートされています。"},
    {"param_path_not_exists", "指定されたパスは存在しません。"},
    {"param_password_too_short", "指定されたパスワードは短すぎます。 パスワードは %s 文字以上にする必要があります。"},
    {"param_password_too_long", "指定されたパスワードは長すぎます。パスワードは %s 文字以下にする必要があります。"},
    {"param_password_contains_invalid_characters", "指定されたパスワードにサポートされていない記号が含まれています。"},
    {"param_password_validation_failed", "不明な理由により、指定されたパスワードを検証できませんでした。"},
    {"err_retry_arg", "オプション %s の引数が正しくありません。正の整数を指定する必要があります。"},
    {"err_opt_conflict", "オプション '--%s' と '--%s' を同時に指定することはできません"},
    {"err_opt_requires", "オプション '--%s' を使用するには、オプション '--%s' を指定する必要があります"},
    {"err_opt_list_requires_exact_release",
     "オプション --presets、--components、--options には、特定のリリースをリリース ID または製品 ID と"
     "バージョンとして指定する必要があります。"},
    {"err_opt_list_option_requires_release",
     "オプション '--%s' には特定のリリースの指定が必要です。リリース ID、または製品 ID とバージョンを指定してください。使用できるリリース ID は %s です。"},
    {"err_opt_version_requires_prod_id",
     "リリースを指定するには、バージョン '%s' とともに製品 ID を指定する必要があります"},
    {"err_opt_no_rel_for_version_in_prod_id", "バージョン '%s' のリリース（製品 '%s'）が見つかりません"},
    {"err_opt_no_rel_id", "ID '%s' のリリースが見つかりません"},
    {"err_opt_only_prod_id_selector", "'%s' コマンドには製品 ID セレクタのみを指定できます。"},
    {"err_opt_no_installed_prods",
     "まだ製品がインストールされていません。まず 'install' コマンドを使用して製品をインストールしてください。"},
    {"err_opt_panel_only_requires_tavix",
     "--panel-only オプションでは製品 ID セレクタに '%s' を指定する必要がありますが、'%s' が指定されました"},
    {"err_opt_need_prod_id",
     "コマンドラインに製品 ID セレクタを追加して、変更する製品を指定してください。現在インストールされている"
     "製品： %s"},
    {"err_opt_unknown_command",
     "不明なコマンド：%s\n"
     "使用可能なコマンドの一覧は、引数なしの 'help' コマンドで表示できます。"},
    {"err_opt_selector_no_match",
     "セレクタ '%s' は、どの製品 ID、リリース ID、リリース階層、リリースバージョンにも一致しません。"},
    {"err_opt_selector_ambigous", "セレクタ '%s' はあいまいです。"},
    {"err_opt_selector_use_list",
     "既知のエンティティを一覧表示するには、 'list' または 'list-all' コマンドを使用してください。"},
    {"err_opt_selector_multiple_prod_ids", "一度に複数の製品を選択することはできません：%s。"},
    {"err_opt_selector_multiple_rel_ids", "一度に複数のリリース ID を選択することはできません：%s。"},
    {"err_opt_selector_multiple_versions", "一度に複数のバージョンを選択することはできません：%s。"},
    {"err_opt_selector_rel_id_and_version", "リリース ID '%s' とバージョン '%s' を同時に選択することはできません。"},
    {"err_opt_selector_only_one", "コマンドラインではそのうち 1 つだけを指定してください。"},
    {"err_opt_show_options_wo_components", "オプション --show-options は --show-components と一緒にのみ使用できます"},
    {"err_opt_int_uninst_wo_rm_everything",
     "オプション --interactive-uninstall は --remove-everything と一緒にのみ使用できます"},

    // Package model, versions, package cache and installed packages
    {"err_no_debpartver", "DebVersion の &lt;line number&gt; 行で内部エラーが発生しました"},
    {"err_bad_pkgtag", "Tavix インストーラの構成ファイルにエラーがあります。"},
    {"err_basepkg_noread", "内部エラー: readInfo() メソッドは Package クラスではサポートされていません"},
    {"err_cache_pkgvers", "パッケージの説明にバージョン番号がありません。"},
    {"err_cache_semicolon", "パッケージの説明のエントリが不正です。 2 番目の文字がコロンではありません。"},
    {"err_cache_shortline",
     "パッケージの説明が不正です:\n"
     "説明としては短すぎる行があります。"},
    {"err_cache_multitag", "パッケージの説明に重複したエントリがあります。"},
    {"err_cache_descend", "パッケージの説明が不正です。"},
    {"err_cache_unexpend", "ファイルが不完全です"},
    {"err_deps_nochance", "パッケージの依存性の問題により、選択されたコンポーネントをインストールできません。"},
    {"err_bad_deps", "パッケージの依存性に問題があるため、選択されたコンポーネントをインストールできません。"},
    {"err_deps_badpkg", "パッケージ %s がシステムから削除されるまで、インストールを続行できません。"},
    {"err_deps_resolve_build", "\"%s\" パッケージをインストールできません。"},
    {"err_deps_install_build",
     "\"%s\" の依存性を解決できませんでした。\n"
     "この依存性は \"%s\" パッケージに必要です。"},
    {"err_rpm_read_config", "RPM ライブラリの初期化に失敗しました。"},
    {"err_deb_info_brief",
     "システムにインストールされているパッケージの情報を取得できません:\n"
     "dpkg-query ユーティリティの出力の読み込みに失敗しました。"},
    {"err_rpm_info_brief",
     "システムにインストールされているパッケージの情報を取得できません。\n"
     "rpm ユーティリティの出力の読み込みに失敗しました。"},
    {"err_rpm_info_full", "システムにインストールされているパッケージの詳細情報を取得できません。"},
    {"err_rpm_info_full_read",
     "システムにインストールされているパッケージの詳細情報を取得できません。\n"
     "rpm ユーティリティの出力を開くのに失敗しました。"},
    {"err_rpm_info_full_read_done",
     "システムにインストールされているパッケージの詳細情報を取得できません。\n"
     "rpm ユーティリティの出力の読み込みに失敗しました。"},
    {"err_empty_version", "バージョンが指定されていません。Version のエラーです。"},
    {"err_pkgread", "%s パッケージファイルの読み込みに失敗しました。"},

    // Product catalogue files and downloads
    {"err_inf3_parse",
     "ファイル %s に構文エラーがあります:\n"
     "%s"},
    {"err_inf3_root", "ファイル %s に XML ルートエレメントが見つかりませんでした"},
    {"err_inf3_nonprod",
     "ファイル %s に構文エラーがあります:\n"
     "ルートエレメントの名前が正しくありません。"},
    {"err_inf3_noid", "ルートエレメントの 'id' 属性がファイル %s に見つかりませんでした"},
    {"err_prod_keypkg", "製品のキーパッケージのリストがファイル %s に見つかりませんでした"},
    {"err_inf3_norel", "ファイル %s に製品のリリースバージョンのリストがありません"},
    {"err_inf3_relid", "'id' リリースバージョン属性がファイル %s に見つかりませんでした（%s 中）"},
    {"err_inf3_relname", "'name' リリースバージョン属性がファイル %s に見つかりませんでした（%s 中）"},
    {"err_inf3_relver", "'version' リリースバージョン属性がファイル %s に見つかりませんでした（%s 中）"},
    {"err_inf3_upgalw", "'upgrade_allowed_from' リリースバージョン属性がファイル %s に見つかりませんでした（%s 中）"},
    {"err_inf3_vndr", "'os_vendor' ビルド属性がファイル %s に見つかりませんでした（%s 中）"},
    {"err_inf3_osname", "'os_name' ビルド属性がファイル %s に見つかりませんでした（%s 中）"},
    {"err_inf3_osver", "'os_version' ビルド属性がファイル %s に見つかりませんでした（%s 中）"},
    {"err_inf3_osarch", "'os_arch' ビルド属性がファイル %s に見つかりませんでした（%s 中）"},
    {"err_inf3_bcfg", "'config' ビルド属性がファイル %s に見つかりませんでした（%s 中）"},
    {"err_missing_attr", "属性 %s が見つかりませんでした。"},
    {"err_inf_fname", "'config' ビルド属性が空です。"},
    {"err_config_parse",
     "ファイル %s に構文エラーがあります:\n"
     "%s"},
    {"err_binf3_build", "ファイル %s のルートエレメントの名前が正しくありません"},
    {"err_binf3_comps", "製品コンポーネントのリストがファイル %s に見つかりませんでした"},
    {"err_binf3_compkey", "コンポーネント %s のキーパッケージのリストが空です"},
    {"err_incompatible_products", "製品 '%s' と '%s' を同じサーバにインストールすることはできません。"},
    {"err_build_incomp", "インストールしようとしたビルドバージョンは、お使いの OS に適していません。"},
    {"err_curl_init", "'curl' ライブラリの初期化に失敗しました"},
    {"err_srcs_empty", "パッケージのダウンロード元が指定されていないため、パッケージを取得できません。"},
    {"err_curl_setup", "「curl」ライブラリのセットアップに失敗しました"},
    {"err_pkg_dwnld", "ファイル %s のダウンロードに失敗しました。%s"},
    {"err_source_unreachable",
     "インストールソース %s を読み込めませんでした。アドレスと応答を確認するか、--source で別のソースを指定するか、%s で各ファイルの試行回数を増やしてください。"},
    {"err_source_no_answer", "インストールソース %s が応答しませんでした（接続が拒否されたか、ホストが不明または到達できません）。アドレスを確認するか、--source で別のソースを指定してください。"},
    {"err_source_too_slow", "インストールソース %s が時間内に応答しませんでした。%s で各ファイルの再試行回数を増やしてください。"},
    {"err_source_silent", "インストールソース %s からタイムアウトまでに応答がありませんでした。アドレスと、途中のプロキシまたはファイアウォールが接続を止めていないかを確認するか、--source で別のソースを指定してください。"},
    {"err_redirect_silent", "インストールソース %s が要求をホスト %s に転送しましたが、そのホストからタイムアウトまでに応答がありませんでした。途中のプロキシまたはファイアウォールがそのホストへの接続を止めていないかを確認するか、--source で別のソースを指定してください。"},
    {"err_host_not_asked_again", "ホスト %s はこの実行の中で先に応答しなかったため、再度は問い合わせません。"},
    {"err_transfer_resolve_host", "ホスト %s の名前を解決できませんでした。"},
    {"err_transfer_resolve_proxy", "プロキシ %s の名前を解決できませんでした。"},
    {"err_transfer_connect", "ホスト %s のポート %s に接続できませんでした。"},
    {"err_transfer_timed_out", "ホスト %s のポート %s から制限時間 %s 秒以内に応答がありませんでした。"},
    {"err_transfer_too_slow", "ホスト %s から %s 秒間続けて送られたデータが少なすぎました。"},
    {"err_transfer_tls", "ホスト %s のポート %s との安全な接続を確立できませんでした。"},
    {"err_transfer_certificate", "ホスト %s の証明書を検証できませんでした。"},
    {"err_transfer_http_status", "ホスト %s はステータス %s で応答しました。"},
    {"err_transfer_write", "受信したデータを書き込めませんでした。"},
    {"err_transfer_broken", "応答全体を受信する前に、ホスト %s との接続が切断されました。"},
    {"err_transfer_redirects", "ホスト %s が要求の転送を繰り返しすぎました。"},
    {"err_transfer_aborted", "ホスト %s からの転送が停止されました。"},
    {"err_transfer_other", "ホスト %s からの転送に失敗しました。転送エラーは %s です。"},
    {"err_transfer_protocol", "アドレス %s またはその転送先のアドレスは、ここでは許可されていないプロトコルを使用しています。"},
    {"err_transfer_shorter", "ホスト %s から受信したファイルが、以前の試行時より短くなっています。"},
    {"err_source_dir_missing",
     "インストールソースのディレクトリ %s が見つかりませんでした。存在するディレクトリを --source で指定してください。"},
    {"err_mk5check",
     "%s ファイルの MD5 チェックサムが、構成ファイルに指定された値と一致しません。期待される値：%s、実際の値：%s"},
    {"err_rel_notsupp", "選択したリリースバージョンは、お使いの OS では利用できません。"},
    {"err_no_prod_rel_id_advice",
     "インストール可能な製品とその最新リリースの一覧を表示するには、Tavix インストーラを --show-releases "
     "オプションまたは 'list' コマンド付きで実行してください。インストールソースにあるすべての製品とその"
     "リリースの一覧を表示するには、--show-all-releases オプションまたは 'list-all' コマンドを使用してください。"},
    {"err_no_product_id", "インストールソースに ID '%s' の製品はありません。"},
    {"err_no_release_id", "ID '%s' のリリース（製品 '%s'）はインストールソースにありません。"},
    {"err_no_space2", "ファイルをダウンロードできませんでした。ディスクの空き容量が不足している可能性があります。\n"},
    {"err_md5_pre", "ファイル %s の MD5 checksum を計算できません。"},
    {"err_bad_keypackages", "製品コンポーネント '%s' のキーパッケージのリストの作成に失敗しました。"},
    {"err_download_mkdir", "ディレクトリ %s を作成できません。"},
    {"err_ext_catalog_feed_parse", "拡張カタログフィードの解析に失敗しました：%s"},
    {"err_ext_catalog_feed_parse_item", "拡張カタログフィードの項目の解析に失敗しました：%s"},
    {"err_ext_catalog_collect_packages", "拡張カタログのパッケージの収集に失敗しました： %s"},

    // Component trees and selection
    {"err_bad_component", "コンポーネントの説明にコンポーネント名が指定されていません。"},
    {"err_unkn_comp_status", "製品コンポーネントに不明なコードが割り当てられました。"},
    {"err_binf3_nocomps2", "製品コンポーネントのリストが空です。"},
    {"err_comp_notavail", "コンポーネント %s は利用できません。"},
    {"err_comp_required",
     "コンポーネント %s を除外できません:\n"
     "必須コンポーネントです。"},
    {"err_comprem_required",
     "コンポーネント %s を削除できません。\n"
     "必須コンポーネントです。"},
    {"err_misheaders", "Tavix インストーラの構成ファイル %s と %s に含まれるパッケージのリストが一致しません。"},
    {"err_mispkg", "パッケージ %s はどのパッケージリポジトリにも見つからなかったため、インストールできません。"},
    {"err_empty_comp", "%s コンポーネントにパッケージがありません。"},
    {"err_examine_launch_failed", "チェックスクリプト '%s' の起動に失敗しました。"},
    {"err_comps_not_found", "以下の製品コンポーネントが見つかりませんでした：%s。 "},
    {"err_comps_not_found_in_prod", "製品 '%s' で以下のコンポーネントが見つかりませんでした：%s。 "},
    {"err_comps_not_found_use_list",
     "使用可能なコンポーネントの名前を確認するには、'list' コマンドを使用してください。"},
    {"err_deb_info_apt_cache", "apt リポジトリから %s パッケージの情報を取得するのに失敗しました。"},
    {"err_exec_dpkg_arch_register", "コマンド `/usr/bin/dpkg --add-architecture %s` を実行できませんでした"},
    {"err_dpkg_arch_register",
     "%s アーキテクチャを追加できません。コマンド `/usr/bin/dpkg --add-architecture %s` を手動で実行し、"
     "インストールまたはアップグレードを再開してください。"},
    {"err_aptget_update_exec", "apt キャッシュの更新に失敗しました"},
    {"err_no_apt", "'apt' ユーティリティがシステムに見つかりませんでした。"},
    {"err_debinstall", "パッケージのインストール中にエラーが発生しました。"},
    {"err_deb_inst_exec", "パッケージのインストールコマンドの実行に失敗しました。"},
    {"err_downgrade",
     "システムには、より新しいバージョンの %s パッケージがインストールされています。\n"
     "インストールを続行しません。"},
    {"err_unkn_pkgtype", "Installer、251 行の内部エラー: 不明なパッケージタイプです。"},
    {"err_prep_group", "パッケージの依存性に問題があるため、要求されたパッケージをインストールできません。"},
    {"err_syscache_open", "ファイル %s を開くのに失敗しました。"},
    {"err_syscache_read", "ファイル %s からパッケージの説明を読み込むのに失敗しました。"},
    {"err_no_cm", "SourceSysStd、36 行で内部エラーが発生しました。ComponentManager オブジェクトがありません。"},
    {"err_deb_initobj", "内部エラー: システムコンフィギュレータのタイプに互換性がありません。"},
    {"err_yum_not_found", "Yum ユーティリティがシステムにインストールされていません。"},
    {"err_yum_no_repos", "有効な Yum リポジトリがありません。インストールできません。"},
    {"err_pkginst_yum", "Yum ユーティリティによる必要なパッケージのインストールに失敗しました。"},
    {"err_installation_stopped", "インストールを続行しません"},
    {"err_installation_stopped_apt_error", "apt-get が以下のメッセージを出して失敗しました："},
    {"err_prodpkg_read", "製品パッケージの情報の読み込みに失敗しました。"},
    {"err_sysconf_init", "内部エラー: 関数の呼び出し順序が正しくありません。"},
    {"err_prep_actions_failed",
     "インストールの PREP アクションの実行中にエラーが発生しました（詳細はログを確認してください）。"
     "インストールはロールバックされました。"},
    {"err_post_actions_failed",
     "インストールの POST アクションの実行中にエラーが発生しました（詳細はログを確認してください）。"},
    {"err_ext_package_install",
     "拡張 '%s'（パッケージ：%s）のインストールに失敗しました：\n"
     "%s"},
    {"err_ext_package_remove",
     "拡張 '%s'（パッケージ：%s）のアンインストールに失敗しました：\n"
     "%s"},

    // Start-up, run control and self-upgrade
    {"err_self_upgrade_no_md5sum", "新しい Tavix インストーラバイナリの MD5 sum をダウンロードできません。"},
    {"err_selfupg_avail_ver_too_low",
     "ダウンロードされたバージョン %s は、選択した製品のインストールには適していません。"},
    {"err_unable_to_satisfy_version",
     "必要なバージョン '%s' がサーバに見つかりませんでした。\n"
     "インストールソースの構成エラーが原因である可能性があります。"},
    {"err_self_upgrade_failed", "必要なバージョンの Tavix インストーラを取得できません。"},
    {"err_deps_conflict", "以下のコンポーネントに対するインストールリクエストまたは削除リクエストが競合しています。"},
    {"err_deps_deny_implicit_remove",
     "要求されたコンポーネントの一部を削除するには、以下のコンポーネントも明示的に削除する必要があります： "},
    {"err_no_inst_types", "既にインストールされている製品のインストールタイプは選択できません。"},
    {"err_undef_wmode", "main、348 行の内部エラー: 不明な動作モードです。"},
    {"err_rel_nocurrent",
     "ID '%s' の製品の現在インストールされているバージョンは、インストールソースから入手できなくなりました。\n"
     "ソフトウェアのアップデートを受け取るには、次に利用可能な製品バージョンにアップグレードしてください。"},
    {"err_prod_nocurrent", "製品 '%s' はまだインストールされていません。"},
    {"err_no_command",
     "コマンドオプションが指定されていません。\n"
     "コマンドオプションの一覧を表示するには、Tavix インストーラユーティリティを --help-options オプション付きで実行してください。"},
    {"err_stopped_by_user", "インストールはユーザの要求により停止されました。"},
    {"err_chk_exclusive", "Tavix インストーラが既に実行中かどうかの確認に失敗しました。"},
    {"err_examine_stopped",
     "\n"
     "検出されたすべての問題を解決し、Tavix インストーラを再び実行してください。"},
    {"err_custom_installation_in_non_interactive_mode",
     "--installation-type Custom は非対話モードでは使用できません。カスタムインストールを実行するには、"
     "--install-component オプションを使用してください。"},
    {"err_not_root", "Tavix インストーラは root 権限で実行してください。"},
    {"err_not_root_hint", "root として実行してください。例えば 'sudo' を使います。"},
    {"err_opt_parse_add", "このコマンドで使用可能なオプションについて詳しくは、Tavix インストーラを 'help %s -v' オプション付きで実行してください。"},
    {"err_prod_ver_already_installed",
     "バージョン %s の製品 '%s' は既にインストールされています。アップデートするには 'update' コマンドを、"
     "追加のコンポーネントをインストールするには 'add' コマンドを使用してください。"},

    // Console pages and reports
    {"err_comp_instalr", "コンポーネント %s は既にインストールされています。"},
    {"err_comp_uninstall_not_supported", "コンポーネント %s は削除できません。"},
    {"err_src_xmlblist", "オプション --enable-xml-output と --show-os-list を同時に使用することはできません。"},
    {"err_user_lost", "Ctrl + D を押したため、セッションが終了しました。"},
    {"err_show_pkglist", "パッケージの一覧を表示できません。"},
    {"err_passwds_missmatch", "指定されたパスワードが一致しません"},
    {"err_cmd_upgrade_no_smth", "'upgrade' コマンドでは、リリースを明示的に指定する必要があります。"},
    {"err_cmd_upgrade_no_product",
     "まず、アップグレード先の製品の ID を上の表または 'list' コマンドの出力から選び、コマンドラインに"
     "追加してください。"},
    {"err_cmd_upgrade_no_release",
     "コマンドラインに製品 ID とリリースバージョンの両方、またはリリース ID が指定されていることを確認して"
     "ください。指定できる値については、上の表または 'list' コマンドの出力を参照してください。"},
    {"err_no_such_inst_type", "インストールタイプ '%s' は製品 '%s' にありません。インストールタイプ：%s。"},
    {"err_pm_stopped_unchanged", "パッケージマネージャーは、パッケージを変更する前に停止されました。"},
    {"err_pm_let_finish_succeeded",
     "パッケージマネージャーはすでにパッケージの変更を始めていたため、最後まで実行させました"
     "。トランザクションは成功しました。インストール後のアクションは実行されていません。"},
    {"err_pm_let_finish_failed",
     "パッケージマネージャーはすでにパッケージの変更を始めていたため、最後まで実行させました。トランザクションは失敗"
     "しました（終了ステータス %s）。"},
    {"err_apt_policy_empty", "（apt-cache policy は何も出力しませんでした。終了ステータス %s）"},
    {"log_termination_waits", "'%s' が開始した変更を終えるまで、終了を待機します。"},
    {"log_termination_signal", "%s のプロセスが終了シグナルを受け取ったため、動作を停止します（シグナル番号 %s）。"},
    {"log_termination", "%s のプロセスが終了シグナルを受け取ったため、動作を停止します。"},
    {"warn_works_better_with", "%s は %s %s との組み合わせで最もよく動作しますが、%s が選択されました。"},
    {"warn_sources_not_removed", "一時的なパッケージソースを削除できませんでした。"},
    {"warn_config_not_rolled_back", "パッケージマネージャーの設定を元に戻せませんでした。"},
    {"err_catalogue_file_failed", "%s を処理できません：%s"},
    {"err_files_or", "%s または %s"},
};

// Built from the array itself, whose bound the compiler counts from the rows, so adding or
// dropping a row needs no number changed here. The array must stay defined above this line, since
// its name is used here. The enclosing namespace keeps both names apart from equal ones in other
// namespaces. A constant at namespace scope is private to its source file unless an earlier
// declaration makes it extern, so code elsewhere can link to this table by name only if such a
// declaration is visible here; renaming the table or the namespace must be matched there.
const CatalogueTable errorTable = OM_CATALOGUE_TABLE(errorTexts);
}  // namespace catalogue_ja_JP
