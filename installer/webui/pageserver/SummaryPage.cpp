/*
 * Builds the summary page from the back end's reply. The handler asks for the releases list and
 * turns each usable product element into a table row, while the same pass collects, as bits in one
 * number, the operations the releases allow. Only after all rows are done does that number decide
 * which tiles become links, so the rows must come before the tiles. Connection trouble, a
 * self-upgrade in progress or an empty list put a warning on the page instead of rows, and the
 * tiles then stay disabled.
 */
#include "installer/webui/pageserver/SummaryPage.h"

#include <tinyxml.h>

#include <cstdlib>
#include <sstream>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/Opsys.h"
#include "common/foundation/TinyBind.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/webui/pageserver/AccessGate.h"
#include "installer/webui/pageserver/PageRender.h"
#include "installer/webui/pageserver/PageSteps.h"
#include "installer/webui/pageserver/ReleaseVersions.h"
#include "installer/webui/protocol/PageServerNames.h"
#include "installer/webui/protocol/ProtocolNames.h"

namespace pageserver {
namespace {

// A release offered for a product, as the row shows it.
struct Offer {
    // False until a first release has been stored; the other fields mean nothing before that.
    bool known = false;
    std::string version, codename, detailsUrl;
};

// Keeps the highest version seen, whatever order the releases come in: after 4.1, 4.3 and 4.2 the
// offer holds 4.3. The first release is taken without comparing, since there is no earlier version
// to compare it with.
void remember(Offer& offer, const TiXmlElement& release) {
    const std::string version = attributeText(release, "version");
    if (offer.known && compareReleaseVersions(version, offer.version) <= 0) return;  // ties keep the first
    offer = {true, version, attributeText(release, "codename"), attributeText(release, "details_url")};
}

// Catalogue and back-end texts reach the page only through here.
std::string text(const std::string& value) { return escapeHtmlLines(value); }

// An offer: name, codename, version, and its details link when it is an http(s) one.
std::string offerMarkup(const std::string& name, const Offer& offer) {
    std::string out = " <span>" + text(name) + " ";
    if (!offer.codename.empty()) out += text(offer.codename) + " ";
    out += text(offer.version);
    // The link comes back empty when it may not be used, and the offer is then shown without one.
    const std::string link = httpLinkOnly(offer.detailsUrl);
    if (!link.empty())
        out += " <a href=\"" + text(link) + "\" target=\"_blank\">" +
               Messages::getMessage(msg::web_prodversion_details) + "</a>";
    return out + "</span>";
}

// Works in two passes: the loop over the children only gathers offers, flags and operation bits,
// and the markup is appended after it. An early return therefore never leaves half a row in rows.
void appendSummaryRow(const TiXmlElement& product, std::string& rows, unsigned& operations) {
    const std::string name = attributeText(product, "name");
    if (product.Attribute("name") == nullptr) return;
    const std::string id = attributeText(product, "id");
    // The presence of the attribute decides, not its value: an empty current_version still counts
    // as installed.
    const bool installed = product.Attribute("current_version") != nullptr;
    const std::string installedVersion = attributeText(product, "current_version");
    std::string site, installedCodename;
    Offer upgrade, update;
    bool installedUpdate = false;
    for (const TiXmlElement* child = product.FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (child->ValueStr() == "product_site") site = attributeText(*child, "src");
        if (child->ValueStr() != "releases") continue;
        for (const TiXmlElement* release = child->FirstChildElement("release"); release;
             release = release->NextSiblingElement("release")) {
            // One release lacking any of these attributes drops the whole product from the table,
            // not just that release.
            for (const char* needed : {"id", "action", "version", "codename"})
                if (release->Attribute(needed) == nullptr) return;
            const std::string action = attributeText(*release, "action");
            // Versions are compared with compareReleaseVersions rather than as strings, the same
            // ordering that picks the best offer.
            const bool isInstalled =
                installed && compareReleaseVersions(attributeText(*release, "version"), installedVersion) == 0;
            if (isInstalled) installedCodename = attributeText(*release, "codename");
            if (action == "upgrade") {
                operations |= installOrUpgrade;
                remember(upgrade, *release);
                // An upgrade release is done here; the update and component checks below are for
                // the other actions.
                continue;
            }
            if (action == "update") {
                operations |= updateComponents;
                // An update for the very version installed has no new version to show, so it only
                // sets a flag that becomes a note further down. An update to a different version
                // competes for the offer.
                if (isInstalled)
                    installedUpdate = true;
                else
                    remember(update, *release);
            }
            // Components can be added to or removed from the installed release only, whether or
            // not it also has an update.
            if ((action == "update" || action == "up2date") && isInstalled) {
                // atoi gives 0 for text that does not start with a number, so such a count does
                // not enable adding components.
                if (std::atoi(attributeText(*release, "num_of_not_installed_components").c_str()) > 0)
                    operations |= addComponents;
                if (attributeIsTrue(*release, "uninstall_support")) operations |= removeComponents;
            }
        }
    }

    rows += "<tr>\n          <th>";
    if (installed) {
        rows += productBlockOpening(id, true) + text(name);
        if (!installedCodename.empty()) rows += " " + text(installedCodename);
        rows += " <span>" + Messages::getMessage(msg::web_product_version) + " " + text(installedVersion);
    } else {
        // A product not yet installed enables the install tile by itself, even when no release
        // offers an upgrade.
        operations |= installOrUpgrade;
        rows += productBlockOpening(id, false, " disabled") + text(name) + " <span class=\"status\">" +
                Messages::getMessage(msg::web_product_not_installed);
    }
    // Closes the span that both branches above left open, and the block from productBlockOpening
    // with it. A new branch must leave the same elements open.
    rows += "</span></div></th>\n          <td>";
    const bool offered = upgrade.known || update.known;
    if (offered) {
        rows += "<span class=\"note\">" + Messages::getMessage(msg::web_product_upgrade_avail) + "</span>";
        if (upgrade.known) rows += offerMarkup(name, upgrade);
        if (upgrade.known && update.known) rows += "<br />";
        if (update.known) rows += offerMarkup(name, update);
    }
    if (installedUpdate) {
        if (offered) rows += "<br />";
        rows += "<span class=\"note\">" + Messages::getMessage(msg::web_product_update_avail) + "</span>";
    }
    const std::string siteLink = httpLinkOnly(site);
    // The product's own site is linked only while the product is not installed.
    if (!installed && !siteLink.empty())
        rows += "<a href=\"" + text(siteLink) + "\" target=\"_blank\">" +
                Messages::getMessage(msg::web_product_details) + "</a>";
    rows += "</td>\n        </tr>";
}

// Each tile gets either its opening and closing link or its disabled status, never both. With
// operations 9 (1 + 8) the install tile and the component tile are links, as 9 & 12 is 8, while
// the update tile is disabled, as 9 & 2 is 0.
void setTiles(TemplateVariables& v, unsigned operations) {
    const struct {
        unsigned bits;
        const char* link;
        const char* target;
        const char* end;
        const char* status;
    } tiles[] = {
        {installOrUpgrade, "iu_product_link", "iup.html", "iu_operation_link_end", "iu_operation_status"},
        {addComponents | removeComponents, "a_component_link", "add_components.html", "ac_operation_link_end",
         "ac_operation_status"},
        {updateComponents, "u_component_link", "update_components.html", "uc_operation_link_end",
         "uc_operation_status"},
    };
    for (const auto& tile : tiles) {
        if (operations & tile.bits) {
            v[tile.link] = std::string("<a href=\"") + tile.target + "\">";
            v[tile.end] = "</a>";
        } else {
            v[tile.status] = " disabled";
        }
    }
    // The component tile is a link when adding or removing is possible, but its texts mention
    // removing only when the remove bit is set.
    const bool removing = (operations & removeComponents) != 0;
    v["web_add_remove_components"] =
        Messages::getMessage(removing ? msg::web_add_remove_components : msg::web_add_components);
    v["web_add_remove_components_rem"] =
        Messages::getMessage(removing ? msg::web_add_remove_components_rem : msg::web_add_components_rem);
}

std::string runningSystem() {
    std::ostringstream out;
    Opsys().print(out);
    return out.str();
}

}  // namespace

// Bits are only ever added to operations, so the caller has to start it at zero.
void appendSummaryRows(const TiXmlElement& products, std::string& rows, unsigned& operations) {
    for (const TiXmlElement* product = products.FirstChildElement("product"); product;
         product = product->NextSiblingElement("product"))
        appendSummaryRow(*product, rows, operations);
}

void handleSummary(PageServerState& state, kit::HandlerArg& arg) {
    PageAnswer answer;
    const auto request = [](const Session& accepted) { return releasesListRequest(accepted.id()); };
    if (!askForPage(state, arg, request, Backend::PostHandler(), answer)) return;
    TemplateVariables v;
    const std::string& status = answer.status;
    // An error text from the request suppresses the product list; it is handed to finishPage
    // below.
    bool listProducts = answer.errorText.empty();
    if (status == protocol::status::prepareSelfUpgrade || status == protocol::status::startSelfUpgrade) {
        std::string block = "<h2 style=\"margin-top: 10%; margin-bottom: 10%; text-align: center;\">";
        block += Messages::getMessage(status == protocol::status::prepareSelfUpgrade ? msg::web_selfupgrade_prepare
                                                                                     : msg::web_selfupgrade_ready);
        block += "</h2>";
        appendSelfUpgradeNotice(block);
        // Reloads the page after 5 seconds, keeping the current language in the address, so the
        // browser follows the self-upgrade without the user's help.
        v["meta_refresh"] = "<meta http-equiv=\"refresh\" content=\"5; url='/summary.html?locale=" +
                            escapeHtmlLines(Messages::getLocale()) + "'\">";
        answer.warnings.push_back(PageMessage::markup(block));
        listProducts = false;
    }
    setVersionVariable(v);

    unsigned operations = 0;
    std::string rows;
    // Tested before listProducts, so the reconnect warning appears even when the answer also
    // carries an error text.
    if (status == "no_connect") {
        answer.warnings.push_back(PageMessage::markup(
            "<div class=\"msg-warning\">" + Messages::getMessage(msg::web_warn_server) + "<br /><a href=\"#\">" +
            Messages::getMessage(msg::web_try_reconnect) + "</a> " + Messages::getMessage(msg::web_warn_server_or) +
            " <a href=\"preferences.html\">" + Messages::getMessage(msg::web_check_settings) + "</a>" +
            Messages::getMessage(msg::web_warn_server_end) + "</div>\n"));
    } else if (listProducts) {
        if (const TiXmlElement* products = siblingNamed(answer.reply, "products"))
            appendSummaryRows(*products, rows, operations);
        // Rows can be empty because the reply has no products element or because every product was
        // skipped; both end in the same warning naming the running system.
        if (!rows.empty())
            v["web_products_summary"] = Messages::getMessage(msg::web_products_summary);
        else
            // The installer's own text with its markup; the system's description is data.
            answer.warnings.push_back(PageMessage::markup(
                format_text(Messages::getMessage(msg::web_releases_no_avail), escapeHtmlLines(runningSystem()))));
    }
    // Called on every path: without listed products operations is still 0 and all three tiles come
    // out disabled.
    setTiles(v, operations);
    v["products_summary"] = rows;
    finishPage(arg, "summary.html", v, answer.warnings, answer.errorText);
}

}  // namespace pageserver
