/*
 * Maps a kind of run to its row of catalogue keys and puts the texts into a page's template
 * variables. runWordsOf picks the row, and setRunWords looks its keys up in the catalogue at each
 * call, so the static rows hold no text of any one language.
 */
#include "installer/webui/pageserver/RunWords.h"

#include "common/messagestore/Messages.h"
#include "installer/webui/pageserver/PageSteps.h"
#include "installer/webui/protocol/ProtocolNames.h"

namespace pageserver {

const RunWords& runWordsOf(const std::string& kind) {
    namespace k = protocol::runKind;
    // Built on the first call and kept for the life of the program, so the references handed out
    // stay valid.
    static const RunWords rows[] = {
        {k::install, msg::web_install_heading, "install_upgrade_product", msg::web_examine_before_installing,
         msg::web_cancel_installation, msg::web_install_cancel_confirm, msg::web_select_products_install,
         msg::web_install_version},
        {k::upgrade, msg::web_upgrade_heading, "install_upgrade_product", msg::web_examine_before_upgrading,
         msg::web_cancel_product_upgrade, msg::web_upgrade_cancel_confirm, msg::web_select_products_upgrade,
         msg::web_upgrade_to},
        {k::update, msg::web_update_components_intro, "update_components", msg::examine_presetup,
         msg::web_cancel_updating, msg::web_uc_cancel_confirm, msg::web_select_products, std::nullopt},
        {k::addRemove, msg::web_add_components_intro, "add_remove_components", msg::web_examine_before_changing,
         msg::web_cancel_modifying, msg::web_ac_cancel_confirm, msg::web_select_products, std::nullopt},
        {k::removal, msg::web_remove_components_heading, "add_remove_components", msg::web_examine_before_removing,
         msg::web_cancel_removal, msg::web_removal_cancel_confirm, msg::web_select_products, std::nullopt},
    };
    // Kept apart from the rows because its kind is null: the loop below compares a std::string
    // with each row's kind, which must not be a null pointer.
    static const RunWords unknown = {nullptr,
                                     msg::web_short_or_intro,
                                     "install_upgrade_product",
                                     msg::examine_presetup,
                                     msg::web_cancel_installation,
                                     msg::web_install_cancel_confirm,
                                     msg::web_select_products,
                                     std::nullopt};
    for (const RunWords& row : rows)
        if (kind == row.kind) return row;
    return unknown;
}

// Leaves out choiceKey and releaseKey, which are reached through runWordsOf; releaseKey may be
// empty and has to be tested before use.
void setRunWords(const std::string& kind, TemplateVariables& variables) {
    const RunWords& words = runWordsOf(kind);
    variables["run_heading"] = Messages::getMessage(words.headingKey);
    variables["header_class"] = words.headerClass;
    variables["examine_heading"] = Messages::getMessage(words.examineHeadingKey);
    variables["cancel_text"] = Messages::getMessage(words.cancelKey);
    variables["cancel_confirm"] = dialogText(words.cancelConfirmKey);
}

}  // namespace pageserver
