// Component-level dependency resolution: the changes that the components'
// relations imply, their conflicts, and what a planned transaction adds or removes.

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <string_view>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/messagestore/MessageFormat.h"
#include "common/packages/Dependency.h"
#include "common/packages/Package.h"
#include "common/packages/Repository.h"
#include "headers/checked_pointer"
#include "installer/catalogue/Build.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/ComponentsChangeset.h"
#include "installer/components/OmGroup.h"

namespace {

// A conflict is the operator's to settle: which components to drop.
constexpr ErrorKind unresolvable{ErrorClass::dependencies, RetryAdvice::none, SystemState::stable,
                                 SupportAdvice::maybe};

Said logFileAdvice() { return said(msg::err_see_log_file, Log::getFileName()); }

std::string printed(const ComponentsChangeset& changeset) {
    std::ostringstream out;
    changeset.print(out);
    return out.str();
}

}  // namespace

namespace component_relations {

// Which components may stand in a relation with a given one. Every relation test
// of the components names the other side by its name (or by the name of its radio
// group) within one product, so the components that a relation can join to X are
// found by name instead of by testing X against every other component: that test
// per pair made resolution quadratic in the size of the trees. The answer is a
// superset, each component once, in identity order; the relation tests still decide.
//
// The components are numbered in walk order, so that the flags of a walk are a
// vector. The names are viewed, not copied. Building it sorts every name of the
// trees, which for each keystroke on a page of 20,000 components cost more than
// the page; the manager keeps the last one and a resolution walks the trees only
// to check that it still fits (the same components in the same order, each with
// the same name, group, build and number of relations: what the loader sets once).
class RelationIndex {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    // The components as a walk of the trees met them, and what of each the index
    // reads: the same walk with the same marks is the same index.
    struct Walked {
        std::vector<comp_cptr_t> components;
        std::vector<std::size_t> marks;
    };

    static Walked walk(const ComponentManager& manager) {
        struct Indexer : ComponentManager::Visitor {
            void visit(const std::shared_ptr<OmComponent>& c) override {
                walked.components.push_back(c);
                std::size_t mark = std::hash<std::string_view>()(c->name);
                mark = mark * 31 + reinterpret_cast<std::uintptr_t>(c->getRadioGroup());
                mark = mark * 31 + reinterpret_cast<std::uintptr_t>(c->getBuild().get());
                mark = mark * 31 + c->requires_.size();
                mark = mark * 31 + c->conflicts.size();
                mark = mark * 31 + c->hardwired_with.size();
                walked.marks.push_back(mark);
            }
            Walked walked;
        };
        Indexer indexer;
        manager.accept(indexer);
        return std::move(indexer.walked);
    }

    explicit RelationIndex(Walked walked) : marks(std::move(walked.marks)) {
        components.swap(walked.components);
        walkOrder.reserve(components.size());
        for (const auto& c : components) walkOrder.push_back(c.get());
        build();
    }

    // Whether this index was built from a walk like this one.
    bool builtFrom(const Walked& walked) const {
        if (walked.components.size() != walkOrder.size() || walked.marks != marks) return false;
        for (std::size_t i = 0; i < walkOrder.size(); ++i)
            if (walked.components[i].get() != walkOrder[i]) return false;
        return true;
    }

    std::size_t size() const { return components.size(); }
    const comp_cptr_t& at(std::size_t i) const { return components[i]; }
    std::size_t find(const OmComponent* c) const {
        auto it = std::lower_bound(position.begin(), position.end(), Position{c, 0});
        return it != position.end() && it->first == c ? it->second : npos;
    }

    // The numbers of the components that may be related to x, x itself left out.
    void related(const OmComponent& x, std::vector<std::uint32_t>& out) const {
        out.clear();
        const std::size_t self = find(&x);
        const std::uint32_t product = self == npos ? knownProduct(x.getProductId()) : productOf[self];
        auto addAll = [&](const Refs& refs, std::string_view name) {
            const std::size_t hash = std::hash<std::string_view>()(name);
            auto it = std::lower_bound(refs.begin(), refs.end(), hash,
                                       [](const Ref& r, std::size_t h) { return r.hash < h; });
            for (; it != refs.end() && it->hash == hash; ++it)
                if (productOf[it->index] == product && it->name == name) out.push_back(it->index);
        };
        for (const auto* names : {&x.conflicts, &x.requires_, &x.hardwired_with})
            for (const auto& n : *names) addAll(byName, n);
        // A radio group that x requires: any of its alternatives.
        for (const auto& n : x.requires_) addAll(alternativesByGroup, n);
        addAll(referrers, x.name);
        if (const OmRadioGroup* group = x.getRadioGroup()) {
            addAll(referrers, group->name);
            for (const auto& alternative : group->getAlternatives()) {
                const std::size_t i = find(alternative.get());
                if (i != npos) out.push_back(static_cast<std::uint32_t>(i));
            }
        }
        std::sort(out.begin(), out.end(), [this](std::uint32_t a, std::uint32_t b) {
            return std::less<const OmComponent*>()(components[a].get(), components[b].get());
        });
        out.erase(std::unique(out.begin(), out.end()), out.end());
        if (self != npos) out.erase(std::remove(out.begin(), out.end(), self), out.end());
    }

private:
    // Sorted vectors by the hash of the name rather than maps of lists: built for
    // every resolution, they cost one allocation each instead of one per name, and
    // integers compare where names would.
    struct Ref {
        std::size_t hash;
        std::string_view name;
        std::uint32_t index;
        bool operator<(const Ref& other) const { return hash < other.hash; }
    };
    using Refs = std::vector<Ref>;
    using Position = std::pair<const OmComponent*, std::uint32_t>;

