/*
 * Builds the pages on which products, releases and installation types are chosen, and turns the
 * posted choice into the back end's request. productSelectionPage walks through the products of
 * the reply, and appendProductChoice adds each one's table row and script pieces to the shared
 * template variables, so these grow from product to product. What each row offered then decides
 * whether the page speaks of an installation, an upgrade or both. The control names made from the
 * product id (rel_, itypes_ and preview_) are the link to productSelectionRequest, which looks the
 * posted fields up by the same names.
 */
#include "installer/webui/pageserver/ProductPages.h"

#include <tinyxml.h>

#include "common/foundation/Error.h"
#include "common/foundation/TextLists.h"
#include "common/foundation/TinyBind.h"
#include "common/messagestore/Messages.h"
#include "installer/webui/pageserver/AccessGate.h"
#include "installer/webui/pageserver/FormVariables.h"
#include "installer/webui/pageserver/PageRender.h"
#include "installer/webui/pageserver/PageSteps.h"
#include "installer/webui/pageserver/ReleaseVersions.h"
#include "installer/webui/pageserver/RunWords.h"
#include "installer/webui/protocol/PageServerNames.h"
#include "installer/webui/protocol/ProtocolNames.h"

namespace pageserver {
namespace {

// typeNames and typeDescriptions are filled in pairs and have the same length; entry i of one
// belongs to entry i of the other. Both stay empty for a product that is already installed.
struct ReleaseChoice {
    std::string id, version, name, displayTag, detailsUrl;
    bool selected = false;
    std::vector<std::string> typeNames, typeDescriptions;
};

// Catalogue texts: as page text and attribute values, and inside script strings.
std::string html(const std::string& value) { return escapeHtmlLines(value); }
std::string js(const std::string& value) { return escapeScriptString(value); }

// Returns the releases that can be chosen, in the order of the catalogue. installedCodename is
// written only when a release equal to the installed version is met, so a value found in an
// earlier releases element survives later calls.
std::vector<ReleaseChoice> collectReleaseChoices(const TiXmlElement& releases, bool installed,
                                                 const std::string& installedVersion, std::string& installedCodename) {
    std::vector<ReleaseChoice> choices;
    for (const TiXmlElement* r = releases.FirstChildElement("release"); r; r = r->NextSiblingElement("release")) {
        // A release that lacks one of these is left out; name, display_tag and details_url may be
        // missing.
        if (!r->Attribute("id") || !r->Attribute("version") || !r->Attribute("codename")) continue;
        const std::string version = attributeText(*r, "version");
        if (installed) {
            // Zero means the same version, a positive result that the installed one is newer. With
            // 2.0 installed, release 2.0 only supplies the codename, 1.0 is passed over and 3.0 is
            // offered.
            const int order = compareReleaseVersions(installedVersion, version);
            if (order == 0) installedCodename = attributeText(*r, "codename");
            // Only newer releases are offered for an installed product.
            if (order >= 0) continue;
        }
        ReleaseChoice c;
        c.id = attributeText(*r, "id");
        c.version = version;
        c.name = attributeText(*r, "name");
        c.displayTag = attributeText(*r, "display_tag");
        c.detailsUrl = attributeText(*r, "details_url");
        c.selected = attributeIsTrue(*r, "selected");
        // Installation types are read for new installations only, so an upgrade row has no type
        // selector. A type needs both name and description, which keeps the two lists in step.
        if (!installed)
            if (const TiXmlElement* types = r->FirstChildElement("installation_types"))
                for (const TiXmlElement* t = types->FirstChildElement("type"); t; t = t->NextSiblingElement("type"))
                    if (t->Attribute("name") && t->Attribute("description")) {
                        c.typeNames.push_back(attributeText(*t, "name"));
                        c.typeDescriptions.push_back(attributeText(*t, "description"));
                    }
        choices.push_back(c);
    }
    return choices;
}

// choices must not be empty, because front() is used; appendProductChoice returns before this call
// when it is. The result refers to an element of the vector and is valid only while the vector is
// unchanged.
const ReleaseChoice& defaultReleaseChoice(const std::vector<ReleaseChoice>& choices) {
    for (const ReleaseChoice& c : choices)
        if (c.selected) return c;
    // No release is marked as selected, so the highest version wins. The comparison is strict: of
    // two equal versions the earlier one stays.
    const ReleaseChoice* best = &choices.front();
    for (const ReleaseChoice& c : choices)
        if (compareReleaseVersions(c.version, best->version) > 0) best = &c;
    return *best;
}

// The name with its tag in brackets: name Server 3 and tag beta give Server 3 (beta). Without a
// name the version takes its place.
std::string releaseTitle(const ReleaseChoice& c) {
    std::string title = c.name.empty() ? c.version : c.name;
    if (!c.displayTag.empty()) title += " (" + c.displayTag + ")";
    return title;
}

// Adds case branches for two switches in the page's script. For release r1 with type full, the
// branch r1 fills the type list with its options, and the branch r1_full sets the description.
// Branches of several products collect in the same two variables.
void appendInstallTypeScripts(const std::vector<ReleaseChoice>& choices, TemplateVariables& v) {
    for (const ReleaseChoice& c : choices) {
        if (c.typeNames.empty()) continue;
        std::string& choose = v["install_type_choose"];
        choose += "\t\tcase '" + js(c.id) + "':\n";
        for (const std::string& name : c.typeNames)
            choose += "\t\t\tinstTypes.options[instTypes.options.length] = new Option('" + js(name) + "', '" +
                      js(name) + "');\n";
        choose += "\t\tbreak;\n";
        std::string& describe = v["install_type_desc_set"];
        for (std::size_t i = 0; i < c.typeNames.size(); ++i) {
            // The description becomes the cell's markup: text first, then a script string.
            describe += "\t\tcase '" + js(c.id + "_" + c.typeNames[i]) + "':\n";
            // The target is the cell that appendProductChoice gives the id of the product followed
            // by _itypes_desc; the two must be changed together.
            describe += "\t\t\tdocument.getElementById(prodId + '_itypes_desc').innerHTML = '" +
                        js(html(c.typeDescriptions[i])) + "';\n";
            describe += "\t\tbreak;\n";
        }
    }
}

// Catalogue texts are escaped, while the message store's texts are inserted as they stand.
std::string bestwithNotice(const TiXmlElement& info) {
    std::string out = "              <div class=\"msg-warning\">\n                <p>\n" +
                      Messages::getMessage(msg::web_bestwith_intro) + "</p>\n              <ul>\n";
    for (const TiXmlElement* p = info.FirstChildElement("product"); p; p = p->NextSiblingElement("product")) {
        if (!p->Attribute("description") || !p->Attribute("version")) continue;
        const TiXmlElement* with = p->FirstChildElement("bestwith");
        // An incomplete pair is left out instead of giving a sentence with gaps.
        if (!with || !with->Attribute("description") || !with->Attribute("version") || !with->Attribute("instead_of"))
            continue;
        out += "                  <li>" + html(attributeText(*p, "description")) + " v." +
               html(attributeText(*p, "version")) + Messages::getMessage(msg::web_works_better) +
               html(attributeText(*with, "description")) + " v." + html(attributeText(*with, "version")) + ".<br />" +
               Messages::getMessage(msg::web_instead_of) + html(attributeText(*with, "description")) + " v." +
               html(attributeText(*with, "instead_of")) + "</li>\n";
    }
    return out + "                </ul>\n                " + Messages::getMessage(msg::web_bestwith_outtro) +
           "\n              </div>\n";
}

// Leaves a label and a div open; productSelectionPage adds the text and closes both. The hidden
// field tells productSelectionRequest that the question was asked, since a browser does not post
// an unticked box and its absence alone would not show a refusal.
const char* const feedbackBlock =
    "<label for=\"customer_feedback_enabled\">\n"
    "  <div class=\"customer_feedback_block\">\n"
    "    <input type=\"hidden\" name=\"customer_feedback_required\" value=\"1\" />\n"
    "    <input type=\"checkbox\" id=\"customer_feedback_enabled\" name=\"customer_feedback_enabled\" value=\"1\" "
    "checked /> ";

// Serves both pages; typesPage only changes the caption above the list.
void productSelectionPage(PageServerState& state, kit::HandlerArg& arg, bool typesPage) {
    PageAnswer answer;
    // A view asks for the list of releases with the id of the accepted session, a post sends the
    // selection made from its body. Both replies are rendered by the code below.
    if (!askForPage(
            state, arg, [](const Session& accepted) { return releasesListRequest(accepted.id()); },
            [&state](kit::HandlerArg& a) { return state.backend.sendToBackend(productSelectionRequest(a.body)); },
            answer))
        return;
    TemplateVariables v;
    setVersionVariable(v);
    if (answer.status == protocol::status::warning)
        if (const TiXmlElement* info = siblingNamed(answer.reply, "bestwith_info"))
            v["bestwith_notice"] = bestwithNotice(*info);
    const TiXmlElement* products = siblingNamed(answer.reply, "products");
    bool feedback = false, anyProduct = false, offersInstallation = false, offersUpgrade = false;
    if (products) {
        feedback = attributeIsTrue(*products, "customer_feedback_required");
        for (const TiXmlElement* p = products->FirstChildElement("product"); p; p = p->NextSiblingElement("product")) {
            anyProduct = true;
            // Called for its effect on v as well as for its result: the row is added here, and the
            // offer tells which kind of run it belongs to.
            const ProductOffer offer = appendProductChoice(*p, v);
            offersInstallation = offersInstallation || offer == ProductOffer::installation;
            offersUpgrade = offersUpgrade || offer == ProductOffer::upgrade;
        }
    }
    // Asked again about a choice, the page names the run the chosen releases make;
    // before the choice, the run its rows offer: installations only, upgrades only,
    // or both alike.
    std::string kind = answer.runKind;
    // The two flags are equal when both kinds are offered and also when neither is; in both cases
    // kind stays empty and the neutral words are used. Only installations give install, only
    // upgrades give upgrade.
    if (kind != protocol::runKind::install && kind != protocol::runKind::upgrade)
        kind = offersInstallation == offersUpgrade ? std::string()
               : offersInstallation                ? protocol::runKind::install
                                                   : protocol::runKind::upgrade;
    const RunWords& words = runWordsOf(kind);
    // An empty list means that no product gave a row. Unless the reply already carries an error, a
    // warning explains it: products came but had nothing to offer, or the reply held no product at
    // all.
    if (!v["products_list"].empty())
        v["page_caption"] = Messages::getMessage(typesPage ? msg::web_select_installation_types : words.choiceKey);
    else if (answer.errorText.empty())
        answer.warnings.push_back(PageMessage::text(Messages::getMessage(
            anyProduct ? msg::web_products_allready_installed : msg::releases_reporter_list_empty)));
    v["run_heading"] = Messages::getMessage(words.headingKey);
    v["cancel_text"] = Messages::getMessage(words.cancelKey);
    // Without a definite kind the confirmation uses the text that covers installation and upgrade
    // together.
    v["cancel_confirm"] = dialogText(kind.empty() ? msg::web_iup_cancel_confirm : words.cancelConfirmKey);
    v["csrf_token"] = getCsrfToken(state);
    // The question is shown only when the back end asks for it and the reply has at least one
    // product.
    if (anyProduct && feedback)
        v["customer_feedback_block"] = std::string(feedbackBlock) + Messages::getMessage(msg::web_customer_feedback) +
                                       "\n  </div>\n</label><br/>\n";
    finishPage(arg, "iup.html", v, answer.warnings, answer.errorText);
}

}  // namespace

// Adds nothing to v when it returns none: every early return comes before the first write.
// Otherwise the row, its script and its calls are all added, and the result says whether the row
// is an upgrade or an installation.
ProductOffer appendProductChoice(const TiXmlElement& product, TemplateVariables& v) {
    if (!product.Attribute("name") || !product.Attribute("id")) return ProductOffer::none;
    const std::string id = attributeText(product, "id"), name = attributeText(product, "name");
    // The presence of the attribute decides, not its text: a product with an empty current_version
    // still counts as installed.
    const bool installed = product.Attribute("current_version") != nullptr;
    const std::string installedVersion = attributeText(product, "current_version");
    std::string installedCodename;
    std::vector<ReleaseChoice> choices;
    // Several releases elements are joined into one list, so the default release is chosen among
    // all of them.
    for (const TiXmlElement* r = product.FirstChildElement("releases"); r; r = r->NextSiblingElement("releases")) {
        std::vector<ReleaseChoice> more = collectReleaseChoices(*r, installed, installedVersion, installedCodename);
        choices.insert(choices.end(), more.begin(), more.end());
    }
    if (choices.empty()) return ProductOffer::none;
    // Refers into choices, and the option loop below compares addresses with it. choices must not
    // be changed from here on.
    const ReleaseChoice& chosen = defaultReleaseChoice(choices);
    const bool hasTypes = !chosen.typeNames.empty();
    // With one release, or with types to choose, the release appears as a label and its select is
    // hidden. The select is still written, since it carries the release id under the name rel_
    // plus the product id.
    const bool labelOnly = hasTypes || choices.size() == 1;

    // Calls for the page's script, gathered here and added to recheck_calls at the end; the one
    // for the types is appended only when the row has them.
    std::string calls = "\tprodSelect('" + js(id) + "');\n";
    std::string row = "\n        <tr id=\"row_" + html(id) + "\" >\n          <td class=\"select\">";
    row += "<input class=\"chbox\" type=\"checkbox\" ";
    if (attributeIsTrue(product, "selected")) row += "checked=\"\" ";
    if (hasTypes) row += "disabled=\"\" ";
    // The box, the release and the type are named by the product's name and their row
    // heads, which stand apart from them in the table: a screen reader reads out which
    // product a control chooses for.
    const std::string nameId = "name_" + html(id);
    row += "value=\"" + html(id) + "\" id=\"checker_" + html(id) + "\" aria-labelledby=\"" + nameId +
           "\" onclick=\"prodSelect('" + js(id) + "')\" />";
    row += "</td>\n";
    // One script piece per product: it allows the submit and adds the id to selectedProducts with
    // a blank between ids, the form in which productSelectionRequest splits selected_products.
    v["recheck_submit_code"] += "\tif (document.getElementById('checker_" + js(id) +
                                "').checked) {\n\t\tsubmitDisabled = false;\n\t\tif (0 != selectedProducts.length)\n"
                                "\t\t\tselectedProducts += ' ';\n\t\tselectedProducts += '" +
                                js(id) + "';\n\t}\n\n";
    // The opening comes from productBlockOpening, and its div is closed before the release table
    // below.
    row += "          <td>\n            " + productBlockOpening(id, installed) + "\n";
    row += "              <div><strong id=\"" + nameId + "\">" + html(name);
    if (!installedCodename.empty()) row += " " + html(installedCodename);
    row += "</strong></div>\n";
    if (installed)
        row += "              <div>" + Messages::getMessage(msg::web_product_version) + " " + html(installedVersion) +
               "</div>\n";
    row +=
        "            </div>\n            <div class=\"select-product-install\">\n              <table "
        "cellspacing=\"0\">\n                <tr>\n                  <th id=\"relhead_" +
        html(id) + "\">" +
        Messages::getMessage(
            *runWordsOf(installed ? protocol::runKind::upgrade : protocol::runKind::install).releaseKey) +
        "</th>\n                  <td colspan=\"2\">\n";
    if (labelOnly) {
        row += "                    <label>" + html(releaseTitle(chosen)) + "</label>\n";
        // The link is left out when httpLinkOnly returns nothing for the catalogue's address.
        const std::string link = httpLinkOnly(chosen.detailsUrl);
        if (!link.empty())
            row += "                    <a href=\"" + html(link) + "\" target=\"_blank\">" +
                   Messages::getMessage(msg::web_prodversion_details) + "</a>\n";
    }
    // Written disabled, and browsers do not post disabled controls. Unless the page's script
    // enables it, no release arrives for the product, and productSelectionRequest passes it over.
    row += "                    <select disabled=\"\" name=\"rel_" + html(id) + "\" id=\"rels_" + html(id) +
           "\" aria-labelledby=\"relhead_" + html(id) + " " + nameId + "\" ";
    if (labelOnly) row += "hidden=\"\" ";
    row += ">\n";
    for (const ReleaseChoice& c : choices) {
        row += "                    <option value=\"" + html(c.id) + "\"";
        // Addresses are compared, not ids, so exactly one option is selected even if two releases
        // share an id.
        if (&c == &chosen) row += " selected=\"\"";
        row += " >" + html(releaseTitle(c)) + "</option>\n";
    }
    row += "                    </select>\n                  </td>\n                </tr>\n";
    if (hasTypes) {
        // The type select is written without options. They come from the script branches that
        // appendInstallTypeScripts adds, through the setInstallationTypes call added below.
        row += "                <tr>\n                  <th id=\"typehead_" + html(id) + "\">" +
               Messages::getMessage(msg::web_installation_type) +
               "</th>\n                  <td>\n                    <select disabled=\"\" name=\"itypes_" + html(id) +
               "\" id=\"itypes_" + html(id) + "\" aria-labelledby=\"typehead_" + html(id) + " " + nameId +
               "\" onclick=\"setITypeDesc('" + js(id) + "')\" onchange=\"setITypeDesc('" + js(id) + "')\"></select>\n";
        row += "                  </td>\n";
        // All releases are passed, not only the chosen one; those without types add nothing.
        appendInstallTypeScripts(choices, v);
        row +=
            "                  <td class=\"preview\">\n                    <label>\n                      <input "
            "class=\"chbox\" type=\"checkbox\" disabled=\"\" value=\"true\" name=\"preview_" +
            html(id) + "\" id=\"preview_" + html(id) + "\" />\n                      " +
            Messages::getMessage(msg::web_preview_components) +
            "\n                    </label>\n                  </td>\n                </tr>\n";
        row +=
            "                <tr class=\"type-description\">\n                  <th>&nbsp;</th>\n                  "
            "<td colspan=\"2\" id=\"" +
            html(id) + "_itypes_desc\">Install the most used components</td>\n                </tr>\n";
        calls += "\tsetInstallationTypes('" + js(id) + "');\n";
    }
    row += "              </table>\n            </div>\n          </td>\n        </tr>\n";
    v["products_list"] += row;
    v["recheck_calls"] += calls;
    return installed ? ProductOffer::upgrade : ProductOffer::installation;
}

// Reads the fields that the rows of appendProductChoice post. With selected_products "a b", rel_a
// 7 and no rel_b, the request holds one product, a with release 7.
std::string productSelectionRequest(const std::string& body) {
    std::unique_ptr<TiXmlElement> root = newRequestRoot(protocol::command::productSelection);
    TiXmlElement* command = root->FirstChildElement(protocol::commandElement);
    TiXmlElement* products = appendChild(*root, "products");
    const PostedForm form(body);
    // The attribute is written only when the page asked the question. It is then true or false;
    // without the question it is missing altogether.
    if (form.rawField("customer_feedback_required") == "1")
        products->SetAttribute("customer_feedback_enabled",
                               form.rawField("customer_feedback_enabled") == "1" ? "true" : "false");
    bool withType = false;
    std::size_t taken = 0;
    for (const std::string& id : split_words(form.rawField("selected_products"))) {
        const std::string release = form.rawField("rel_" + id);
        // An id without a release is skipped before its element is made, so the request contains
        // no product without a release_id.
        if (release.empty()) continue;
        const std::string type = form.rawField("itypes_" + id);
        TiXmlElement* product = appendChild(*products, "product");
        product->SetAttribute("id", id);
        product->SetAttribute("release_id", release);
        if (!type.empty()) {
            product->SetAttribute("installation_type", type);
            withType = true;
        }
        // Always written, unlike installation_type: a missing or unticked preview box gives false.
        product->SetAttribute("customize", form.rawField("preview_" + id) == "true" ? "true" : "false");
        countFormBytes(*product, taken);
    }
    // One product with a type is enough to turn the whole request into the installation type
    // command. The name is replaced only after the loop, when all products have been seen.
    if (withType) command->SetAttribute(protocol::commandName, protocol::command::installationTypeSelection);
    return printRequest(std::move(root));
}

void handleProductSelection(PageServerState& state, kit::HandlerArg& arg) { productSelectionPage(state, arg, false); }
void handleInstallationTypeSelection(PageServerState& state, kit::HandlerArg& arg) {
    productSelectionPage(state, arg, true);
}

}  // namespace pageserver
