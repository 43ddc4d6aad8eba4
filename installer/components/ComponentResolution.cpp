// Component-level dependency resolution: the changes that the components'
// relations imply, their conflicts, and what a planned transaction adds or removes.

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/packages/Dependency.h"
#include "common/packages/Package.h"
#include "common/packages/Repository.h"
#include "headers/checked_pointer"
#include "installer/components/ComponentManager.h"
#include "installer/components/ComponentsChangeset.h"
#include "installer/components/OmGroup.h"

namespace {

// A conflict is the operator's to settle: which components to drop.
constexpr ErrorKind unresolvable{ErrorClass::dependencies, RetryAdvice::none, SystemState::stable,
                                 SupportAdvice::maybe};

std::string logFileAdvice() { return "Check '" + Log::getFileName() + "' for more details."; }

std::string printed(const ComponentsChangeset& changeset) {
    std::ostringstream out;
    changeset.print(out);
    return out.str();
}

// Which components may stand in a relation with a given one. Every relation test
// of the components names the other side by its name (or by the name of its radio
// group) within one product, so the components that a relation can join to X are
// found by name instead of by testing X against every other component: that test
// per pair made resolution quadratic in the size of the trees. The answer is a
// superset, each component once, in identity order; the relation tests still decide.
class RelationIndex {
public:
    explicit RelationIndex(const ComponentManager& manager) {
        struct Indexer : ComponentManager::Visitor {
            explicit Indexer(RelationIndex& i) : index(i) {}
            void visit(const std::shared_ptr<OmComponent>& c) override { index.add(c); }
            RelationIndex& index;
        };
        Indexer indexer(*this);
        manager.accept(indexer);
    }

    std::vector<comp_cptr_t> related(const comp_cptr_t& x) const {
        const std::string product = x->getProductId();
        std::vector<comp_cptr_t> out;
        auto addAll = [&](const std::unordered_map<std::string, std::vector<comp_cptr_t>>& map,
                          const std::string& name) {
            auto it = map.find(key(product, name));
            if (it != map.end()) out.insert(out.end(), it->second.begin(), it->second.end());
        };
        for (const auto* names : {&x->conflicts, &x->requires_, &x->hardwired_with})
            for (const auto& n : *names) addAll(byName, n);
        // A radio group that x requires: any of its alternatives.
        for (const auto& n : x->requires_) addAll(alternativesByGroup, n);
        addAll(referrers, x->name);
        if (const OmRadioGroup* group = x->getRadioGroup()) {
            addAll(referrers, group->name);
            out.insert(out.end(), group->getAlternatives().begin(), group->getAlternatives().end());
        }
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        out.erase(std::remove(out.begin(), out.end(), x), out.end());
        return out;
    }

private:
    static std::string key(const std::string& product, const std::string& name) { return product + '\0' + name; }

    void add(const comp_cptr_t& c) {
        const std::string product = c->getProductId();
        byName[key(product, c->name)].push_back(c);
        if (const OmRadioGroup* group = c->getRadioGroup()) alternativesByGroup[key(product, group->name)].push_back(c);
        for (const auto* names : {&c->conflicts, &c->requires_, &c->hardwired_with})
            for (const auto& n : *names) referrers[key(product, n)].push_back(c);
    }

    std::unordered_map<std::string, std::vector<comp_cptr_t>> byName;
    std::unordered_map<std::string, std::vector<comp_cptr_t>> alternativesByGroup;
    // Components whose conflicts, requires or hardwired_with name the key.
    std::unordered_map<std::string, std::vector<comp_cptr_t>> referrers;
};

bool sameRadioGroup(const comp_cptr_t& a, const comp_cptr_t& b) {
    return a->getRadioGroup() && a->getRadioGroup() == b->getRadioGroup();
}

// The working state of one resolveComponents.
class Resolver {
public:
    Resolver(const ComponentManager& manager, ComponentsChangeset& changeset) : index(manager), cs(changeset) {
        struct Candidates : ComponentManager::Visitor {
            Candidates(Resolver& r) : resolver(r) {}
            void visit(const std::shared_ptr<OmComponent>& c) override {
                if (c->getInstallMode() != OmComponent::ERROR && !resolver.cs.hasRequest(c))
                    resolver.candidates[c] = true;
            }
            Resolver& resolver;
        };
        Candidates walk(*this);
        manager.accept(walk);
    }

