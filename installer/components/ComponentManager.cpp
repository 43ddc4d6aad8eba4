// The component manager: the walk over the trees, selection by installation type,
// names and upgrade, and the editing of shriveled radio groups.

#include "installer/components/ComponentManager.h"

#include <algorithm>
#include <iterator>

#include "common/foundation/Error.h"
#include "common/foundation/Joined.h"
#include "common/foundation/Log.h"
#include "common/messagestore/MessageFormat.h"
#include "common/packages/Package.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/BuildInfFile.h"
#include "installer/components/ComponentsChangeset.h"
#include "installer/components/OmGroup.h"

// The pass this source makes its names with (SaidSources.h): defined here and nowhere
// else, which the check of the passes over the tree holds.
struct ComponentManagerNamesPass {
    static ShownNames of(std::string names) { return ShownNames(std::move(names)); }
};

namespace {

// Converts a typed pointer to a plain address for the log lines, so that two nodes of the same
// name can be told apart.
const void* address(const void* p) { return p; }

// False when either side is empty, so a package without classes matches no requested class.
bool sharesAName(const std::set<std::string>& a, const std::vector<std::string>& b) {
    return std::any_of(b.begin(), b.end(), [&a](const std::string& n) { return a.count(n) != 0; });
}

}  // namespace

ComponentManager::Visitor::~Visitor() = default;
// The hooks do nothing by default, so a visitor that cares only about components overrides visit
// alone.
void ComponentManager::Visitor::enterRadioGroup(const std::shared_ptr<OmRadioGroup>&) {}
void ComponentManager::Visitor::enterSubGroup(const std::shared_ptr<OmSubGroup>&) {}
void ComponentManager::Visitor::leaveSubGroup(const std::shared_ptr<OmSubGroup>&) {}
void ComponentManager::Visitor::leaveRadioGroup(const std::shared_ptr<OmRadioGroup>&) {}
void ComponentManager::Visitor::finish() {}

// Goes through the roots in order and calls finish once at the end; an exception from a visitor
// skips finish. The loop holds iterators into roots, so a visitor must not add or remove nodes
// during the walk and has to save such edits for finish.
void ComponentManager::accept(Visitor& visitor) const {
    for (const auto& node : roots) walk(node, visitor);
    visitor.finish();
}

void ComponentManager::walk(const std::shared_ptr<OmCompNode>& node, Visitor& visitor) const {
    // A null node, like a node of an unknown kind below, is a broken tree and ends the walk with
    // an internal error.
    if (!node) throw OM_INTERNAL_ERROR();
    switch (node->kind()) {
        case OmCompNode::Kind::component:
            visitor.visit(std::static_pointer_cast<OmComponent>(node));
            return;
        case OmCompNode::Kind::radioGroup: {
            const auto radio = std::static_pointer_cast<OmRadioGroup>(node);
            visitor.enterRadioGroup(radio);
            // The alternatives are read after enterRadioGroup returns, so a visitor that drops
            // some of them in that hook is shown just the remaining ones. They are components and
            // go straight to visit, without another walk.
            for (const auto& a : radio->getAlternatives()) visitor.visit(a);
            visitor.leaveRadioGroup(radio);
            return;
        }
        case OmCompNode::Kind::subGroup: {
            const auto sub = std::static_pointer_cast<OmSubGroup>(node);
            visitor.enterSubGroup(sub);
            for (const auto& child : sub->children) walk(child, visitor);
            visitor.leaveSubGroup(sub);
            return;
        }
        case OmCompNode::Kind::other:
            break;
    }
    throw OM_INTERNAL_ERROR();
}

