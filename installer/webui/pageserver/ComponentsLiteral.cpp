/*
 * Turns the back end's component trees into a script object literal and its dependency answer into
 * template texts. productsLiteral makes one entry for each product, and below that childEntries
 * and groupEntry call each other down to the components, so groups may nest to any depth. The
 * pieces are plain strings whose commas and line ends must fit together, which joined() and
 * productEntry() settle between them. addDependencyLists stands apart: its texts go into markup,
 * so they are escaped for HTML and not as script strings.
 */
#include "installer/webui/pageserver/ComponentsLiteral.h"

#include <tinyxml.h>

#include <vector>

#include "installer/webui/pageserver/Fragments.h"

namespace pageserver {
namespace {

std::string quoted(const TiXmlElement& element, const char* attribute) {
    return "\"" + escapeScriptString(attributeText(element, attribute)) + "\"";
}

const char* truth(const TiXmlElement& element, const char* attribute) {
    return attributeIsTrue(element, attribute) ? "true" : "false";
}

// Declared ahead because groupEntry and childEntries call each other.
std::string childEntries(const TiXmlElement& parent);

std::string groupEntry(const TiXmlElement& group, bool radio) {
    std::string entry = radio ? "   { type: 'radiogroup', " : "  { type: 'group', ";
    // The script's id comes from the element's name attribute and the shown name from its
    // description. Only a radio group also tells whether it is selected.
    entry += "id: " + quoted(group, "name") + ", name: " + quoted(group, "description") + ", ";
    if (radio) entry += std::string("selected: ") + truth(group, "selected") + ", ";
    entry += "components: [\n" + childEntries(group) + "  ]\n";
    entry += radio ? "   }" : "  }";
    return entry;
}

std::string componentEntry(const TiXmlElement& component) {
    std::string entry = "    { type: 'component', id: " + quoted(component, "id");
    entry += ", name: " + quoted(component, "description") + ", action: " + quoted(component, "action");
    // The script's key first, the answer's attribute second; they differ only for
    // uninstallSupport. The values go in as bare true or false, not as strings.
    static const std::pair<const char*, const char*> flags[] = {
        {"installed", "installed"},
        {"required", "required"},
        {"uninstallSupport", "uninstall_support"},
        {"markedForInstall", "markedForInstall"},
        {"markedForRemove", "markedForRemove"},
    };
    for (const auto& flag : flags) entry += std::string(", ") + flag.first + ": " + truth(component, flag.second);
    return entry + "}";
}

// Puts commas between entries and a line end after the last, so a and b give "a,\nb\n". No entries
// give an empty string, which productEntry tests for.
std::string joined(const std::vector<std::string>& entries) {
    std::string out;
    for (const std::string& entry : entries) out += (out.empty() ? "" : ",\n") + entry;
    return entries.empty() ? out : out + "\n";
}

std::string childEntries(const TiXmlElement& parent) {
    std::vector<std::string> entries;
    for (const TiXmlElement* child = parent.FirstChildElement(); child; child = child->NextSiblingElement()) {
        const std::string name = child->ValueStr();
        if (name == "group")
            entries.push_back(groupEntry(*child, false));
        else if (name == "alternative_components")
            entries.push_back(groupEntry(*child, true));
        else if (name == "component")
            entries.push_back(componentEntry(*child));
    }
    return joined(entries);
}

std::string productEntry(const TiXmlElement& product) {
    std::vector<std::string> entries;
    for (const TiXmlElement* components = product.FirstChildElement("components"); components;
         components = components->NextSiblingElement("components")) {
        const std::string children = childEntries(*components);
        // Several `components` elements merge into one array. The final line end is cut off so
        // that joined() can set its comma right behind the closing brace, and an empty element is
        // left out because it could leave a stray comma between two others.
        if (!children.empty()) entries.push_back(children.substr(0, children.size() - 1));
    }
    std::string entry = quoted(product, "id") + ": {\n";
    entry += " name: " + quoted(product, "name") + ",\n";
    entry += std::string(" uninstall: ") + truth(product, "uninstall_support") + ",\n";
    entry += " components: [\n" + joined(entries) + " ]\n";
    return entry + "}\n";
}

}  // namespace

// A null first gives an object without entries. Siblings of another name are stepped over, not
// taken as the end.
std::string productsLiteral(const TiXmlElement* first) {
    std::vector<std::string> entries;
    for (const TiXmlElement* products = first; products; products = products->NextSiblingElement()) {
        if (products->ValueStr() != "products") continue;
        for (const TiXmlElement* product = products->FirstChildElement("product"); product;
             product = product->NextSiblingElement("product"))
            entries.push_back(productEntry(*product));
    }
    std::string literal = "{\n";
    for (std::size_t i = 0; i < entries.size(); ++i) literal += (i ? ",\n" : "") + entries[i];
    return literal + "}";
}

void addDependencyLists(const TiXmlElement& info, std::map<std::string, std::string>& variables) {
    static const std::pair<const char*, const char*> lists[] = {
        {"install", "dependencies_also_add_list"},
        {"remove", "dependencies_also_remove_list"},
        {"deselect", "dependencies_also_deselect_list"},
        {"denied-remove", "dependencies_denied_remove_list"},
        {"conflict", "dependencies_conflict_list"},
    };
    // A component goes to the list its type names, and one with another type or no description is
    // passed over. Two of type remove, A and B, give "A, B" in dependencies_also_remove_list. An
    // empty list leaves its variable unset, and the warning flag is touched only when some list
    // has text.
    for (const auto& list : lists) {
        std::string joinedText;
        for (const TiXmlElement* c = info.FirstChildElement("component"); c; c = c->NextSiblingElement("component")) {
            const std::string description = attributeText(*c, "description");
            if (description.empty() || attributeText(*c, "type") != list.first) continue;
            joinedText += (joinedText.empty() ? "" : ", ") + escapeHtmlLines(description);
        }
        if (joinedText.empty()) continue;
        variables[list.second] = joinedText;
        variables["show_dependencies_warning"] = "yes";
    }
}

}  // namespace pageserver