    bool run();

private:
    void change(const comp_cptr_t& u, OmComponent::request_mode_t request, bool markExplicit = false) {
        cs.setRequest(u, request);
        queue.push_back(u);
        if (markExplicit) cs.addExplicit(u);
    }
    void dropOtherAlternatives(const comp_cptr_t& x);
    // Whether a rule fired for the candidate u while x is examined.
    bool applyRules(const comp_cptr_t& x, const comp_cptr_t& u);
    bool conflicting(const comp_cptr_t& a, const comp_cptr_t& b) const;
    void reportConflict(const comp_cptr_t& a, const comp_cptr_t& b);

    RelationIndex index;
    ComponentsChangeset& cs;
    bool conflict = false;
    std::deque<comp_cptr_t> queue;
    std::map<comp_cptr_t, bool> candidates;
    std::set<comp_cptr_t> initial;
};

void Resolver::dropOtherAlternatives(const comp_cptr_t& x) {
    const OmRadioGroup* group = x->getRadioGroup();
    if (!group || !cs.willBeInstalled(x)) return;
    // Copied: the walk below only changes the change set, but keep the group's list out of it.
    const OmRadioGroup::alternatives_t alternatives = group->getAlternatives();
    for (const auto& alternative : alternatives) {
        const comp_cptr_t y = alternative;
        if (y == x) continue;
        // An alternative that was not to be installed anyway is no implied removal.
        change(y, OmComponent::REQ_REMOVE, !y->willBeInstalled() || initial.count(y) != 0);
        auto candidate = candidates.find(y);
        if (candidate != candidates.end()) candidate->second = false;
    }
}

bool Resolver::applyRules(const comp_cptr_t& x, const comp_cptr_t& u) {
    if (cs.willBeInstalled(x) && x->conflictsWith(u, &cs) && u->willBeInstalled()) {
        change(u, OmComponent::REQ_REMOVE);
    } else if (cs.willBeInstalledOlder(x) && u->isHardwiredToOlder(x, &cs) && u->willBeInstalledNew()) {
        change(u, u->getInstallMode() == OmComponent::UPGRADE ? OmComponent::REQ_LEAVE : OmComponent::REQ_REMOVE);
    } else if (cs.willBeInstalledNew(x) && x->isHardwiredToOlder(u, &cs) && u->willBeInstalledOlder()) {
        change(u, OmComponent::REQ_INSTALL);
    } else if (cs.willBeInstalled(x) && x->isInConflictWith(u, &cs) && u->willBeNotInstalled()) {
        change(u, OmComponent::REQ_INSTALL);
    } else if (cs.willBeNotInstalled(x) && u->isInConflictWith(x, &cs) && u->willBeInstalled()) {
        change(u, OmComponent::REQ_REMOVE);
    } else {
        return false;
    }
    return true;
}

bool Resolver::conflicting(const comp_cptr_t& a, const comp_cptr_t& b) const {
    if (a->isInConflictWith(b, &cs) && cs.willBeInstalled(a) && cs.willBeNotInstalled(b)) return true;
    if (b->isInConflictWith(a, &cs) && cs.willBeInstalled(b) && cs.willBeNotInstalled(a)) return true;
    if (a->conflictsWith(b, &cs) && cs.willBeInstalled(a) && cs.willBeInstalled(b)) return true;
    return sameRadioGroup(a, b) && cs.willBeInstalled(a) && cs.willBeInstalled(b);
}

void Resolver::reportConflict(const comp_cptr_t& a, const comp_cptr_t& b) {
    conflict = true;
    cs.addConflicting(a->name);
    cs.addConflicting(b->name);
    Log log(2);
    log << "Warning: found inter-component dependencies conflict between "
        << "'" << a->name << "' (will be installed: " << (cs.willBeInstalled(a) ? 1 : 0)
        << ", request = " << OmComponent::requestModeText(cs.getRequest(a)) << ") and "
        << "'" << b->name << "' (will be installed: " << (cs.willBeInstalled(b) ? 1 : 0)
        << ", request = " << OmComponent::requestModeText(cs.getRequest(b)) << ") "
        << "while trying to resolve ";
    if (initial.empty()) {
        log << "unknown (empty) initial component change";
        return;
    }
    const comp_cptr_t& first = *initial.begin();
    log << OmComponent::requestModeText(cs.getRequest(first)) << " of component '" << first->name << "'";
    if (initial.size() > 1) log << " and " << (initial.size() - 1) << " more change(s)";
}

bool Resolver::run() {
    for (const auto& entry : cs.getRequests()) {
        queue.push_back(entry.first);
        initial.insert(entry.first);
        cs.addExplicit(entry.first);
    }
    while (!queue.empty()) {
        const comp_cptr_t x = queue.front();
        dropOtherAlternatives(x);
        // Only a related candidate can meet a rule; in identity order, as if every
        // candidate were tried.
        for (const comp_cptr_t& u : index.related(x)) {
            auto candidate = candidates.find(u);
            if (candidate == candidates.end() || !candidate->second) continue;
            if (applyRules(x, u)) candidate->second = false;
        }
        queue.pop_front();
    }
    // Entries in identity order, as the change set holds them; related ones only,
    // as above, so the first conflicting pair is the one a scan of all pairs finds.
    const auto& requests = cs.getRequests();
    for (auto a = requests.begin(); a != requests.end() && !conflict; ++a) {
        std::vector<comp_cptr_t> partners = index.related(a->first);
        for (const auto& b : partners) {
            if (!cs.hasRequest(b)) continue;
            if (conflicting(a->first, b)) {
                reportConflict(a->first, b);
                break;
            }
        }
    }
    return !conflict;
}

}  // namespace

