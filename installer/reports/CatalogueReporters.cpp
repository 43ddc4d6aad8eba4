/*
 * Answers the queries that list the loaded catalogue: its products, its releases and the builds of
 * the selected releases. Each reporter reads the catalogue when its list method runs and writes
 * one finished text to the output, a padded table or, for products and releases, an XML document.
 * When the upgrade command led here and the catalogue is not empty, the first two also throw,
 * after the table in text form but before any XML is written.
 */
#include "installer/reports/CatalogueReporters.h"

#include <tinyxml.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/reports/Columns.h"
#include "installer/reports/ListingXml.h"

// The pass this source makes its listings with (Reporter.h): defined here and nowhere
// else, which the check of the passes over the tree holds.
struct CatalogueReportersReportPass {
    static ReportListing of(std::string text) { return ReportListing(std::move(text)); }
};

namespace {

using Pass = CatalogueReportersReportPass;

// The `upgrade` command reaches a listing when its selectors named no release:
// the listing shows what may be named, and the run fails telling what to add, so
// that a script calling `upgrade` never takes the listing for an upgrade done.
void refuseUpgradeWithout(const ListingSettings& settings, MessageKey missingKey) {
    if (!settings.upgradeCommand) return;
    throw text_error(errkind::badOption, said_joined(said(msg::err_cmd_upgrade_no_smth), said(missingKey)));
}

bool productSelected(const ListingSettings& settings, const Release& release) {
    // No selected product means no filter: every release passes.
    return settings.products.empty() || settings.products.count(release.prod()->getId()) > 0;
}

// An empty catalogue is answered by the plain status report, as a failure unless
// the question was whether there are updates.
void writeEmpty(ListingOut& out, int status, MessageKey key) { out.write(Reporter(status, said(key))); }

}  // namespace

// ---------------------------------------------------------------- products

ProductsReporter::ProductsReporter(const BuildManager* c, ListingSettings s)
    : Reporter(ok), catalogue(c), settings(std::move(s)) {}

void ProductsReporter::list(ListingOut& out) const {
    const auto releases = catalogue->getReleases();
    // This comes before the refusal, so an upgrade over an empty catalogue gets the failed status
    // report and not a hint to name a product.
    if (releases.empty()) return writeEmpty(out, failed, msg::releases_reporter_list_empty);
    std::set<std::string> written;
    if (out.form() != OutputForm::xml) {
        std::ostringstream os;
        // The heading uses the rows' widths: "--- prod_id" is 11 characters, gets one blank to
        // fill 12, and the separator puts the second column at offset 13.
        os << leftInWidth("--- prod_id", 12) << " " << leftInWidth("(description) ---", 40) << "\n";
        for (const auto& release : releases) {
            const Product& product = *release->prod();
            // Several releases can share a product; insert reports false for an id already
            // written, so the first release met supplies the row.
            if (!written.insert(product.getId()).second) continue;
            os << leftInWidth(product.getId(), 12) << " " << leftInWidth("(" + product.getName() + ")", 40) << "\n";
        }
        // The table must go out first, as the refusal leaves by an exception and nothing after it
        // runs.
        out.write(Pass::of(os.str()));
        return refuseUpgradeWithout(settings, msg::err_cmd_upgrade_no_product);
    }
    // In XML the refusal precedes the building, so a program gets the error without a listing
    // before it.
    refuseUpgradeWithout(settings, msg::err_cmd_upgrade_no_product);
    TiXmlElement products("products");
    for (const auto& release : releases) {
        const Product& product = *release->prod();
        if (!written.insert(product.getId()).second) continue;
        TiXmlElement* element = appendElement(products, "product");
        element->SetAttribute("id", product.getId());
        element->SetAttribute("description", product.getName());
    }
    out.write(Pass::of(xmlDocument(&products)));
}

// ---------------------------------------------------------------- releases