// Looks at the top level only; components inside groups are not considered. A component named
// "base" wins wherever it stands, otherwise the first one that matches is taken: "docs, base"
// gives base, "docs, web" gives docs. An empty product id matches every product. No roots at all
// is a keyed error, and no matching component an internal one.
std::shared_ptr<OmComponent> ComponentManager::getBaseComponent(const std::string& productId) const {
    if (roots.empty()) throw keyed_error(errkind::internal, msg::err_binf3_nocomps2);
    std::shared_ptr<OmComponent> first;
    for (const auto& node : roots) {
        auto c = std::dynamic_pointer_cast<OmComponent>(node);
        if (!c || (!productId.empty() && c->getProductId() != productId)) continue;
        if (c->name == "base") return c;
        if (!first) first = c;
    }
    if (!first) throw OM_INTERNAL_ERROR();
    return first;
}

void ComponentManager::markBaseForInstall() {
    const std::shared_ptr<OmComponent> base = getBaseComponent("");
    const auto& description = base->getBuild()->getDescription();
    // With uninstall support in the build's description the base is neither marked for
    // installation nor made required. A build without a description is treated like one without
    // that support.
    if (description && description->uninstall_support) return;
    base->markForInstall();
    // The required mark makes setRequestModeForAll pass over this component when it sets
    // REQ_LEAVE, so a general deselection does not drop the base. MarkNeedForRequired also starts
    // from this mark.
    base->markRequired();
}

void ComponentManager::setRequestModeForAll(comp_nodes_t::const_iterator first, comp_nodes_t::const_iterator last,
                                            OmComponent::request_mode_t request, const std::string& productFilter,
                                            bool skipHidden) {
    for (auto it = first; it != last; ++it) {
        const std::shared_ptr<OmCompNode>& node = *it;
        if (!productFilter.empty() && node->getProductId() != productFilter) continue;
        std::shared_ptr<OmComponent> c;
        if (auto sub = std::dynamic_pointer_cast<OmSubGroup>(node)) {
            // The filter was already checked against the subgroup itself, so its children are
            // taken with an empty one. The request and the treatment of hidden components carry
            // over unchanged.
            setRequestModeForAll(sub->children.begin(), sub->children.end(), request, std::string(), skipHidden);
            continue;
        } else if (auto radio = std::dynamic_pointer_cast<OmRadioGroup>(node)) {
            // A radio group receives the request through one component, its selected alternative
            // or else its default, so a general install request does not select several
            // alternatives of one group.
            c = radio->getSelectedOrDefault(nullptr);
        } else if (!(c = std::dynamic_pointer_cast<OmComponent>(node))) {
            throw OM_INTERNAL_ERROR();
        }
        // The three checks leave a component's request as it was: hidden ones when the caller asks
        // for that, unavailable ones in ERROR mode, and required ones when the request is
        // REQ_LEAVE.
        if (skipHidden && !c->isVisible()) continue;
        if (c->getInstallMode() == OmComponent::ERROR) continue;
        if (request == OmComponent::REQ_LEAVE && c->isRequired()) continue;
        c->setRequestMode(request);
    }
}

// The walks go per product: a change set may hold entries of several products
// (the command line names components of more than one), and a name means a
// component of its own product only.
void ComponentManager::applyChangeset(const ComponentsChangeset& changeset) {
    struct Names {
        std::vector<std::string> removals, installs, leaves;
    };
    std::vector<std::string> products;  // in the order of their first entry
    std::map<std::string, Names> byProduct;
    for (const auto& entry : changeset.getRequests()) {
        const std::string product = entry.first->getProductId();
        auto found = byProduct.find(product);
        if (found == byProduct.end()) {
            found = byProduct.emplace(product, Names()).first;
            products.push_back(product);
        }
        // Sorts the entry by its request; an entry with a mode other than these three is ignored.
        switch (entry.second) {
            case OmComponent::REQ_REMOVE:
                found->second.removals.push_back(entry.first->name);
                break;
            case OmComponent::REQ_INSTALL:
                found->second.installs.push_back(entry.first->name);
                break;
            case OmComponent::REQ_LEAVE:
                found->second.leaves.push_back(entry.first->name);
                break;
            default:
                break;
        }
    }
    // Every list gets its own visitor because a visitor uses up its names while matching. The
    // passes run as removals, installs, leaves, so a later pass has the last word on a component
    // that more than one of them touches. An empty list changes nothing and logs no warning.
    for (const auto& product : products) {
        const Names& names = byProduct[product];
        MarkSpecifiedNamesComponents removals(this, product, names.removals, OmComponent::REQ_REMOVE);
        accept(removals);
        MarkSpecifiedNamesComponents installs(this, product, names.installs, OmComponent::REQ_INSTALL);
        accept(installs);
        MarkSpecifiedNamesComponents leaves(this, product, names.leaves, OmComponent::REQ_LEAVE);
        accept(leaves);
    }
}

