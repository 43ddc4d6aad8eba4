#include "installer/components/RunTexts.h"

const RunTexts& runTextsOf(RunKind kind) {
    // The components page offers what the run may do to a product: a product not
    // installed is installed; an installed one may also have components upgraded or
    // removed, whatever the requests make of the run so far.
    static const RunTexts rows[] = {
        {RunKind::install, "run_started_install", "installling_pkgs", "run_time_install", "packages_page_hdr",
         "wizard_legend_q_quit", "components_page_body2", "components_page_body3", "packages_page_body_update",
         "changes_updated", "wizard_cancelled"},
        {RunKind::upgrade, "run_started_upgrade", "upgrading_pkgs", "run_time_upgrade", "packages_page_hdr_upgrade",
         "wizard_legend_q_quit_upgrade", "components_page_body2_change", "components_page_body3_change",
         "packages_page_body_upgrade", "changes_upgraded", "wizard_cancelled_upgrade"},
        {RunKind::update, "run_started_update", "updating_pkgs", "run_time_update", "packages_page_hdr_update",
         "wizard_legend_q_quit_update", "components_page_body2_change", "components_page_body3_change",
         "packages_page_body_update", "changes_updated", "wizard_cancelled_update"},
        {RunKind::addRemove, "run_started_add_remove", "changing_pkgs", "run_time_add_remove",
         "packages_page_hdr_add_remove", "wizard_legend_q_quit_add_remove", "components_page_body2_change",
         "components_page_body3_change", "packages_page_body_update", "changes_updated", "wizard_cancelled_add_remove"},
        {RunKind::removal, "run_started_removal", "removing_pkgs", "run_time_removal", "packages_page_hdr_removal",
         "wizard_legend_q_quit_removal", "components_page_body2_change", "components_page_body3_change",
         "packages_page_body_update", "changes_updated", "wizard_cancelled_removal"},
    };
    for (const RunTexts& row : rows)
        if (row.kind == kind) return row;
    return rows[0];
}