bool ComponentManager::resolveComponents(ComponentsChangeset* changeset) const {
    checked_pointer<ComponentsChangeset> cs(changeset);
    Resolver resolver(*this, *cs);
    Log(3) << "DEBUG: ComponentManager::resolveComponents() before resolve: " << printed(*cs);
    const bool resolved = resolver.run();
    Log(3) << "DEBUG: ComponentManager::resolveComponents() after resolve: " << printed(*cs) << "; resolution "
           << (resolved ? "succeeded" : "resulted in conflicts");
    return resolved;
}

void ComponentManager::resolveAndApply(ComponentsChangeset& changeset) {
    if (!resolveComponents(&changeset))
        throw text_error(unresolvable,
                         "Unable to resolve components request mode changeset due to inter-component "
                         "dependencies. You possibly need to remove some of the conflicting components. " +
                             logFileAdvice());
    applyChangeset(changeset);
}

void ComponentManager::changeState(const std::shared_ptr<OmComponent>& component, OmComponent::request_mode_t request) {
    OM_ASSERT(component);
    ComponentsChangeset changeset;
    changeset.setRequest(component, request);
    if (!resolveComponents(&changeset))
        throw text_error(unresolvable, "Unable to change state for " + component->getDisplayName() +
                                           " due to inter-component dependencies. " + logFileAdvice());
    applyChangeset(changeset);
}