void ComponentManager::selectByInstallationType(const std::string& typeName, const std::string& productId,
                                                bool strict) {
    DebugLog() << "Select components by installation type: product = " << productId << ", installation type = " << typeName;
    // Noted before the type is looked up and applied, and replaced when another type is chosen for
    // the same product.
    chosen_inst_types[productId] = typeName;
    InstTypes::Product& product = inst_types.getProduct(productId);
    const InstTypes::InstType& type = inst_types.getInstType(product, typeName);
    if (type.kind == InstTypes::KIND_FULL) {
        setRequestModeForAll(roots, OmComponent::REQ_INSTALL, std::string(), false);
        return;
    }
    std::vector<std::string> names = type.components;
    // A custom selection starts from the components of the product's first type, so product.types
    // must not be empty here. If that first type lists no components, the base component alone is
    // requested.
    if (type.kind == InstTypes::KIND_CUSTOM) {
        names = product.types.front().components;
        if (names.empty()) {
            changeState(getBaseComponent(productId), OmComponent::REQ_INSTALL);
            return;
        }
    }
    // The walk only gathers requests; the states change afterwards in resolveAndApply, which thus
    // gets the selection as a whole instead of component by component.
    ComponentsChangeset changeset;
    ComponentsChangeset::MarkComponentsByName mark(&changeset, productId, names, OmComponent::REQ_INSTALL, true,
                                                   strict);
    accept(mark);
    resolveAndApply(changeset);
}

// Turns the present state of the trees back into requests: an installation and an upgrade both
// become REQ_INSTALL, a removal becomes REQ_REMOVE. Components that stay as they are or are
// unavailable get no entry. What the change set already holds is not cleared first.
void ComponentManager::getCurrentChanges(ComponentsChangeset* changeset) const {
    struct CurrentChanges : Visitor {
        explicit CurrentChanges(ComponentsChangeset* cs) : changeset(cs) {}
        void visit(const std::shared_ptr<OmComponent>& c) override {
            if (c->getInstallMode() == OmComponent::ERROR) return;
            if (c->willBeInstalledOrUpgraded()) {
                changeset->setRequest(c, OmComponent::REQ_INSTALL);
            } else if (c->willBeRemoved()) {
                changeset->setRequest(c, OmComponent::REQ_REMOVE);
            } else {
                return;
            }
            // Reached only for a component that got a request above, which is then also entered as
            // explicit.
            changeset->addExplicit(c);
        }
        ComponentsChangeset* changeset;
    };
    OM_ASSERT(changeset);
    CurrentChanges current(changeset);
    accept(current);
}

// Lists the components with an install request in tree order. The product goes before the name, as
// in "tavix/base", because two products may have components of one name; without a product the
// bare name is given.
std::vector<std::string> ComponentManager::getSelection() const {
    struct Selection : Visitor {
        void visit(const std::shared_ptr<OmComponent>& c) override {
            if (c->getRequestMode() != OmComponent::REQ_INSTALL) return;
            const std::string product = c->getProductId();
            names.push_back(product.empty() ? c->name : product + "/" + c->name);
        }
        std::vector<std::string> names;
    };
    Selection selection;
    accept(selection);
    return selection.names;
}

