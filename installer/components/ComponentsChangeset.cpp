/*
 * Holds requests to install, remove or leave components, laid over the state the components carry
 * themselves, and answers what the system would look like if they were carried out. The two
 * marking helpers at the end fill it, from a list of names or from a whole component tree. The
 * queries look for a request first and ask the component when there is none. Names marked as
 * explicit separate what was asked for directly from what is implied, and the name lists and shown
 * texts are built on that split.
 */
#include "installer/components/ComponentsChangeset.h"

#include <algorithm>
#include <ostream>

#include "common/foundation/Error.h"
#include "common/foundation/Joined.h"
#include "common/foundation/Log.h"
#include "common/messagestore/MessageFormat.h"
#include "installer/components/OmGroup.h"

// The pass this source makes its names with (SaidSources.h): defined here and nowhere
// else, which the check of the passes over the tree holds.
struct ComponentsChangesetNamesPass {
    static ShownNames of(std::string names) { return ShownNames(std::move(names)); }
};

namespace {

// Names the operator gave that no component has.
constexpr ErrorKind componentsNotFound{ErrorClass::user, RetryAdvice::none, SystemState::stable, SupportAdvice::maybe};

// The two modes in which some version of the component is on the system; INSTALL and ERROR mean it
// is not there.
bool installedMode(OmComponent::install_mode_t m) { return m == OmComponent::UPGRADE || m == OmComponent::UP2DATE; }

}  // namespace

// Lets callers treat a null changeset as one without requests, so that each query falls through to
// the component's own state. A changeset passed in is returned by reference and stays the caller's
// to keep alive.
const ComponentsChangeset& ComponentsChangeset::getDefault(const ComponentsChangeset* changeset) {
    // Never freed: callers may ask for it while the process ends.
    static const ComponentsChangeset* const empty = new ComponentsChangeset();
    return changeset ? *changeset : *empty;
}

// REQ_UNSPECIFIED can mean that there is no entry or that this value was stored; hasRequest tells
// the two apart.
OmComponent::request_mode_t ComponentsChangeset::getRequest(const comp_cptr_t& component) const {
    auto it = requests.find(component);
    return it == requests.end() ? OmComponent::REQ_UNSPECIFIED : it->second;
}

bool ComponentsChangeset::hasRequest(const comp_cptr_t& component) const { return requests.count(component) != 0; }

void ComponentsChangeset::setRequest(const comp_cptr_t& component, OmComponent::request_mode_t request) {
    // A second request for the same component replaces the first.
    requests[component] = request;
}

// Remembers the name and not the component, so components of the same name in other products
// become explicit too.
void ComponentsChangeset::addExplicit(const comp_cptr_t& component) { explicit_names.insert(component->name); }

bool ComponentsChangeset::isExplicit(const comp_cptr_t& component) const {
    // Null is accepted here and is not explicit, whereas the neighbouring queries need a real
    // component.
    return component && explicit_names.count(component->name) != 0;
}

bool ComponentsChangeset::isConflicting(const comp_cptr_t& component) const {
    return conflicting_names.count(component->name) != 0;
}

// Once there is an entry, the component's own request no longer counts, just the entry and the
// install mode. REQ_INSTALL on a component in ERROR gives false, and REQ_LEAVE gives true for
// UPGRADE but false for INSTALL. For a component with an entry, this is true exactly when
// willBeInstalledOlder or willBeInstalledNew is, so the three have to change together.
bool ComponentsChangeset::willBeInstalled(const comp_cptr_t& c) const {
    const OmComponent::install_mode_t m = c->getInstallMode();
    auto it = requests.find(c);
    if (it == requests.end()) return c->willBeInstalled();
    switch (it->second) {
        case OmComponent::REQ_INSTALL:
            return m != OmComponent::ERROR;
        case OmComponent::REQ_LEAVE:
            return installedMode(m);
        default:
            return false;
    }
}

bool ComponentsChangeset::willBeInstalledOlder(const comp_cptr_t& c) const {
    const OmComponent::install_mode_t m = c->getInstallMode();
    auto it = requests.find(c);
    if (it == requests.end()) return c->willBeInstalledOlder();
    // Leaving a component that could be upgraded is the one request that keeps an old version in
    // place.
    return it->second == OmComponent::REQ_LEAVE && m == OmComponent::UPGRADE;
}

