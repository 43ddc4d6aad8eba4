/*
 * Answers questions about an ordered package list built as a chain: a list's own entries follow
 * those of an optional base, and size, index and membership questions pass on to that base.
 * Membership comes from counts per package and per name, which sync() brings up to date before
 * each use because entries can reach the vector without push_back().
 */
#include "common/packages/NecessaryList.h"

#include "common/foundation/Error.h"
#include "common/packages/Package.h"

NecessaryList::NecessaryList(cpkgs_t& caller)
    : own(&caller), startOwn(caller), startSet(caller.begin(), caller.end()) {}

NecessaryList::NecessaryList(const NecessaryList* b, cpkgs_t tail)
    : base(b),
      baseSize(b ? b->size() : 0),
      ownStore(std::move(tail)),
      own(&ownStore),
      startOwn(ownStore),
      startSet(ownStore.begin(), ownStore.end()) {}

std::size_t NecessaryList::size() const { return baseSize + own->size(); }

const Package* NecessaryList::at(std::size_t index) const {
    // With a base of 3 entries, index 1 goes to the base and index 4 reads own entry 1.
    if (index < baseSize) return base->at(index);
    return (*own)[index - baseSize];
}

void NecessaryList::push_back(const Package* p) {
    sync();
    own->push_back(p);
}

void NecessaryList::rebuild() const {
    counts.clear();
    names.clear();
    indexed = 0;
}

void NecessaryList::sync() const {
    // A base that changed under a branch would make every answer wrong.
    OM_ASSERT(!base || base->size() == baseSize);
    if (own->size() < indexed) rebuild();
    for (; indexed < own->size(); ++indexed) {
        const Package* p = (*own)[indexed];
        ++counts[p];
        ++names[p->getName()];
    }
}

bool NecessaryList::contains(const Package* p) const {
    sync();
    if (counts.count(p)) return true;
    return base && base->contains(p);
}

bool NecessaryList::containsName(const char* pooledName) const {
    sync();
    if (names.count(pooledName)) return true;
    return base && base->containsName(pooledName);
}

bool NecessaryList::isStart(const Package* p) const {
    if (startSet.count(p)) return true;
    // A branch starts with everything its base held.
    return base && base->contains(p);
}

void NecessaryList::restart() {
    *own = startOwn;
    // sync() notices only a vector shorter than `indexed`; entries exchanged for others at the
    // same length would keep their old counts.
    rebuild();
}