// Unlike getSelection this also covers removals and puts the action in front, as in "install
// tavix/base" or "remove tavix/web". Components with other request modes are left out.
std::vector<std::string> ComponentManager::getRequests() const {
    struct Requests : Visitor {
        void visit(const std::shared_ptr<OmComponent>& c) override {
            const OmComponent::request_mode_t r = c->getRequestMode();
            if (r != OmComponent::REQ_INSTALL && r != OmComponent::REQ_REMOVE) return;
            const std::string product = c->getProductId();
            names.push_back(std::string(r == OmComponent::REQ_INSTALL ? "install " : "remove ") +
                            (product.empty() ? c->name : product + "/" + c->name));
        }
        std::vector<std::string> names;
    };
    Requests requests;
    accept(requests);
    return requests.names;
}

// A component in another mode than UP2DATE, including an unavailable one in ERROR, makes the
// answer false. For an empty tree it is true.
bool ComponentManager::isAllInstalled() const {
    struct IsAllInstalled : Visitor {
        void visit(const std::shared_ptr<OmComponent>& c) override {
            if (result && c->getInstallMode() != OmComponent::UP2DATE) result = false;
        }
        bool result = true;
    };
    IsAllInstalled all;
    accept(all);
    return all.result;
}

// Tests the request modes, not what will come of them: one install or remove request is enough. An
// empty tree gives false.
bool ComponentManager::isAnySelected() const {
    struct IsAnySelected : Visitor {
        void visit(const std::shared_ptr<OmComponent>& c) override {
            const OmComponent::request_mode_t r = c->getRequestMode();
            if (r == OmComponent::REQ_INSTALL || r == OmComponent::REQ_REMOVE) result = true;
        }
        bool result = false;
    };
    IsAnySelected any;
    accept(any);
    return any.result;
}

void ComponentManager::markAdditionalPackagesForUpgrade(const packages_t& packages) {
    {
        DebugLog log;
        log << "DEBUG ComponentManager::markAdditionalPackagesForUpgrade: ";
        if (packages.empty()) log << "(empty)";
        for (const Package* p : packages) log << *p << " ";
    }
    // Appends to what earlier calls left, without looking for duplicates. The list holds plain
    // pointers, so the packages have to outlive their use in the upgrade.
    upgrade_packages.insert(upgrade_packages.end(), packages.begin(), packages.end());
}

// ---------------------------------------------------------------- tree editing

namespace {

// Depth first over the node lists for the first group node that is `group`; the
// action edits the list it was found in and throws done.
template <typename Action>
void findAndEdit(comp_nodes_t& nodes, const OmCompNode* group, const Action& action) {
    for (auto it = nodes.begin(); it != nodes.end(); ++it) {
        // Plain components are skipped. Below, the search goes down into subgroups alone, since
        // the alternatives of a radio group are components and cannot hold the group sought.
        if (!std::dynamic_pointer_cast<OmGroup>(*it)) continue;
        // The action has to throw: erasing from the list invalidates the iterator, and carrying on
        // with this loop would use it again. The exception also leaves all levels of the recursion
        // at once.
        if (it->get() == group) action(nodes, it);
        if (auto sub = std::dynamic_pointer_cast<OmSubGroup>(*it)) findAndEdit(sub->children, group, action);
    }
}

}  // namespace

// The done exception means that the group was found and erased. Coming back normally from the
// search means that it is not in the trees, which is logged and otherwise ignored.
void ComponentManager::edit_components_tree_remove(const std::shared_ptr<OmRadioGroup>& group) {
    try {
        findAndEdit(roots, group.get(), [&](comp_nodes_t& nodes, comp_nodes_t::iterator at) {
            DebugLog() << "DEBUG: find_and_edit: erase " << address(group.get());
            nodes.erase(at);
            throw done();
        });
    } catch (const done&) {
        return;
    }
    DebugLog() << "DEBUG: edit_components_tree_remove: " << address(group.get()) << " not found!";
}

