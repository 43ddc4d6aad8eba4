/*
 * Keeps the packages of all sources in one ordered list and answers who provides, requires,
 * obsoletes or conflicts with whom. Sources fill the list, and the find methods first rebuild the
 * index they need if its stale flag is set. The provides index is the base of the others: the
 * obsoletes, conflicts and requires maps are computed by asking it for candidates. Its entries
 * name packages by their position in the list, so a change that moves or replaces packages must
 * end in listChanged, which marks all indexes stale.
 */
#include "common/packages/Repository.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <sstream>
#include <unordered_map>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "common/packages/DownloadProgress.h"
#include "common/packages/InternedNames.h"
#include "common/packages/PackageCache.h"
#include "common/packages/ResolverSupport.h"

#include "common/foundation/Progress.h"

namespace {

// Orders packages by version; a package without a version sorts first.
int compareVersions(const Package* a, const Package* b) {
    const Version* va = a->getVersion();
    const Version* vb = b->getVersion();
    // Two packages that both lack a version compare equal (0 - 0); if only a has one, the result
    // is 1 - 0 = 1.
    if (!va || !vb) return (va ? 1 : 0) - (vb ? 1 : 0);
    return va->compare(*vb);
}

// Picks "the newest" with a true ordering, so a malformed Debian version cannot
// make the pick depend on the order in which packages were read.
using resolver_detail::versionOrder;

// A multimap would accept the same pair again, so the index builders ask here before they insert.
// The search is linear in the pairs recorded for a.
bool pairRecorded(const Repository::pkg_multimap_t& map, const Package* a, const Package* b) {
    auto range = map.equal_range(a);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second == b) return true;
    return false;
}

// An index rebuild that ends early (an interruption) must leave its index stale,
// not half-built and taken for current.
class StaleUnlessDone {
public:
    // The user clears the flag first and then creates the guard. Unless finished() is reached, the
    // destructor sets the flag again, also when an exception unwinds the rebuild, and the next
    // query starts over.
    explicit StaleUnlessDone(bool& f) : flag(f) {}
    ~StaleUnlessDone() {
        if (!done) flag = true;
    }
    StaleUnlessDone(const StaleUnlessDone&) = delete;
    StaleUnlessDone& operator=(const StaleUnlessDone&) = delete;
    void finished() { done = true; }

private:
    bool& flag;
    bool done = false;
};

}  // namespace

// ---------------------------------------------------------------- Source

Source::Source(Repository* r) : repository(r) {
    // The repository must exist before its sources and outlive them: the destructor calls it again
    // to unregister and to drop the packages.
    OM_ASSERT(repository);
    repository->registerSource(this);
}

Source::~Source() {
    repository->unregisterSource(this);
    // An exception leaving a destructor would end the process, so a failure here is logged at
    // most.
    try {
        dropPackages();
    } catch (const error& e) {
        DebugLog() << "Warning: dropping the packages of a source failed: " << e.getMessage();
    } catch (...) {
    }
}

// Does nothing by default, which fits isDownloadable() being false: Repository::download passes
// such a source over.
void Source::downloadPackage(Package*) {}

bool Source::isDownloadable() const { return false; }

bool Source::readsInstalledPackages() const { return false; }

// Asked only of a source whose readsInstalledPackages() is true, so a source that overrides that
// method must override this one as well.
std::string Source::getPkgVersionFromSystemDirectly(const std::string&) { throw OM_INTERNAL_ERROR(); }

std::ostream& Source::printId(std::ostream& os) const {
    return os << "Package_source_" << static_cast<const void*>(this);
}

// The flag is set after the read, so a read that throws is tried again on the next call.
void Source::ensureBrief() {
    if (briefDone) return;
    readPackagesBrief();
    briefDone = true;
}

// The full read builds on the brief one, which is therefore made first if it has not been done.
void Source::ensureFull() {
    ensureBrief();
    if (fullDone) return;
    readPackagesFull();
    fullDone = true;
}

// The old packages go before the new ones are read; otherwise both sets of objects would stand in
// the list side by side.
void Source::reload() {
    dropPackages();
    readPackagesBrief();
    briefDone = true;
}

// Works in two steps, marking this source's packages with type 'z' and then purging. The purge
// takes out every 'z' package, including those that something else has marked.
void Source::dropPackages() {
    for (Package* p : repository->getPackages())
        if (p->getSource() == this) p->setType('z');
    repository->purgeRemoved();
}

// ---------------------------------------------------------------- Repository

bool Repository::CStrLess::operator()(const char* a, const char* b) const { return std::strcmp(a, b) < 0; }

Repository::Repository() = default;
Repository::~Repository() = default;

// Only sets flags. The cost of a rebuild falls on the next query that needs the index, so several
// changes in a row are paid for once.
void Repository::invalidateCaches() {
    namesStale = true;
    providesStale = true;
    obsoletesStale = true;
    conflictsStale = true;
    requiresStale = true;
}

