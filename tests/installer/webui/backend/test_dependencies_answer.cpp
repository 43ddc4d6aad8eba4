// The dependencies answer of the components page: each change the operator did not
// ask for is named by what it does to the system, as the console names it.

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "installer/components/ComponentManager.h"
#include "installer/components/ComponentsChangeset.h"
#include "installer/webui/backend/BackendProtocol.h"
#include "support_components.h"

namespace {

using M = OmComponent::install_mode_t;
using R = OmComponent::request_mode_t;
using Entries = std::vector<std::pair<std::string, std::string>>;

// The entries by component name; the change set's order is the order of objects
// in memory, which no test can rely on.
Entries entriesOf(BackendProtocol& proto) {
    const TiXmlElement* root = proto.getResponse().RootElement();
    EXPECT_STREQ(root->Attribute("status"), "warning");
    const TiXmlElement* info = root->FirstChildElement("dependencies_info");
    Entries entries;
    if (!info) return entries;
    for (const TiXmlElement* c = info->FirstChildElement("component"); c; c = c->NextSiblingElement("component"))
        entries.emplace_back(c->Attribute("id"), c->Attribute("type"));
    std::sort(entries.begin(), entries.end());
    return entries;
}

TEST(DependenciesAnswer, ARemovalOfWhatIsNotInstalledIsADeselection) {
    World w;
    ComponentManager m;
    const struct {
        const char* name;
        M mode;
        R request;
        bool explicitly;
    } rows[] = {
        {"java", M::UP2DATE, R::REQ_REMOVE, true},    // the operator's own choice: not listed
        {"horde", M::UP2DATE, R::REQ_REMOVE, false},  // installed: removed
        {"imp", M::INSTALL, R::REQ_REMOVE, false},    // only marked: deselected
        {"webmail", M::UPGRADE, R::REQ_REMOVE, false},
        {"old", M::UPGRADE, R::REQ_LEAVE, false},  // kept at its version: no upgrade
        {"lib", M::INSTALL, R::REQ_INSTALL, false},
        {"guard", M::UP2DATE, R::REQ_REMOVE, false},
        {"shy", M::INSTALL, R::REQ_REMOVE, false},  // refuses removal, but has nothing to remove
    };
    ComponentsChangeset changeset;
    for (const auto& row : rows) {
        const auto c = w.componentIn(row.mode, row.name);
        c->deny_implicit_removal = std::string(row.name) == "guard" || std::string(row.name) == "shy";
        m.roots.push_back(c);
        changeset.setRequest(c, row.request);
        if (row.explicitly) changeset.addExplicit(c);
    }
    BackendProtocol proto;
    proto.reset();
    proto.sendComponentsDependenciesInfo(&m, changeset);
    EXPECT_EQ(entriesOf(proto), (Entries{{"guard", "denied-remove"},
                                         {"horde", "remove"},
                                         {"imp", "deselect"},
                                         {"lib", "install"},
                                         {"old", "deselect"},
                                         {"shy", "deselect"},
                                         {"webmail", "remove"}}));
}

}  // namespace