bool ComponentsChangeset::willBeInstalledNew(const comp_cptr_t& c) const {
    const OmComponent::install_mode_t m = c->getInstallMode();
    auto it = requests.find(c);
    if (it == requests.end()) return c->willBeInstalledNew();
    switch (it->second) {
        case OmComponent::REQ_INSTALL:
            return m != OmComponent::ERROR;
        case OmComponent::REQ_LEAVE:
            // A component that is up to date and left alone already has the newest version, so it
            // counts as new without any work being done.
            return m == OmComponent::UP2DATE;
        default:
            return false;
    }
}

// Not the plain opposite of willBeInstalled: for REQ_INSTALL on a component in ERROR both are
// false. REQ_REMOVE gives true even if the component was not installed to begin with.
bool ComponentsChangeset::willBeNotInstalled(const comp_cptr_t& c) const {
    const OmComponent::install_mode_t m = c->getInstallMode();
    auto it = requests.find(c);
    if (it == requests.end()) return c->willBeNotInstalled();
    switch (it->second) {
        case OmComponent::REQ_LEAVE:
            return !installedMode(m);
        case OmComponent::REQ_REMOVE:
            return true;
        default:
            return false;
    }
}

// Reports the request and not its outcome, so it can be true for a component in ERROR that
// willBeInstalled turns down.
bool ComponentsChangeset::isMarkedForInstall(const comp_cptr_t& c) const {
    auto it = requests.find(c);
    if (it == requests.end()) return c->getRequestMode() == OmComponent::REQ_INSTALL;
    return it->second == OmComponent::REQ_INSTALL;
}

bool ComponentsChangeset::isMarkedForRemove(const comp_cptr_t& c, bool respectDenial) const {
    auto it = requests.find(c);
    if (it == requests.end()) return c->getRequestMode() == OmComponent::REQ_REMOVE;
    if (it->second != OmComponent::REQ_REMOVE) return false;
    // With respectDenial, a component that denies implicit removal counts as marked only if its
    // name is explicit. Without the flag the same entry gives true. The denial is not looked at
    // when the component's own request decides.
    if (respectDenial && c->deny_implicit_removal) return isExplicit(c);
    return true;
}

// Removing something that is not installed changes nothing, so it is counted as leaving it. The
// stored entry keeps REQ_REMOVE, which the willBe queries and print go by.
OmComponent::request_mode_t ComponentsChangeset::effectOf(const requests_t::value_type& entry) {
    if (entry.second == OmComponent::REQ_REMOVE && !entry.first->isInstalled()) return OmComponent::REQ_LEAVE;
    return entry.second;
}

// Sorted, so the result does not depend on the order of the request map. Two products with a
// component of the same name yield that name twice.
ComponentsChangeset::names_t ComponentsChangeset::namesOf(OmComponent::request_mode_t request) const {
    names_t out;
    for (const auto& entry : requests)
        if (effectOf(entry) == request) out.push_back(entry.first->name);
    std::sort(out.begin(), out.end());
    return out;
}

// Every occurrence goes: an explicit name stands for the components of that name
// in every product, so none of them is an implied change.
ComponentsChangeset::names_t ComponentsChangeset::withoutExplicit(names_t names) const {
    names.erase(std::remove_if(names.begin(), names.end(),
                               [this](const std::string& n) { return explicit_names.count(n) != 0; }),
                names.end());
    return names;
}

ComponentsChangeset::names_t ComponentsChangeset::getLeaves() const { return namesOf(OmComponent::REQ_LEAVE); }
ComponentsChangeset::names_t ComponentsChangeset::getInstalls() const { return namesOf(OmComponent::REQ_INSTALL); }
ComponentsChangeset::names_t ComponentsChangeset::getRemovals() const { return namesOf(OmComponent::REQ_REMOVE); }
ShownNames ComponentsChangeset::shownConflicting() const { return ComponentsChangesetNamesPass::of(joined_texts(conflicting_names)); }