// Leaves the obsoletes, conflicts and requires indexes to the caller, because not every addition
// touches all of them: addPackage marks the three stale, addRequirerFor marks requires, and
// addRemoverFor extends obsoletes on the spot.
void Repository::appendPackage(Package* p) {
    pkgList.push_back(p);
    listed.insert(p);
    // Appending keeps list order, so the current name and provides indexes can take
    // the package as a rebuild would: adds between lookups then cost nothing extra.
    if (!namesStale) nameIndex[p->getName()].push_back(p);
    // The package has just been pushed, so its position is the size minus one. It has to be in the
    // list already, since the index reads names through the list.
    if (!providesStale) indexProvides(p, pkgList.size() - 1);
}

void Repository::listChanged() {
    listed.clear();
    listed.insert(pkgList.begin(), pkgList.end());
    invalidateCaches();
}

// Returns false for a file that matches an ignore pattern and for an object already listed; in
// both cases the package's source is left as it was.
bool Repository::addPackage(Package* p, Source* src) {
    OM_ASSERT(p);
    const std::string& file = p->getFile();
    if (Regexp::matchAny(ignorePatterns, file)) {
        DebugLog() << "Repository::addPackage: " << file << " is match with ignore pattern, skip.";
        return false;
    }
    // Compares objects, not name and version: two objects that describe the same package are both
    // accepted.
    if (listed.count(p)) return false;
    p->setSource(src);
    appendPackage(p);
    obsoletesStale = conflictsStale = requiresStale = true;
    return true;
}

// Reads package records until the end of the stream. With dups_append each record is added.
// Otherwise a record that equals an earlier package in name, version and architecture is dropped
// under dups_keep_old, or takes that package's place; under dups_replace_same_source it does so
// only if both come from src.
void Repository::addFromCache(std::FILE* f, Package::type_t type, int mode, Source* src) {
    OM_ASSERT(f);
    // The name index is made once here and stays as it is during the loop, so a lookup always
    // finds packages from before the call.
    if (mode != dups_append) rebuildNames();

    // Packages appended by this call; they join the name index only at the end, so
    // duplicates are sought among the packages that were there before the call.
    std::vector<Package*> appended;
    bool replaced = false;
    std::unordered_map<const Package*, std::size_t> slot;  // built on the first replacement
    std::unordered_map<Package*, Package*> replacedBy;     // within this call

    // Whatever way the call ends, a failed record included, the indexes must
    // reflect the packages that reached the list.
    struct Finish {
        Repository& repo;
        std::vector<Package*>& appended;
        bool& replaced;
        ~Finish() {
            // A replacement changes packages in the middle of the list, so every index is marked
            // stale. Plain additions can extend the current ones.
            if (replaced) {
                repo.listChanged();
                return;
            }
            if (appended.empty()) return;
            // Without a replacement the appended packages are the end of the list, in order.
            std::size_t index = repo.pkgList.size() - appended.size();
            // With 13 packages in the list of which 3 were appended, index starts at 13 - 3 = 10
            // and the new ones are entered as 10, 11 and 12.
            for (Package* p : appended) {
                if (!repo.namesStale) repo.nameIndex[p->getName()].push_back(p);
                if (!repo.providesStale) repo.indexProvides(p, index);
                ++index;
            }
            repo.obsoletesStale = repo.conflictsStale = repo.requiresStale = true;
        }
    } finish{*this, appended, replaced};

    std::size_t counter = 0;
    for (;;) {
        int c = std::fgetc(f);
        if (c == EOF) break;
        Progress::checkTermination();
        if (std::isspace(c)) continue;
        // The character belongs to the record, so it is put back for createFromCache to read the
        // record from its start.
        std::ungetc(c, f);
        Package* p = Package::createFromCache(f, counter);
        p->setType(type);
        p->setSource(src);

        Package* counted = nullptr;
        if (mode != dups_append) {
            auto it = nameIndex.find(p->getName());
            if (it != nameIndex.end()) {
                // Searches from the most recently listed package back and stops at the first
                // match; a match from another source is passed over when only the same source may
                // be replaced.
                for (auto old = it->second.rbegin(); old != it->second.rend(); ++old) {
                    if (compareVersions(*old, p) != 0 || std::strcmp((*old)->getArch(), p->getArch()) != 0) continue;
                    if (mode == dups_keep_old) {
                        // The record was made by this loop and has not been listed or indexed, so
                        // nothing else refers to it and it can be deleted here.
                        delete p;
                        p = nullptr;
                        break;
                    }
                    if (mode == dups_replace_same_source && (*old)->getSource() != src) continue;
                    counted = *old;
                    break;
                }
            }
        }
        if (!p) continue;
        if (!counted) {
            pkgList.push_back(p);
            listed.insert(p);
            appended.push_back(p);
            continue;
        }

        // A stream that repeats a package meets the package that its first entry
        // has already replaced: the later entry replaces that one in turn.
        for (auto r = replacedBy.find(counted); r != replacedBy.end(); r = replacedBy.find(counted))
            counted = r->second;
        // Built at the first replacement, so a stream without duplicates never pays for this pass.
        // Packages appended afterwards need no entry: counted comes from the old name index or is
        // a replacement that was entered in slot.
        if (slot.empty())
            for (std::size_t i = 0; i < pkgList.size(); ++i) slot[pkgList[i]] = i;
        auto at = slot.find(counted);
        OM_ASSERT(at != slot.end());
        const std::size_t index = at->second;
        counted->copyDependencies(*p);
        // The new package takes over the old position, which keeps the order of the list.
        pkgList[index] = p;
        slot.erase(at);
        slot[p] = index;
        listed.erase(counted);
        listed.insert(p);
        // If A was replaced by B and the stream then brings C for the same package, the name index
        // still yields A; the link from A to B leads to the object that is really in the list, and
        // C replaces B.
        replacedBy[counted] = p;
        replaced = true;
    }
}

