/*
 * Maps a run's kind to its row of message keys in one constant table, matching by the kind stored
 * in the row rather than by its position, and hands the caller a reference into that table.
 */
#include "installer/components/RunTexts.h"

// The table is static because the caller gets a reference to a row, which must stay valid after
// the return. Rows are filled by position, so the keys of each row must follow the field order of
// RunTexts; two MessageKey entries swapped would still compile.
const RunTexts& runTextsOf(RunKind kind) {
    // The components page offers what the run may do to a product: a product not
    // installed is installed; an installed one may also have components upgraded or
    // removed, whatever the requests make of the run so far.
    static const RunTexts rows[] = {
        {RunKind::install, msg::run_started_install, msg::installling_pkgs, msg::run_time_install,
         msg::packages_page_hdr, msg::wizard_legend_q_quit, msg::components_page_body2, msg::components_page_body3,
         msg::packages_page_body_update, msg::changes_updated, msg::wizard_cancelled},
        {RunKind::upgrade, msg::run_started_upgrade, msg::upgrading_pkgs, msg::run_time_upgrade,
         msg::packages_page_hdr_upgrade, msg::wizard_legend_q_quit_upgrade, msg::components_page_body2_change,
         msg::components_page_body3_change, msg::packages_page_body_upgrade, msg::changes_upgraded,
         msg::wizard_cancelled_upgrade},
        {RunKind::update, msg::run_started_update, msg::updating_pkgs, msg::run_time_update,
         msg::packages_page_hdr_update, msg::wizard_legend_q_quit_update, msg::components_page_body2_change,
         msg::components_page_body3_change, msg::packages_page_body_update, msg::changes_updated,
         msg::wizard_cancelled_update},
        {RunKind::addRemove, msg::run_started_add_remove, msg::changing_pkgs, msg::run_time_add_remove,
         msg::packages_page_hdr_add_remove, msg::wizard_legend_q_quit_add_remove, msg::components_page_body2_change,
         msg::components_page_body3_change, msg::packages_page_body_update, msg::changes_updated,
         msg::wizard_cancelled_add_remove},
        {RunKind::removal, msg::run_started_removal, msg::removing_pkgs, msg::run_time_removal,
         msg::packages_page_hdr_removal, msg::wizard_legend_q_quit_removal, msg::components_page_body2_change,
         msg::components_page_body3_change, msg::packages_page_body_update, msg::changes_updated,
         msg::wizard_cancelled_removal},
    };
    for (const RunTexts& row : rows)
        if (row.kind == kind) return row;
    // Reached just for a kind that has no row, which then gets the installation's words; the
    // install row must therefore stay first.
    return rows[0];
}