void ComponentManager::edit_components_tree_replace(const std::shared_ptr<OmRadioGroup>& group,
                                                    const std::shared_ptr<OmComponent>& component) {
    try {
        findAndEdit(roots, group.get(), [&](comp_nodes_t& nodes, comp_nodes_t::iterator at) {
            DebugLog() << "DEBUG: find_and_edit: replace " << group->name << " (" << address(group.get()) << ") with "
                   << component->name << " (" << address(component.get()) << ")";
            *at = component;
            // The component is no longer an alternative, so its link to the group is cleared; left
            // in place it would still point to a group that has gone from the tree.
            component->radio_group = nullptr;
            // Components stand before the groups of a list: the component joins
            // them in the place of the first group. Behind the groups already it
            // is not moved further, as that would put a group before it.
            auto firstGroup = std::find_if(nodes.begin(), at, [](const std::shared_ptr<OmCompNode>& n) {
                return std::dynamic_pointer_cast<OmGroup>(n) != nullptr;
            });
            // Replacing R by C in "A, G1, R, G2" first gives "A, G1, C, G2", and the swap then
            // gives "A, C, G1, G2". With another group between the two places, the first group
            // moves behind it. If no group stands before the component, it is already in its
            // place.
            if (firstGroup != at) std::iter_swap(firstGroup, at);
            throw done();
        });
    } catch (const done&) {
        return;
    }
    DebugLog() << "DEBUG: edit_components_tree_replace: " << address(group.get()) << " not found!";
}

// ---------------------------------------------------------------- visitors

ComponentManager::SelectedCounter::SelectedCounter(const std::string& product) : productId(product) {}

// Counts pairs of selected and total under the name of the innermost open subgroup, the last entry
// of path. Alternatives are passed over here, because leaveRadioGroup counts their group as a
// single item.
void ComponentManager::SelectedCounter::visit(const std::shared_ptr<OmComponent>& c) {
    if (c->getProductId() != productId || in_radio_group || !c->isVisible()) return;
    auto& count = counts[path.back()];
    count.second += 1;
    if (c->willBeInstalled()) count.first += 1;
}

void ComponentManager::SelectedCounter::enterRadioGroup(const std::shared_ptr<OmRadioGroup>&) { in_radio_group = true; }

void ComponentManager::SelectedCounter::leaveRadioGroup(const std::shared_ptr<OmRadioGroup>& group) {
    in_radio_group = false;
    auto& count = counts[path.back()];
    // The whole group adds one to the total, and one to the selected count if an alternative is
    // selected: a group of four alternatives with one chosen counts as 1 of 1, not 1 of 4.
    count.second += 1;
    if (group->hasSelected(nullptr)) count.first += 1;
}

void ComponentManager::SelectedCounter::enterSubGroup(const std::shared_ptr<OmSubGroup>& group) {
    path.push_back(group->name);
}

void ComponentManager::SelectedCounter::leaveSubGroup(const std::shared_ptr<OmSubGroup>& group) {
    // Enter and leave calls must pair up. The name has to match the one pushed last, and path must
    // still hold an outer entry after the pop, or there would be nowhere to add the sums.
    if (path.empty() || path.back() != group->name) throw OM_INTERNAL_ERROR();
    path.pop_back();
    if (path.empty()) throw OM_INTERNAL_ERROR();
    const std::pair<int, int> inner = counts[group->name];
    auto& outer = counts[path.back()];
    // A closed subgroup is added to the level around it: 2 of 5 inside and 1 of 3 outside make 3
    // of 8. Since inner groups close first, the sums rise through each level up to the outermost.
    outer.first += inner.first;
    outer.second += inner.second;
}

ComponentManager::MarkSpecifiedNamesComponents::MarkSpecifiedNamesComponents(ComponentManager* m,
                                                                             const std::string& filter,
                                                                             const std::vector<std::string>& wanted,
                                                                             OmComponent::request_mode_t r)
    : manager(m), productFilter(filter), request(r), names(wanted.begin(), wanted.end()) {}