void Repository::removeNonSystemPackages() {
    pkgs_t kept;
    kept.reserve(pkgList.size());
    for (Package* p : pkgList)
        if (p->getType() == 's') kept.push_back(p);
    pkgList.swap(kept);
    listChanged();
}

// Moves the packages of type 'z' from the list to the removed set. They are not deleted, so
// pointers to them held elsewhere stay valid.
void Repository::purgeRemoved() {
    pkgs_t kept;
    kept.reserve(pkgList.size());
    for (Package* p : pkgList) {
        if (p->getType() == 'z')
            removed.insert(p);
        else
            kept.push_back(p);
    }
    // With nothing taken out, the positions are unchanged and the indexes can stay current.
    if (kept.size() == pkgList.size()) return;
    pkgList.swap(kept);
    listChanged();
}

// For foo and i686 the key is "foo_i686"; with an empty architecture it is just "foo". The key
// also becomes part of the remover's name and file.
std::string Repository::removerKey(const std::string& name, const std::string& arch) {
    return arch.empty() ? name : name + "_" + arch;
}

// Makes a package of type 'd' whose purpose is its obsoletes entry: choosing it takes the named
// package away by the same path as a real obsoleter. It is not listed yet; addRemoverFor does
// that.
Package* Repository::newRemover(const std::string& name, const std::string& arch) {
    const std::string key = removerKey(name, arch);
    Package* p = new Package("dummy_obsoleter_" + key, std::string("0.0"));
    p->setType('d');
    p->setFile("dummy_remover_for_" + key);
    if (!arch.empty()) p->setArch(arch);
    p->addObsolete(name);
    DebugLog log;
    log << "addRemoverFor: add package for obsolete " << name;
    if (!arch.empty()) log << ":" << arch;
    return p;
}

Package* Repository::findRemover(const std::string& name, const std::string& arch) const {
    auto found = removers.find(removerKey(name, arch));
    return found == removers.end() ? nullptr : found->second;
}

// Keeps one remover for each name and architecture, so asking again returns the same object and
// leaves the list unchanged.
Package* Repository::addRemoverFor(const std::string& name, const std::string& arch) {
    if (Package* known = findRemover(name, arch)) return known;
    Package* p = newRemover(name, arch);
    appendPackage(p);
    // Adds the new pairs to a current index instead of marking it stale. A stale flag would make
    // the next query clear both maps, even while a caller is still walking a range of them, as
    // findIndirectObsoletes does when it removes packages.
    if (!obsoletesStale) addObsoletePairs(p);
    removers[removerKey(name, arch)] = p;
    return p;
}

// Adds a made-up package whose one requirement draws the wanted package in. With versioned set it
// is pinned to the latest known version, for example "foo = 2.0"; if no such package or version is
// known, the bare name is required. Unlike removers, a new one is made on each call.
Package* Repository::addRequirerFor(const std::string& component, const std::string& require, bool versioned) {
    Package* p = new Package("dummy_requirer_" + require, std::string("1.2.3"));
    p->setType('d');
    p->setFile("dummy_package_of_comp_" + component + "_for_require_" + require);
    Package* latest = versioned ? findLatest(require) : nullptr;
    if (latest && latest->getVersion()) {
        const std::string text = require + " = " + latest->getVersion()->toString();
        DebugLog() << "addRequirerFor: add versioned require: " << text;
        p->addRequire(text);
    } else {
        DebugLog() << "addRequirerFor: add package for require " << require;
        p->addRequire(require);
    }
    appendPackage(p);
    // The new requirement has no resolvers until resolveRequires runs, which this flag brings
    // about at the next query.
    requiresStale = true;
    return p;
}

// ---------------------------------------------------------------- sources

void Repository::getBriefPackagesInfo() {
    DebugLog() << "repository: Get brief packages info for all sources";
    // Walks a copy, so a source that is registered or unregistered during the reading does not
    // disturb the loop.
    const std::set<Source*> current = sources;
    for (Source* s : current) s->ensureBrief();
}

void Repository::getFullPackagesInfo() {
    DebugLog() << "repository: Get full packages info for all sources";
    const std::set<Source*> current = sources;
    for (Source* s : current) s->ensureFull();
}

// The first source that reads installed packages gives the answer; without such a source the
// result is an empty string.
std::string Repository::getSystemPackageVersion(const std::string& name) {
    for (Source* s : sources) {
        if (s->readsInstalledPackages()) return s->getPkgVersionFromSystemDirectly(name);
    }
    return std::string();
}

