#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "common/messagestore/SaidSources.h"
#include "common/packages/Dependency.h"
#include "common/packages/FileTable.h"
#include "common/packages/Version.h"

class Source;
class TiXmlElement;

// One RPM or Debian package known to a run. Packages are referred to by plain
// pointers everywhere; once a repository lists a package it lives until the
// process ends.
class Package {
public:
    // One character:
    // 'n' none, 'b' product build, 't' build "thirdparty" section, 'x' build "extras"
    // section, 'e' extension, 's' installed in the system, 'u' offered by the system
    // package manager, 'd' dummy built by the program, 'z' to be purged.
    using type_t = char;

    using dependencies_t = std::vector<std::shared_ptr<Dependency>>;
    using properties_t = std::map<std::string, std::string>;
    using classes_t = std::set<std::string>;

    // A predicate over packages, for repository queries.
    class Predicate {
    public:
        virtual ~Predicate() = default;
        virtual bool operator()(const Package* p) const = 0;
    };

    // A predicate over dependencies, for anyProvide / anyProvideOrSelf.
    class DependencyPredicate {
    public:
        virtual ~DependencyPredicate() = default;
        virtual bool operator()(const std::shared_ptr<Dependency>& d) const = 0;
    };

    // An installation action attached to a package (not owned by it); the package
    // installation looks one up by name (e.g. "remove") and runs it.
    class Action {
    public:
        virtual ~Action() = default;
        virtual std::string getName() const = 0;
        // Runs the action; 0 on success.
        virtual int run() = 0;
    };
    using actions_t = std::vector<Action*>;

    // Takes over the version (may be null).
    Package(const std::string& name, Version* version);
    // A plain Version parsed from the text ("err_empty_version" when empty).
    Package(const std::string& name, const std::string& versionText);
    Package(const Package&) = delete;
    Package& operator=(const Package&) = delete;
    // Deletes the version; leaves the XML element copy and the actions alone.
    virtual ~Package();

    virtual Version* getVersion() const { return version; }
    // True at the first provide for which the predicate is true.
    virtual bool anyProvide(const DependencyPredicate& pred) const;
    // Reads the package file; the base kind cannot ("err_basepkg_noread").
    virtual void readInfo();
    // "/path" gives a file dependency (mode 0, no digest), anything else a named one.
    virtual std::shared_ptr<Dependency> makeDependency(const std::string& text);

    // Identity.
    const char* getName() const { return name; }
    // The name as the operator reads it after a lead-in of the catalogue (said_names).
    ShownNames shownName() const;
    void setName(const std::string& text);
    // Replaces (and deletes) the current version; takes over the new one.
    void setVersion(Version* v);
    type_t getType() const { return type; }
    void setType(type_t t) { type = t; }
    const char* getArch() const { return arch; }
    // An empty text stores "noarch".
    void setArch(const std::string& text);
    // Stores the pooled text as it is (no "noarch" for an empty text).
    void setArchExact(const std::string& text);

    // File facts.
    std::uint64_t getBuildTime() const { return buildTime; }
    void setBuildTime(std::uint64_t seconds) { buildTime = seconds; }
    // Decimal text; a character other than a digit, '+' or '-' raises "err_non_digit".
    void setBuildTime(const std::string& text);
    const DependencyFile::md5rep_t& getMd5() const { return md5; }
    void setMd5(const DependencyFile::md5rep_t& value) { md5 = value; }
    // "" stores zeros; 32 or 64 hex digits store the first 16 bytes; else an internal error.
    void setMd5(const std::string& hex);
    // The file name; when empty it is first made up as name-[epoch:]version
    // (or name-(no version)) and kept.
    const std::string& getFile() const;
    void setFile(const std::string& text) { file = text; }
    std::int64_t getInstallTime() const { return installTime; }
    void setInstallTime(std::int64_t seconds) { installTime = seconds; }
    std::int64_t getSize() const { return size; }
    void setSize(std::int64_t bytes) { size = bytes; }
    // Decimal text, as setBuildTime (text).
    void setSize(const std::string& text);
    // The private copy of the "package" XML element of an extension package, or null.
    TiXmlElement* getXmlElement() const { return xmlElement; }
    void setXmlElement(TiXmlElement* element) { xmlElement = element; }

    // Properties.
    // "" when unset.
    std::string getProperty(const std::string& key) const;
    void setProperty(const std::string& key, const std::string& value);
    const properties_t& getProperties() const;
    // Expands "[name]" references to properties; unset ones stay in place.
    std::string evaluateString(const std::string& text) const;

    // Actions.
    actions_t& getActions() { return ownExtras().actions; }
    const actions_t& getActions() const;
    void addAction(Action* action) { ownExtras().actions.push_back(action); }