void ComponentManager::MarkSpecifiedNamesComponents::visit(const std::shared_ptr<OmComponent>& c) {
    if (names.count(c->name) == 0) return;
    if (!productFilter.empty() && c->getProductId() != productFilter) return;
    // A name is used up by its first match in tree order, even when the component turns out to be
    // unavailable. It thus marks one component at most, and finish reports just the names that
    // matched nothing.
    names.erase(c->name);
    if (c->getInstallMode() == OmComponent::ERROR) {
        DebugLog() << " skip component " << c->name << ": not available";
        return;
    }
    switch (request) {
        case OmComponent::REQ_LEAVE:
            c->markLeave();
            break;
        case OmComponent::REQ_INSTALL:
            // Asking for something already up to date means no change, so it is marked to be left
            // alone. In the other modes, an available upgrade among them, it is marked for
            // installation.
            if (c->getInstallMode() == OmComponent::UP2DATE)
                c->markLeave();
            else
                c->markForInstall();
            break;
        case OmComponent::REQ_REMOVE:
            // In INSTALL mode the component is not on the system yet, so there is nothing to
            // remove and the request merely cancels a planned installation.
            if (c->getInstallMode() == OmComponent::INSTALL)
                c->markLeave();
            else
                c->markForRemove();
            break;
        default:
            DebugLog() << "MarkSpecifiedNamesComponents::visit: unexpected request mode " << static_cast<int>(request);
            throw OM_INTERNAL_ERROR();
    }
}

// Lets a radio group be named instead of one of its alternatives. An install request takes the
// default if nothing is selected yet and otherwise keeps the present choice; a removal acts on the
// selected alternative. The walk calls this before the alternatives are visited, so the group wins
// if one of them bears the same name.
void ComponentManager::MarkSpecifiedNamesComponents::enterRadioGroup(const std::shared_ptr<OmRadioGroup>& group) {
    if (names.count(group->name) == 0) return;
    if (!productFilter.empty() && group->getProductId() != productFilter) return;
    names.erase(group->name);
    const bool selected = group->hasSelected(nullptr);
    if (request == OmComponent::REQ_INSTALL && !selected) {
        auto c = group->getSelectedOrDefault(nullptr);
        if (c->getInstallMode() != OmComponent::ERROR) c->markForInstall();
    } else if (request == OmComponent::REQ_REMOVE && selected) {
        auto c = group->getSelectedOrDefault(nullptr);
        if (c->getInstallMode() != OmComponent::ERROR) c->markForRemove();
    }
}

// Names left over matched no component or group. They are logged as a warning and do not fail the
// selection.
void ComponentManager::MarkSpecifiedNamesComponents::finish() {
    if (names.empty()) return;
    DebugLog log;
    if (productFilter.empty())
        log << "Warning: following component(s) not found: ";
    else
        log << "Warning: following component(s) not found in product " << productFilter << ": ";
    for (const auto& n : names) log << " '" << n << "'";
}

ComponentManager::ShriveledRadioGroupsRemover::ShriveledRadioGroupsRemover(ComponentManager* m) : manager(m) {}

// Drops the alternatives that are not allowed, then sorts the group by what is left: none puts it
// up for removal, one makes it wait in pending for its component, and two or more keep it as a
// radio group.
void ComponentManager::ShriveledRadioGroupsRemover::enterRadioGroup(const std::shared_ptr<OmRadioGroup>& group) {
    group->drop_not_allowed_switches();
    const std::size_t left = group->getAlternatives().size();
    if (left == 1) {
        pending = group;
    } else if (left == 0) {
        if (!group->isEmpty()) throw OM_INTERNAL_ERROR();
        empty_groups.push_back(group);
    }
}