void Repository::download(const cpkgs_t& packages, PackagesProgress*& progress) {
    // The downloads are counted first because the stage has to know its total before the first
    // step. The loop below applies the same test, so steps and total agree.
    std::uint32_t count = 0;
    for (const Package* p : packages)
        if (p->getSource() && p->getSource()->isDownloadable()) ++count;
    Progress::stage(3, count);
    for (const Package* p : packages) {
        Progress::checkTermination();
        Source* src = p->getSource();
        if (!src || !src->isDownloadable()) continue;
        Progress::step("download", said_joined(said(msg::download_file), said_names(p->shownName())));
        src->downloadPackage(const_cast<Package*>(p));
        // The progress pointer is taken by reference and may be null, so it is tested anew after
        // each download.
        if (progress) progress->set_progress(PackagesProgress::stageDownloaded, p->getName());
    }
}

// ---------------------------------------------------------------- indexes

void Repository::rebuildNames() {
    DebugLog() << " (update package names cache) ";
    nameIndex.clear();
    for (Package* p : pkgList) nameIndex[p->getName()].push_back(p);
    namesStale = false;
}

void Repository::ensureNames() {
    if (namesStale) rebuildNames();
}

namespace {

// Spreads the hash of a dependency over all 64 bits: the hashes come from pooled
// addresses, whose low bits say little.
std::uint64_t mixedHash(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}

// At most eight names in nine slots: with 16 bits of the hash kept in each slot, a
// search passes over most occupied slots without reading their names, and the
// slots read lie side by side.
std::size_t slotsFor(std::size_t names) { return names + names / 8 + 16; }

}  // namespace

// File dependencies are keyed by their facts, whether they exist as objects or as rows of a file
// table, so both kinds meet under one key. Any other dependency is keyed by its object, which must
// live as long as the key is used.
Repository::ProvidesIndex::Key Repository::ProvidesIndex::keyOf(const Dependency* d) {
    if (const auto* f = dynamic_cast<const DependencyFile*>(d)) return Key{nullptr, f->facts()};
    return Key{d, DependencyFile::Facts{}};
}

Repository::ProvidesIndex::Slot Repository::ProvidesIndex::slotOf(Entry e, std::uint64_t mixed) {
    // From the top: 16 bits of the hash, 22 bits for the package, 26 for the place, which includes
    // the object flag. Hash bits 0x1234, package 3 and place 5 give 0x123400000C000005.
    return (mixed & 0xffff) << 48 | static_cast<Slot>(e.package) << 26 | e.place;
}

Repository::ProvidesIndex::Entry Repository::ProvidesIndex::firstOf(Slot s) const {
    const Entry e = entryOf(s);
    // All entries of a list have the same name, so its first one can stand for them in a
    // comparison.
    return e.package == kListed ? lists[e.place].front() : e;
}

// Checks the entry against the list before it is used: an index that no longer fits the list ends
// in an internal error, not in a read past the end.
const Package* Repository::ProvidesIndex::packageOf(Entry e, const pkgs_t& list) {
    if (e.package >= list.size()) throw OM_INTERNAL_ERROR();
    const Package* p = list[e.package];
    const std::size_t held = (e.place & kObject) ? p->getObjectProvides().size() : p->getFileTable().size();
    if ((e.place & ~kObject) >= held) throw OM_INTERNAL_ERROR();
    return p;
}

// A slot holds only 16 bits of the hash, so rehash gets the full key back from the package itself.
Repository::ProvidesIndex::Key Repository::ProvidesIndex::keyOfEntry(Entry e, const pkgs_t& list) {
    const Package* p = packageOf(e, list);
    if (e.place & kObject) return keyOf(p->getObjectProvides()[e.place & ~kObject].get());
    return Key{nullptr, p->getFileTable().at(e.place)};
}

// Compares the key with what the entry refers to. Two non-file objects decide by their own
// sameName; a file key matches an object only if that is a file with the same directory and base
// name; a table row never matches a non-file key.
bool Repository::ProvidesIndex::sameName(const Key& key, Entry e, const pkgs_t& list) {
    const Package* p = packageOf(e, list);
    if (e.place & kObject) {
        const Dependency* d = p->getObjectProvides()[e.place & ~kObject].get();
        if (key.object) return key.object->sameName(d);
        const auto* f = dynamic_cast<const DependencyFile*>(d);
        return f && f->getDirectory() == key.file.directory && f->getBaseName() == key.file.baseName;
    }
    return !key.object && p->getFileTable().sameName(e.place, key.file);
}

// Afterwards there are no slots at all. The lookups test for that, and add enlarges the table
// before it searches.
void Repository::ProvidesIndex::clear() {
    slots.clear();
    slots.shrink_to_fit();
    lists.clear();
    names = 0;
}

void Repository::ProvidesIndex::reserve(std::size_t wanted, const pkgs_t& list) {
    // For 800 names the table needs 800 + 100 + 16 = 916 slots.
    if (slotsFor(wanted) > slots.size()) rehash(slotsFor(wanted), list);
}

