/*
 * Holds what a run knows of one package: its identity, file facts, properties, classes and
 * dependency lists. Requirements can wait as numbers of pooled texts and file provides as rows of
 * a table; both become dependency objects when first asked for, and then stay. The list of
 * provides is therefore spread over the objects, their positions and the file table, and a method
 * that changes one must keep the others, and the merged list once it is built, in step. Const
 * getters fill these members without a lock, so even reading a package is for one thread at a
 * time.
 */
#include "common/packages/Package.h"

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Text.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "common/packages/InternedNames.h"
#include "headers/checked_pointer"

// The pass this source makes its names with (SaidSources.h): defined here and nowhere
// else, which the check of the passes over the tree holds.
struct PackageNamesPass {
    static ShownNames of(std::string names) { return ShownNames(std::move(names)); }
};

namespace {

std::shared_ptr<Dependency> entryAt(const Package::dependencies_t& list, std::size_t index) {
    if (index >= list.size()) return {};
    return list[index];
}

}  // namespace

Package::Package(const std::string& n, Version* v)
    : name(internName(n)),
      version(v),
      type('n'),
      arch(internName("")),
      buildTime(0),
      md5{},
      installTime(0),
      size(0),
      xmlElement(nullptr),
      source(nullptr) {}

Package::Package(const std::string& n, const std::string& versionText) : Package(n, new Version(versionText)) {}

Package::~Package() { delete version; }

void Package::setName(const std::string& text) { name = internName(text); }

ShownNames Package::shownName() const { return PackageNamesPass::of(name); }

void Package::setVersion(Version* v) {
    // Setting the version already held must do nothing: the delete below would leave the package
    // pointing at a freed object.
    if (v == version) return;
    delete version;
    version = v;
}

void Package::setArch(const std::string& text) { arch = internName(text.empty() ? std::string("noarch") : text); }

void Package::setArchExact(const std::string& text) { arch = internName(text); }

void Package::setBuildTime(const std::string& text) { buildTime = static_cast<std::uint64_t>(to_long(text)); }

void Package::setSize(const std::string& text) { size = static_cast<std::int64_t>(to_long(text)); }

void Package::setMd5(const std::string& hex) { md5 = DependencyFile::md5rep_t::fromText(hex); }

const std::string& Package::getFile() const {
    if (file.empty()) {
        file = name;
        file += '-';
        file += version ? version->getEpochVersion() : std::string("(no version)");
    }
    return file;
}

bool Package::anyProvide(const DependencyPredicate& pred) const {
    // On a package with file rows, the first call makes the objects of all of them, even if an
    // early provide matches.
    for (const auto& d : getProvides())
        if (pred(d)) return true;
    return false;
}

void Package::readInfo() { throw keyed_error(errkind::unclassifiedSupport, msg::err_basepkg_noread); }

std::shared_ptr<Dependency> Package::makeDependency(const std::string& text) {
    if (!text.empty() && text[0] == '/') return DependencyFile::make(text, 0, "", this);
    return DependencyLogical::make(text, this);
}

Package::Extras& Package::ownExtras() {
    if (!extras) extras.reset(new Extras);
    return *extras;
}

std::string Package::getProperty(const std::string& key) const {
    if (!extras) return std::string();
    auto it = extras->properties.find(key);
    return it == extras->properties.end() ? std::string() : it->second;
}

void Package::setProperty(const std::string& key, const std::string& value) { ownExtras().properties[key] = value; }

const Package::properties_t& Package::getProperties() const {
    // One empty map serves all packages without extras, so reading allocates nothing per package.
    // It is never deleted, which keeps the reference valid during static destruction.
    static const properties_t* none = new properties_t;
    return extras ? extras->properties : *none;
}

const Package::actions_t& Package::getActions() const {
    static const actions_t* none = new actions_t;
    return extras ? extras->actions : *none;
}

const Package::classes_t& Package::getClasses() const {
    static const classes_t* none = new classes_t;
    return extras ? extras->classes : *none;
}