    // Dependencies.
    // Nothing for "" or an "rpmlib(" name.
    void addRequire(const std::string& text);
    // Nothing for "".
    void addProvide(const std::string& text);
    void addProvide(const std::shared_ptr<Dependency>& provide);
    // A file provide kept in the package's file table: the way package records add
    // their files. Its object is made when the provides are first asked for.
    void addFileProvide(const std::string& path, int mode, const std::string& digest);
    void addConflict(const std::string& text);
    void addObsolete(const std::string& text);
    // Empty pointer when the index is out of range.
    std::shared_ptr<Dependency> getRequire(std::size_t index) const;
    std::shared_ptr<Dependency> getProvide(std::size_t index) const;
    std::shared_ptr<Dependency> getConflict(std::size_t index) const;
    std::shared_ptr<Dependency> getObsolete(std::size_t index) const;
    // Makes the objects of requirements kept as text on the first call; they stay.
    const dependencies_t& getRequires() const;
    std::size_t getRequireCount() const { return requires_.size() + requireTexts.size(); }
    // Makes the objects of the file table's rows on the first call; they stay, so
    // references and weak pointers to them last as the list does.
    const dependencies_t& getProvides() const;
    std::size_t getProvideCount() const { return provides.size() + files.size(); }
    // The provides kept as objects, in list order: all but the rows of the file table.
    const dependencies_t& getObjectProvides() const { return provides; }
    const FileTable& getFileTable() const { return files; }
    // The provide of a row of the file table, as getProvides() holds it.
    std::shared_ptr<Dependency> getFileProvide(std::size_t row) const;
    // Walks the provides in list order, an object provide to onObject (the index in
    // getObjectProvides() and the object), a row of the file table to onRow (its
    // index), without making objects for the rows.
    template <typename OnObject, typename OnRow>
    void visitProvides(OnObject onObject, OnRow onRow) const;
    const dependencies_t& getConflicts() const { return conflicts; }
    const dependencies_t& getObsoletes() const { return obsoletes; }
    // Later requirements move down; out of range does nothing.
    void removeRequire(std::size_t index);
    void clearDependencies();
    // Replaces the four lists by the other package's entries (shared, not copied).
    void copyDependencies(const Package& other);
    // "name = [epoch:]version[-release]", built once. Without a version: internal error.
    std::shared_ptr<Dependency> getSelfProvide();
    // anyProvide, then the predicate on the self provide.
    bool anyProvideOrSelf(const DependencyPredicate& pred);
    // Some requirement of this package has a resolver whose master is p.
    bool requiresProvidedBy(const Package* p) const;

    // Classes.
    // Splits at every ',' (no trimming) and inserts each piece.
    void setClasses(const std::string& text);
    // The classes in set order joined by ", ".
    std::string getClassesText() const;
    const classes_t& getClasses() const;

    Source* getSource() const { return source; }
    void setSource(Source* s) { source = s; }

    // Package files and build descriptions (defined with the package kinds).
    // By the file name's ending: ".rpm" an RPMPackage, ".deb" a DebPackage.
    static Package* create(const std::string& name, const std::string& versionText, const std::string& fileName);
    static Package* createFromXml(const TiXmlElement* element, type_t type);
    void parseRequires();
    void readFileInfo();
    bool isFileMd5Valid() const;

    // The package cache text format (defined with the format). The line counter is
    // kept by the caller across the records of one stream.
    static Package* createFromCache(std::FILE* f, std::size_t& lineCounter);
    // Writes one record; an empty fileName writes the package's own file name.
    void dump(std::FILE* f, const std::string& fileName = std::string()) const;

private:
    // What only packages of builds and extensions carry, kept apart so that the
    // thousands of installed packages do not each hold three empty containers.
    struct Extras {
        properties_t properties;
        actions_t actions;
        classes_t classes;
    };
    Extras& ownExtras();

    const char* name;
    Version* version;
    type_t type;
    const char* arch;
    std::uint64_t buildTime;
    DependencyFile::md5rep_t md5;
    mutable std::string file;
    std::int64_t installTime;
    std::int64_t size;
    TiXmlElement* xmlElement;
    std::unique_ptr<Extras> extras;
    // Where in the whole list of provides the file table's row stands.
    std::size_t listPositionOfRow(std::size_t row) const;

    // The requirements made as objects; while there are none, those added are kept
    // as their pooled text (4 bytes each) and made when first asked for: most of the
    // installed packages' requirements are never looked at one by one.
    mutable dependencies_t requires_;
    mutable std::vector<std::uint32_t> requireTexts;
    // The provides made as objects, and where each stands in the whole list; the
    // rows of the file table take the other places, in order.
    dependencies_t provides;
    std::vector<std::uint32_t> providePositions;
    FileTable files;
    // The whole list, objects made for the rows, once asked for (only with rows).
    mutable std::unique_ptr<dependencies_t> allProvides;
    dependencies_t conflicts;
    dependencies_t obsoletes;
    Source* source;
    std::shared_ptr<Dependency> selfProvide;
};

template <typename OnObject, typename OnRow>
void Package::visitProvides(OnObject onObject, OnRow onRow) const {
    std::size_t object = 0;
    std::size_t row = 0;
    const std::size_t total = getProvideCount();
    for (std::size_t at = 0; at < total; ++at) {
        if (object < provides.size() && providePositions[object] == at) {
            onObject(object, provides[object]);
            ++object;
        } else {
            onRow(row++);
        }
    }
}

// name, then "-" + [epoch:]version[-release] when there is a version, then "." +
// arch when the arch is not "": the text by which packages appear in logs.
std::ostream& operator<<(std::ostream& os, const Package& p);