// Returns the slot that holds the key's name, or the free slot where it would go. The table must
// not be empty.
std::size_t Repository::ProvidesIndex::locate(const Key& key, std::uint64_t mixed, const pkgs_t& list) const {
    const std::size_t capacity = slots.size();
    // The high bits of the product pick the slot: any table size will do.
    std::size_t i = static_cast<std::size_t>((static_cast<unsigned __int128>(mixed) * capacity) >> 64);
    const Slot check = (mixed & 0xffff) << 48;
    // Goes on slot by slot, wrapping at the end, until the name or a free slot turns up. It ends
    // because add always keeps the table larger than the number of names. The 16 check bits come
    // from the low end of the hash and the start position from the high end, so neighbours seldom
    // share them.
    for (;;) {
        const Slot s = slots[i];
        if (s == kFree || ((s & (Slot(0xffff) << 48)) == check && sameName(key, firstOf(s), list))) return i;
        if (++i == capacity) i = 0;
    }
}

void Repository::ProvidesIndex::rehash(std::size_t capacity, const pkgs_t& list) {
    std::vector<Slot> old(capacity, kFree);
    old.swap(slots);
    for (Slot s : old) {
        if (s == kFree) continue;
        // The names are distinct: the first free slot is the place.
        const std::uint64_t mixed = mixedHash(keyOfEntry(firstOf(s), list).hash());
        // Maps the hash to 0 up to capacity - 1 without a division: a hash of 2^63 in 916 slots
        // gives 458. The slot moves unchanged, as neither its check bits nor its entry depend on
        // the capacity.
        std::size_t i = static_cast<std::size_t>((static_cast<unsigned __int128>(mixed) * capacity) >> 64);
        while (slots[i] != kFree)
            if (++i == capacity) i = 0;
        slots[i] = s;
    }
}

void Repository::ProvidesIndex::add(Entry e, const Key& key, const pkgs_t& list) {
    // A repository of four million packages, or a package of thirty million files,
    // is far beyond any system; the fields are sized to keep a slot at 8 bytes.
    if (e.package >= kListed || e.place >= (1u << 26)) throw OM_INTERNAL_ERROR();
    // Must come before locate, since a rehash would leave the slot reference below dangling. The
    // size at least doubles, so many single additions stay cheap; the first addition to an empty
    // table makes 1 + 0 + 16 = 17 slots.
    if (slotsFor(names + 1) > slots.size()) rehash(std::max(slotsFor(names + 1), slots.size() * 2), list);
    const std::uint64_t mixed = mixedHash(key.hash());
    Slot& s = slots[locate(key, mixed, list)];
    if (s == kFree) {
        s = slotOf(e, mixed);
        ++names;
        return;
    }
    // The second entry for a name moves the first into a new list, and the slot then holds kListed
    // with the number of that list as its place. Later entries are appended, so a list runs from
    // oldest to newest.
    const Entry held = entryOf(s);
    if (held.package != kListed) {
        lists.push_back(std::vector<Entry>{held});
        s = slotOf(Entry{kListed, static_cast<std::uint32_t>(lists.size() - 1)}, mixed);
    }
    lists[entryOf(s).place].push_back(e);
}

// Only a hint to the processor: it asks for the slot where the search will begin and changes no
// result.
void Repository::ProvidesIndex::prefetch(const Key& key) const {
    if (slots.empty()) return;
    const std::uint64_t mixed = mixedHash(key.hash());
    __builtin_prefetch(&slots[static_cast<std::size_t>((static_cast<unsigned __int128>(mixed) * slots.size()) >> 64)]);
}

// Visits the entries of one name from newest to oldest until visit returns false. The visitor must
// not add to this index, because that could move the lists being walked.
template <typename Visit>
void Repository::ProvidesIndex::forEach(const Key& key, const pkgs_t& list, Visit visit) const {
    if (slots.empty()) return;
    const Slot s = slots[locate(key, mixedHash(key.hash()), list)];
    if (s == kFree) return;
    const Entry e = entryOf(s);
    if (e.package != kListed) {
        visit(e);
        return;
    }
    const std::vector<Entry>& entries = lists[e.place];
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (!visit(*it)) return;
}

// Turns an index entry into a dependency object. A row of the file table becomes an object only
// when asked for here, which spares one for each file.
std::shared_ptr<Dependency> Repository::provideOf(ProvidesIndex::Entry e) const {
    const Package* p = ProvidesIndex::packageOf(e, pkgList);
    if (e.place & ProvidesIndex::kObject) return p->getObjectProvides()[e.place & ~ProvidesIndex::kObject];
    return p->getFileProvide(e.place);
}

