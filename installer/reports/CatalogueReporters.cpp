#include "installer/reports/CatalogueReporters.h"

#include <tinyxml.h>

#include <memory>
#include <ostream>
#include <set>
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

namespace {

// The `upgrade` command reaches a listing when its selectors named no release:
// the listing shows what may be named, and the run fails telling what to add, so
// that a script calling `upgrade` never takes the listing for an upgrade done.
void refuseUpgradeWithout(const ListingSettings& settings, MessageKey missingKey) {
    if (!settings.upgradeCommand) return;
    throw text_error(errkind::badOption, said_joined(said(msg::err_cmd_upgrade_no_smth), said(missingKey)));
}

bool productSelected(const ListingSettings& settings, const Release& release) {
    return settings.products.empty() || settings.products.count(release.prod()->getId()) > 0;
}

// An empty catalogue is answered by the plain status report, as a failure unless
// the question was whether there are updates.
std::ostream& putEmpty(std::ostream& os, OutputForm form, int status, MessageKey key) {
    return Reporter(status, said(key)).put(os, form);
}

}  // namespace

// ---------------------------------------------------------------- products

ProductsReporter::ProductsReporter(const BuildManager* c, ListingSettings s)
    : Reporter(ok), catalogue(c), settings(std::move(s)) {}

std::ostream& ProductsReporter::put(std::ostream& os, OutputForm form) const {
    const auto releases = catalogue->getReleases();
    if (releases.empty()) return putEmpty(os, form, failed, msg::releases_reporter_list_empty);
    std::set<std::string> written;
    if (form != OutputForm::xml) {
        os << leftInWidth("--- prod_id", 12) << " " << leftInWidth("(description) ---", 40) << "\n";
        for (const auto& release : releases) {
            const Product& product = *release->prod();
            if (!written.insert(product.getId()).second) continue;
            os << leftInWidth(product.getId(), 12) << " " << leftInWidth("(" + product.getName() + ")", 40) << "\n";
        }
        os.flush();
        refuseUpgradeWithout(settings, msg::err_cmd_upgrade_no_product);
        return os;
    }
    refuseUpgradeWithout(settings, msg::err_cmd_upgrade_no_product);
    TiXmlElement products("products");
    for (const auto& release : releases) {
        const Product& product = *release->prod();
        if (!written.insert(product.getId()).second) continue;
        TiXmlElement* element = appendElement(products, "product");
        element->SetAttribute("id", product.getId());
        element->SetAttribute("description", product.getName());
    }
    return putXml(os, &products);
}

// ---------------------------------------------------------------- releases

ReleasesReporter::ReleasesReporter(const BuildManager* c, int m, ListingSettings s)
    : Reporter(ok), catalogue(c), mode(m), settings(std::move(s)) {}

std::ostream& ReleasesReporter::put(std::ostream& os, OutputForm form) const {
    const auto releases = catalogue->getReleases();
    if (releases.empty()) {
        if (mode == UPDATES) return putEmpty(os, form, ok, msg::releases_reporter_no_updates);
        return putEmpty(os, form, failed, msg::releases_reporter_list_empty);
    }
    if (form != OutputForm::xml) {
        os << leftInWidth("--- prod_id", 12) << " " << leftInWidth("release_id", 20) << " "
           << leftInWidth("(description)", 40) << " (tiers) ---\n";
        for (const auto& release : releases) {
            if (!productSelected(settings, *release)) continue;
            os << leftInWidth(release->prod()->getId(), 12) << " " << leftInWidth(release->getId(), 20) << " "
               << leftInWidth("(" + release->getName() + ")", 40);
            if (release->isVisible(Release::UI_QUERY, catalogue->settings()))
                os << " (" << release->getStatusLabel() << ")";
            os << "\n";
        }
        os.flush();
        refuseUpgradeWithout(settings, msg::err_cmd_upgrade_no_release);
        return os;
    }
    refuseUpgradeWithout(settings, msg::err_cmd_upgrade_no_release);
    TiXmlElement list("releases");
    for (const auto& release : releases) {
        if (!productSelected(settings, *release)) continue;
        // A release that cannot be installed here has no update mode to ask for.
        const std::string action = release->isActual() ? release->getUpdateModeName() : "none";
        if (mode == UPDATES && action == "up2date") continue;
        TiXmlElement* element = appendElement(list, "release");
        element->SetAttribute("id", release->getId());
        element->SetAttribute("codename", release->getCodename());
        element->SetAttribute("action", action);
        if (mode == UPDATES && release->hasUpdates()) element->SetAttribute("update_grade", "major");
        appendTextElement(*element, "description", release->getName());
        appendTextElement(*element, "version", release->getVersion().getEpochVersion());
        if (!release->getWhpApiVersion().empty())
            appendTextElement(*element, "whp_api_version", release->getWhpApiVersion());
        if (!release->getDispatcherApiVersion().empty())
            appendTextElement(*element, "dispatcher_api_version", release->getDispatcherApiVersion());
    }
    return putXml(os, &list);
}

// ---------------------------------------------------------------- operating systems

OSListReporter::OSListReporter(const BuildManager* c) : Reporter(ok), catalogue(c) {}

std::ostream& OSListReporter::put(std::ostream& os, OutputForm form) const {
    if (form == OutputForm::xml) throw keyed_error(errkind::badOption, msg::err_src_xmlblist);
    const BuildManager& manager = *catalogue;
    for (const auto& release : manager.getReleases()) {
        if (!release->isSelected()) continue;
        for (const auto& build : release->getBuilds())
            os << rightInWidth(build->getOsVendor() + build->getOsVersion() + ": ", 15)
               << path_basename(build->getConfig()) << std::endl;
    }
    return os;
}
