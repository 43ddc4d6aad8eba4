// The kind of run the back end reports with the pages after the choice of
// components: from the selected releases first, then from what the components'
// requests change.

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>

#include "installer/catalogue/Release.h"
#include "installer/components/ComponentManager.h"
#include "installer/webui/backend/BackendProtocol.h"
#include "installer/webui/backend/ProtocolRunKind.h"
#include "support_components.h"

namespace {

TEST(RunKind, FromTheReleasesFirstThenFromTheComponentsChanges) {
    const int install = Release::MODE_INSTALL, upgrade = Release::MODE_UPGRADE, update = Release::MODE_UPDATE,
              up2date = Release::MODE_UP2DATE;
    const struct {
        std::vector<int> modes;
        bool adds, updates, removals;
        const char* kind;
    } rows[] = {
        {{install}, true, false, false, "install"},
        // A new product beside an upgraded one is still a first installation.
        {{upgrade, install}, true, true, true, "install"},
        {{upgrade}, false, true, false, "upgrade"},
        {{update, upgrade}, true, true, true, "upgrade"},
        // A minor release of an installed product is still another release.
        {{update}, false, true, false, "upgrade"},
        {{update}, true, false, false, "upgrade"},
        {{up2date, update}, false, true, false, "upgrade"},
        {{up2date, update}, false, false, true, "upgrade"},
        // Component updates within the installed release.
        {{up2date}, false, true, false, "update"},
        {{up2date}, true, false, false, "add_remove"},
        {{up2date}, true, false, true, "add_remove"},
        {{up2date}, false, true, true, "add_remove"},
        {{up2date}, false, false, true, "removal"},
        {{up2date, up2date}, false, false, true, "removal"},
        // Nothing asked yet of an installed product: nothing is being updated.
        {{up2date}, false, false, false, "add_remove"},
        {{up2date, up2date}, false, false, false, "add_remove"},
    };
    for (const auto& row : rows) {
        RunChanges changes;
        changes.releaseModes = row.modes;
        changes.adds = row.adds;
        changes.updates = row.updates;
        changes.removals = row.removals;
        EXPECT_STREQ(row.kind, runKindOf(changes))
            << row.modes.size() << " releases, adds " << row.adds << ", updates " << row.updates << ", removals "
            << row.removals;
    }
}

TEST(RunKind, EachRequestCountsByWhatItDoesToTheSystem) {
    using M = OmComponent::install_mode_t;
    using R = OmComponent::request_mode_t;
    const struct {
        M mode;
        R request;
        bool adds, updates, removals;
    } rows[] = {
        {M::INSTALL, R::REQ_INSTALL, true, false, false},  {M::UPGRADE, R::REQ_INSTALL, false, true, false},
        {M::UP2DATE, R::REQ_INSTALL, false, false, false}, {M::UP2DATE, R::REQ_REMOVE, false, false, true},
        {M::UPGRADE, R::REQ_REMOVE, false, false, true},
        // Not there: its removal changes nothing.
        {M::INSTALL, R::REQ_REMOVE, false, false, false},  {M::UPGRADE, R::REQ_LEAVE, false, false, false},
    };
    for (const auto& row : rows) {
        World w;
        ComponentManager m;
        const auto c = w.componentIn(row.mode, "one");
        c->setRequestMode(row.request);
        m.roots.push_back(c);
        m.roots.push_back(w.componentIn(M::UP2DATE, "kept"));
        const RunChanges changes = runChangesOf({}, m);
        SCOPED_TRACE(std::string(OmComponent::requestModeText(row.request)) + " in mode " + std::to_string(row.mode));
        EXPECT_TRUE(changes.releaseModes.empty());
        EXPECT_EQ(row.adds, changes.adds);
        EXPECT_EQ(row.updates, changes.updates);
        EXPECT_EQ(row.removals, changes.removals);
    }
}

TEST(RunKind, TheAnswerCarriesIt) {
    BackendProtocol proto;
    proto.reset();
    proto.sendRunKind("removal");
    EXPECT_STREQ("removal", proto.getResponse().RootElement()->Attribute("run_kind"));
}

}  // namespace
