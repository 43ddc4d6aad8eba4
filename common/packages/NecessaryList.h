#pragma once

#include <cstddef>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class Package;

// The package resolver's necessary list, with what the resolver asks of it
// answered without a walk: whether a package or a name stands in it, and whether a
// package stood in it at the start.
//
// The resolver's own list is the caller's vector, which the caller may read and
// append to between calls. A trial branch's list is everything its parent's list
// holds when the branch is made, followed by a tail of its own: the parent does
// not change while the branch runs, so the branch shares it instead of copying it.
class NecessaryList {
public:
    using cpkgs_t = std::vector<const Package*>;

    // Over the caller's vector; what it holds now is the start list.
    explicit NecessaryList(cpkgs_t& caller);
    // A branch: everything `base` holds (none when null), then `tail`, which is also
    // the branch's start tail. `base` must stay as it is while the branch lives.
    NecessaryList(const NecessaryList* base, cpkgs_t tail);
    NecessaryList(const NecessaryList&) = delete;
    NecessaryList& operator=(const NecessaryList&) = delete;

    std::size_t size() const;
    bool empty() const { return size() == 0; }
    const Package* at(std::size_t index) const;
    const Package* back() const { return at(size() - 1); }
    void push_back(const Package* p);

    bool contains(const Package* p) const;
    bool containsName(const char* pooledName) const;
    // Whether the package stood in the list at the start.
    bool isStart(const Package* p) const;

    // Back to the start list.
    void restart();

    // The start list of a branch that begins where this list began.
    const NecessaryList* startBase() const { return base; }
    const cpkgs_t& startTail() const { return startOwn; }
    // This list's own entries, after those of its base.
    const cpkgs_t& tail() const { return *own; }

private:
    // Brings the counts up to the entries of `own`: the caller may have appended;
    // a vector that shrank is counted afresh.
    void sync() const;
    void rebuild() const;

    const NecessaryList* base = nullptr;
    std::size_t baseSize = 0;
    cpkgs_t ownStore;
    cpkgs_t* own;
    cpkgs_t startOwn;
    std::unordered_set<const Package*> startSet;
    mutable std::unordered_map<const Package*, unsigned> counts;
    mutable std::unordered_map<const char*, unsigned> names;
    mutable std::size_t indexed = 0;
};