// The package must already stand at this position in pkgList: add compares names, and rehashes, by
// reading them back through the list.
void Repository::indexProvides(Package* p, std::size_t index) {
    const auto package = static_cast<std::uint32_t>(index);
    const FileTable& files = p->getFileTable();
    p->visitProvides(
        [&](std::size_t k, const std::shared_ptr<Dependency>& d) {
            if (k >= ProvidesIndex::kObject) throw OM_INTERNAL_ERROR();
            providesIndex.add({package, static_cast<std::uint32_t>(k) | ProvidesIndex::kObject},
                              ProvidesIndex::keyOf(d.get()), pkgList);
        },
        [&](std::size_t row) {
            // A place must leave the object flag free to say which kind it is.
            if (row >= ProvidesIndex::kObject) throw OM_INTERNAL_ERROR();
            // Some rows ahead: far enough for the slot to arrive before it is read.
            constexpr std::size_t kAhead = 8;
            if (row + kAhead < files.size()) providesIndex.prefetch(ProvidesIndex::Key{nullptr, files.at(row + kAhead)});
            providesIndex.add({package, static_cast<std::uint32_t>(row)},
                              ProvidesIndex::Key{nullptr, files.at(row)}, pkgList);
        });
}

void Repository::rebuildProvides() {
    DebugLog() << "Regenerate packages provides cache.";
    providesStale = false;
    StaleUnlessDone guard(providesStale);
    providesIndex.clear();
    // The number of provides is an upper limit for the number of distinct names, so the table is
    // sized once and need not grow while it is filled.
    std::size_t provides = 0;
    for (const Package* p : pkgList) provides += p->getProvideCount();
    providesIndex.reserve(provides, pkgList);
    for (std::size_t i = 0; i < pkgList.size(); ++i) {
        Progress::checkTermination();
        indexProvides(pkgList[i], i);
    }
    guard.finished();
}

void Repository::ensureProvides() {
    if (providesStale) rebuildProvides();
}

// findProviders selects by name, and matches then decides on the whole relation. Packages with p's
// own name are left out, so "foo < 2" declared by foo 2 does not make it an obsoleter of foo 1.
// Each pair goes into both maps, one for each direction of query.
void Repository::addObsoletePairs(Package* p) {
    for (const auto& o : p->getObsoletes()) {
        for (const auto& v : findProviders(o)) {
            if (!o->matches(v)) continue;
            Package* m = v->getMaster();
            if (!m || m->getName() == p->getName() || pairRecorded(obsoletesForward, p, m)) continue;
            obsoletesForward.emplace(p, m);
            obsoletesReverse.emplace(m, p);
        }
    }
}

void Repository::ensureObsoletes() {
    if (!obsoletesStale) return;
    DebugLog() << "(regen obsoletes cache) ";
    obsoletesForward.clear();
    obsoletesReverse.clear();
    obsoletesStale = false;
    StaleUnlessDone guard(obsoletesStale);
    ensureProvides();
    for (Package* p : pkgList) addObsoletePairs(p);
    guard.finished();
}

// Gathers two kinds of conflict: those a package declares, and files with the same path but
// different content. Both end up in the same two maps, so the queries do not tell them apart.
void Repository::ensureConflicts() {
    if (!conflictsStale) return;
    DebugLog() << "(regen conflicts cache) ";
    conflictsForward.clear();
    conflictsReverse.clear();
    conflictsStale = false;
    StaleUnlessDone guard(conflictsStale);
    ensureProvides();
    for (Package* p : pkgList) {
        for (const auto& c : p->getConflicts()) {
            for (const auto& v : findProviders(c)) {
                if (!c->matches(v)) continue;
                Package* m = v->getMaster();
                if (!m || pairRecorded(conflictsForward, p, m)) continue;
                conflictsForward.emplace(p, m);
                conflictsReverse.emplace(m, p);
            }
        }
        // Over the file table itself: making an object of every file of the system
        // for this scan would cost more than all the rest of the packages.
        p->visitProvides(
            [&](std::size_t, const std::shared_ptr<Dependency>& provide) {
                auto* f = dynamic_cast<DependencyFile*>(provide.get());
                // Directories are left out, as packages may share them.
                if (f && !f->isDirectory()) addFileConflicts(p, f->facts());
            },
            [&](std::size_t row) {
                const DependencyFile::Facts file = p->getFileTable().at(row);
                if (!file.isDirectory()) addFileConflicts(p, file);
            });
    }
    guard.finished();
}

void Repository::addFileConflicts(Package* p, const DependencyFile::Facts& f) {
    // The search also meets p's own entry for the path; the name and architecture test below
    // passes it over. Returning true means "go on with the next owner".
    providesIndex.forEach(ProvidesIndex::Key{nullptr, f}, pkgList, [&](ProvidesIndex::Entry e) {
        Package* owner = pkgList[e.package];
        DependencyFile::Facts g;
        Package* r = owner;
        if (e.place & ProvidesIndex::kObject) {
            const auto& provide = owner->getObjectProvides()[e.place & ~ProvidesIndex::kObject];
            auto* gf = dynamic_cast<const DependencyFile*>(provide.get());
            // The place named is the one support knows this check by.
            if (!gf) throw OM_INTERNAL_ERROR_AT("common/Repository", 533);
            g = gf->facts();
            r = provide->getMaster();
        } else {
            g = owner->getFileTable().at(e.place);
        }
        if (!r) return true;
        // Versions of one package for the same architecture replace each other, and equal versions
        // for different architectures may share files. So foo 1.0 and 2.0 for i686 pass, as do foo
        // 2.0 for i686 and x86_64, but foo 1.0 for i686 against foo 2.0 for x86_64 goes on to the
        // content test.
        if (r->getName() == p->getName() && (r->getArch() == p->getArch() || compareVersions(r, p) == 0)) return true;
        if (pairRecorded(conflictsForward, p, r)) return true;
        // Packages may own the same path if the content agrees: digest and link target must both
        // be equal.
        if (f.digestText() == g.digestText() && std::strcmp(f.linkTarget, g.linkTarget) == 0) return true;
        std::ostringstream printed;
        f.print(printed);
        DebugLog() << "Warning: packages conflict by files detected: package " << *p << "\n  conflict with package " << *r
               << "\n  both have file " << printed.str() << " with different md5 sum.";
        conflictsForward.emplace(p, r);
        conflictsReverse.emplace(r, p);
        return true;
    });
}

