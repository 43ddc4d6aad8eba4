#pragma once

#include <map>
#include <string>

class TiXmlElement;

namespace pageserver {

// The component trees of the back end's answer as the script object literal the
// components page hands its tree script: product id to { name, uninstall, components }.
// Every text goes in as a script string (escapeScriptString), never as markup: the
// script shows names as text, so a catalogue's name cannot add markup or script to the
// page. Reads every `products` element among first and its following siblings.
std::string productsLiteral(const TiXmlElement* first);

// The dependency lists of a `dependencies_info` element by their template variable
// ("dependencies_also_add_list", ...), each the escaped descriptions joined by ", ",
// with "show_dependencies_warning" set when any list is not empty.
void addDependencyLists(const TiXmlElement& info, std::map<std::string, std::string>& variables);

}  // namespace pageserver
