/*
 * Builds the group nodes of the component tree: radio groups, which offer alternatives, and
 * subgroups, which gather children. A radio group and its alternatives are linked both ways: the
 * group shares ownership through its vector, the component holds a plain pointer back, and
 * whatever adds or drops an alternative must update both sides. The selection is not stored here;
 * it is asked of a change set on every call, and the status marks follow from it.
 * drop_not_allowed_switches needs the alternatives and the switch rules to be in place before it
 * runs.
 */
#include "installer/components/OmGroup.h"

#include <algorithm>
#include <utility>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ComponentsChangeset.h"

// The pass this source makes its names with (SaidSources.h): defined here and nowhere
// else, which the check of the passes over the tree holds.
struct OmGroupNamesPass {
    static ShownNames of(std::string names) { return ShownNames(std::move(names)); }
};

OmGroup::OmGroup(const std::string& n, const std::string& d, std::shared_ptr<Build> b)
    : name(n), description(d), build(std::move(b)) {}

OmGroup::~OmGroup() = default;

std::string OmGroup::getDescription() const { return description; }

ShownNames OmGroup::shownName() const { return OmGroupNamesPass::of(name); }

ShownNames OmGroup::shownDescription() const { return OmGroupNamesPass::of(description); }

// Gives an empty string as soon as one link of the chain from build to release to product is null,
// so callers need no checks of their own.
std::string OmGroup::getProductId() const {
    if (!build || !build->getRelease() || !build->getRelease()->prod()) return std::string();
    return build->getRelease()->prod()->getId();
}

OmRadioGroup::OmRadioGroup(const std::string& n, const std::string& d, std::shared_ptr<Build> b)
    : OmGroup(n, d, std::move(b)) {}

OmRadioGroup::~OmRadioGroup() {
    DebugLog() << "DEBUG: ~OmRadioGroup: " << name << " (" << static_cast<const void*>(this) << ")";
    // The alternatives may outlive the group in other lists; they must not point at it.
    for (const auto& c : alternatives)
        if (c->radio_group == this) c->radio_group = nullptr;
}

char OmRadioGroup::getStatusMark() const { return hasSelected(nullptr) ? '*' : ' '; }

void OmRadioGroup::addComponent(const std::shared_ptr<OmComponent>& component) {
    OM_ASSERT(component);
    alternatives.push_back(component);
    component->radio_group = this;
}

// The component is found by pointer, not by name, so another object of the same name is not taken
// out. When it is not found, nothing changes.
bool OmRadioGroup::removeComponent(const std::shared_ptr<OmComponent>& component) {
    auto it = std::find(alternatives.begin(), alternatives.end(), component);
    if (it == alternatives.end()) return false;
    (*it)->radio_group = nullptr;
    alternatives.erase(it);
    return true;
}

void OmRadioGroup::addSwitchRule(const std::string& from, const std::string& to) {
    switch_rules.emplace_back(from, to);
}

std::shared_ptr<OmComponent> OmRadioGroup::getSelected(const ComponentsChangeset* changeset) const {
    const ComponentsChangeset& cs = ComponentsChangeset::getDefault(changeset);
    // Order matters: if several alternatives would be installed, the one added first is returned.
    for (const auto& c : alternatives)
        if (cs.willBeInstalled(c)) return c;
    return nullptr;
}

bool OmRadioGroup::hasSelected(const ComponentsChangeset* changeset) const { return getSelected(changeset) != nullptr; }

std::shared_ptr<OmComponent> OmRadioGroup::getDefault() const {
    // This check also protects the front() below, which must not be called on an empty vector.
    if (alternatives.empty()) throw OM_INTERNAL_ERROR();
    for (const auto& c : alternatives)
        if (c->name == default_name) return c;
    return alternatives.front();
}

std::shared_ptr<OmComponent> OmRadioGroup::getSelectedOrDefault(const ComponentsChangeset* changeset) const {
    if (auto selected = getSelected(changeset)) return selected;
    return getDefault();
}

// For example, with A installed, alternatives A, B and C and the single rule (A, B), C is dropped
// and A and B stay. With no rule starting from A, A alone remains.
void OmRadioGroup::drop_not_allowed_switches() {
    if (!has_switch_rules) return;
    std::shared_ptr<OmComponent> installed;
    for (const auto& c : alternatives)
        if (c->isInstalled()) {
            installed = c;
            break;
        }
    const std::string from = installed ? installed->name : std::string();
    DebugLog() << "DEBUG: drop_not_allowed_switches: from=" << from;
    // With nothing installed there is no switch to judge, so all alternatives stay on offer.
    if (from.empty()) return;

    auto allowed = [this, &from](const std::string& to) {
        return std::any_of(switch_rules.begin(), switch_rules.end(),
                           [&](const switch_rule_t& r) { return r.first == from && r.second == to; });
    };
    // One alternative goes per scan; the scan then starts again from the first.
    for (bool erased = true; erased;) {
        erased = false;
        for (auto it = alternatives.begin(); it != alternatives.end(); ++it) {
            // The installed alternative is kept even though no rule needs to name it as a target.
            if (*it == installed) continue;
            DebugLog() << "DEBUG: drop_not_allowed_switches: to=" << (*it)->name;
            const bool ok = allowed((*it)->name);
            DebugLog() << "DEBUG: drop_not_allowed_switches: allowed=" << (ok ? "true" : "false");
            if (ok) continue;
            DebugLog() << "DEBUG: drop_not_allowed_switches: erase component " << static_cast<const void*>(it->get()) << " "
                   << (*it)->name;
            (*it)->radio_group = nullptr;
            // The back pointer is cleared first because this erase may release the last reference
            // to the component. It also invalidates the iterator, so the scan has to be left at
            // once.
            alternatives.erase(it);
            erased = true;
            break;
        }
    }
}

OmSubGroup::OmSubGroup(const std::string& n, const std::string& d, std::shared_ptr<Build> b)
    : OmGroup(n, d, std::move(b)) {}

OmSubGroup::~OmSubGroup() = default;

// Children marked '*' and ' ' give '.', and a nested group that already shows '.' makes its parent
// show '.' too.
char OmSubGroup::getStatusMark() const {
    if (children.empty()) return ' ';
    const char first = children.front()->getStatusMark();
    for (auto it = children.begin() + 1; it != children.end(); ++it)
        if ((*it)->getStatusMark() != first) return '.';
    return first;
}