ShownNames ComponentsChangeset::shownImplied(Implied which) const {
    // The explicit names are taken out before the names become descriptions, because
    // explicit_names holds names and a description would not match them.
    const names_t names = which == Implied::installs   ? getImplicitInstalls()
                          : which == Implied::removals ? getImplicitRemovals()
                                                       : getImplicitLeaves();
    return ComponentsChangesetNamesPass::of(joined_texts(describeComponentNames(names, *this)));
}

// Works on its own copy and keeps order and length. A name that no request carries stays as it is.
std::vector<std::string> describeComponentNames(std::vector<std::string> names, const ComponentsChangeset& changeset) {
    for (std::string& name : names) {
        for (const auto& entry : changeset.getRequests()) {
            if (entry.first->name != name) continue;
            const std::string description = entry.first->getDescription();
            // The first entry of that name settles the matter, even when its description is empty
            // and the name stays. Stopping there also keeps a description just put in from being
            // compared with the names of further entries.
            if (!description.empty()) name = description;
            break;
        }
    }
    return names;
}

ComponentsChangeset::names_t ComponentsChangeset::getImplicitLeaves() const { return withoutExplicit(getLeaves()); }
ComponentsChangeset::names_t ComponentsChangeset::getImplicitInstalls() const { return withoutExplicit(getInstalls()); }
ComponentsChangeset::names_t ComponentsChangeset::getImplicitRemovals() const { return withoutExplicit(getRemovals()); }

// Implied leaves count as changes too. A removal requested for a component that is not installed,
// and not named explicitly, is therefore enough to give true.
bool ComponentsChangeset::hasImplicitChanges() const {
    return !getImplicitRemovals().empty() || !getImplicitInstalls().empty() || !getImplicitLeaves().empty();
}

// The entries that isMarkedForRemove turns down when it respects the denial, less those for
// components that are not installed, since effectOf treats these as left alone.
std::vector<comp_cptr_t> ComponentsChangeset::getDeniedImplicitRemovals() const {
    std::vector<comp_cptr_t> out;
    for (const auto& entry : requests)
        if (effectOf(entry) == OmComponent::REQ_REMOVE && entry.first->deny_implicit_removal &&
            !isExplicit(entry.first))
            out.push_back(entry.first);
    return out;
}

// Gives, for example, "ComponentsChangeset[ !+prod/a, ~prod/b ]" followed by the legend. The sign
// shows the stored request, so the removal of an absent component still appears as "~".
void ComponentsChangeset::print(std::ostream& out) const {
    out << "ComponentsChangeset[";
    bool first = true;
    for (const auto& entry : requests) {
        const OmComponent& c = *entry.first;
        out << (first ? " " : ", ");
        first = false;
        if (isExplicit(entry.first)) out << "!";
        switch (entry.second) {
            case OmComponent::REQ_INSTALL:
                out << "+";
                break;
            case OmComponent::REQ_REMOVE:
                out << "~";
                break;
            case OmComponent::REQ_LEAVE:
                out << "=";
                break;
            default:
                out << "?";
                break;
        }
        out << c.getProductId() << "/" << c.name;
        if (isConflicting(entry.first)) out << " (conflict)";
    }
    out << " ] (! is explicit, = is leave, + is install, ~ is remove)";
}

// names holds what is still to be found: visit and enterRadioGroup strike out what they meet, and
// finish reports the rest. The changeset is kept as a pointer and has to outlive this object.
ComponentsChangeset::MarkComponentsByName::MarkComponentsByName(ComponentsChangeset* cs, const std::string& product,
                                                                const std::vector<std::string>& wanted,
                                                                OmComponent::request_mode_t r, bool markExpl,
                                                                bool refuseMissing)
    : changeset(cs),
      productId(product),
      names(wanted.begin(), wanted.end()),
      request(r),
      markExplicit(markExpl),
      strict(refuseMissing) {}

void ComponentsChangeset::MarkComponentsByName::mark(const comp_cptr_t& component) {
    changeset->setRequest(component, request);
    if (markExplicit) changeset->addExplicit(component);
}

