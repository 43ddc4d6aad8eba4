#include "messages/CatalogueTable.h"

// The Korean texts of the web wizard, laid over the English ones under "ko_KR.UTF-8".
// They go into the pages where the English ones go: pieces joined by the page keep their
// blanks at either end, the texts placed in single-quoted script strings hold no
// apostrophe. Sentences are in the formal polite style with ASCII punctuation; the
// display name stays "Tavix Installer", a particle joined to it without a blank, and
// running text names a button by its label alone.
namespace catalogue_ko_KR {
const CatalogueEntry webTexts[] = {
    // Head and footer of every page: the copyright line and its phrase read in English.
    {"web_caption", "Tavix Installer"},
    {"web_copyright", "2024 Helvarine."},
    {"web_copyright_notice",
     "모든 권리 보유."},
    // A whole sentence: the terms link follows it after the blank the page writes.
    {"web_omnisetup_using", "Tavix Installer를 사용하면 다음 약관에 동의하는 것으로 간주됩니다."},
    {"web_terms_conditions", "이용 약관"},

    // Login page (also shown after a failed login)
    {"web_intro1", "Tavix 설치 및 업데이트 도구:"},
    {"web_intro2", "Tavix Installer"},
    {"web_language", "언어"},
    {"web_user_notice",
     "운영 체제의 사용자 계정으로 로그인해야 합니다. 이 계정에는 소프트웨어를 설치할 권한이 있어야 합니다."},
    {"web_login_link_refused",
     "이 로그인 링크는 이미 사용되었거나 유효하지 않습니다. 각 링크는 한 번만 사용할 수 있습니다. 암호로 로그인하거나 웹 인터페이스를 다시 시작하여 새 링크를 받으십시오."},
    {"web_login", "로그인 이름"},
    {"web_password", "암호"},
    {"web_submit_user", "로그인"},
    {"web_wait_note", "시스템 구성을 로드하는 중... 몇 분 정도 걸릴 수 있습니다"},
    {"web_bad_login",
     "로그인할 수 없습니다. 로그인 이름과 암호를 올바르게 입력했는지, 그리고 사용자 계정이 시스템에 있는지 "
     "확인하십시오."},
    {"web_login_busy", "다른 로그인을 확인하는 중입니다. 잠시 후 다시 시도하십시오(%s초)."},
    {"web_login_unfinished", "암호 확인이 제시간에 끝나지 않았습니다. 잠시 후 다시 시도하십시오."},
    {"web_login_not_answering", "시스템의 암호 확인이 응답하지 않습니다. 나중에 다시 시도하십시오."},
    {"web_login_refused", "주소에서 실패한 로그인이 너무 많습니다. 앞으로 %s초 동안 이 주소에서의 로그인이 거부됩니다."},
    {"web_login_form_expired", "로그인 양식이 만료되었습니다. 다시 로그인하십시오."},
    {"web_logged_out_by_another", "다른 브라우저가 로그인했습니다. 계속하려면 다시 로그인하십시오."},
    {"web_refused_bad_request", "요청을 이해하지 못했습니다"},
    {"web_refused_bad_request_text", "브라우저가 이 서버에서 응답하지 않는 요청을 보냈습니다. 이전 페이지로 돌아가서 다시 시도하십시오."},
    {"web_refused_forbidden", "양식이 수락되지 않았습니다"},
    {"web_refused_forbidden_text", "이 양식은 오래된 페이지나 다른 사이트에서 제출되었습니다. 아무것도 변경되지 않았습니다. 이전 페이지로 돌아가서 다시 시도하십시오."},
    {"web_refused_not_found", "페이지를 찾을 수 없습니다"},
    {"web_refused_not_found_text", "이 주소에는 페이지가 없습니다."},
    {"web_refused_too_large", "요청이 너무 큽니다"},
    {"web_refused_too_large_text", "브라우저가 이 서버에서 받을 수 있는 것보다 많은 데이터를 보냈습니다. 아무것도 변경되지 않았습니다."},
    {"web_refused_busy", "서버가 사용 중입니다"},
    {"web_refused_busy_text", "지금은 열려 있는 연결이 너무 많습니다. 몇 초 후에 다시 시도하십시오."},
    {"web_refused_internal", "내부 오류"},
    {"web_refused_back", "Tavix Installer로 돌아가기"},
    {"web_refused_method", "이러한 종류의 요청에는 여기에서 응답하지 않습니다"},
    {"web_refused_length", "요청에 길이가 지정되지 않았습니다"},
    {"web_installer_stopped", "설치 프로그램이 중지되었습니다"},
    {"web_installer_stopped_text",
     "설치 프로그램이 종료되었거나 응답하지 않아 이 페이지를 표시할 수 없습니다. 설치 프로그램이 실행되던 컴퓨터에서 설치 프로그램을 다시 시작한 다음 표시되는 주소를 여십시오."},
    {"web_wizard_restarted", "이 페이지를 불러온 후 마법사가 다시 시작되었습니다. 양식이 전송되지 않았으며 아무것도 변경되지 않았습니다. 다시 로그인한 다음 해당 단계를 반복하십시오."},

    // Summary page: template texts
    {"web_short_intro", "Tavix 설치 및 업데이트"},
    {"web_summary_page", "요약"},
    {"web_preferences_page", "업데이트 소스 및 설치 설정"},
    {"web_ins_upg_product", "제품 설치 또는 업데이트"},
    {"web_ins_upg_product_rem", "새 제품을 설치하거나 기존 제품을 새 버전으로 업데이트합니다"},
    {"web_update_components", "구성 요소 업데이트"},
    {"web_update_components_rem", "사용 가능한 업데이트가 있는 구성 요소를 업데이트합니다"},

    // Summary page: texts built by the page code
    {"web_add_components", "구성 요소 추가"},
    {"web_add_components_rem", "설치된 제품에 구성 요소를 추가합니다"},
    {"web_add_remove_components", "구성 요소 추가/제거"},
    {"web_add_remove_components_rem", "설치된 제품의 구성 요소를 추가/제거합니다"},
    {"web_products_summary", "제품 요약:"},
    {"web_product_version", "버전"},
    {"web_product_not_installed", "설치되지 않음"},
    {"web_product_upgrade_avail", "사용 가능한 최신 버전:"},
    {"web_prodversion_details", "세부 정보"},
    {"web_product_update_avail", "구성 요소 업데이트를 사용할 수 있습니다"},
    {"web_product_details", "제품 설명"},
    // The link covers the verb, where the Korean sentence ends.
    {"web_releases_no_avail",
     "운영 체제<br>( %s )에 사용할 수 있는 제품이<br> 선택한 소스에 없습니다.<br><br>다른 소스를 "
     "<a href=\"preferences.html\">사용해 볼 수 있습니다</a>.<br>"},
    {"web_warn_server",
     "현재 업데이트 서버에 액세스할 수 없습니다. 따라서 사용 가능한 제품과 이미 설치된 제품 및 업데이트에 대한 "
     "정보를 표시할 수 없으며 어떤 작업도 수행할 수 없습니다."},
    {"web_try_reconnect", "다시 연결하기"},
    {"web_warn_server_or", "또는"},
    {"web_check_settings", "업데이트 서버 설정 확인"},
    {"web_warn_server_end", "."},

    // Self-upgrade notice (the summary page while the installer upgrades itself). The
    // first piece ends on a whole sentence and a blank; the link word follows it.
    {"web_selfupgrade_prepare", "새 Tavix Installer 버전을 다운로드하는 중..."},
    {"web_selfupgrade_ready", "Tavix Installer가 업데이트되었습니다."},
    {"web_selfupgrade_autorefresh1",
     "잠시 후 이 페이지가 자동으로 새로 고쳐집니다.<br>문제가 있으면 다음 링크를 클릭하십시오. "},
    {"web_selfupgrade_autorefresh2", "링크"},
    {"web_selfupgrade_autorefresh3", "."},

    // Preferences page
    {"web_product_source", "Tavix 및 업데이트 소스"},
    {"web_download_from", "설치 파일 다운로드 위치"},
    {"web_official_server", "공식 Tavix 업데이트 서버"},
    {"web_mirror_server", "미러 서버"},
    {"web_local_media", "로컬 미디어"},
    {"web_field_locked_by_vendor", "이 필드는 공급업체에서 잠갔습니다."},
    {"web_enable_source_edit_hint", "Tavix Installer 구성 파일에서 SOURCE 옵션을 제거하면 사용할 수 있습니다."},
    {"web_mirror_url", ".inf3 파일이 있는 디렉터리의 URL "},
    {"web_local_path", ".inf3 파일의 절대 경로 "},
    {"web_source_change_hint",
     "새로 설치하거나 제품을 다른 버전으로 업데이트하는 경우가 아니면 설치 및 업데이트 소스를 변경하지 않는 것이 "
     "좋습니다."},
    {"web_storage_directory", "설치 파일을 저장할 디렉터리"},
    {"web_proxy_using", "프록시 서버를 사용하여 연결"},
    {"web_proxy_address", "프록시 주소 및 포트"},
    {"web_proxy_auth", "인증 필요"},
    {"web_installer_settings", "설치 프로그램 설정"},
    {"web_interface_language", "인터페이스 언어"},
    {"web_required_preferences", " - 필수 필드"},
    {"web_save_preferences", "저장"},
    {"web_discard_changes", "변경 내용 취소"},
    {"web_bad_fields_values", "일부 필드에 잘못된 값이 있습니다. 올바른 값을 지정하십시오."},

    // Product selection and installation types pages ("iup.html" and "installation_types.html", one template)
    {"web_short_or_intro", "Tavix 설치 또는 업데이트"},
    {"web_select_products", "설치하거나 업데이트할 제품을 선택하십시오:"},
    {"web_select_products_install", "설치할 제품을 선택하십시오:"},
    {"web_select_products_upgrade", "업그레이드할 제품을 선택하십시오:"},
    {"web_select_installation_types", "제품의 설치 유형을 선택하십시오:"},
    {"web_upgrade_to", "업그레이드 대상:"},
    {"web_install_version", "설치할 버전:"},
    {"web_installation_type", "설치 유형:"},
    {"web_preview_components", "구성 요소 선택 미리 보기"},
    {"web_bestwith_intro",
     "선택한 제품 버전은 함께 사용할 때 잘 작동하지 않습니다. 다음과 같이 제품 버전을 선택하는 것이 좋습니다:"},
    // "<product> v.<version>" + this + "<product> v.<version>" + ".": the best partner of the first.
    {"web_works_better", " 버전은 다음 버전과 더 잘 작동합니다: "},
    {"web_instead_of", "선택한 버전: "},
    {"web_bestwith_outtro", "다른 제품 버전을 선택하거나, 선택한 제품 버전으로 진행하려면 계속을 클릭하십시오."},
    {"web_customer_feedback",
     "설치 및 업데이트 문제와 기타 문제가 발생한 경우 관련 정보를 보내 Tavix 제품 개선에 도움을 주겠습니다."},
    {"web_products_allready_installed", "최신 제품 버전이 이미 설치되어 있습니다. 설치를 계속하지 않습니다."},
    {"web_continue", "계속"},
    {"web_examining_choice", "선택 사항을 확인하는 중..."},
    {"web_saving_preferences", "설정을 저장하는 중..."},
    {"web_cancel_installation", "설치 취소"},
    // Shown by the browser's confirmation dialog from inside onclick="...": "\\n" is the
    // script's line-break escape, not a line break.
    {"web_iup_cancel_confirm", "제품 설치가 완료되지 않았습니다.\\n그래도 취소하시겠습니까?"},

    // Components page ("select_components.html", "update_components.html", "add_components.html")
    {"web_update_components_intro", "제품 구성 요소 업데이트"},
    {"web_add_components_intro", "제품 구성 요소 추가 및 제거"},
    {"web_components_intro",
     "각 구성 요소의 표시 옆에 있는 작업 메뉴에서 구성 요소에 대해 수행할 작업을 선택하십시오. 메뉴 대신 확인란이 표시되는 제품에서는 설치할 구성 요소를 선택하십시오. 대체 "
     "구성 요소 중에서는 하나를 선택하십시오."},
    {"web_components_update",
     "아래는 사용 가능한 업데이트가 있는 구성 요소 목록입니다. 업데이트할 구성 요소를 선택하십시오."},
    {"web_components_add",
     "설치하거나 제거할 구성 요소를 선택하십시오. 구성 요소의 설치 또는 제거를 취소하려면 원래 상태를 "
     "선택하십시오."},
    {"web_install_product_legend1", "구성 요소 상태: "},
    {"web_install_product_legend2", "설치됨"},
    {"web_install_product_legend3", "업데이트 사용 가능"},
    {"web_install_product_legend4", "설치되지 않음"},
    {"web_components_deps_intro1", "선택한 구성 요소를 설치하려면 다음 구성 요소도 설치해야 합니다:"},
    {"web_components_deps_outtro",
     "이러한 구성 요소가 아래에서 설치 대상으로 선택되었습니다. 모든 추가 구성 요소의 설치를 확인하려면 계속을 "
     "클릭하십시오. 구성 요소 설치를 취소하려면 해당 확인란의 선택을 취소하거나 작업 목록에서 해당 옵션을 "
     "선택하십시오."},
    {"web_components_deps_remove_intro1",
     "다음 구성 요소는 제거하려는 구성 요소에 종속되어 있거나 설치하려는 구성 요소와 충돌합니다:"},
    {"web_components_deps_remove_outtro",
     "이러한 구성 요소가 아래에서 제거 대상으로 선택되었습니다. 모든 추가 구성 요소의 제거를 확인하려면 계속을 "
     "클릭하십시오. 특정 구성 요소의 제거 또는 설치를 취소하려면 작업 목록에서 해당 옵션을 선택하십시오."},
    {"web_components_deps_deselect_intro",
     "선택 내용으로 인해 다음 구성 요소는 설치되거나 업그레이드되지 않습니다:"},
    {"web_components_deps_deselect_outro",
     "이러한 구성 요소는 아래에서 선택 해제되었습니다. 확인하려면 계속을 클릭하십시오. 이 구성 요소를 "
     "유지하려면 해당 구성 요소가 종속된 구성 요소의 선택을 변경하십시오."},
    {"web_components_deps_denied_remove_intro",
     "다음 구성 요소는 제거하려는 구성 요소에 종속되어 있거나 설치하려는 구성 요소와 충돌하지만 암시적으로 "
     "제거할 수 없습니다:"},
    {"web_components_deps_denied_remove_outro",
     "작업 목록에서 해당 옵션을 선택하여 이러한 구성 요소의 제거를 허용하거나, 이 구성 요소가 종속된 다른 구성 "
     "요소가 제거되지 않고 충돌하는 구성 요소가 설치되지 않도록 한 다음 계속을 클릭하십시오. 구성 요소 제거를 "
     "중단하려면 수정 취소를 클릭하십시오."},
    {"web_components_deps_conflict_intro", "다음 구성 요소에 대한 설치 또는 제거 요청이 서로 충돌합니다:"},
    {"web_components_deps_conflict_outro",
     "업데이트를 진행하기 전에 모든 충돌을 해결해야 합니다. 충돌을 해결하려면 나열된 구성 요소 중 하나 이상의 "
     "선택을 취소하십시오. 이 충돌을 해결하고 계속을 클릭한 후에 더 많은 충돌이 발견될 수 있습니다."},
    {"web_back", "뒤로"},
    {"web_cancel_updating", "업데이트 취소"},
    {"web_cancel_modifying", "수정 취소"},
    {"web_uc_cancel_confirm", "구성 요소 업데이트가 완료되지 않았습니다.\\n그래도 취소하시겠습니까?"},
    {"web_ac_cancel_confirm", "구성 요소 추가 또는 제거가 완료되지 않았습니다.\\n그래도 취소하시겠습니까?"},

    // Components page script. These texts, like the confirmation questions above, stand
    // between single quotes in the page's script.
    {"web_show_only_installed", "설치되지 않은 구성 요소만 표시"},
    {"web_components_to_be_installed", "설치"},
    {"web_components_to_be_removed", "제거"},
    {"web_components_dropdown_to_install", "설치"},
    {"web_components_dropdown_delete", "제거"},
    {"web_components_dropdown_leave_installed", "설치 상태 유지"},
    {"web_components_dropdown_do_not_install", "설치 안 함"},
    {"web_components_uninstall_not_supported", "제거할 수 없음"},
    {"web_components_actions", "작업"},
    {"web_components_group_hint_selected", "(#{total}개 중 #{selected}개 선택됨)"},

    // Component settings page ("cp.html")
    {"web_components_params",
     "설치 또는 업그레이드하도록 선택한 일부 구성 요소에는 특정 매개 변수를 지정해야 합니다. 모든 필드는 "
     "필수입니다."},
    {"web_params_note", "모든 필드는 필수입니다"},
    {"web_install_cancel_confirm", "제품 설치가 완료되지 않았습니다.\\n그래도 취소하시겠습니까?"},
    {"web_err_pl_responce_no_prodname", "백엔드의 응답이 잘못되었습니다: 제품 이름이 없습니다."},

    // Examine page ("examine.html")
    {"web_confirm_continue_setup_ignore_issues", "발견된 문제와 관계없이 계속 진행할 것을 확인합니다."},
    {"web_select_checkbox_to_continue", "설치를 계속하려면 확인란을 선택하십시오."},
    {"web_cancel_upgrade", "업데이트 취소"},
    {"web_examine_before_installing", "설치 전 구성 요소 검사"},
    {"web_examine_before_changing", "변경 전 구성 요소 검사"},
    {"web_examine_before_removing", "제거 전 구성 요소 검사"},
    {"web_install_heading", "Tavix 설치"},
    {"web_upgrade_heading", "Tavix 업그레이드"},
    {"web_remove_components_heading", "제품 구성 요소 제거"},
    {"web_cancel_product_upgrade", "업그레이드 취소"},
    {"web_cancel_removal", "제거 취소"},
    {"web_upgrade_cancel_confirm", "제품 업그레이드가 완료되지 않았습니다.\\n그래도 취소하시겠습니까?"},
    {"web_removal_cancel_confirm", "구성 요소 제거가 완료되지 않았습니다.\\n그래도 취소하시겠습니까?"},
    {"web_examine_before_upgrading", "업그레이드 전 구성 요소 검사"},

    // Progress page ("install_progress.html")
    {"web_progress_caption", "처리된 제품:"},
    {"web_progress_waiting", "대기 중..."},
    {"web_inprogress", "진행 중..."},
    {"web_operations_log", "작업 로그:"},
    {"web_products_installed_success", "제품 및 구성 요소에 대한 모든 작업이 완료되었습니다."},
    {"web_install_errors", "설치 중 오류가 발생했습니다."},
    {"web_download_error_log", "오류 로그 다운로드"},
    {"web_progress_inactivity",
     "참고: Tavix Installer는 30분 동안 아무 작업이 없으면 자동으로 닫힙니다. 이 경우 설치 프로그램으로 계속 "
     "작업하려면 설치 프로그램을 다시 시작해야 합니다."},

    // Errors of the page server's reply checks
    {"web_err_pl_responce_no_root", "백엔드의 응답이 잘못되었습니다: 루트 요소가 없습니다."},
    {"web_err_pl_responce_wrong_root", "백엔드의 응답이 잘못되었습니다: 루트 요소가 올바르지 않습니다."},
    {"web_err_pl_responce_no_status", "백엔드의 응답이 잘못되었습니다: status 특성이 없습니다."},

    // Lines of the page server's log, read by the administrator: one line each.
    {"web_log_form_used", "웹 로그인: %s에서 보낸 이미 사용된 로그인 양식을 거부했습니다."},
    {"web_log_no_token", "웹 로그인: %s에서 보낸 토큰 없는 로그인 양식을 거부했습니다."},
    {"web_log_wrong_password", "웹 로그인: %s에서 잘못된 암호를 입력했습니다."},
    {"web_log_check_unfinished", "웹 로그인: %s에 대한 암호 확인이 제시간에 끝나지 않았습니다."},
    {"web_log_not_answering", "웹 로그인: 시스템의 암호 확인이 응답하지 않습니다. %s의 로그인을 확인하지 못했습니다."},
    {"web_log_locked", "웹 로그인: 실패한 로그인 %s회(%s에서). 해당 주소의 로그인을 %s초 동안 거부합니다."},
    {"web_log_held_back", "웹 로그인: 로그인에 관한 로그 %s줄을 더 기록하지 않았습니다(최근 %s초 동안)."},
    {"web_log_connections_full", "페이지 서버: %s에 열린 연결이 %s개이고 전체는 %s개입니다. 더 이상의 연결은 거부합니다."},
    {"web_log_accept_failed", "페이지 서버: 연결을 수락하지 못했습니다: %s"},
    {"web_log_refused", "웹 로그인: %s에서의 로그인을 거부했습니다. 해당 주소의 로그인은 %s초 후에 다시 확인합니다."},
    {"web_log_busy", "웹 로그인: 암호 확인에 사용할 수 있는 자리가 없습니다. %s에 %s초 후에 다시 시도하도록 알렸습니다."},
};

const CatalogueTable webTable = OM_CATALOGUE_TABLE(webTexts);
}  // namespace catalogue_ko_KR