    static Ref ref(std::string_view name, std::uint32_t index) {
        return Ref{std::hash<std::string_view>()(name), name, index};
    }

    // The number of a product the index knows, else one that no component has. Only
    // reads: an index is shared by the resolutions of every thread.
    std::uint32_t knownProduct(const std::string& id) const {
        auto it = std::find(productIds.begin(), productIds.end(), id);
        return static_cast<std::uint32_t>(it - productIds.begin());
    }

    // Products told apart by a number; the id is read once per build, not per component.
    std::uint32_t productNumber(const std::string& id) {
        auto it = std::find(productIds.begin(), productIds.end(), id);
        if (it != productIds.end()) return static_cast<std::uint32_t>(it - productIds.begin());
        productIds.push_back(id);
        return static_cast<std::uint32_t>(productIds.size() - 1);
    }
    std::uint32_t productOfBuild(const OmComponent& c) {
        const Build* b = c.getBuild().get();
        for (const auto& known : buildProducts)
            if (known.first == b) return known.second;
        const std::uint32_t number = productNumber(c.getProductId());
        buildProducts.emplace_back(b, number);
        return number;
    }

    void build() {
        // A component met twice (listed in two places) is one component.
        std::vector<comp_cptr_t> walked;
        walked.swap(components);
        position.reserve(walked.size());
        for (const auto& c : walked) position.emplace_back(c.get(), 0);
        std::sort(position.begin(), position.end());
        position.erase(std::unique(position.begin(), position.end()), position.end());
        std::vector<char> seen(position.size(), 0);
        components.reserve(position.size());
        productOf.reserve(position.size());
        byName.reserve(position.size());
        for (const auto& c : walked) {
            auto it = std::lower_bound(position.begin(), position.end(), Position{c.get(), 0});
            char& done = seen[static_cast<std::size_t>(it - position.begin())];
            if (done) continue;
            done = 1;
            it->second = static_cast<std::uint32_t>(components.size());
            add(c, it->second);
        }
        for (Refs* refs : {&byName, &alternativesByGroup, &referrers}) std::sort(refs->begin(), refs->end());
    }

    void add(const comp_cptr_t& c, std::uint32_t i) {
        components.push_back(c);
        productOf.push_back(productOfBuild(*c));
        byName.push_back(ref(c->name, i));
        if (const OmRadioGroup* group = c->getRadioGroup()) alternativesByGroup.push_back(ref(group->name, i));
        for (const auto* names : {&c->conflicts, &c->requires_, &c->hardwired_with})
            for (const auto& n : *names) referrers.push_back(ref(n, i));
    }

    std::vector<comp_cptr_t> components;
    // The walk it was built from: its components (the index holds them, so no other
    // component can take one's address) and their marks.
    std::vector<const OmComponent*> walkOrder;
    std::vector<std::size_t> marks;
    std::vector<std::uint32_t> productOf;
    std::vector<std::string> productIds;
    std::vector<std::pair<const Build*, std::uint32_t>> buildProducts;
    // Component to its number, by address.
    std::vector<Position> position;
    Refs byName;
    Refs alternativesByGroup;
    // Components whose conflicts, requires or hardwired_with name the entry's name.
    Refs referrers;
};

}  // namespace component_relations

