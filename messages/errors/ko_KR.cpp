/*
 * Pairs message keys with Korean sentences and packs the pairs into one table for the catalogue.
 * No function here runs or formats anything: a text is found by its key, and its "%s" fields take
 * the caller's values from left to right. The array of pairs comes first and the table is built
 * from it, both inside a namespace of their own, so other languages can use the same two names
 * without a clash. Since a key without a row reads in English, a mistyped key shows up as an
 * English sentence among Korean ones and not as a build error.
 */
#include "messages/CatalogueTable.h"

// The Korean error texts, laid over the English ones under "ko_KR.UTF-8". Sentences are
// in the formal polite style and end with "."; only ASCII punctuation occurs. Each text
// keeps the "%s" fields of its English twin in number and order, so where Korean puts
// the verb last the sentence is built around the English order of the values. A
// particle that follows a value known only at run time stands in both of its forms, the
// second in parentheses ("%s을(를)"). A blank stands before every line break, and texts
// that a raiser continues on the same line keep the English trailing blank. The rows kept
// for compatibility, which nothing raises, are not written: they read in English.
namespace catalogue_ko_KR {
// A "%s" carries no position number, so the order of fields in a sentence decides which value
// lands where. In err_no_release_id the release comes first and the product follows in
// parentheses: values r1 and p1 give 'r1' as the release and 'p1' as the product. Putting the
// product first, as Korean would more naturally do, would swap the two without any compile error.
// Numbers such as ports and exit statuses also go through "%s". Option names, command words and
// 'yes' or 'no' stay in English because the user has to type them exactly so.
const CatalogueEntry errorTexts[] = {
    // Foundation: commands, locks, regular expressions, files
    {"err_exec_cmd", " 전체 명령: %s"},
    {"err_internal_at", "Tavix Installer %s, 개정 %s에서 내부 오류가 발생했습니다. 위치: %s, 줄 %s."},
    {"err_webui_request_too_large", "요청이 페이지에서 읽을 수 있는 최대 %s바이트보다 큽니다."},
    {"err_webui_request_too_dense", "요청에 페이지에서 읽을 수 있는 최대 %s개보다 많은 요소와 특성이 들어 있습니다."},
    {"err_webui_poll", "웹 인터페이스가 요청을 기다릴 수 없습니다: %s"},
    {"err_rpm_header", "패키지 파일 %s의 헤더에 필요한 값이 없습니다."},
    {"err_resolver_empty_start", "종속성 해결기에 시작할 패키지가 하나도 주어지지 않았습니다."},
    {"err_dep_no_solution", "'%s' 종속성(%s)에 대한 해결책을 찾을 수 없습니다."},
    {"err_gpg_not_armoured", "텍스트가 rpm이 읽을 수 있는 ASCII 아머 형식의 공개 키가 아닙니다."},
    {"err_gpg_import", "GPG 키를 가져올 수 없습니다."},
    {"err_gpg_export", "GPG 키링을 내보낼 수 없습니다."},
    {"err_gpg_no_program", "gnupg, gnupg2, gnupg1 중 어느 것도 설치되어 있지 않은 것 같습니다: GPG 키를 가져올 수 없습니다."},
    {"err_gpg_temp_home", "gpg용 임시 홈 폴더를 만들 수 없습니다: %s"},
    {"err_gpg_temp_key", "GPG 공개 키를 저장할 임시 파일을 만들 수 없습니다: %s"},
    {"err_gpg_os_unsupported", "Tavix Installer는 이 운영 체제에서 GPG 키를 관리할 수 없습니다."},
    {"err_apt_source_no_folder", "APT 소스 '%s'(빌드 설명 %s)에 폴더가 지정되어 있지 않으므로 카탈로그 파일 %s 아래에 둘 수 없습니다."},
    {"err_build_control_char", "값 '%s'(빌드 설명 %s)에 리포지토리 파일이 담을 수 없는 제어 문자가 들어 있습니다."},
    {"err_os_template_twice", "OS 템플릿 이름이 이미 %s(으)로 설정되어 있습니다. %s(으)로 또 설정할 수 없습니다."},
    {"err_apt_sources_dir_missing", "APT 소스를 구성할 수 없습니다: %s을(를) 찾을 수 없습니다."},
    {"err_apt_no_release_source", "APT 소프트웨어 소스 구성에서 시스템 패키지(릴리스 %s)의 소스를 찾을 수 없습니다:\n%s"},
    {"err_exec_pipefail", "프로세스 간 내부 통신을 위한 파이프를 만들 수 없습니다."},
    {"err_exec_forkfail", "외부 명령을 실행하지 못함: fork() 작업이 실패했습니다."},
    {"err_exec_execfail", "외부 명령을 실행하지 못함: exec() 작업이 실패했습니다."},
    {"err_exec_signal", "시스템에서 처리되지 않은 신호를 받아 실행 중인 프로세스가 종료되었습니다."},
    {"err_exec_cmd_not_found", "외부 명령 %s을(를) 실행하지 못함: 명령을 찾을 수 없습니다."},
    {"err_exec_non_zero",
     "외부 명령 '%s'이(가) 0이 아닌 상태 코드 %s(으)로 종료되었습니다."},
    {"err_empty_output", "%s 유틸리티에서 데이터를 받지 못했습니다."},
    {"err_lock_get", "시스템 오류로 인해 <파일 이름> 파일을 잠글 수 없습니다."},
    {"err_lock_locked", "Tavix Installer가 이미 실행 중입니다."},
    {"err_lock_file", "시스템 오류로 인해 %s 파일을 잠그지 못함: %s"},
    {"err_lock_shutdown", "파일의 잠금을 해제할 수 없습니다 %s"},
    {"err_bad_semnum", "파일을 잠그는 동안 오류가 발생했습니다. Lock, 줄에 오류가 있습니다."},
    {"err_lock_failed", "%s 파일을 잠글 수 없음: %s"},
    {"err_unlock_failed", "%s 파일의 잠금을 해제할 수 없음: %s"},
    {"err_lock_test", "%s 파일이 잠겨 있는지 확인할 수 없음: %s"},
    {"err_non_digit", "잘못된 숫자 형식."},
    {"err_bad_regexp", "정규식 '%s'을(를) 컴파일할 수 없음: %s"},
    {"err_bad_match_arg",
     "내부 설치 프로그램 오류: 텍스트 문자열(Regexp, match(), 줄 31) 대신 NULL 인수가 지정되었습니다."},
    {"err_regexp_nomem", "정규식을 사용하여 검색하는 동안 시스템 메모리가 부족해졌습니다."},
    {"err_bad_subexpr", "getNumSubexpr 함수를 호출하지 못함: 이 함수는 하위 식을 포함하는 정규식만 허용합니다."},
    {"err_bad_subexpr2", "matchSub 함수를 호출하지 못함: 이 함수는 하위 식을 포함하는 정규식만 허용합니다."},
    {"err_regexp_nomem2", "정규식을 사용한 검색을 실행하는 동안 시스템 메모리가 부족해졌습니다."},
    {"err_bad_submatch", "getMatch 함수를 호출하지 못함: 이 함수는 하위 일치를 지원하는 정규식만 허용합니다."},
    {"err_badmatch",
     "getMatch 함수를 호출하지 못함: 이 함수는 하위 식을 지원하지 않습니다. 하위 식을 사용하려면 matchSub "
     "함수가 필요합니다."},
    {"err_spsepval",
     "'%s' 줄에 구문 오류가 있습니다.\n"
     "값을 공백으로 구분해야 합니다."},
    {"err_mkdir", "%s 디렉터리를 만들지 못함: %s"},
    {"err_rmfile2", "%s 파일을 삭제할 수 없음: %s"},
    {"err_copy1", "%s 파일이 없으므로 복사할 수 없습니다."},
    {"err_copy2", "%s 파일을 복사할 수 없습니다. %s은(는) 파일이 아니라 디렉터리입니다."},
    {"err_copy3", "%s 파일을 %s(으)로 복사할 수 없습니다. 같은 이름의 파일이 이미 있습니다."},
    {"err_fileread1", "%s 파일을 열 수 없음: %s."},
    {"err_filewrite1", "쓰기 위해 %s 파일을 열 수 없음: %s."},
    {"err_fileread2", "%s 파일을 읽을 수 없음: %s."},
    {"err_filewrite2", "%s 파일에 쓸 수 없음: %s."},
    {"err_misfile", "%s 파일을 찾을 수 없습니다."},
    {"err_rcfile_open", "설치 프로그램의 구성 파일 %s을(를) 읽을 수 없습니다."},
    {"err_unkn_option",
     "알 수 없는 옵션을 지정했습니다. 사용 중인 옵션 기반 인터페이스에서 사용할 수 있는 옵션을 보려면 "
     "--help-options 옵션을 사용하여 Tavix Installer를 실행하십시오."},
    {"err_unkn_arg",
     "명령줄 구문 분석 오류: 옵션 다음에 더 이상 인수가 없어야 합니다.\n"
     "마지막 옵션 뒤에 다음 인수가 발견되었습니다:\n"},
    {"err_cmd_override",
     "잘못된 옵션 조합을 지정했습니다.\n"
     "%s 및 %s 옵션은 함께 사용할 수 없습니다.\n"
     "자세한 내용은 설치 프로그램의 도움말 페이지를 참조하십시오(Tavix Installer를 --help-options 옵션을 사용하여 실행)."},
    {"err_bool_val",
     "잘못된 값 '%s'을(를) '%s' 매개 변수에 지정했습니다.\n"
     "이 매개 변수에는 'yes' 또는 'no' 값만 사용할 수 있습니다."},
    {"err_rc_syntax", "Tavix Installer의 구성 파일에 구문 오류가 있습니다:"},
    {"err_rc_param", "경고: Tavix Installer의 구성 파일에 알 수 없는 매개 변수가 있습니다: "},
    {"err_rc_ignored", "경고: Tavix Installer의 구성 파일에서 사용되지 않는 매개 변수를 무시했습니다: "},
    {"err_rc_line",
     "'%s'\n"
     "모든 줄은 'parameter_name=parameter_value' 형식이어야 합니다."},
    {"err_rc_eqsign",
     "'%s'.\n"
     "같음 기호(=)가 없습니다.\n"
     "모든 줄은 'parameter_name=parameter_value' 형식이어야 합니다."},
    {"err_rc_value",
     "'%s' - 매개 변수 값이 없습니다.\n"
     "모든 줄은 'parameter_name=parameter_value' 형식이어야 합니다."},
    {"err_noquote_closed", "닫는 따옴표를 찾을 수 없습니다."},
    {"err_file_create", "파일을 만들 수 없습니다 %s"},
    // A mirror may not make the installer write outside its download directory.
    {"err_unsafe_file_path", "카탈로그가 다운로드 디렉터리 밖의 파일을 지정합니다."},
    // Five sentences of two lines each; every line ends with a blank before its break.
    {"err_ssl_strong_recomended",
     "경고: 관리자 암호가 제3자에게 가로채이지 않도록 보안 연결을 통해\n"
     "웹 기반 설치 마법사에 연결하는 것이 좋습니다.\n"
     "이렇게 하려면 installer_file_name --web-interface --ssl-cert\n"
     "/root/my_server_cert.pem 명령을 실행하십시오.\n"
     "여기서 /root/my_server_cert.pem은 Tavix에 대한 연결을 보호하는 데\n"
     "사용할 SSL 인증서 파일의 경로입니다.\n"
     "이 인증서는 인증 기관에서 구입한 유효한 SSL 인증서이거나\n"
     "자체 서명된 SSL 인증서여야 합니다.\n"
     "보안 위험을 이해하고 보안 연결을 사용하지 않으려면 다음과 같이\n"
     "installer_file_name --web-interface --without-ssl 명령을 실행하십시오.\n"},
    {"err_param_invalid", "'%s' 설정을 잘못된 값('%s')으로 적용할 수 없습니다."},
    {"param_path_not_valid", "지정한 경로가 올바르지 않습니다."},
    {"param_path_not_full", "지정한 경로가 전체 경로가 아닙니다. 전체 경로를 지정하십시오."},
    {"param_path_not_directory", "지정한 경로가 디렉터리가 아닙니다."},
    {"param_path_contains_invalid_characters", "지정한 경로에 지원되지 않는 문자가 있습니다. 라틴 문자만 지원됩니다."},
    {"param_path_not_exists", "지정한 경로가 없습니다."},
    {"param_password_too_short", "지정한 암호가 너무 짧습니다. 암호는 %s자 이상이어야 합니다."},
    {"param_password_too_long", "지정한 암호가 너무 깁니다. 암호는 %s자를 넘을 수 없습니다."},
    {"param_password_contains_invalid_characters", "지정한 암호에 지원되지 않는 기호가 있습니다."},
    {"param_password_validation_failed", "알 수 없는 이유로 지정한 암호의 유효성을 검사할 수 없습니다."},
    {"err_retry_arg", "옵션 %s 의 인수가 잘못되었습니다. 양의 정수여야 합니다"},
    {"err_opt_conflict", "'--%s' 옵션과 '--%s' 옵션은 함께 지정할 수 없습니다."},
    {"err_opt_requires", "'--%s' 옵션을 사용하려면 '--%s' 옵션을 지정해야 합니다."},
    {"err_opt_list_requires_exact_release",
     "--presets, --components 및 --options 옵션을 사용하려면 정확한 릴리스를 릴리스 ID 또는 제품 ID와 "
     "버전으로 지정해야 합니다."},
    {"err_opt_list_option_requires_release", "'--%s' 옵션에는 정확한 릴리스가 필요합니다. 릴리스 ID 또는 제품 ID와 버전을 지정하십시오. 릴리스 ID: %s."},
    {"err_opt_version_requires_prod_id", "릴리스를 지정하려면 버전 '%s'과(와) 함께 제품 ID를 지정해야 합니다."},
    {"err_opt_no_rel_for_version_in_prod_id", "버전이 '%s'인 릴리스를 '%s' 제품에서 찾을 수 없습니다."},
    {"err_opt_no_rel_id", "ID가 '%s'인 릴리스를 찾을 수 없습니다."},
    {"err_opt_only_prod_id_selector", "'%s' 명령에는 제품 ID 선택기만 사용할 수 있습니다."},
    {"err_opt_no_installed_prods", "아직 설치된 제품이 없습니다. 먼저 'install' 명령을 사용하여 제품을 설치하십시오."},
    {"err_opt_panel_only_requires_tavix", "--panel-only 옵션을 사용하려면 제품 ID 선택기가 '%s'이어야 하지만 '%s'(으)로 지정되었습니다."},
    {"err_opt_need_prod_id", "명령줄에 제품 ID 선택기를 추가하여 변경할 제품을 지정하십시오. 현재 설치된 제품: %s."},
    {"err_opt_unknown_command",
     "알 수 없는 명령: %s\n"
     "사용 가능한 명령 목록을 보려면 인수 없이 'help' 명령을 사용하십시오."},
    {"err_opt_selector_no_match", "선택기 '%s'과(와) 일치하는 제품 ID, 릴리스 ID, 릴리스 계층 또는 릴리스 버전이 없습니다. "},
    {"err_opt_selector_ambigous",
     "선택기 '%s'이(가) 모호합니다. "},
    {"err_opt_selector_use_list", "알려진 항목을 나열하려면 'list' 또는 'list-all' 명령을 사용하십시오."},
    {"err_opt_selector_multiple_prod_ids", "여러 제품을 한 번에 선택할 수 없습니다: %s. "},
    {"err_opt_selector_multiple_rel_ids", "여러 릴리스 ID를 한 번에 선택할 수 없습니다: %s. "},
    {"err_opt_selector_multiple_versions", "여러 버전을 한 번에 선택할 수 없습니다: %s. "},
    {"err_opt_selector_rel_id_and_version", "릴리스 ID '%s'과(와) 버전 '%s'을(를) 한 번에 선택할 수 없습니다. "},
    {"err_opt_selector_only_one", "명령줄에 그중 하나만 지정하십시오."},
    {"err_opt_show_options_wo_components", "--show-options 옵션은 --show-components와 함께만 사용할 수 있습니다."},
    {"err_opt_int_uninst_wo_rm_everything",
     "--interactive-uninstall 옵션은 --remove-everything에만 덧붙여 사용할 수 있습니다."},

    // Package model, versions, package cache and installed packages
    {"err_no_debpartver", "DebVersion, 줄 <줄 번호>에서 내부 오류가 발생했습니다."},
    {"err_bad_pkgtag", "Tavix Installer의 구성 파일에 오류가 있습니다."},
    {"err_basepkg_noread", "내부 오류: Package 클래스는 readInfo() 메서드를 지원하지 않습니다."},
    {"err_cache_pkgvers", "패키지 설명에 버전 번호가 없습니다."},
    {"err_cache_semicolon", "패키지 설명의 항목 형식이 잘못되었습니다. 두 번째 문자가 콜론이 아닙니다."},
    {"err_cache_shortline",
     "패키지 설명 형식이 잘못되었습니다.\n"
     "한 줄이 너무 짧아 설명이 될 수 없습니다."},
    {"err_cache_multitag", "패키지 설명에 중복된 항목이 있습니다."},
    {"err_cache_descend", "잘못된 패키지 설명."},
    {"err_cache_unexpend", "파일이 완전하지 않습니다."},
    {"err_deps_nochance", "패키지 종속성 문제로 인해 선택한 구성 요소를 설치할 수 없습니다."},
    {"err_bad_deps", "패키지 종속성 문제로 인해 선택한 구성 요소를 설치할 수 없습니다."},
    {"err_deps_badpkg", "%s 패키지를 시스템에서 제거할 때까지 설치를 계속할 수 없습니다."},
    {"err_deps_resolve_build", "\"%s\" 패키지를 설치할 수 없습니다."},
    {"err_deps_install_build",
     "\"%s\"에 대한 종속성을 확인할 수 없습니다.\n"
     "이 종속성은 \"%s\" 패키지에 필요합니다."},
    {"err_rpm_read_config", "RPM 라이브러리를 초기화하지 못했습니다."},
    {"err_deb_info_brief",
     "시스템에 설치된 패키지에 대한 정보를 검색할 수 없습니다.\n"
     "dpkg-query 유틸리티의 출력을 읽지 못했습니다."},
    {"err_rpm_info_brief",
     "시스템에 설치된 패키지에 대한 정보를 검색할 수 없습니다.\n"
     "rpm 유틸리티의 출력을 읽지 못했습니다."},
    {"err_rpm_info_full", "시스템에 설치된 패키지에 대한 자세한 정보를 검색할 수 없음:"},
    {"err_rpm_info_full_read",
     "시스템에 설치된 패키지에 대한 자세한 정보를 검색할 수 없습니다.\n"
     "rpm 유틸리티의 출력을 열지 못했습니다."},
    {"err_rpm_info_full_read_done",
     "시스템에 설치된 패키지에 대한 자세한 정보를 검색할 수 없습니다.\n"
     "rpm 유틸리티의 출력을 읽지 못했습니다."},
    {"err_empty_version", "버전이 지정되지 않았습니다. Version에 오류가 있습니다."},
    {"err_pkgread", "%s 패키지 파일을 읽지 못했습니다."},

    // Product catalogue files and downloads
    {"err_inf3_parse",
     "%s 파일의 구문 오류:\n"
     "%s"},
    {"err_inf3_root", "파일에서 XML 루트 요소를 찾을 수 없습니다 %s"},
    {"err_inf3_nonprod",
     "%s 파일의 구문 오류:\n"
     "루트 요소의 이름이 잘못되었습니다."},
    {"err_inf3_noid", "파일에서 루트 요소의 'id' 특성을 찾을 수 없습니다. %s"},
    {"err_prod_keypkg", "파일에서 제품의 주요 패키지 목록을 찾을 수 없습니다 %s"},
    {"err_inf3_norel", "파일에 제품 릴리스 버전 목록이 없습니다. %s"},
    {"err_inf3_relid", "%s 파일의 %s 위치에서 'id' 릴리스 버전 특성을 찾을 수 없습니다."},
    {"err_inf3_relname", "%s 파일의 %s 위치에서 'name' 릴리스 버전 특성을 찾을 수 없습니다."},
    {"err_inf3_relver", "%s 파일의 %s 위치에서 'version' 릴리스 버전 특성을 찾을 수 없습니다."},
    {"err_inf3_upgalw", "%s 파일의 %s 위치에서 'upgrade_allowed_from' 릴리스 버전 특성을 찾을 수 없습니다."},
    {"err_inf3_vndr", "%s 파일의 %s 위치에서 'os_vendor' 빌드 특성을 찾을 수 없습니다."},
    {"err_inf3_osname", "%s 파일의 %s 위치에서 'os_name' 빌드 특성을 찾을 수 없습니다."},
    {"err_inf3_osver", "%s 파일의 %s 위치에서 'os_version' 빌드 특성을 찾을 수 없습니다."},
    {"err_inf3_osarch", "%s 파일의 %s 위치에서 'os_arch' 빌드 특성을 찾을 수 없습니다."},
    {"err_inf3_bcfg", "%s 파일의 %s 위치에서 'config' 빌드 특성을 찾을 수 없습니다."},
    {"err_missing_attr", "%s 특성을 찾을 수 없습니다."},
    {"err_inf_fname", "'config' 빌드 특성이 비어 있습니다."},
    {"err_config_parse",
     "%s 파일의 구문 오류:\n"
     "%s"},
    {"err_binf3_build", "파일에서 루트 요소 이름이 잘못 지정되었습니다. %s"},
    {"err_binf3_comps", "파일에서 제품 구성 요소 목록을 찾을 수 없습니다. %s"},
    {"err_binf3_compkey", "%s 구성 요소의 주요 패키지 목록이 비어 있습니다."},
    {"err_incompatible_products", "'%s' 제품과 '%s' 제품은 같은 서버에 설치할 수 없습니다."},
    {"err_build_incomp", "설치하려는 빌드 버전이 운영 체제에 맞지 않습니다."},
    {"err_curl_init", "'curl' 라이브러리를 초기화하지 못했습니다."},
    {"err_srcs_empty", "패키지를 다운로드할 위치를 지정하지 않았으므로 패키지를 검색할 수 없습니다."},
    {"err_curl_setup", "'curl' 라이브러리를 설정하지 못했습니다."},
    {"err_pkg_dwnld",
     "%s 파일을 다운로드하지 못함:\n"
     "%s"},
    {"err_source_unreachable",
     "설치 소스 %s을(를) 읽을 수 없습니다. 주소와 응답 여부를 확인하거나, --source로 다른 소스를 지정하거나, %s(으)로 각 파일의 시도 횟수를 늘리십시오."},
    {"err_source_no_answer", "설치 소스 %s이(가) 응답하지 않았습니다(연결이 거부되었거나 호스트를 알 수 없거나 연결할 수 없음). 주소를 확인하거나 --source로 다른 소스를 지정하십시오."},
    {"err_source_too_slow", "설치 소스 %s이(가) 제시간에 응답하지 않았습니다. %s(으)로 각 파일의 재시도 횟수를 늘리십시오."},
    {"err_source_silent", "설치 소스 %s이(가) 시간 초과 전까지 응답을 보내지 않았습니다. 주소를 확인하고 경로상의 프록시나 방화벽이 연결을 붙잡고 있지 않은지 확인하거나, --source로 다른 소스를 지정하십시오."},
    {"err_redirect_silent", "설치 소스 %s이(가) 요청을 호스트 %s(으)로 넘겼지만, 그 호스트가 시간 초과 전까지 응답을 보내지 않았습니다. 경로상의 프록시나 방화벽이 그 호스트로의 연결을 붙잡고 있지 않은지 확인하거나, --source로 다른 소스를 지정하십시오."},
    {"err_host_not_asked_again", "호스트 %s이(가) 이번 실행에서 앞서 응답하지 않아 다시 요청하지 않습니다."},
    {"err_transfer_resolve_host", "호스트 %s의 이름을 확인할 수 없습니다."},
    {"err_transfer_resolve_proxy", "프록시 %s의 이름을 확인할 수 없습니다."},
    {"err_transfer_connect", "호스트 %s의 포트 %s에 연결할 수 없습니다."},
    {"err_transfer_timed_out", "호스트 %s의 포트 %s에서 제한 시간 %s초 안에 응답이 없었습니다."},
    {"err_transfer_too_slow", "호스트 %s이(가) %s초 동안 연속으로 너무 적은 데이터를 보냈습니다."},
    {"err_transfer_tls", "호스트 %s의 포트 %s와(과) 보안 연결을 설정할 수 없습니다."},
    {"err_transfer_certificate", "호스트 %s의 인증서를 확인할 수 없습니다."},
    {"err_transfer_http_status", "호스트 %s이(가) HTTP 상태 %s(으)로 응답했습니다."},
    {"err_transfer_write", "받은 데이터를 쓸 수 없습니다."},
    {"err_transfer_broken", "전체 응답을 받기 전에 호스트 %s와(과)의 연결이 끊어졌습니다."},
    {"err_transfer_redirects", "호스트 %s이(가) 요청을 너무 많이 다른 곳으로 보냈습니다."},
    {"err_transfer_aborted", "호스트 %s에서의 전송이 중지되었습니다."},
    {"err_transfer_other", "호스트 %s에서의 전송에 실패했습니다(전송 오류 %s)."},
    {"err_transfer_protocol", "주소 %s 또는 이 주소가 안내한 주소가 여기에서 허용되지 않는 프로토콜을 사용합니다."},
    {"err_transfer_shorter", "호스트 %s에서 받은 파일이 이전 시도 때보다 짧습니다."},
    {"err_source_dir_missing",
     "설치 소스의 디렉터리 %s을(를) 찾을 수 없습니다. 존재하는 디렉터리를 --source로 지정하십시오."},
    {"err_mk5check", "%s 파일의 MD5 체크섬이 구성 파일에 지정된 값과 일치하지 않습니다. 예상: %s, 실제: %s."},
    {"err_rel_notsupp", "선택한 릴리스 버전은 사용 중인 운영 체제에서 사용할 수 없습니다."},
    {"err_no_prod_rel_id_advice",
     "설치할 수 있는 제품과 최신 릴리스의 목록을 보려면 --show-releases 옵션이나 'list' 명령을 사용하여 "
     "Tavix Installer를 실행하십시오. 설치 소스에 있는 모든 제품과 릴리스의 목록을 보려면 "
     "--show-all-releases 옵션이나 'list-all' 명령을 사용하십시오."},
    {"err_no_product_id", "설치 소스에 ID가 '%s'인 제품이 없습니다."},
    {"err_no_release_id", "설치 소스에 ID가 '%s'인 릴리스('%s' 제품)가 없습니다."},
    {"err_no_space2", "파일을 다운로드할 수 없습니다. 디스크 여유 공간이 부족한 것 같습니다.\n"},
    {"err_md5_pre", "%s 파일의 MD5 체크섬을 계산할 수 없습니다."},
    {"err_bad_keypackages", "제품 구성 요소 '%s'의 주요 패키지 목록을 작성하지 못했습니다."},
    {"err_download_mkdir", "%s 디렉터리를 만들 수 없습니다."},
    {"err_ext_catalog_feed_parse", "확장 카탈로그 피드 구문 분석 실패: %s."},
    {"err_ext_catalog_feed_parse_item", "확장 카탈로그 피드 항목 구문 분석 실패: %s."},
    {"err_ext_catalog_collect_packages", "확장 카탈로그 패키지 수집 실패: %s."},

    // Component trees and selection
    {"err_bad_component", "구성 요소 설명에 구성 요소 이름을 지정하지 않았습니다."},
    {"err_unkn_comp_status", "제품 구성 요소에 알 수 없는 코드가 할당되었습니다."},
    {"err_binf3_nocomps2", "제품 구성 요소 목록이 비어 있습니다."},
    {"err_comp_notavail", "%s 구성 요소를 사용할 수 없습니다."},
    {"err_comp_required",
     "%s 구성 요소를 제외할 수 없습니다.\n"
     "필수 구성 요소입니다."},
    {"err_comprem_required",
     "%s 구성 요소를 제거할 수 없습니다.\n"
     "필수 구성 요소입니다."},
    {"err_misheaders", "Tavix Installer의 구성 파일 %s 및 %s에 서로 일치하지 않는 패키지 목록이 있습니다."},
    {"err_mispkg", "%s 패키지를 어떤 패키지 리포지토리에서도 찾을 수 없으므로 설치할 수 없습니다."},
    {"err_empty_comp", "%s 구성 요소에 패키지가 없습니다."},
    {"err_examine_launch_failed", "검사 스크립트 '%s'을(를) 시작하지 못했습니다."},
    {"err_comps_not_found", "다음 제품 구성 요소를 찾을 수 없습니다: %s. "},
    {"err_comps_not_found_in_prod", "'%s' 제품에서 다음 구성 요소를 찾을 수 없습니다: %s. "},
    {"err_comps_not_found_use_list", "사용 가능한 구성 요소의 이름을 확인하려면 'list' 명령을 사용하십시오."},
    {"err_deb_info_apt_cache", "apt 리포지토리에서 %s 패키지에 대한 정보를 검색하지 못했습니다."},
    {"err_exec_dpkg_arch_register", "`/usr/bin/dpkg --add-architecture %s` 명령을 실행할 수 없습니다."},
    {"err_dpkg_arch_register",
     "%s 아키텍처를 추가할 수 없습니다. `/usr/bin/dpkg --add-architecture %s` 명령을 직접 실행한 다음 설치 또는 "
     "업그레이드를 다시 시작하십시오."},
    {"err_aptget_update_exec", "apt 캐시를 업데이트하지 못했습니다."},
    {"err_no_apt", "시스템에서 'apt' 유틸리티를 찾을 수 없습니다."},
    {"err_debinstall", "패키지를 설치하는 동안 오류가 발생했습니다."},
    {"err_deb_inst_exec", "패키지 설치 명령을 실행하지 못했습니다."},
    {"err_downgrade",
     "시스템에 %s 패키지의 더 높은 버전이 설치되어 있습니다.\n"
     "설치를 계속하지 않습니다."},
    {"err_unkn_pkgtype", "Installer, 줄 251에서 내부 오류: 알 수 없는 패키지 유형입니다."},
    {"err_prep_group", "패키지 종속성 문제가 있어 요청한 패키지를 설치할 수 없습니다."},
    {"err_syscache_open", "%s 파일을 열지 못했습니다."},
    {"err_syscache_read", "%s 파일에서 패키지 설명을 읽지 못했습니다."},
    {"err_no_cm", "SourceSysStd, 줄 36에서 내부 오류: ComponentManager 개체가 없습니다."},
    {"err_deb_initobj", "내부 오류: 호환되지 않는 시스템 구성자 유형입니다."},
    {"err_yum_not_found", "시스템에 Yum 유틸리티가 설치되어 있지 않습니다."},
    {"err_yum_no_repos", "활성화된 Yum 리포지토리가 없습니다. 설치할 수 없습니다."},
    {"err_pkginst_yum", "Yum 유틸리티가 필요한 패키지를 설치하지 못했습니다."},
    {"err_installation_stopped", "설치를 계속하지 않습니다."},
    {"err_installation_stopped_apt_error", "다음 메시지와 함께 apt-get이 실패했습니다."},
    {"err_prodpkg_read", "제품 패키지에 대한 정보를 읽지 못했습니다."},
    {"err_sysconf_init", "내부 오류: 함수 호출 순서가 잘못되었습니다."},
    {"err_prep_actions_failed",
     "설치 PREP 작업을 수행하는 동안 오류가 발생했습니다(자세한 내용은 로그 참조). 설치가 롤백되었습니다."},
    {"err_post_actions_failed", "설치 POST 작업을 수행하는 동안 오류가 발생했습니다(자세한 내용은 로그 참조)."},
    {"err_ext_package_install",
     "확장 '%s'(패키지: %s)을(를) 설치하지 못함:\n"
     "%s"},
    {"err_ext_package_remove",
     "확장 '%s'(패키지: %s)을(를) 제거하지 못함:\n"
     "%s"},

    // Start-up, run control and self-upgrade
    {"err_self_upgrade_no_md5sum", "새로운 Tavix Installer 바이너리의 MD5 sum을 다운로드할 수 없습니다."},
    {"err_selfupg_avail_ver_too_low", "다운로드한 버전 %s은(는) 선택한 제품을 설치하는 데 적합하지 않습니다."},
    {"err_unable_to_satisfy_version",
     "필요한 버전 '%s'이(가) 서버에 없습니다.\n"
     "설치 소스의 구성 오류 때문일 수 있습니다."},
    {"err_self_upgrade_failed", "Tavix Installer의 필요한 버전을 가져올 수 없음: "},
    {"err_deps_conflict", "다음 구성 요소에 대한 설치 또는 제거 요청이 서로 충돌합니다. "},
    {"err_deps_deny_implicit_remove",
     "요청한 구성 요소 중 일부를 제거하려면 다음 구성 요소도 명시적으로 제거해야 합니다. "},
    {"err_no_inst_types", "이미 설치된 제품에 대해서는 설치 유형을 선택할 수 없습니다."},
    {"err_undef_wmode", "main, 줄 348에서 내부 오류: 알 수 없는 작업 모드입니다."},
    {"err_rel_nocurrent",
     "ID가 '%s'인 제품의 현재 설치된 버전을 설치 소스에서 더 이상 사용할 수 없습니다.\n"
     "소프트웨어 업데이트를 받으려면 사용 가능한 다음 제품 버전으로 업그레이드하십시오."},
    {"err_prod_nocurrent", "'%s' 제품이 아직 설치되지 않았습니다."},
    {"err_no_command",
     "명령 옵션을 지정하지 않았습니다.\n"
     "명령 옵션 목록을 보려면 --help-options 옵션을 사용하여 Tavix Installer 유틸리티를 실행하십시오."},
    {"err_stopped_by_user", "사용자의 요청으로 설치가 중지되었습니다. "},
    {"err_chk_exclusive", "Tavix Installer가 이미 실행 중인지 확인하지 못했습니다."},
    {"err_examine_stopped",
     "\n"
     "발견된 모든 문제를 해결하고 Tavix Installer를 다시 실행하십시오."},
    {"err_custom_installation_in_non_interactive_mode",
     "--installation-type Custom은 비대화형 모드에서 허용되지 않습니다. 사용자 지정 설치를 수행하려면 "
     "--install-component 옵션을 사용하십시오."},
    {"err_not_root", "Tavix Installer는 루트 권한으로 실행해야 합니다."},
    {"err_not_root_hint", "root로 실행하십시오(예: sudo 사용)."},
    {"err_opt_parse_add",
     "이 명령으로 사용 가능한 옵션에 관한 세부 정보를 확인하려면 'help %s -v' 옵션으로 Tavix "
     "Installer를 실행하십시오."},
    {"err_prod_ver_already_installed",
     "%s 버전의 '%s' 제품이 이미 설치되어 있습니다. 업데이트하려면 'update' 명령을, 추가 구성 요소를 "
     "설치하려면 'add' 명령을 사용하십시오."},

    // Console pages and reports
    {"err_comp_instalr", "%s 구성 요소가 이미 설치되어 있습니다."},
    {"err_comp_uninstall_not_supported", "%s 구성 요소를 제거할 수 없습니다."},
    {"err_src_xmlblist", "--enable-xml-output 및 --show-os-list 옵션은 함께 사용할 수 없습니다."},
    {"err_user_lost", "Ctrl + D를 눌러 세션을 종료했습니다."},
    {"err_show_pkglist", "패키지 목록을 표시할 수 없습니다."},
    {"err_passwds_missmatch", "지정한 암호가 일치하지 않습니다"},
    {"err_cmd_upgrade_no_smth", "'upgrade' 명령을 사용하려면 릴리스를 명시적으로 지정해야 합니다. "},
    {"err_cmd_upgrade_no_product",
     "먼저 위 표나 'list' 명령의 출력에서 업그레이드할 제품의 ID를 찾아 명령줄에 추가하십시오."},
    {"err_cmd_upgrade_no_release",
     "명령줄에 제품 ID와 릴리스 버전이 모두 있거나 릴리스 ID가 있는지 확인하십시오. 가능한 값은 위 표나 'list' "
     "명령의 출력을 참조하십시오."},
    {"err_no_such_inst_type", "설치 유형 '%s'이(가) 제품 '%s'에 없습니다. 설치 유형: %s."},
    {"err_pm_stopped_unchanged", "패키지 관리자가 패키지를 변경하기 전에 중지되었습니다."},
    {"err_pm_let_finish_succeeded",
     "패키지 관리자가 이미 패키지 변경을 시작했으므로 끝까지 실행되도록 두었습니다. 트랜잭션이 성공했습니다. 설치 "
     "후 작업은 실행되지 않았습니다."},
    {"err_pm_let_finish_failed",
     "패키지 관리자가 이미 패키지 변경을 시작했으므로 끝까지 실행되도록 두었습니다. 트랜잭션이 실패했습니다(종료 "
     "상태 %s)."},
    {"err_apt_policy_empty", "apt-cache policy가 아무것도 출력하지 않았습니다(종료 상태 %s)."},
    {"log_termination_waits", "'%s'이(가) 시작한 변경을 마칠 때까지 종료를 기다립니다."},
    {"log_termination_signal", "%s 프로세스가 종료 신호를 받아 작업을 멈춥니다(신호 번호 %s)."},
    {"log_termination", "%s 프로세스가 종료 신호를 받아 작업을 멈춥니다."},
    {"warn_works_better_with", "%s은(는) %s %s과(와) 함께 더 잘 작동하지만 %s이(가) 선택되었습니다."},
    {"warn_sources_not_removed", "임시 패키지 소스를 제거할 수 없습니다."},
    {"warn_config_not_rolled_back", "패키지 관리자의 구성을 복원할 수 없습니다."},
    {"err_catalogue_file_failed", "%s을(를) 처리할 수 없습니다: %s"},
    {"err_files_or", "%s 또는 %s"},
};

// Must follow the array, since the macro is given it by name. A const object at namespace scope is
// private to its source file unless an extern declaration comes before it, so code elsewhere can
// reach this table only through such a declaration seen above this line. Renaming the table or its
// namespace therefore has to be done in that declaration too, or the two would name different
// objects.
const CatalogueTable errorTable = OM_CATALOGUE_TABLE(errorTexts);
}  // namespace catalogue_ko_KR