// Replaces from left to right in a copy of the text. With a = "x" and b unset, "[a]-[b]" first
// becomes "x-[b]"; the search then finds "[b]", leaves it and ends with that text.
std::string Package::evaluateString(const std::string& text) const {
    std::string t = text;
    std::size_t start = 0;
    for (;;) {
        std::size_t open = t.find('[', start);
        if (open == std::string::npos) break;
        std::size_t close = t.find(']', open);
        if (close == std::string::npos) break;
        std::string key = t.substr(open + 1, close - open - 1);
        const properties_t& properties = getProperties();
        auto it = properties.find(key);
        if (it == properties.end()) {
            DebugLog() << "debug: Package::evaluateString: undefined property " << key << " in expression " << t;
            // Going on from the closing bracket keeps the unset reference in the text and stops
            // the loop from finding it again.
            start = close;
            continue;
        }
        const std::string& value = it->second;
        t.replace(open, close - open + 1, value);
        // Resume at the last character of the inserted value, so a value ending in
        // '[' may open a new reference; an empty value at the very start ends it.
        if (value.empty()) {
            if (open == 0) break;
            start = open - 1;
        } else {
            start = open + value.size() - 1;
        }
    }
    return t;
}

void Package::addRequire(const std::string& text) {
    if (text.empty() || isRpmlibName(text)) return;
    // Texts and objects are not mixed: once there are objects, a new requirement joins them
    // directly. A text kept now would be turned into an object only later, behind any added in
    // between.
    if (!requires_.empty()) {
        requires_.push_back(makeDependency(text));
        return;
    }
    // Only a relation can make the text fail to parse: such a text is parsed now, so
    // that a broken record is reported where it is read.
    if (text.find_first_of("<=>") != std::string::npos) makeDependency(text);
    // An object made by the check above is dropped; getRequires() makes the lasting one from this
    // text.
    requireTexts.push_back(internedId(internName(text)));
}

const Package::dependencies_t& Package::getRequires() const {
    if (!requireTexts.empty()) {
        // Made only while there are no objects: the texts come first in the list.
        auto* self = const_cast<Package*>(this);
        requires_.reserve(requireTexts.size());
        for (std::uint32_t id : requireTexts) requires_.push_back(self->makeDependency(internedName(id)));
        // The texts must go once their objects exist, or getRequireCount() would count each
        // requirement twice and the next call would add them again.
        requireTexts.clear();
        requireTexts.shrink_to_fit();
    }
    return requires_;
}

void Package::addProvide(const std::string& text) {
    if (text.empty()) return;
    addProvide(makeDependency(text));
}

void Package::addProvide(const std::shared_ptr<Dependency>& provide) {
    // The position is taken before the object is added, so that the count is the index it will
    // have: after two file rows and one object, the new provide stands at 3.
    providePositions.push_back(static_cast<std::uint32_t>(getProvideCount()));
    provides.push_back(provide);
    if (allProvides) allProvides->push_back(provide);
}

void Package::addFileProvide(const std::string& path, int mode, const std::string& digest) {
    // This comes first because a malformed digest raises an error here, before the merged list is
    // touched. The new row is then the last one, at size() - 1.
    files.add(path, mode, digest);
    if (allProvides) allProvides->push_back(files.make(files.size() - 1, this));
}

const Package::dependencies_t& Package::getProvides() const {
    // Without rows the objects are the whole list. A reference taken now does not show file rows
    // added later, which appear only in the merged list.
    if (files.empty()) return provides;
    if (!allProvides) {
        std::unique_ptr<dependencies_t> all(new dependencies_t);
        all->reserve(getProvideCount());
        visitProvides([&all](std::size_t, const std::shared_ptr<Dependency>& d) { all->push_back(d); },
                      [&all, this](std::size_t row) { all->push_back(files.make(row, const_cast<Package*>(this))); });
        // Stored only when complete, so an error while making an object leaves no partial list
        // behind.
        allProvides = std::move(all);
    }
    return *allProvides;
}

// With objects at places 0 and 2, row 1 starts at 1, moves to 2 for the first object and to 3 for
// the second: the list reads object, row, object, row.
std::size_t Package::listPositionOfRow(std::size_t row) const {
    // The objects stand at increasing places: each at or before the row's place moves it on.
    std::size_t at = row;
    for (std::uint32_t p : providePositions) {
        if (p > at) break;
        ++at;
    }
    return at;
}