void ComponentsChangeset::MarkComponentsByName::visit(const std::shared_ptr<OmComponent>& component) {
    // The product is tested before the name is struck out, so a component of the same name in
    // another product does not use the name up. An empty product id matches every product.
    if (!productId.empty() && component->getProductId() != productId) return;
    // A name marks the first component met of that name only.
    if (names.erase(component->name) == 0) return;
    mark(component);
}

// A group can be named in place of its members. Leaving or removing covers all alternatives, while
// installing picks one. With markExplicit it is the names of the marked alternatives that become
// explicit, not the name of the group.
void ComponentsChangeset::MarkComponentsByName::enterRadioGroup(const std::shared_ptr<OmRadioGroup>& group) {
    if (!productId.empty() && group->getProductId() != productId) return;
    if (names.erase(group->name) == 0) return;
    switch (request) {
        case OmComponent::REQ_LEAVE:
        case OmComponent::REQ_REMOVE:
            for (const auto& c : group->getAlternatives()) mark(c);
            break;
        case OmComponent::REQ_INSTALL:
            mark(group->getSelectedOrDefault(changeset));
            break;
        default:
            break;
    }
}

// Has to come after the walk over the components; before it, every name would still count as not
// found.
void ComponentsChangeset::MarkComponentsByName::finish() {
    if (names.empty()) return;
    const std::string quoted = quoted_names(names);
    const std::string joined = joined_texts(names);
    if (productId.empty())
        DebugLog() << "Warning: the following component(s) were not found: " << quoted;
    else
        DebugLog() << "Warning: the following component(s) were not found in product " << productId << ": " << quoted;
    // Leftover names are logged for every request, but they are an error just for a strict
    // install. Requests set during the walk stay in the changeset when this throws.
    if (!strict || request != OmComponent::REQ_INSTALL) return;
    const Said first = productId.empty() ? said(msg::err_comps_not_found, joined)
                                         : said(msg::err_comps_not_found_in_prod, productId, joined);
    throw text_error(componentsNotFound, said_joined(first, said(msg::err_comps_not_found_use_list)));
}

ComponentsChangeset::MarkAllComponents::MarkAllComponents(ComponentsChangeset* cs, const std::string& product,
                                                          OmComponent::request_mode_t r, bool skip, bool markExpl)
    : changeset(cs), productId(product), request(r), skipHidden(skip), markExplicit(markExpl) {}

void ComponentsChangeset::MarkAllComponents::mark(const comp_cptr_t& component) {
    changeset->setRequest(component, request);
    if (markExplicit) changeset->addExplicit(component);
}

// Walks the nodes in order and descends into subgroups by calling itself. The product test comes
// first, so a subgroup of another product is passed over together with its children.
void ComponentsChangeset::MarkAllComponents::run(comp_nodes_t::const_iterator first,
                                                 comp_nodes_t::const_iterator last) {
    for (auto it = first; it != last; ++it) {
        const std::shared_ptr<OmCompNode>& node = *it;
        if (!productId.empty() && node->getProductId() != productId) continue;
        if (auto sub = std::dynamic_pointer_cast<OmSubGroup>(node)) {
            run(sub->children.begin(), sub->children.end());
        } else if (auto radio = std::dynamic_pointer_cast<OmRadioGroup>(node)) {
            // The alternatives are marked without a look at skipHidden, which applies to plain
            // components alone. A request other than leave, remove or install passes a radio group
            // by, although a plain component would still receive it.
            if (request == OmComponent::REQ_LEAVE || request == OmComponent::REQ_REMOVE) {
                for (const auto& c : radio->getAlternatives()) mark(c);
            } else if (request == OmComponent::REQ_INSTALL) {
                auto chosen = radio->getSelectedOrDefault(changeset);
                // A choice that will end up at the newest version anyway keeps its present request
                // and is not made explicit. An up-to-date alternative with REQ_LEAVE, for
                // instance, is not turned into REQ_INSTALL.
                if (!changeset->willBeInstalledNew(chosen)) mark(chosen);
            }
        } else if (auto c = std::dynamic_pointer_cast<OmComponent>(node)) {
            if (skipHidden && !c->isVisible()) continue;
            mark(c);
        } else {
            // A node has to be a subgroup, a radio group or a component; a new kind of node needs
            // its own branch above.
            throw OM_INTERNAL_ERROR();
        }
    }
}
