#pragma once

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/foundation/Regexp.h"
#include "common/packages/Package.h"

class Repository;
class PackagesProgress;

// Where the packages of a repository come from. A source registers itself with its
// repository, reads its packages into it on demand (a brief list first, full
// details later) and takes them out again when dropped or reloaded.
class Source {
public:
    explicit Source(Repository* repository);
    virtual ~Source();
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    virtual void downloadPackage(Package* package);
    virtual bool isDownloadable() const;
    virtual std::ostream& printId(std::ostream& os) const;
    virtual void readPackagesBrief() = 0;
    virtual void readPackagesFull() = 0;
    // Whether this source reads the installed-package database; the repository asks
    // the first such source for an installed version, and no other.
    virtual bool readsInstalledPackages() const;
    // The installed version as the system's own tool reports it, bypassing the
    // repository's records; only a source that reads installed packages answers.
    virtual std::string getPkgVersionFromSystemDirectly(const std::string& name);

    void ensureBrief();
    void ensureFull();
    void reload();
    // Marks this source's packages 'z' and purges them from the repository.
    void dropPackages();

    Repository* getRepository() const { return repository; }
    bool isBriefDone() const { return briefDone; }
    bool isFullDone() const { return fullDone; }

protected:
    Repository* repository;
    bool briefDone = false;
    bool fullDone = false;
};

// A view over index entries, newest entry first: a list of the index, the one
// entry an index keeps without a list, or entries made for the view (both held by
// the view itself).
template <typename T>
class IndexRange {
public:
    using iterator = std::reverse_iterator<const T*>;
    IndexRange() = default;
    explicit IndexRange(const std::vector<T>* v) : items(v) {}
    explicit IndexRange(const T& only) : one(only), hasOne(true) {}
    explicit IndexRange(std::vector<T>&& made) : own(std::move(made)), owns(true) {}
    iterator begin() const { return iterator(last()); }
    iterator end() const { return iterator(first()); }
    bool empty() const { return size() == 0; }
    std::size_t size() const { return static_cast<std::size_t>(last() - first()); }

private:
    const T* first() const { return items ? items->data() : owns ? own.data() : hasOne ? &one : nullptr; }
    const T* last() const {
        return items ? items->data() + items->size() : owns ? own.data() + own.size() : hasOne ? &one + 1 : nullptr;
    }

    const std::vector<T>* items = nullptr;
    T one{};
    bool hasOne = false;
    std::vector<T> own;
    bool owns = false;
};

// Every package known to a run, in insertion order, with lookup indexes that are
// built on first use and kept up to date while packages are only appended; any
// other change of the list throws them away.
class Repository {
public:
    // How addFromCache treats a package equal (name, version, arch) to one already listed.
    enum dups_mode_t { dups_append = 0, dups_keep_old = 1, dups_replace_same_source = 2, dups_replace = 3 };

    using pkgs_t = std::vector<Package*>;
    using cpkgs_t = std::vector<const Package*>;
    using pkg_multimap_t = std::multimap<const Package*, Package*>;
    using pkg_range_t = std::pair<pkg_multimap_t::const_iterator, pkg_multimap_t::const_iterator>;
    using name_range_t = IndexRange<Package*>;
    using provide_range_t = IndexRange<std::shared_ptr<Dependency>>;
    using deps_t = std::vector<std::shared_ptr<Dependency>>;

    Repository();
    Repository(const Repository&) = default;
    Repository& operator=(const Repository&) = default;
    ~Repository();

    void invalidateCaches();

    // Filling and emptying.
    bool addPackage(Package* p, Source* src);
    void addFromCache(std::FILE* f, Package::type_t type, int mode, Source* src);
    void removeNonSystemPackages();
    void purgeRemoved();
    Package* addRemoverFor(const std::string& name, const std::string& arch);
    // The remover addRemoverFor built for (name, arch), or null; builds nothing.
    Package* findRemover(const std::string& name, const std::string& arch) const;
    // A new remover for (name, arch) that no repository lists: addRemoverFor lists
    // the one it builds, while the resolver's trial branches keep theirs to themselves.
    static Package* newRemover(const std::string& name, const std::string& arch);
    // The key a remover is known by: the name, and "_" + arch when there is one.
    static std::string removerKey(const std::string& name, const std::string& arch);
    Package* addRequirerFor(const std::string& component, const std::string& require, bool versioned);
    void addIgnorePattern(const Regexp& pattern) { ignorePatterns.push_back(pattern); }

    // Reading the sources.
    void getBriefPackagesInfo();
    void getFullPackagesInfo();
    std::string getSystemPackageVersion(const std::string& name);
    // Has each downloadable package's source download it.
    void download(const cpkgs_t& packages, PackagesProgress*& progress);

    // Queries; names are pooled (internName).
    name_range_t findByName(const char* name);
    Package* findPackage(const char* name, const Version& version, const char* arch);
    Package* findLatest(const std::string& name);
    Package* findLatest(const std::string& name, const Package::Predicate& accept);
    Package* findInstalled(const char* name);
    Package* findNewer(Package* p);
    provide_range_t findProviders(const std::shared_ptr<Dependency>& d);
    Package* findLatestProvider(const std::string& name);
    // Among the installed packages that provide exactly that name, the one with the
    // greatest version. Only installed ones count: a newer package of a product's
    // repository often provides the same name, and it is an offer, not the system's state.
    Package* findInstalledProvider(const std::string& name);
    deps_t findProvidingDependencies(const std::shared_ptr<Dependency>& d);
    deps_t findWithInstalledProvider(const deps_t& list, const std::shared_ptr<Dependency>& d);
    pkg_range_t findObsoletedBy(const Package* p);
    pkg_range_t findObsoleters(const Package* p);
    Package* findObsoleter(const Package* p);
    pkg_range_t findConflicts(const Package* p);
    bool conflictsWith(const Package* p, const Package* q);
    pkg_range_t findConflicters(const Package* p);
    void resolveRequires();
    pkg_range_t findResolvers(const Package* p);
    pkg_range_t findRequirers(const Package* p);