// Links each requirement to the provides that meet it and builds the maps between requirers and
// resolvers. It also changes the packages: old resolver lists are cleared, and requirements that
// need no other package are removed.
void Repository::resolveRequires() {
    DebugLog() << "Resolve requires dependencies in repository.";
    requiresForward.clear();
    requiresReverse.clear();
    requiresStale = false;
    StaleUnlessDone guard(requiresStale);
    ensureProvides();
    for (Package* p : pkgList) {
        Progress::checkTermination();
        std::size_t j = 0;
        // The size is read anew each time and j advances only past a requirement that stays: after
        // removeRequire(j) the next one stands at j.
        while (j < p->getRequires().size()) {
            const std::shared_ptr<Dependency> r = p->getRequires()[j];
            r->clearResolvers();
            std::vector<std::shared_ptr<Dependency>> candidates;
            bool selfSatisfied = false;
            for (const auto& v : findProviders(r)) {
                if (!r->matches(v)) continue;
                Package* m = v->getMaster();
                if (!m) continue;
                // A requirement met by the package itself, or by a package named in
                // skipRequireNames, needs no resolver. It is taken off for good, so a later
                // rebuild does not see it again.
                if (m == p || skipRequireNames.count(m->getName())) {
                    selfSatisfied = true;
                    break;
                }
                // Another version of p is no resolver for p. If only such packages provide r, the
                // candidates stay empty and r counts as unresolved.
                if (m->getName() != p->getName()) candidates.push_back(v);
            }
            if (selfSatisfied) {
                p->removeRequire(j);
                continue;
            }
            if (candidates.empty()) {
                std::ostringstream printed;
                r->print(printed);
                if (!isUnreportedName(printed.str())) {
                    DebugLog() << "Warning: unresolved requires '" << printed.str() << "' from " << *p;
                    // Not recorded for packages of type 's'. One requirement is kept per package,
                    // the last that failed.
                    if (p->getType() != 's') unresolved[p] = r;
                }
            } else {
                for (const auto& v : candidates) {
                    Package* m = v->getMaster();
                    r->addResolver(v);
                    // The forward map gets an entry for each resolver of each requirement, the
                    // reverse map one per pair: if p needs two things from m, there are two
                    // entries from p to m but one from m to p. Walking the requirers therefore
                    // meets each package once.
                    requiresForward.emplace(p, m);
                    if (!pairRecorded(requiresReverse, m, p)) requiresReverse.emplace(m, p);
                }
            }
            ++j;
        }
    }
    guard.finished();
}

void Repository::ensureRequires() {
    if (requiresStale) resolveRequires();
}

// ---------------------------------------------------------------- queries

Repository::name_range_t Repository::findByName(const char* name) {
    ensureNames();
    auto it = nameIndex.find(name);
    return it == nameIndex.end() ? name_range_t() : name_range_t(&it->second);
}

// Name, version and architecture must all agree; a package without a version is never found here.
Package* Repository::findPackage(const char* name, const Version& version, const char* arch) {
    for (Package* p : findByName(name))
        if (p->getVersion() && p->getVersion()->compare(version) == 0 && std::strcmp(p->getArch(), arch) == 0) return p;
    return nullptr;
}

// Only a strictly newer package displaces the best so far, so among equal versions the first one
// met stays.
Package* Repository::findLatest(const std::string& name) {
    Package* best = nullptr;
    for (Package* p : findByName(internName(name)))
        if (!best || versionOrder(p, best) > 0) best = p;
    return best;
}

Package* Repository::findLatest(const std::string& name, const Package::Predicate& accept) {
    Package* best = nullptr;
    for (Package* p : findByName(internName(name)))
        if (accept(p) && (!best || versionOrder(p, best) > 0)) best = p;
    return best;
}

Package* Repository::findInstalled(const char* name) {
    // Among equal versions the last one in name-index order, the first in the list.
    Package* best = nullptr;
    for (Package* p : findByName(name))
        if (p->getType() == 's' && (!best || versionOrder(p, best) >= 0)) best = p;
    return best;
}