std::vector<std::string> ComponentManager::getComponentsForCheckWith(const comp_cptr_t& component) const {
    OM_ASSERT(component);
    struct ComponentsForCheckWith : Visitor {
        explicit ComponentsForCheckWith(const comp_cptr_t& s) : start(s) {}
        void visit(const std::shared_ptr<OmComponent>& c) override {
            if (c->getInstallMode() == OmComponent::UP2DATE || c == start) return;
            if (start->isInConflictWith(c, nullptr))
                found.push_back(c);
            else
                pool[c] = true;
        }
        comp_cptr_t start;
        std::vector<comp_cptr_t> found;
        std::map<comp_cptr_t, bool> pool;
    };
    ComponentsForCheckWith walk(component);
    accept(walk);
    const RelationIndex index(*this);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < walk.found.size(); ++i) {
        const comp_cptr_t current = walk.found[i];
        for (const comp_cptr_t& e : index.related(current)) {
            auto entry = walk.pool.find(e);
            if (entry == walk.pool.end() || !entry->second) continue;
            if (!current->isInConflictWith(e, nullptr)) continue;
            walk.found.push_back(e);
            entry->second = false;
        }
        if (current->getRequestMode() != OmComponent::REQ_INSTALL) names.push_back(current->name);
    }
    return names;
}

std::vector<std::string> ComponentManager::needAlsoInstall(const packages_t& planned) const {
    struct NeedAlso : Visitor {
        void visit(const std::shared_ptr<OmComponent>& c) override {
            const bool selected = c->getRequestMode() == OmComponent::REQ_INSTALL;
            auto note = [&](const std::string& name) {
                if (selected)
                    selected_packages.insert(name);
                else
                    other_packages[name] = c->name;
            };
            for (const Package* p : c->packages) note(p->getName());
            for (const auto& set : c->keypackages)
                for (const auto& name : set.positive) note(name);
        }
        std::set<std::string> selected_packages;
        std::map<std::string, std::string> other_packages;
    };
    NeedAlso walk;
    accept(walk);
    std::set<std::string> components;
    Log log(2);
    log << "The following packages from not selected components will be installed because they are required by "
           "other components' packages you selected for installation: ";
    for (const Package* p : planned) {
        if (p->getType() != 'b') continue;
        const std::string name = p->getName();
        if (walk.selected_packages.count(name)) continue;
        auto owner = walk.other_packages.find(name);
        if (owner == walk.other_packages.end()) continue;
        log << " '" << name << "'";
        components.insert(owner->second);
    }
    return std::vector<std::string>(components.begin(), components.end());
}

std::vector<comp_cptr_t> ComponentManager::needAlsoRemove(const packages_t& planned, Repository& repository,
                                                          bool* denied) const {
    struct NeedAlsoRemove : Visitor {
        void visit(const std::shared_ptr<OmComponent>& c) override {
            if (!c->isInstalled() || c->getRequestMode() == OmComponent::REQ_REMOVE) return;
            for (const auto& set : c->keypackages)
                for (const auto& name : set.positive) key_owners[name] = c;
        }
        std::map<std::string, comp_cptr_t> key_owners;
    };
    NeedAlsoRemove walk;
    accept(walk);
    std::set<comp_cptr_t> owners;
    std::set<comp_cptr_t> denying;
    for (const Package* p : planned) {
        if (p->getType() != 'd') continue;
        std::vector<std::string> names;
        const auto obsoleted = repository.findObsoletedBy(p);
        for (auto it = obsoleted.first; it != obsoleted.second; ++it) names.push_back(it->second->getName());
        for (const auto& d : p->getObsoletes()) names.push_back(d->getName());
        for (const auto& name : names) {
            auto owner = walk.key_owners.find(name);
            if (owner == walk.key_owners.end()) continue;
            owners.insert(owner->second);
            if (owner->second->deny_implicit_removal) denying.insert(owner->second);
        }
    }
    const bool onlyDenying = denied && !denying.empty();
    if (denied) *denied = onlyDenying;
    const std::set<comp_cptr_t>& chosen = onlyDenying ? denying : owners;
    std::vector<comp_cptr_t> result(chosen.begin(), chosen.end());
    Log log(2);
    log << "The following components should be removed due to packages dependencies: ";
    for (std::size_t i = 0; i < result.size(); ++i) {
        if (i) log << ", ";
        log << result[i]->description << " (" << result[i]->name << ")";
    }
    return result;
}