ReleasesReporter::ReleasesReporter(const BuildManager* c, int m, ListingSettings s)
    : Reporter(ok), catalogue(c), mode(m), settings(std::move(s)) {}

void ReleasesReporter::list(ListingOut& out) const {
    const auto releases = catalogue->getReleases();
    // Only a catalogue with no releases at all ends here. One whose releases are all filtered out
    // below still yields a listing, with just the heading or an empty releases element.
    if (releases.empty()) {
        if (mode == UPDATES) return writeEmpty(out, ok, msg::releases_reporter_no_updates);
        return writeEmpty(out, failed, msg::releases_reporter_list_empty);
    }
    if (out.form() != OutputForm::xml) {
        std::ostringstream os;
        os << leftInWidth("--- prod_id", 12) << " " << leftInWidth("release_id", 20) << " "
           << leftInWidth("(description)", 40) << " (tiers) ---\n";
        for (const auto& release : releases) {
            if (!productSelected(settings, *release)) continue;
            os << leftInWidth(release->prod()->getId(), 12) << " " << leftInWidth(release->getId(), 20) << " "
               << leftInWidth("(" + release->getName() + ")", 40);
            // Visibility decides only the label: a release hidden from this query keeps its row,
            // without the status in brackets.
            if (release->isVisible(Release::UI_QUERY, catalogue->settings()))
                os << " (" << release->getStatusLabel() << ")";
            os << "\n";
        }
        out.write(Pass::of(os.str()));
        return refuseUpgradeWithout(settings, msg::err_cmd_upgrade_no_release);
    }
    refuseUpgradeWithout(settings, msg::err_cmd_upgrade_no_release);
    TiXmlElement releaseList("releases");
    for (const auto& release : releases) {
        if (!productSelected(settings, *release)) continue;
        // A release that cannot be installed here has no update mode to ask for.
        const std::string action = release->isActual() ? release->getUpdateModeName() : "none";
        // Tested before the element is made, so a skipped release leaves nothing in the list. A
        // release marked "none" passes this test and is reported even when checking for updates.
        if (mode == UPDATES && action == "up2date") continue;
        TiXmlElement* element = appendElement(releaseList, "release");
        element->SetAttribute("id", release->getId());
        element->SetAttribute("codename", release->getCodename());
        element->SetAttribute("action", action);
        if (mode == UPDATES && release->hasUpdates()) element->SetAttribute("update_grade", "major");
        appendTextElement(*element, "description", release->getName());
        appendTextElement(*element, "version", release->getVersion().getEpochVersion());
        // The two API versions are left out when empty, so a reader of the document must take them
        // as optional.
        if (!release->getWhpApiVersion().empty())
            appendTextElement(*element, "whp_api_version", release->getWhpApiVersion());
        if (!release->getDispatcherApiVersion().empty())
            appendTextElement(*element, "dispatcher_api_version", release->getDispatcherApiVersion());
    }
    out.write(Pass::of(xmlDocument(&releaseList)));
}

// ---------------------------------------------------------------- operating systems

OSListReporter::OSListReporter(const BuildManager* c) : Reporter(ok), catalogue(c) {}

void OSListReporter::list(ListingOut& out) const {
    if (out.form() == OutputForm::xml) throw keyed_error(errkind::badOption, msg::err_src_xmlblist);
    const BuildManager& manager = *catalogue;
    std::ostringstream os;
    for (const auto& release : manager.getReleases()) {
        if (!release->isSelected()) continue;
        // The label is padded on the left to 15 characters so that the colons line up: "Debian"
        // and "12" make "Debian12: ", 10 characters, preceded by 5 blanks. A longer label is kept
        // whole and pushes its file name right.
        for (const auto& build : release->getBuilds())
            os << rightInWidth(build->getOsVendor() + build->getOsVersion() + ": ", 15)
               << path_basename(build->getConfig()) << "\n";
    }
    out.write(Pass::of(os.str()));
}