namespace {

using component_relations::RelationIndex;

bool sameRadioGroup(const comp_cptr_t& a, const comp_cptr_t& b) {
    return a->getRadioGroup() && a->getRadioGroup() == b->getRadioGroup();
}

// The working state of one resolveComponents.
class Resolver {
public:
    Resolver(std::shared_ptr<const RelationIndex> relations, ComponentsChangeset& changeset)
        : held(std::move(relations)), index(*held), cs(changeset), candidates(index.size(), 0) {
        for (std::size_t i = 0; i < index.size(); ++i)
            candidates[i] = index.at(i)->getInstallMode() != OmComponent::ERROR;
        for (const auto& entry : cs.getRequests()) {
            const std::size_t i = index.find(entry.first.get());
            if (i != RelationIndex::npos) candidates[i] = 0;
        }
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

    std::shared_ptr<const RelationIndex> held;
    const RelationIndex& index;
    ComponentsChangeset& cs;
    bool conflict = false;
    std::deque<comp_cptr_t> queue;
    // By the index's numbers: still a candidate that a rule may change.
    std::vector<char> candidates;
    std::set<comp_cptr_t> initial;
};

void Resolver::dropOtherAlternatives(const comp_cptr_t& x) {
    const OmRadioGroup* group = x->getRadioGroup();
    if (!group || !cs.willBeInstalled(x)) return;
    for (const comp_cptr_t y : group->getAlternatives()) {
        if (y == x) continue;
        // An alternative that was not to be installed anyway is no implied removal.
        change(y, OmComponent::REQ_REMOVE, !y->willBeInstalled() || initial.count(y) != 0);
        const std::size_t i = index.find(y.get());
        if (i != RelationIndex::npos) candidates[i] = 0;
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
    DebugLog log;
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
    std::vector<std::uint32_t> related;
    while (!queue.empty()) {
        const comp_cptr_t x = queue.front();
        dropOtherAlternatives(x);
        // Only a related candidate can meet a rule; in identity order, as if every
        // candidate were tried.
        index.related(*x, related);
        for (std::uint32_t u : related)
            if (candidates[u] && applyRules(x, index.at(u))) candidates[u] = 0;
        queue.pop_front();
    }
    // Entries in identity order, as the change set holds them; related ones only,
    // as above, so the first conflicting pair is the one a scan of all pairs finds.
    const auto& requests = cs.getRequests();
    for (auto a = requests.begin(); a != requests.end() && !conflict; ++a) {
        index.related(*a->first, related);
        for (std::uint32_t i : related) {
            const comp_cptr_t& b = index.at(i);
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

std::shared_ptr<const component_relations::RelationIndex> ComponentManager::relationIndex() const {
    RelationIndex::Walked walked = RelationIndex::walk(*this);
    std::lock_guard<std::mutex> lock(relationMutex);
    if (!relationCache || !relationCache->builtFrom(walked))
        relationCache = std::make_shared<const RelationIndex>(std::move(walked));
    return relationCache;
}

bool ComponentManager::resolveComponents(ComponentsChangeset* changeset) const {
    checked_pointer<ComponentsChangeset> cs(changeset);
    Resolver resolver(relationIndex(), *cs);
    DebugLog() << "DEBUG: ComponentManager::resolveComponents() before resolve: " << printed(*cs);
    const bool resolved = resolver.run();
    DebugLog() << "DEBUG: ComponentManager::resolveComponents() after resolve: " << printed(*cs) << "; resolution "
           << (resolved ? "succeeded" : "resulted in conflicts");
    return resolved;
}

void ComponentManager::resolveAndApply(ComponentsChangeset& changeset) {
    if (!resolveComponents(&changeset))
        throw text_error(unresolvable, said_sentences(said(msg::err_comps_request_conflict), logFileAdvice()));
    applyChangeset(changeset);
}

void ComponentManager::changeState(const std::shared_ptr<OmComponent>& component, OmComponent::request_mode_t request) {
    OM_ASSERT(component);
    ComponentsChangeset changeset;
    changeset.setRequest(component, request);
    if (!resolveComponents(&changeset))
        throw text_error(unresolvable, said_sentences(said(msg::err_comp_state_conflict, component->getDisplayName()),
                                                      logFileAdvice()));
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
    const std::shared_ptr<const RelationIndex> held = relationIndex();
    const RelationIndex& index = *held;
    std::vector<char> pool(index.size(), 0);
    for (const auto& entry : walk.pool) {
        const std::size_t i = index.find(entry.first.get());
        if (i != RelationIndex::npos) pool[i] = 1;
    }
    std::vector<std::string> names;
    std::vector<std::uint32_t> related;
    for (std::size_t i = 0; i < walk.found.size(); ++i) {
        const comp_cptr_t current = walk.found[i];
        index.related(*current, related);
        for (std::uint32_t e : related) {
            if (!pool[e] || !current->isInConflictWith(index.at(e), nullptr)) continue;
            walk.found.push_back(index.at(e));
            pool[e] = 0;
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
    std::string names;
    for (const Package* p : planned) {
        if (p->getType() != 'b') continue;
        const std::string name = p->getName();
        if (walk.selected_packages.count(name)) continue;
        auto owner = walk.other_packages.find(name);
        if (owner == walk.other_packages.end()) continue;
        names += " '" + name + "'";
        components.insert(owner->second);
    }
    // Said only when there is something to say: a lead-in with nothing after it reads as a fault.
    if (!names.empty())
        DebugLog() << "The following packages from not selected components will be installed because they are required by "
                  "other components' packages you selected for installation: "
               << names;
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
    if (!result.empty()) {
        DebugLog log;
        log << "The following components should be removed due to packages dependencies: ";
        for (std::size_t i = 0; i < result.size(); ++i) {
            if (i) log << ", ";
            log << result[i]->description << " (" << result[i]->name << ")";
        }
    }
    return result;
}