    const pkgs_t& getPackages() const { return pkgList; }
    const std::set<Source*>& getSources() const { return sources; }
    const std::set<Package*>& getRemovedPackages() const { return removed; }
    const std::map<Package*, std::shared_ptr<Dependency>>& getUnresolvedRequires() const { return unresolved; }
    void addSkipRequireName(const char* pooledName) { skipRequireNames.insert(pooledName); }

    // Registration, called by Source.
    void registerSource(Source* s) { sources.insert(s); }
    void unregisterSource(Source* s) { sources.erase(s); }

private:
    struct CStrLess {
        bool operator()(const char* a, const char* b) const;
    };
    // The provides by name, as (package, place) pairs in 8-byte slots: the place is a
    // row of the package's file table or an index in its object provides, so a file
    // costs its slot and no object. Open addressing at eight names in nine slots: a
    // name with a single provider (nearly every file) keeps it in its slot, and only
    // a name with several owns a list.
    class ProvidesIndex {
    public:
        struct Entry {
            std::uint32_t package;  // in the repository's list
            std::uint32_t place;    // kObject set: an object provide, else a file row
        };
        static constexpr std::uint32_t kObject = 1u << 25;
        // What a lookup compares: a file by its pooled names, any other provide by its own sameName.
        struct Key {
            const Dependency* object;  // null for a file
            DependencyFile::Facts file;
            std::uint64_t hash() const { return object ? object->hash() : file.hash(); }
        };
        static Key keyOf(const Dependency* d);
        // The package an entry names, after checking that the place it names is still
        // there: entries hold places, not objects, so a listed package whose provides
        // shrank while the index was current would send a read past their end.
        static const Package* packageOf(Entry e, const pkgs_t& list);

        void clear();
        // Room for this many names without growing.
        void reserve(std::size_t names, const pkgs_t& list);
        void add(Entry e, const Key& key, const pkgs_t& list);
        // Asks the processor for the slot of a name about to be added: a full system
        // adds millions of names at random places, and waiting for each slot in turn
        // was a large part of building the index.
        void prefetch(const Key& key) const;
        // The entries of the key's name, newest first, while visit returns true.
        template <typename Visit>
        void forEach(const Key& key, const pkgs_t& list, Visit visit) const;

    private:
        // check (16 bits) | package (22 bits) | place (26 bits); all ones: free.
        using Slot = std::uint64_t;
        static constexpr Slot kFree = ~Slot(0);
        static constexpr std::uint32_t kListed = (1u << 22) - 1;  // the package field of a slot with a list

        static Slot slotOf(Entry e, std::uint64_t mixed);
        static Entry entryOf(Slot s) {
            return Entry{static_cast<std::uint32_t>(s >> 26) & kListed, static_cast<std::uint32_t>(s) & ((1u << 26) - 1)};
        }
        Entry firstOf(Slot s) const;
        static bool sameName(const Key& key, Entry e, const pkgs_t& list);
        static Key keyOfEntry(Entry e, const pkgs_t& list);
        // The slot of the key's name, or the free slot where it would go.
        std::size_t locate(const Key& key, std::uint64_t mixed, const pkgs_t& list) const;
        void rehash(std::size_t capacity, const pkgs_t& list);

        std::vector<Slot> slots;
        std::vector<std::vector<Entry>> lists;
        std::size_t names = 0;
    };
    // The provide object of an index entry (made for a file row).
    std::shared_ptr<Dependency> provideOf(ProvidesIndex::Entry e) const;
    // Records the conflicts of p with the other packages that have the file, other contents.
    void addFileConflicts(Package* p, const DependencyFile::Facts& file);

    // Appends to the list and, while they are current, to the name and provides indexes.
    void appendPackage(Package* p);
    // The list changed other than by appending.
    void listChanged();

    void ensureNames();
    void ensureProvides();
    void ensureObsoletes();
    void ensureConflicts();
    void ensureRequires();
    void rebuildNames();
    void rebuildProvides();
    // The package stands at that index of the list.
    void indexProvides(Package* p, std::size_t index);
    void addObsoletePairs(Package* p);

    pkgs_t pkgList;
    std::unordered_set<const Package*> listed;  // the members of pkgList, for O(1) membership
    std::vector<Regexp> ignorePatterns;
    std::map<Package*, std::shared_ptr<Dependency>> unresolved;
    std::set<Source*> sources;
    std::set<const char*, CStrLess> skipRequireNames;
    std::set<Package*> removed;
    std::map<std::string, Package*> removers;

    pkg_multimap_t requiresForward, requiresReverse;
    bool requiresStale = true;
    pkg_multimap_t conflictsForward, conflictsReverse;
    bool conflictsStale = true;
    pkg_multimap_t obsoletesForward, obsoletesReverse;
    bool obsoletesStale = true;
    std::unordered_map<const char*, std::vector<Package*>> nameIndex;
    bool namesStale = true;
    ProvidesIndex providesIndex;
    bool providesStale = true;
};