std::shared_ptr<Dependency> Package::getFileProvide(std::size_t row) const {
    // The row must exist, as neither step checks the range. The first call builds the whole merged
    // list.
    return getProvides()[listPositionOfRow(row)];
}

void Package::addConflict(const std::string& text) {
    if (text.empty()) return;
    conflicts.push_back(makeDependency(text));
}

void Package::addObsolete(const std::string& text) {
    if (text.empty()) return;
    obsoletes.push_back(makeDependency(text));
}

std::shared_ptr<Dependency> Package::getRequire(std::size_t index) const { return entryAt(getRequires(), index); }
std::shared_ptr<Dependency> Package::getProvide(std::size_t index) const { return entryAt(getProvides(), index); }
std::shared_ptr<Dependency> Package::getConflict(std::size_t index) const { return entryAt(conflicts, index); }
std::shared_ptr<Dependency> Package::getObsolete(std::size_t index) const { return entryAt(obsoletes, index); }

void Package::removeRequire(std::size_t index) {
    // Turns waiting texts into objects first, so that the index counts over the full list.
    getRequires();
    if (index < requires_.size()) requires_.erase(requires_.begin() + static_cast<std::ptrdiff_t>(index));
}

void Package::clearDependencies() {
    requires_.clear();
    requireTexts.clear();
    provides.clear();
    providePositions.clear();
    files.clear();
    allProvides.reset();
    conflicts.clear();
    obsoletes.clear();
}

void Package::copyDependencies(const Package& other) {
    // Copying from itself would clear the lists before they are read.
    if (&other == this) return;
    clearDependencies();
    requires_ = other.getRequires();
    // The other's objects, those of its file rows too: the provides stay the ones its
    // list holds, with their master.
    provides = other.getProvides();
    // The file table is empty after the clearing, so the objects take places 0, 1, 2 and so on
    // without gaps. visitProvides() and later additions rely on one position per object.
    for (std::size_t i = 0; i < provides.size(); ++i) providePositions.push_back(static_cast<std::uint32_t>(i));
    conflicts = other.conflicts;
    obsoletes = other.obsoletes;
}

std::shared_ptr<Dependency> Package::getSelfProvide() {
    if (!selfProvide) {
        checked_pointer<Version> v(version);
        selfProvide = makeDependency(std::string(name) + " = " + v->toString());
    }
    return selfProvide;
}

bool Package::anyProvideOrSelf(const DependencyPredicate& pred) {
    // The self provide is built only when no listed provide matches.
    if (anyProvide(pred)) return true;
    return pred(getSelfProvide());
}

// Reads requires_ directly, so that the question does not turn texts into objects.
bool Package::requiresProvidedBy(const Package* p) const {
    // Requirements still kept as text have no resolvers.
    for (const auto& r : requires_) {
        for (std::size_t i = 0; i < r->getResolverCount(); ++i) {
            auto provide = r->getResolver(i);
            if (provide && provide->getMaster() == p) return true;
        }
    }
    return false;
}

// Adds to the classes already set. "a,,b" inserts "a", "" and "b", and an empty text inserts "".
void Package::setClasses(const std::string& text) {
    classes_t& classes = ownExtras().classes;
    std::size_t begin = 0;
    for (;;) {
        std::size_t comma = text.find(',', begin);
        if (comma == std::string::npos) {
            classes.insert(text.substr(begin));
            return;
        }
        classes.insert(text.substr(begin, comma - begin));
        begin = comma + 1;
    }
}

std::string Package::getClassesText() const {
    std::string out;
    bool first = true;
    for (const auto& c : getClasses()) {
        if (!first) out += ", ";
        first = false;
        out += c;
    }
    return out;
}

std::ostream& operator<<(std::ostream& os, const Package& p) {
    os << p.getName();
    // getVersion() is virtual, so a derived kind that overrides it decides which version is
    // printed.
    if (const Version* v = p.getVersion()) os << '-' << v->toString();
    if (*p.getArch() != '\0') os << '.' << p.getArch();
    return os;
}