// Returns null when nothing is strictly newer than p; another package of the same version does not
// count.
Package* Repository::findNewer(Package* p) {
    Package* best = p;
    for (Package* q : findByName(p->getName()))
        if (versionOrder(q, best) > 0) best = q;
    return best == p ? nullptr : best;
}

// Finds provides by name alone, so callers still have to test with matches() whether the version
// fits. The result owns its dependencies and does not point into the index. A null d gives an
// empty range.
Repository::provide_range_t Repository::findProviders(const std::shared_ptr<Dependency>& d) {
    ensureProvides();
    if (!d) return provide_range_t();
    std::vector<ProvidesIndex::Entry> found;
    providesIndex.forEach(ProvidesIndex::keyOf(d.get()), pkgList, [&found](ProvidesIndex::Entry e) {
        found.push_back(e);
        return true;
    });
    if (found.empty()) return provide_range_t();
    if (found.size() == 1) return provide_range_t(provideOf(found.front()));
    // Made oldest first, as the view lists them newest first.
    deps_t made;
    made.reserve(found.size());
    // forEach delivers newest first, so the entries are turned round: found as 7, 4, 1, they are
    // made as 1, 4, 7.
    for (auto it = found.rbegin(); it != found.rend(); ++it) made.push_back(provideOf(*it));
    return provide_range_t(std::move(made));
}

Package* Repository::findLatestProvider(const std::string& name) {
    auto wanted = std::make_shared<DependencyLogical>(name);
    Package* best = nullptr;
    for (const auto& v : findProviders(wanted)) {
        if (v->getName() != name) continue;
        Package* m = v->getMaster();
        if (!m) continue;
        if (!best || versionOrder(m, best) > 0) best = m;
    }
    return best;
}

// Like findLatestProvider, but only packages of type 's' count.
Package* Repository::findInstalledProvider(const std::string& name) {
    auto wanted = std::make_shared<DependencyLogical>(name);
    Package* best = nullptr;
    for (const auto& d : findProviders(wanted)) {
        Package* m = d->getMaster();
        if (!m || m->getType() != 's' || d->getName() != name) continue;
        if (!best || versionOrder(m, best) > 0) best = m;
    }
    return best;
}

// Returns provides with exactly d's name whose package has some provide that d matches. That need
// not be the returned one, so it is the package that is judged, not the entry.
Repository::deps_t Repository::findProvidingDependencies(const std::shared_ptr<Dependency>& d) {
    deps_t out;
    const std::string name = d->getName();
    resolver_detail::MatchedBy matched(d);
    for (const auto& v : findProviders(d)) {
        Package* m = v->getMaster();
        if (v->getName() == name && m && m->anyProvide(matched)) out.push_back(v);
    }
    return out;
}

// Keeps the entries whose package has an installed namesake that meets d.
Repository::deps_t Repository::findWithInstalledProvider(const deps_t& list, const std::shared_ptr<Dependency>& d) {
    deps_t out;
    resolver_detail::MatchedBy matched(d);
    for (const auto& e : list) {
        Package* m = e->getMaster();
        if (!m) continue;
        std::string name = m->getName();
        // Only the part after the last slash is looked up, so "dir/foo" is sought as "foo".
        const auto slash = name.rfind('/');
        if (slash != std::string::npos) name.erase(0, slash + 1);
        for (Package* q : findByName(internName(name))) {
            if (q->getType() == 's' && q->anyProvide(matched)) {
                out.push_back(e);
                // One fitting installed package is enough; going on could list e twice.
                break;
            }
        }
    }
    return out;
}

// The result is a range inside the map, so it holds only until the index is next rebuilt.
Repository::pkg_range_t Repository::findObsoletedBy(const Package* p) {
    ensureObsoletes();
    return obsoletesForward.equal_range(p);
}

Repository::pkg_range_t Repository::findObsoleters(const Package* p) {
    ensureObsoletes();
    return obsoletesReverse.equal_range(p);
}

// Gives the first recorded obsoleter, with no comparison of versions, or null if there is none.
Package* Repository::findObsoleter(const Package* p) {
    auto range = findObsoleters(p);
    return range.first == range.second ? nullptr : range.first->second;
}

Repository::pkg_range_t Repository::findConflicts(const Package* p) {
    ensureConflicts();
    return conflictsForward.equal_range(p);
}

// Looks only at the conflicts recorded for p. A caller that needs to know whether either stands
// against the other has to ask twice, with the arguments swapped.
bool Repository::conflictsWith(const Package* p, const Package* q) {
    auto range = findConflicts(p);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second == q) return true;
    return false;
}

Repository::pkg_range_t Repository::findConflicters(const Package* p) {
    ensureConflicts();
    return conflictsReverse.equal_range(p);
}

Repository::pkg_range_t Repository::findResolvers(const Package* p) {
    ensureRequires();
    return requiresForward.equal_range(p);
}

// As a side effect, the resolver lists of all listed packages are up to date after this call,
// which hardwiredCheck and findIndirectObsoletes rely on when they read them.
Repository::pkg_range_t Repository::findRequirers(const Package* p) {
    ensureRequires();
    return requiresReverse.equal_range(p);
}
