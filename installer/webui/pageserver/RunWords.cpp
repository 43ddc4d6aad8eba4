#include "installer/webui/pageserver/RunWords.h"

#include "common/messagestore/Messages.h"
#include "installer/webui/pageserver/PageSteps.h"
#include "installer/webui/protocol/ProtocolNames.h"

namespace pageserver {

const RunWords& runWordsOf(const std::string& kind) {
    namespace k = protocol::runKind;
    static const RunWords rows[] = {
        {k::install, "web_install_heading", "install_upgrade_product", "web_examine_before_installing",
         "web_cancel_installation", "web_install_cancel_confirm", "web_select_products_install", "web_install_version"},
        {k::upgrade, "web_upgrade_heading", "install_upgrade_product", "web_examine_before_upgrading",
         "web_cancel_product_upgrade", "web_upgrade_cancel_confirm", "web_select_products_upgrade", "web_upgrade_to"},
        {k::update, "web_update_components_intro", "update_components", "examine_presetup", "web_cancel_updating",
         "web_uc_cancel_confirm", "web_select_products", nullptr},
        {k::addRemove, "web_add_components_intro", "add_remove_components", "web_examine_before_changing",
         "web_cancel_modifying", "web_ac_cancel_confirm", "web_select_products", nullptr},
        {k::removal, "web_remove_components_heading", "add_remove_components", "web_examine_before_removing",
         "web_cancel_removal", "web_removal_cancel_confirm", "web_select_products", nullptr},
    };
    static const RunWords unknown = {nullptr,
                                     "web_short_or_intro",
                                     "install_upgrade_product",
                                     "examine_presetup",
                                     "web_cancel_installation",
                                     "web_install_cancel_confirm",
                                     "web_select_products",
                                     nullptr};
    for (const RunWords& row : rows)
        if (kind == row.kind) return row;
    return unknown;
}

void setRunWords(const std::string& kind, TemplateVariables& variables) {
    const RunWords& words = runWordsOf(kind);
    variables["run_heading"] = Messages::getMessage(words.headingKey);
    variables["header_class"] = words.headerClass;
    variables["examine_heading"] = Messages::getMessage(words.examineHeadingKey);
    variables["cancel_text"] = Messages::getMessage(words.cancelKey);
    variables["cancel_confirm"] = dialogText(words.cancelConfirmKey);
}

}  // namespace pageserver