// The walk goes from enterRadioGroup straight to the alternatives, so the first component seen
// while pending is set is the lone one of that group. Clearing pending keeps later components from
// being paired with it.
void ComponentManager::ShriveledRadioGroupsRemover::visit(const std::shared_ptr<OmComponent>& c) {
    if (!pending) return;
    lone_alternatives.emplace_back(pending, c);
    pending.reset();
}

// The tree is edited here because the walk is over and no iterators into the node lists are in use
// any more.
void ComponentManager::ShriveledRadioGroupsRemover::finish() {
    for (const auto& group : empty_groups) manager->edit_components_tree_remove(group);
    for (const auto& lone : lone_alternatives) {
        const std::shared_ptr<OmRadioGroup>& group = lone.first;
        const std::shared_ptr<OmComponent>& c = lone.second;
        DebugLog() << "rename component " << c->name << "(" << address(c.get()) << ") to " << group->name;
        manager->edit_components_tree_replace(group, c);
        // The component takes over the group's name, so a request for that name still finds
        // something: if group "db" is left with "db-a" alone, the component is called "db" from
        // now on and "db-a" no longer matches.
        c->name = group->name;
    }
}

ComponentManager::MarkComponentsForUpgrade::MarkComponentsForUpgrade(const std::vector<std::string>& names)
    : classes(names), changeset(new ComponentsChangeset()) {}

ComponentManager::MarkComponentsForUpgrade::~MarkComponentsForUpgrade() = default;

// Only components with an upgrade at hand count. Without class names each of them is upgraded
// whole, and so is one that bears a requested class itself. Otherwise just its packages of those
// classes are collected: if 2 of 10 packages match, those 2 are taken and the component is marked
// as partially upgraded. If none match, it is left alone.
void ComponentManager::MarkComponentsForUpgrade::visit(const std::shared_ptr<OmComponent>& c) {
    if (c->getInstallMode() != OmComponent::UPGRADE) return;
    if (classes.empty() ||
        std::any_of(classes.begin(), classes.end(), [&c](const std::string& n) { return c->classes.count(n) != 0; })) {
        changeset->setRequest(c, OmComponent::REQ_INSTALL);
        return;
    }
    bool any = false;
    for (const Package* p : c->packages) {
        if (!sharesAName(p->getClasses(), classes)) continue;
        collected.push_back(p);
        any = true;
    }
    if (any) c->setPartialUpgrade(true);
}

// To be called after the walk, which fills both the change set and the package list. Whole
// components go through resolveAndApply; the single packages are then appended to the manager's
// upgrade list.
void ComponentManager::MarkComponentsForUpgrade::applyForUpgrade(ComponentManager* manager) {
    OM_ASSERT(manager);
    manager->resolveAndApply(*changeset);
    manager->markAdditionalPackagesForUpgrade(collected);
}

ComponentManager::MarkNeedForRequired::MarkNeedForRequired(ComponentManager* m) : manager(m) {}

void ComponentManager::MarkNeedForRequired::visit(const std::shared_ptr<OmComponent>& c) {
    if (!c->isRequired()) return;
    OM_ASSERT(manager);
    const std::vector<std::string> names = manager->getComponentsForCheckWith(c);
    {
        DebugLog log;
        log << "MarkNeedForRequired: for " << c->name << " " << c->description << " also need: ";
        for (const auto& n : names) log << " '" << n << "'";
    }
    // This starts a second walk inside the one in progress. That works because marking changes the
    // request modes of components and not the node lists the outer walk is going through. The
    // filter keeps the needed names within the product of the required component.
    MarkSpecifiedNamesComponents mark(manager, c->getProductId(), names, OmComponent::REQ_INSTALL);
    manager->accept(mark);
}

// Joins the names that needAlsoInstall finds for the planned packages into one text and wraps it
// as ShownNames, the type for names meant to be shown.
ShownNames ComponentManager::shownAlsoInstall(const packages_t& planned) const {
    return ComponentManagerNamesPass::of(joined_texts(needAlsoInstall(planned)));
}
