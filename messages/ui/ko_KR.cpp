/*
 * Supplies the Korean wording of the installer as a constant array that pairs a key with its text,
 * and wraps that array in one table object at the end. There is no logic here, so what matters is
 * the exact content of the strings: their blanks, line breaks and placeholders. Two placeholder
 * styles occur: plain "%s" fields in messages, and the numbered "%1%" to "%3%" in the help of
 * single commands. Some sentences are split over two rows, such as releases_upgrade_request1 and
 * releases_upgrade_request2, and must be edited as a pair. Address macros are joined into the
 * surrounding texts at compile time.
 */
#include "messages/Addresses.h"
#include "messages/CatalogueTable.h"

// The Korean console and usage texts, laid over the English ones under "ko_KR.UTF-8".
// The seven English-only keys are not written here.
//
// Requests end in "십시오", statements in "습니다", questions in "하시겠습니까?"; legend
// rows and headers are noun phrases. A particle follows a Latin word or a field without a
// blank, and where its form depends on a value known only at run time both forms stand,
// the second in parentheses ("%s을(를)"). Whatever the program reads or runs stays as in
// English: legend letters in parentheses, the answers Y and N, option names, command
// words, sample command lines, configuration keys, file names, tier and preset names.
// A Hangul syllable takes two cells on the terminal, so the usage lines hold fewer
// syllables than the English lines hold letters.

namespace catalogue_ko_KR {
// Adjacent literals join with nothing between them, so a blank or "\n" at a seam must be written
// inside the quotes; an address macro must itself expand to a literal and needs a blank after the
// preceding quote, or its name is read as a literal suffix. "%s" carries no number, so the order
// of the fields is part of the message: download_retry puts the message first, then the seconds.
// Numbered fields may move or repeat, as "%2%" does in usage_cmd_install_tail. Option descriptions
// start after 25 cells: "--target <dir>" has 4 blanks before it, 14 characters and 7 blanks after;
// longer options put the description on the next line.
const CatalogueEntry uiTexts[] = {
    // The display name, used where the program names itself in a sentence it builds.
    {"Omnisetup", "Tavix Installer"},

    // Console wizard: page headers and bodies, legends, prompts, questions, and the
    // command line's notices about component dependencies.
    {"wizard_legend_header", "수행 가능한 작업:"},
    {"wizard_legend_f_forward", "(F) 앞으로 가기"},
    {"wizard_legend_b_back", "(B) 뒤로 가기"},
    {"wizard_legend_q_quit", "(Q) 설치 취소"},
    {"wizard_legend_q_quit_upgrade", "(Q) 업그레이드 취소"},
    {"wizard_legend_q_quit_update", "(Q) 업데이트 취소"},
    {"wizard_legend_q_quit_add_remove", "(Q) 수정 취소"},
    {"wizard_legend_q_quit_removal", "(Q) 제거 취소"},
    {"wizard_legend_s_advanced_settings", "(S) 고급 설정 표시"},
    {"wizard_legend_a_select_all", "(A) 모두 선택"},
    {"wizard_legend_d_deselect_all", "(D) 모두 선택 취소"},
    {"wizard_legend_f_forward_specify_params", "(F) 앞으로 가서 모든 구성 요소의 매개 변수 지정"},
    {"wizard_legend_f_forward_skip_params", "(F) 앞으로 가서 매개 변수 지정 건너뛰기"},
    {"wizard_legend_u_specify_undefined_params", "(U) 앞으로 가서 정의되지 않은 매개 변수만 지정"},
    {"wizard_legend_r_redefine_params_all", "(R) 모든 구성 요소의 매개 변수 다시 정의"},
    {"wizard_legend_r_redefine_params_one", "(R) 방금 입력한 값 다시 정의"},
    {"wizard_legend_s_show_packages", "(S) 패키지 목록 표시"},
    {"wizard_prompt_action", "작업을 선택하십시오."},
    {"wizard_prompt_action_retry", "위 범례에 있는 문자 중 하나를 입력하십시오."},
    {"wizard_prompt_action_or_number", "작업 또는 번호를 선택하십시오."},
    {"wizard_prompt_action_or_number_retry", "번호 또는 위 범례에 있는 작업의 문자를 입력하십시오."},
    {"wizard_prompt_number", "번호를 선택하십시오."},
    {"wizard_prompt_number_retry", "항목을 선택하려면 위 목록에 있는 번호를 입력하십시오."},
    {"yesno_retry", "예인 경우 Y 또는 아닌 경우 N을 입력하십시오."},
    {"message_press_enter", "(계속하려면 Enter를 누름)"},
    {"retype_password", "암호 다시 입력: "},
    {"hello_page_hdr",
     "Tavix 설치 및 업그레이드 마법사가 설치 또는 업그레이드 과정을\n"
     "안내합니다."},
    {"hello_page_body",
     "------ 중요 ------\n"
     "\n"
     "* 제품의 새 설치는 깨끗한 서버에서만 수행해야 합니다.\n"
     "\n"
     "* Tavix를 업그레이드하기 전에 반드시 데이터를 백업하십시오.\n"
     "\n"
     "* 이 마법사를 사용하면 " OM_LEGAL_TERMS_URL "에 설명된 이용 약관 및\n"
     "  Tavix 최종 사용자 사용권 계약의 조건에 동의하는 것으로 간주됩니다.\n"},
    {"settings_page_hdr", "고급 설정"},
    {"wizard_current_settings", "현재 설정:"},
    {"source_product_source", " 제품 설치 위치: "},
    {"source_from_tavix", "공식 Tavix 업데이트 서버"},
    {"source_from_local", "로컬 미디어"},
    {"source_from_network", "기타 네트워크 사이트"},
    {"source_target_dir", " 다운로드한 파일 저장 위치: "},
    {"proxy_proxy_host", " 사용할 프록시(host:port): "},
    {"proxy_auth", " 프록시 인증에 사용할 사용자: "},
    {"proxy_no_auth", " 프록시 인증을 사용하지 않음"},
    {"proxy_no_proxy", " 프록시를 사용하지 않습니다."},
    {"settings_download_retries", " 다운로드 중 최대 재시도 횟수: "},
    // The table's cells keep the English run of blanks after the translated words, so the
    // bars of the translated rows do not line up.
    {"settings_page_body",
     "이 설정(제품 배포 패키지의 위치, 다운로드한 파일의 저장소, 프록시 설정,\n"
     "다운로드 설정)은 명령줄 인수나 구성 파일로 지정할 수 있습니다.\n"
     "\n"
     " 명령줄                     | 구성 파일                  | 요약\n"
     " ---------------------------+----------------------------+----------------------\n"
     " --source <URL or path>     | SOURCE = <URL or path>     | 설치 소스\n"
     " --target <dir>             | TARGET = <dir>             | 다운로드 디렉터리\n"
     " --proxy-host <host>        | PROXY_HOST = <host>        | 프록시 도메인 또는 IP\n"
     " --proxy-port <port>        | PROXY_PORT = <port>        | 프록시 포트 번호\n"
     " --proxy-user <user>        | PROXY_USER = <user>        | 프록시 사용자\n"
     " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | 프록시 사용자 암호\n"
     " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | 최대 재시도 횟수\n"
     "\n"
     "이 설정을 변경하려면 설치 프로그램을 종료하고 새 설정으로 다시 시작해야\n"
     "합니다. 명령줄 옵션에 대한 자세한 내용을 보려면 '--help-options' 옵션을\n"
     "사용하여 설치 프로그램을 실행하십시오.\n"},
    {"settings_page_cfg", "설치 프로그램 구성 파일 위치: "},
    {"releases_page_hdr", "설치할 제품과 버전을 선택하십시오."},
    {"releases_page_body", "다음 제품 버전을 사용할 수 있습니다:"},
    {"releases_currently_installed", "현재 설치됨"},
    // The operating system is named without quotation marks.
    {"releases_no_avail",
     "운영 체제 \"%s\"은(는) 지원되지 않으므로\n"
     "설치를 계속하지 않습니다.\n"
     "\n지원되는 운영 체제의 전체 목록은\n"
     "Tavix 릴리스 정보를 참조하십시오.\n"},
    {"releases_no_selected", "제품 버전을 선택하지 않았습니다."},
    // The product name, a blank and the version stand between the two pieces; the
    // particle of the second follows the version directly.
    {"releases_upgrade_request1", "제품 버전 "},
    {"releases_upgrade_request2",
     "이(가) 설치되어 있습니다.\n"
     "업그레이드하시겠습니까?"},
    {"ask_customer_feedback",
     "설치 및 업그레이드 문제를 포함하여 발생한 문제에 대한 정보를 보내 \n"
     "Tavix 제품 개선에 도움을 주시겠습니까?"},
    {"insttypes_page_hdr", "설치 유형 선택"},
    {"insttypes_page_hdr1", "%s의 설치 유형 선택"},
    {"insttypes_page_body", "제품의 설치 유형:"},
    {"components_page_hdr", "기본 구성 요소 목록"},
    {"components_page_hdr_group", "기본 구성 요소 목록 / %s"},
    {"components_page_hdr1", "주 구성 요소 목록: "},
    {"components_page_body1", "제품의 구성 요소 표시:"},
    // The number selected first, the total second, as the caller gives them.
    {"components_page_num_selected", "구성 요소 %s개 선택됨(전체 %s개 중)"},
    {"components_page_body2", "설치할 %s 구성 요소를 선택하십시오:"},
    {"components_page_body3", "설치할 구성 요소를 선택하십시오:"},
    {"components_page_body2_change", "설치, 업그레이드 또는 제거할 %s 구성 요소를 선택하십시오:"},
    {"components_page_body3_change", "설치, 업그레이드 또는 제거할 구성 요소를 선택하십시오:"},
    {"components_page_bottom_toggle_components", "해당 구성 요소를 전환하려면 번호를 입력하십시오."},
    {"components_page_bottom_toggle_groups",
     "해당 구성 요소를 전환하거나 그룹(<+> 표시)을 보려면 번호를 입력하십시오."},
    {"components_atleast_one", "계속하려면 구성 요소를 하나 이상 선택해야 합니다."},
    {"components_toggle_also", "이 구성 요소의 상태를 전환하려면 다음도 수행해야 합니다."},
    {"components_group_toggle_also", "이 구성 요소들의 상태를 전환하려면 다음도 수행해야 합니다."},
    {"components_install_also", "다음 구성 요소 설치 또는 업그레이드: "},
    {"components_remove_also", "다음 구성 요소 제거: "},
    {"components_unmark_also", "다음 구성 요소 선택 취소: "},
    {"components_install_remove_them", "이 작업을 수행하시겠습니까?"},
    {"components_group_deny_conflict",
     "이 구성 요소들의 상태를 전환하면 다음 구성 요소의 종속성이 깨지므로 전환할 수 없습니다: "},
    {"components_group_deny_conflict_suggestion", "대신 구성 요소를 하나씩 전환해 보십시오."},
    {"components_deny_implicit_remove",
     "이 구성 요소 또는 구성 요소 그룹을 제거하려면 먼저 암시적으로 제거할 수 없는 다음 구성 요소를 제거해야 "
     "합니다: "},
    {"options_page_hdr", "구성 요소 매개 변수 지정"},
    {"options_page_body1", " 개의 설치 대상 구성 요소에 특정 설정을 지정해야 합니다.\n"},
    {"options_page_body3", "이제 질문을 받게 될 각 매개 변수를 정의해야 합니다.\n"},
    {"options_page_body2", "구성 요소 %s개의 매개 변수를 지정해야 합니다.\n"},
    {"options_page_body4", "모든 구성 요소의 매개 변수가 이미 정의되었습니다.\n"},
    {"options_page_body5", "\n구성 요소 '%s': 필요한 매개 변수가 모두 정의되었습니다.\n"},
    {"options_page_component", "%s) 구성 요소: %s"},
    {"packages_page_hdr", "제품 설치를 위한 시스템 준비"},
    {"packages_page_hdr_upgrade", "제품 업그레이드를 위한 시스템 준비"},
    {"packages_page_hdr_update", "구성 요소 업데이트를 위한 시스템 준비"},
    {"packages_page_hdr_add_remove", "구성 요소 추가 및 제거를 위한 시스템 준비"},
    {"packages_page_hdr_removal", "구성 요소 제거를 위한 시스템 준비"},
    {"packages_page_body_install",
     "제품이 제대로 작동하는 데 필요한 패키지 중 %s개를 시스템에서\n"
     "찾을 수 없습니다.\n"},
    {"packages_page_body_upgrade", "%s개의 패키지가 업그레이드됩니다.\n"},
    {"packages_page_body_update", "%s개의 패키지가 업데이트됩니다.\n"},
    {"packages_page_body_remove", "%s개의 패키지가 설치되어 있지만 제거됩니다.\n"},
    {"packages_no_reqpackages", "선택한 구성 요소를 설치하는 데 추가 패키지가 필요하지 않습니다."},
    {"err_no_pagers", "경고: 'less' 또는 'more' 유틸리티를 찾을 수 없습니다."},
    {"question_continue", "계속하시겠습니까?"},
    {"examine_skip_yesno",
     "발견된 문제를 해결하지 않고 설치 또는 업그레이드를 진행하면\n"
     "데이터가 손상될 수 있습니다.\n"},
    {"question_show_settings",
     "설치 소스, 연결 또는 설치 프로그램 설정의 문제 때문일 수 있습니다.\n"
     "현재 설치 프로그램 설정과 변경 방법을 보시겠습니까?"},
    {"need_also_message", "선택한 구성 요소를 사용하려면 다음 구성 요소의 패키지를 설치해야 합니다: \n"},
    {"need_also_remove_message", "선택한 구성 요소를 사용하려면 다음 구성 요소의 패키지를 제거해야 합니다: \n"},
    {"install_again",
     "알림: Tavix Installer가 패키지를 설치하는 동안 새 제품 빌드가 릴리스되었습니다.\n"
     "새 빌드를 설치하시겠습니까?"},
    {"press_enter_to_exit", "종료하려면 ENTER를 누르십시오..."},
    {"added_comps_by_deps", "선택한 구성 요소에 필요하므로 다음 구성 요소가 설치됩니다:%s"},
    {"removed_comps_by_deps",
     "설치하도록 선택한 구성 요소와 충돌하거나 제거하도록 선택한 구성 요소가 필요하므로 다음 구성 요소가 "
     "제거됩니다:%s"},
    {"comps_no_options", "설치 설정이 있는 구성 요소가 없습니다."},
    {"options_select_all_IPs", "모든 IP 주소 사용"},
    {"confirm_uninstallation", "%s을(를) 제거하시겠습니까?"},
    {"confirm_uninstallation_title", "%s 제거"},
    {"cancel_uninstallation", "사용자가 제거를 취소했습니다."},

    // Progress, status, notice and error-report texts.
    {"download_file", "파일 다운로드 "},
    {"download_file_line", "파일 다운로드 %s: %s"},
    {"download_total_progress", "(%s/%s) "},
    {"download_retry_progress", " (재시도 %s/%s)"},
    {"download_completed", "완료되었습니다."},
    {"download_done", "끝났습니다."},
    {"download_retry", "%s. %s초 후에 다시 시도합니다..."},
    {"download_waiting_host", "%s의 응답을 기다리는 중입니다(최대 %s초 더)..."},
    {"download_unknown_address", "알 수 없는 주소"},
    {"download_all_done", "모든 파일을 다운로드했습니다."},
    {"download_ext_catalog_feed", "확장 카탈로그 피드를 다운로드하는 중..."},
    {"progress_stage_init", "Tavix Installer가 시작되었습니다."},
    {"progress_stage_prep", "시스템 준비 중"},
    {"progress_stage_resolv", "패키지 확인 중"},
    {"progress_stage_download", "패키지 다운로드 중"},
    {"install_start", "시스템에 변경 내용 적용 중"},
    {"dpkg_register_new_arch", "%s 아키텍처 지원 등록 중"},
    {"process_apt_get_update", "Debian APT 패키지 인덱스 파일을 동기화하는 중..."},
    {"checking_deps", "패키지 종속성이 해결되었는지 확인하는 중입니다."},
    {"still_working", "아직 작업 중입니다(지금까지 %s초)..."},
    {"installling_pkgs", "패키지 설치 중"},
    {"upgrading_pkgs", "패키지 업그레이드 중"},
    {"updating_pkgs", "패키지 업데이트 중"},
    {"changing_pkgs", "패키지 설치 및 제거 중"},
    {"removing_pkgs", "패키지 제거 중"},
    {"run_started_install", "백그라운드에서 설치가 시작되었습니다"},
    {"run_started_upgrade", "백그라운드에서 업그레이드가 시작되었습니다"},
    {"run_started_update", "백그라운드에서 구성 요소 업데이트가 시작되었습니다"},
    {"run_started_add_remove", "백그라운드에서 구성 요소 추가 및 제거가 시작되었습니다"},
    {"run_started_removal", "백그라운드에서 구성 요소 제거가 시작되었습니다"},
    {"run_time_install", "설치 시간 %s초."},
    {"run_time_upgrade", "업그레이드 시간 %s초."},
    {"run_time_update", "업데이트 시간 %s초."},
    {"run_time_add_remove", "구성 요소 추가 및 제거 시간 %s초."},
    {"run_time_removal", "제거 시간 %s초."},
    {"install_remove", "패키지 제거 중: %s"},
    {"install_install_package", "패키지 설치 중: %s"},
    {"warn_apt_cdrom_in_source",
     "경고: APT 소스 목록에서 CD/DVD 소스가 발견되었습니다.\n"
     "이 경우 APT가 CD/DVD에서 무언가를 설치하려고 할 때 Tavix Installer가 응답하지 않을 수 있습니다."},
    {"warn_apt_sections_missing",
     "경고: 이 시스템 릴리스의 APT 소스(%s)에 %s 섹션이 없습니다. 이 섹션의 패키지가 필요한 구성 요소는 설치할 수 없습니다. APT 소스의 해당 줄에 섹션을 "
     "추가하십시오."},
    {"err_set_proxyvar", "경고: http_proxy 환경 변수를 설정하지 못했습니다."},
    {"install_ok", "변경 내용이 성공적으로 적용되었습니다."},
    {"changes_products", "변경된 제품:"},
    {"changes_components", "변경된 구성 요소:"},
    {"log_started", "%s %s (리비전 %s) 시작 시각 (시간대 %s) %s"},
    {"log_arguments", "명령줄 인수: %s"},
    {"changes_installed", "설치됨"},
    {"changes_upgraded", "업그레이드됨"},
    {"changes_updated", "업데이트됨"},
    {"changes_removed", "제거됨"},
    {"err_send_mail", "경고: 설치 보고서를 이메일로 보내지 못했습니다."},
    {"examine_perform", "구성 요소 및 제품 검사기를 시작하는 중..."},
    {"examine_unpassed", "구성 요소 및 제품 유효성 검사에서 하나 이상의 중요한 문제가 발견되었습니다:"},
    {"examine_post_results", "구성 요소 및 제품 검사 결과:\n%s"},
    {"check_system_packages", "설치된 패키지를 확인하는 중... "},
    {"read_system_packages", "설치된 패키지에 대한 정보를 검색하는 중... "},
    {"checking_comps_status", "설치된 제품 구성 요소를 검색하는 중입니다."},
    {"components_allready_installed",
     "최신 버전의 제품과 선택한 모든 구성 요소가 이미 설치되어 있습니다. 설치를 계속하지 않습니다."},
    {"err_chk_md5", "%s 파일의 체크섬을 계산하지 못했습니다."},
    {"new_build_avail", "경고: 서버에서 새 제품 빌드를 사용할 수 있습니다."},
    {"err_read_prodsinfo", "%s 파일에서 제품 정보를 읽지 못했습니다: %s"},
    {"status_not_locked", "Tavix Installer가 실행되고 있지 않습니다."},
    {"status_locked_by_another", "다른 업데이트 프로세스가 업데이트 작업을 잠갔습니다."},
    {"status_busy", "Tavix Installer의 다른 인스턴스가 이미 실행 중입니다."},
    {"status_lock_holder", "프로세스 %s(%s)이(가) 잠금을 보유하고 있습니다."},
    {"status_lock_advice", "끝날 때까지 기다리거나 'installer stop'으로 중지하십시오."},
    {"status_daemon_launched", "Tavix Installer 데몬이 시작되었습니다."},
    {"stop_already_stopped", "Tavix Installer가 실행되고 있지 않습니다."},
    {"stop_sent", "Tavix Installer 종료를 요청했습니다."},
    {"interrupted_nothing_changed", "변경된 내용이 없습니다."},
    {"dry_run_nothing_installed", "아무것도 설치되지 않았습니다(시험 실행)."},
    {"answer_sources_removed", "이 응답을 위해 임시로 등록한 패키지 소스를 제거했습니다."},
    {"answer_sources_arch_removed", "이 응답을 위해 임시로 등록한 패키지 소스와 %s 아키텍처를 제거했습니다."},
    {"tries_count_note", "--tries 1은 모두 두 번 시도합니다"},
    {"user_canceled", "사용자에 의해 중단됨"},
    {"error_sys_stable", "일부 패키지가 설치되지 않았습니다."},
    {"error_sys_unsure",
     "경고! 일부 패키지가 설치되지 않았습니다.\n"
     "시스템 서비스가 작동하는지 확인하십시오."},
    {"error_sys_broken", "주의! 소프트웨어가 작동하지 않을 수 있습니다."},
    {"error_rep_again", "나중에 패키지를 다시 설치해 보십시오."},
    {"error_supp_none", "이 문제를 해결하고 패키지를 다시 설치해 보십시오."},
    {"error_supp_maybe",
     "이 문제를 해결하고 패키지를 다시 설치해 보십시오.\n"
     "해결 방법을 찾으려면 " OM_SUPPORT_URL "을(를) 방문하십시오."},
    {"error_supp_need", "해결 방법을 찾으려면 " OM_SUPPORT_URL "을(를) 방문하십시오."},
    // No value of the retry field selects this row; it stays empty in every language.
    {"error_rep_none", ""},
    {"releases_reporter_no_updates", "업데이트가 없습니다. 설치된 구성 요소가 최신 버전입니다."},
    {"releases_reporter_list_empty", "적합한 제품 버전이 없습니다."},
    {"err_dep_from_pkg_unresolved", "%s: \"%s\" 종속성에 대한\n적합한 해결 방법을 찾을 수 없습니다.\n"},
    // The second line starts at the margin.
    {"err_pkg_downgrade",
     "'%s' 패키지를 버전 %s(으)로 다운그레이드할 수 없습니다:\n"
     "  현재 버전 %s이(가) 설치되어 있습니다."},
    {"err_pkg_clash", "\"%s\" 패키지와 \"%s\" 패키지는 동시에 설치할 수 없습니다"},
    {"err_pkg_clash_alone", "\"%s\" 패키지와 \"%s\" 패키지는 동시에 설치할 수 없습니다."},
    {"err_pkg_fileconfl", "\"%s\" 파일과 충돌하기 때문입니다"},
    {"err_pkg_depconfl", "\"%s\"이(가) \"%s\"과(와) 충돌하기 때문입니다."},
    {"pkg_select_reason", "\"%s\" 패키지는 다음 종속성 때문에 선택되었습니다:"},
    // One blank indents the dependency line; the second name is the package it comes from.
    {"pkg_select_depend", "    \"%s\" (\"%s\"에서)"},
    // The second line starts at the margin.
    {"goto_webinterface_url",
     "\n웹 인터페이스가 시작되었습니다.\n"
     "  브라우저에서 %s을(를) 방문하십시오.\n\n"},
    {"webinterface_exit_by_timeout", " 오랫동안 활동이 없어 Tavix Installer가 닫혔습니다."},
    {"webinterface_stopped", "웹 인터페이스가 중지되었습니다."},
    {"upgrade_from_not_supported_versions",
     "%s은(는) %s 이하로만 업그레이드할 수 있습니다. 최신 버전으로 업그레이드하려면 다음 문서를 참조하십시오: %s"},
    {"os_win2003_not_supported",
     "Tavix에서 Windows Server 2003을 더 이상 지원하지 않습니다. 수명 주기 정책(" OM_LIFECYCLE_POLICY_URL
     ")에 따라 최신 버전의 운영 체제를 사용하는 것이 좋습니다."},
    {"os_win2008_not_supported_product_installed",
     "Tavix에서 Windows Server 2008을 더 이상 지원하지 않습니다. 수명 주기 정책(" OM_LIFECYCLE_POLICY_URL
     ")에 따라 최신 버전의 운영 체제를 사용하는 것이 좋습니다. 마이그레이션 가이드(" OM_MIGRATION_GUIDE_URL
     ")를 참조하십시오."},
    {"os_win2008_not_supported_product_not_installed",
     "Tavix에서 Windows Server 2008을 더 이상 지원하지 않습니다. 수명 주기 정책(" OM_LIFECYCLE_POLICY_URL
     ")에 따라 최신 버전의 운영 체제를 사용하는 것이 좋습니다."},
    {"os_win2008r2_not_supported_product_installed",
     "Tavix에서 Windows Server 2008 R2를 더 이상 지원하지 않습니다. 수명 주기 정책(" OM_LIFECYCLE_POLICY_URL
     ")에 따라 최신 버전의 운영 체제를 사용하는 것이 좋습니다. 마이그레이션 가이드(" OM_MIGRATION_GUIDE_URL
     ")를 참조하십시오."},
    {"os_win2008r2_not_supported_product_not_installed",
     "Tavix에서 Windows Server 2008 R2를 더 이상 지원하지 않습니다. 수명 주기 정책(" OM_LIFECYCLE_POLICY_URL
     ")에 따라 최신 버전의 운영 체제를 사용하는 것이 좋습니다."},

    // Rows that no operation shows; every language still carries them.
    {"searching_need_pkgs", "설치해야 하는 패키지를 확인하는 중입니다."},
    {"installing_pkglist", "다음 패키지를 설치하는 중:"},
    {"err_no_librpm", "오류: librpm 없이는 RPM 패키지를 설치할 수 없습니다."},
    {"deps_report_head", "다음 문제로 인해 설치가 실패했을 수 있습니다:"},
    {"deps_long_report",
     "다른 문제도 발생했습니다. 자세한 내용은\n"
     "로그 파일을 참조하십시오: %s.\n"},
    {"examine_presetup", "업데이트 전 구성 요소 검사"},
    {"examine_postsetup", "업데이트 후 구성 요소 검사"},

    // Command-line usage: the extended option help, the command list and the help of
    // one command (whose rows are formatted with the product id, an example release
    // version and an example release id as %1%, %2% and %3%).
    {"usage_cmd_prefix", "사용법: installer "},
    {"usage_cmd_version", "Tavix Installer 버전 정보를 표시합니다."},
    {"usage_cmd_help", "지정한 명령의 도움말을 표시하거나 모든 명령을 나열합니다."},
    {"usage_cmd_list_all", "설치 소스에서 사용할 수 있는 모든 제품과 릴리스를 나열합니다."},
    {"usage_cmd_list",
     "현재 설치된 OS에 사용할 수 있는 항목을 나열합니다:\n"
     "제품, 릴리스, 구성 요소 또는 프리셋."},
    {"usage_cmd_list_tail",
     "예:\n"
     "  사용 가능한 제품 나열:\n"
     "    list\n"
     "  기본 계층에서 사용 가능한 최신 Tavix 릴리스 나열:\n"
     "    list %1%\n"
     "  사용 가능한 모든 Tavix 릴리스 나열:\n"
     "    list %1% all\n"
     "  사용 가능한 최신 Tavix 미리 보기 릴리스('testing' 계층) 표시:\n"
     "    list %1% testing\n"
     "  Tavix %2%의 구성 요소 나열(제품 ID와 버전으로 선택):\n"
     "    list %1% %2% --components\n"
     "  Tavix %2%의 설치 프리셋 나열(릴리스 ID로 선택):\n"
     "    list %3% --presets\n"},
    {"usage_cmd_install", "특정 구성 요소 집합을 사용하여 제품을 설치합니다."},
    {"usage_cmd_install_tail",
     "예:\n"
     "  일반 공급되는 최신 Tavix 릴리스의 권장 구성 요소 집합 설치:\n"
     "    install\n"
     "  사용 가능한 최신 Tavix 미리 보기 릴리스 설치:\n"
     "    install testing\n"
     "  Tavix %2% 설치(버전으로 선택):\n"
     "    install %1% %2%\n"
     "  'java'와 'horde'를 제외한 Tavix %2%의 전체 구성 요소 집합 설치\n"
     "  (릴리스는 ID로 선택):\n"
     "    install %3% --preset Full --without java horde\n"},
    {"usage_cmd_upgrade", "설치된 제품을 업그레이드합니다."},
    {"usage_cmd_upgrade_tail",
     "예:\n"
     "  Tavix %2%(으)로 업그레이드(제품 ID와 버전으로 선택):\n"
     "    upgrade %1% %2%\n"
     "  Tavix %2%(으)로 업그레이드(릴리스 ID로 선택):\n"
     "    upgrade %3%\n"
     "  사용 가능한 최신 안정 Tavix 릴리스로 업그레이드:\n"
     "    upgrade %1% stable\n"},
    {"usage_cmd_update", "설치된 제품을 업데이트합니다."},
    {"usage_cmd_update_tail",
     "예:\n"
     "  설치된 모든 제품에 사용 가능한 최신 업데이트 설치:\n"
     "    update\n"
     "  Tavix 설치 업데이트:\n"
     "    update %1%\n"
     "  Tavix 업데이트만 설치하고 가능하면 Tavix가 관리하는 다른 서비스는\n"
     "  업데이트하지 않음('%1%' 제품에만 적용):\n"
     "    update --panel-only\n"},
    {"usage_cmd_add", "설치된 제품에 구성 요소를 추가합니다."},
    {"usage_cmd_remove", "설치된 제품에서 구성 요소를 제거합니다."},
    {"usage_cmd_add_remove_tail", "설치된 제품이 하나뿐인 경우가 아니면 PRODUCT를 지정해야 합니다.\n"},
    {"usage_cmd_stop", "이미 실행 중인 Tavix Installer를 중지합니다."},
    {"usage_selector",
     "각 SELECTOR는 다음 중 하나입니다:\n"
     "  제품 ID,        예: '%1%'\n"
     "  릴리스 계층,    예: 'stable' 또는 계층 필터가 없는 경우 'all'\n"
     "  릴리스 버전,    예: '%2%'\n"
     "  릴리스 ID,      예: '%3%'\n"
     "\n"
     "유효한 선택기를 확인하려면 'list' 명령을 사용하십시오.\n"},
    // Speaks of the components in words, not of the syntax word.
    {"usage_components",
     "구성 요소를 받는 옵션에는 여러 값을 지정할 수 있습니다.\n"
     "다음은 모두 유효한 사용 예입니다:\n"
     "  --components java --components horde\n"
     "  --components java horde\n"
     "  --components java,horde\n"},
    {"usage_product",
     "PRODUCT는 제품 ID 선택기입니다(예: '%1%').\n"
     "유효한 제품 ID를 확인하려면 'list' 명령을 사용하십시오.\n"},
    {"usage_verbose",
     "사용 가능한 옵션의 전체 목록을 보려면 명령줄에 '--verbose' 또는 '-v'를\n"
     "추가하십시오."},
    {"usage_hdr_command_opts", "명령 옵션"},
    {"usage_hdr_general_opts", "일반 옵션"},
    {"usage_hdr_download_opts", "다운로드 옵션"},
    {"usage_hdr_proxy_opts", "프록시 옵션"},
    {"usage_hdr_skip_opts", "동작의 일부를 해제하는 옵션"},
    {"usage_hdr_env_opts", "검색된 운영 체제 환경을 재정의하는 옵션"},
    {"usage_opt_source", "설치 소스: 미러 URL 또는 최상위 products.inf3 파일이 있는 디렉터리의 절대 경로"},
    {"usage_opt_target", "다운로드한 임시 파일을 저장할 디렉터리"},
    {"usage_opt_tries", "다운로드 작업의 최대 재시도 횟수"},
    {"usage_opt_ext", "Tavix 확장 카탈로그 엔드포인트의 URL"},
    {"usage_opt_proxy_host", "HTTP(S) 프록시 서버 도메인 이름 또는 IP 주소"},
    {"usage_opt_proxy_port", "프록시 서버 포트 번호"},
    {"usage_opt_proxy_user", "프록시 서버 사용자 이름"},
    {"usage_opt_proxy_pass", "프록시 서버 사용자 암호"},
    {"usage_opt_skip_examine", "환경 및 제품 상태 유효성 검사 스크립트를 실행하지 않습니다"},
    {"usage_opt_skip_gpg", "패키지 GPG 서명을 확인하지 않습니다"},
    {"usage_opt_skip_cleanup", "종료할 때 패키지 리포지토리를 정리하지 않습니다"},
    {"usage_opt_no_self_upgrade", "Tavix Installer의 자체 업그레이드 또는 자체 다운그레이드를 허용하지 않습니다"},
    {"usage_opt_help", "이 도움말 메시지를 표시합니다"},
    {"usage_opt_xml",
     "출력을 XML 형식으로 지정합니다. 이 모드에서 종료 코드는 항상 0이며 모든 오류는 XML의 일부로 보고됩니다"},
    {"usage_opt_debug", "로그 파일의 세부 정보 수준을 최대화합니다"},
    {"usage_opt_truncate_log", "Tavix Installer를 시작할 때마다 로그 파일을 지웁니다"},
    {"usage_opt_separate_log", "Tavix Installer를 시작할 때마다 새 로그 파일을 사용합니다"},
    {"usage_opt_email", "Tavix Installer가 끝난 후 보고서를 보낼 이메일 주소"},
    {"usage_opt_verbose", "도움말 메시지를 더 자세히 표시합니다"},
    {"usage_opt_completion", "명령의 도움말 메시지 대신 기계가 읽을 수 있는 옵션 목록을 출력합니다"},
    {"usage_opt_override_os_name", "검색된 운영 체제 이름을 재정의합니다"},
    {"usage_opt_override_os_vendor", "검색된 운영 체제 공급업체를 재정의합니다"},
    {"usage_opt_override_os_version", "검색된 운영 체제 버전을 재정의합니다"},
    {"usage_opt_override_os_arch", "검색된 운영 체제 아키텍처를 재정의합니다"},
    {"usage_opt_override_env", "검색된 환경을 재정의합니다(가능한 값: 'dedicated', 'kq')"},
    {"usage_opt_list_presets", "사용 가능한 설치 프리셋 이름을 표시합니다"},
    {"usage_opt_list_components", "사용 가능한 구성 요소와 설치 상태를 표시합니다"},
    {"usage_opt_list_options", "각 구성 요소에 사용할 수 있는 설치 설정을 표시합니다"},
    {"usage_opt_dry_run",
     "작업을 실제로 수행하지 않습니다. 대신 설치, 업데이트 또는 제거될 패키지를 각각 [I], [U], [R]로 표시하여 "
     "보여 줍니다"},
    {"usage_opt_install_preset",
     "미리 정의된 구성 요소 집합을 설치합니다. 사용 가능한 프리셋을 확인하려면 '--presets' 옵션과 함께 'list' "
     "명령을 사용하십시오"},
    {"usage_opt_install_with", "선택한 프리셋에 구성 요소를 추가합니다"},
    {"usage_opt_install_without", "선택한 프리셋에서 구성 요소를 뺍니다"},
    {"usage_opt_install_components", "지정한 구성 요소를 설치합니다"},
    {"usage_opt_install_options",
     "제품 구성 요소의 설정을 변경합니다. 사용 가능한 설정을 확인하려면 '--options' 옵션과 함께 'list' 명령을 "
     "사용하십시오"},
    {"usage_opt_update_panel_only", "Tavix 패키지만 업데이트하고 가능하면 타사 서비스는 업데이트하지 않습니다"},
    {"usage_opt_addremove_components", "지정한 구성 요소를 추가하거나 제거합니다"},
    {"usage_opt_stop_terminate",
     "설치, 업데이트 또는 업그레이드가 이미 진행 중이더라도 실행 중인 Tavix Installer를 가능한 한 빨리 "
     "종료합니다(경고: 시스템이 일관되지 않은 상태로 남을 수 있습니다)"},

    // The extended option help: usage_header, the sections from usage_install to
    // usage_help and usage_end are printed back to back, so each section opens with
    // a blank before its title and closes with an empty line.
    {"usage_header",
     "사용법: installer [OPTIONS]\n"
     "\n"
     "옵션 없이 Tavix Installer를 실행하면 대화형 마법사로 시작됩니다.\n"
     "\n"},
    {"usage_install",
     " 제품 및 구성 요소 설치 옵션:\n"
     "    --installation-type <type name>\n"
     "                         미리 정의된 구성 요소 집합(설치 유형)을 설치합니다. 이\n"
     "                         옵션은 제품을 설치할 때만 사용할 수 있으며 제품의 한\n"
     "                         버전이 이미 설치된 경우에는 사용할 수 없습니다.\n"
     "                         예:\n"
     "                         1) 일반 공급되는 최신 Tavix 릴리스의 권장 구성 요소\n"
     "                         집합 설치:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-latest --installation-type Recommended\n"
     "                         2) 최신 안정 Tavix 릴리스의 모든 구성 요소 설치:\n"
     "                           --select-product-id tavix --select-release-latest \\\n"
     "                           --tier stable --installation-type Full\n"
     "\n"
     "    --install-component <component id>\n"
     "                         지정한 식별자의 구성 요소를 설치합니다. 이 옵션은\n"
     "                         제품을 처음 설치할 때와 설치된 제품에 구성 요소를\n"
     "                         추가할 때 모두 사용할 수 있습니다.\n"
     "                         예:\n"
     "                         1) 지정한 구성 요소와 함께 Tavix 12.5.30 설치(구성 요소\n"
     "                         목록은 줄임):\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --install-component panel \\\n"
     "                           --install-component phpgroup \\\n"
     "                           --install-component web-hosting ...\n"
     "                         2) 설치된 Tavix에 'java' 구성 요소 추가:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --install-component java\n"
     "\n"
     "    --set-option <setting_name>=<setting_value>\n"
     "                         구성 요소 설정의 값을 변경합니다. 사용 가능한 모든\n"
     "                         설정의 목록을 보려면 --show-options 옵션을\n"
     "                         사용하십시오.\n"
     "\n"},
    {"usage_remove",
     " 제품 및 구성 요소 제거 옵션:\n"
     "    --remove-component <component id>\n"
     "                         지정한 식별자의 구성 요소를 제거합니다.\n"
     "                         예:\n"
     "                         1) 웹 메일 구성 요소 'horde' 제거:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component horde\n"
     "                         2) 메일 서버 'qmail'을 'postfix'로 바꾸기:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component qmail --install-component postfix\n"
     "\n"
     "    --remove-everything  선택한 제품 버전의 모든 구성 요소를 제거하여 사실상\n"
     "                         제품을 제거합니다.\n"
     "                         예:\n"
     "                           --select-product-id tavix --remove-everything\n"
     "\n"},
    {"usage_upgrade",
     " 제품 업데이트 및 업그레이드 옵션:\n"
     "    --upgrade-installed-components\n"
     "                         선택한 제품 버전의 설치된 모든 구성 요소를\n"
     "                         업데이트하거나 업그레이드합니다.\n"
     "                         예:\n"
     "                         1) 설치된 Tavix 버전의 최신 업데이트 설치:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --upgrade-installed-components\n"
     "                         2) Tavix를 버전 12.5.30으로 업그레이드:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --upgrade-installed-components\n"
     "\n"},
    {"usage_selectors",
     " 제품과 버전을 선택하는 옵션:\n"
     "    --select-product-id <product id>\n"
     "                         식별자로 제품을 선택합니다. 제품 식별자를 보려면\n"
     "                         --show-all-releases를 사용하십시오. 이 옵션은 순서에\n"
     "                         따라 달라지므로 릴리스를 선택하는 옵션보다 먼저\n"
     "                         지정해야 합니다.\n"
     "\n"
     "    --select-release-id <release id>\n"
     "                         식별자로 제품 릴리스를 선택합니다.\n"
     "\n"
     "    --select-release-latest\n"
     "                         선택한 계층 안에서 이 운영 체제에 사용할 수 있는 최신\n"
     "                         릴리스를 선택합니다.\n"
     "\n"
     "    --select-release-current\n"
     "                         설치된 릴리스를 선택합니다.\n"
     "\n"
     "    --tier <tiers>       지정한 계층의 릴리스를 선택합니다. 여러 계층은 쉼표로\n"
     "                         구분합니다.\n"
     "                         예: --tier stable,release,testing\n"
     "\n"
     "    --all-versions       계층으로 릴리스를 필터링하지 않습니다. Tavix Installer\n"
     "                         버전 3.11부터 모든 제품 버전은 하나 이상의 계층에\n"
     "                         속하며, 기본적으로 'stable,release,current' 계층의 최신\n"
     "                         버전과 설치된 버전만 표시됩니다.\n"
     "\n"},
    {"usage_list",
     " 설치 소스에서 사용할 수 있는 항목을 나열하는 옵션:\n"
     "    --show-releases      이 운영 체제에 사용할 수 있는 릴리스를 식별자, 설명,\n"
     "                         계층과 함께 표시합니다. 첫 번째 열은 제품 식별자이고 두\n"
     "                         번째 열은 릴리스 식별자이며, --select-product-id,\n"
     "                         --select-release-id 및 --tier 옵션에 사용합니다.\n"
     "\n"
     "    --show-all-releases  설치 소스에서 사용할 수 있는 모든 릴리스를 같은\n"
     "                         형식으로 표시합니다.\n"
     "\n"
     "    --show-os-list       선택한 제품 버전이 지원하는 운영 체제를 표시합니다.\n"
     "\n"
     "    --show-installation-types\n"
     "                         선택한 제품 버전의 미리 정의된 구성 요소 집합(설치\n"
     "                         유형) 이름을 표시합니다.\n"
     "\n"
     "    --show-components    선택한 제품 버전의 구성 요소를 설치 상태 및 설명과 함께\n"
     "                         표시합니다.\n"
     "\n"
     "    --show-upgradable-components\n"
     "                         업데이트가 있는 설치된 구성 요소를 표시합니다.\n"
     "\n"
     "    --show-options       구성 요소의 설정을 표시합니다. 이 옵션은\n"
     "                         --show-components 또는 --show-upgradable-components와\n"
     "                         함께만 사용할 수 있습니다.\n"
     "\n"
     "    --show-packages      아무것도 설치, 업데이트 또는 제거하지 않습니다. 대신\n"
     "                         설치, 업데이트 또는 제거될 패키지를 각각 [I], [U],\n"
     "                         [R]로 표시하여 보여 줍니다.\n"
     "\n"},
    {"usage_feedback",
     " 피드백 제어 옵션:\n"
     "    --enable-feedback    설치 및 업그레이드 문제에 대한 보고서를 Tavix에\n"
     "                         자동으로 제출하기 시작합니다. 중요: 이 옵션은 이후\n"
     "                         Tavix에 대한 모든 작업에 적용됩니다.\n"
     "\n"
     "    --disable-feedback   설치 및 업그레이드 문제에 대한 보고서의 Tavix 자동\n"
     "                         제출을 중지합니다. 중요: 이 옵션은 이후 Tavix에 대한\n"
     "                         모든 작업에 적용됩니다.\n"
     "\n"},
    {"usage_download",
     " 다운로드 옵션:\n"
     "    --source <URL or absolute path>\n"
     "                         설치 소스: 미러 URL 또는 최상위 products.inf3 파일이\n"
     "                         있는 디렉터리의 절대 경로.\n"
     "                         예제 값:\n"
     "                         " OM_UPDATE_SERVER_URL "\n"
     "                         /root/helvarine/\n"
     "                         " OM_UPDATE_SERVER_WINDOWS_URL "\n"
     "                         C:\\HelvarineInstaller\\helvarine\n"
     "\n"
     "    --target <dir>       다운로드한 임시 파일을 저장할 디렉터리.\n"
     "                         예제 값:\n"
     "                         /root/helvarine/\n"
     "\n"
     "    --download-retry-count <number>\n"
     "                         다운로드 작업의 최대 재시도 횟수.\n"
     "\n"},
    {"usage_proxy",
     " 프록시 서버 옵션:\n"
     "    --proxy-host <host>  HTTP(S) 프록시 서버 도메인 이름 또는 IP 주소.\n"
     "\n"
     "    --proxy-port <port>  프록시 서버 포트 번호.\n"
     "\n"
     "    --proxy-user <user>  프록시 서버에서 인증할 사용자 이름을 설정합니다.\n"
     "\n"
     "    --proxy-password <password>\n"
     "                         프록시 서버에서 인증할 암호를 설정합니다.\n"
     "\n"},
    {"usage_override",
     " 검색된 운영 체제 환경을 재정의하는 옵션:\n"
     "    --override-os-name <arg>\n"
     "                         검색된 운영 체제 이름을 재정의합니다.\n"
     "\n"
     "    --override-os-vendor <arg>\n"
     "                         검색된 운영 체제 공급업체를 재정의합니다.\n"
     "\n"
     "    --override-os-version <arg>\n"
     "                         검색된 운영 체제 버전을 재정의합니다.\n"
     "\n"
     "    --override-os-arch <arg>\n"
     "                         검색된 운영 체제 아키텍처를 재정의합니다.\n"
     "\n"
     "    --override-environment <arg>\n"
     "                         검색된 환경을 재정의합니다(가능한 값: 'dedicated',\n"
     "                         'kq').\n"
     "\n"},
    {"usage_no_warn",
     " 경고를 표시하지 않는 옵션:\n"
     "    --skip-components-check\n"
     "                         업그레이드 전 검사를 포함하여 환경 상태 유효성 검사\n"
     "                         스크립트를 실행하지 않습니다. 이 옵션은 무인 모드용이며\n"
     "                         그 밖의 경우에는 권장되지 않습니다.\n"
     "\n"},
    {"usage_automation",
     " 다른 소프트웨어와의 상호 작용 및 업데이트 자동화 옵션:\n"
     "    --enable-xml-output  모든 출력을 XML 형식으로 생성합니다. 오류는 XML 출력의\n"
     "                         일부로 보고됩니다. 이 모드에서 종료 코드는 항상\n"
     "                         0입니다.\n"
     "\n"
     "    --query-status       Tavix Installer가 활성 상태인지 확인합니다. 상태는 종료\n"
     "                         코드로 반환되거나(\n"
     "                         0 - Tavix Installer가 유휴 상태임,\n"
     "                         1 - Tavix Installer가 실행 중이며 사용 중임),\n"
     "                         --enable-xml-output이 지정된 경우 XML로 반환됩니다.\n"
     "\n"
     "    --check-updates      설치된 제품 버전을 업데이트하거나 업그레이드할 수 있는\n"
     "                         릴리스를 표시합니다.\n"
     "                         예:\n"
     "                           --select-product-id tavix --check-updates\n"
     "\n"
     "    --no-daemon          설치 프로세스를 포그라운드에서 수행합니다.\n"
     "\n"},
    {"usage_web",
     " 웹 인터페이스 옵션:\n"
     "    --web-interface      브라우저에서 웹 설치 마법사를 엽니다.\n"
     "\n"
     "    --ssl-cert <file.pem>\n"
     "                         웹 설치 마법사에 대한 연결을 보호하는 데 사용하는\n"
     "                         인증서 파일.\n"
     "\n"
     "    --without-ssl        웹 설치 마법사에 대한 연결을 보호하지 않습니다.\n"
     "\n"},
    {"usage_console",
     " 대화형 콘솔 사용자 인터페이스 옵션:\n"
     "    --no-clear           마법사 페이지 사이를 이동할 때 화면을 지우지 않습니다.\n"
     "\n"},
    {"usage_obsolete",
     " 더 이상 사용되지 않는 옵션:\n"
     "    --disable-tavix-sys-updates\n"
     "                         Tavix 및 기타 제품과 함께 제공되는 운영 체제 업데이트를\n"
     "                         사용하지 않습니다.\n"
     "\n"
     "    --install-everything\n"
     "                         선택한 제품 버전의 모든 구성 요소를 설치합니다.\n"
     "                         제품에서 이 설치 유형을 제공하는 경우 대신\n"
     "                         '--installation-type Full'을 사용하십시오.\n"
     "\n"},
    {"usage_deprecated",
     " 사용되지 않으며 무시되는 옵션:\n"
     "    --source-type        이 옵션은 사용되지 않으며 무시됩니다. 소스 유형은\n"
     "                         --source 옵션의 값에서 검색됩니다.\n"
     "\n"
     "    --no-space-check     이 옵션은 사용되지 않으며 무시됩니다. 디스크 공간\n"
     "                         검사를 건너뛰려면 --skip-components-check 옵션을\n"
     "                         사용하십시오.\n"
     "\n"
     "    --add-source         이 옵션은 사용되지 않으며 무시됩니다. 시스템 패키지\n"
     "                         관리자(apt 또는 yum)로 패키지 리포지토리를\n"
     "                         추가하십시오.\n"
     "\n"
     "    --show-additional-source-types\n"
     "                         이 옵션은 사용되지 않으며 무시됩니다.\n"
     "\n"
     "    --show-additional-sources\n"
     "                         이 옵션은 사용되지 않으며 무시됩니다.\n"
     "\n"
     "    --allow-kernel-install\n"
     "                         이 옵션은 사용되지 않으며 무시됩니다. 최신 제품\n"
     "                         버전에는 커널 업데이트가 필요하지 않습니다.\n"
     "\n"
     "    --install-system-only\n"
     "                         이 옵션은 사용되지 않으며 무시됩니다. 제품 패키지는\n"
     "                         항상 설치됩니다.\n"
     "\n"
     "    --disable-major-updates\n"
     "                         이 옵션은 사용되지 않으며 무시됩니다. 패치만 포함하는\n"
     "                         업데이트는 더 이상 지원되지 않습니다. 모든 업데이트는\n"
     "                         전체 릴리스로 설치됩니다.\n"
     "\n"
     "    --reinstall-patch    이 옵션은 사용되지 않으며 무시됩니다. Glarvant부터\n"
     "                         패치를 사용하지 않습니다.\n"
     "\n"
     "    --repatch            이 옵션은 사용되지 않으며 무시됩니다. Glarvant부터\n"
     "                         패치를 사용하지 않습니다.\n"
     "\n"
     "    --mirror-os          이 옵션은 사용되지 않으며 무시됩니다.\n"
     "\n"},
    {"usage_logging",
     " 로깅 제어 옵션:\n"
     "    --notify-email <email>\n"
     "                         Tavix Installer가 작업을 완료한 후 보고서를 보낼 이메일\n"
     "                         주소.\n"
     "\n"
     "    --truncate-log       Tavix Installer를 시작할 때마다 로그 파일을 지웁니다.\n"
     "\n"
     "    --separate-log       Tavix Installer를 시작할 때마다 새 로그 파일을\n"
     "                         사용합니다.\n"
     "\n"
     "    --debug              로그 파일의 세부 정보 수준을 최대화합니다.\n"
     "\n"},
    {"usage_help",
     " Tavix Installer에 대한 정보를 얻는 옵션:\n"
     "    --version            Tavix Installer의 버전을 표시합니다.\n"
     "\n"
     "    --usage,\n"
     "    --help               기본 도움말 페이지를 표시합니다.\n"
     "\n"
     "    --help-options       이 도움말 페이지를 표시합니다.\n"
     "\n"},
    {"usage_end", "명령 기반 인터페이스에 대한 정보는 'installer help'를 참조하십시오.\n"},

    {"usage_commands",
     "사용법: installer COMMAND [OPTIONS]\n"
     "\n"
     "Tavix를 설치, 업데이트 또는 업그레이드합니다.\n"
     "명령을 지정하지 않으면 Tavix Installer가 대화형 모드로 시작됩니다.\n"
     "\n"
     "명령:\n"
     "    list      사용 가능한 제품, 릴리스, 구성 요소 또는 프리셋 표시\n"
     "    list-all  모든 제품과 릴리스 표시\n"
     "    install   제품 설치\n"
     "    update    설치된 제품 업데이트\n"
     "    add       설치된 제품에 구성 요소 추가\n"
     "    remove    설치된 제품에서 구성 요소 제거\n"
     "    upgrade   설치된 제품 업그레이드\n"
     "    stop      이미 실행 중인 Tavix Installer 중지\n"
     "    version   Tavix Installer 버전 정보 표시\n"
     "    help      지정한 명령의 도움말 표시 또는 모든 명령 나열\n"
     "\n"
     "특정 명령에 대한 자세한 내용은 'installer help COMMAND'를 참조하십시오.\n"
     "확장된 옵션 기반 인터페이스는 'installer --help-options'를 참조하십시오.\n"},

    {"wizard_cancelled", "설치가 취소되었습니다. 변경된 내용이 없습니다."},
    {"wizard_cancelled_upgrade", "업그레이드가 취소되었습니다. 변경된 내용이 없습니다."},
    {"wizard_cancelled_update", "업데이트가 취소되었습니다. 변경된 내용이 없습니다."},
    {"wizard_cancelled_add_remove", "수정이 취소되었습니다. 변경된 내용이 없습니다."},
    {"wizard_cancelled_removal", "제거가 취소되었습니다. 변경된 내용이 없습니다."},

    {"warn_deprecated_option", "경고: 명령줄 옵션 '%s'은(는) 사용되지 않으며 무시됩니다."},
    {"self_upgrade_getting", "%s의 새 버전을 다운로드하는 중..."},
    {"self_upgrade_got", "다운로드를 마쳤습니다. %s을(를) 다시 시작할 준비가 되었습니다."},
    {"self_upgrade_restart", "%s을(를) 다시 시작하는 중..."},
};

// Wraps the rows above for lookup by the catalogue code. It has to follow uiTexts, because the
// macro takes that array by name; the order within the file also means the array is initialised
// before the table. The array is written without a bound, so the compiler counts the rows and no
// number needs editing when one is added. Both objects live for the whole run. A const object at
// namespace scope is private to its source file unless an earlier declaration makes it extern, and
// the enclosing namespace keeps the plain names uiTexts and uiTable from clashing with the same
// names elsewhere.
const CatalogueTable uiTable = OM_CATALOGUE_TABLE(uiTexts);
}  // namespace catalogue_ko_KR
