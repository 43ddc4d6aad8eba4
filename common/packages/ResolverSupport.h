#pragma once

// Small helpers the resolver's sources and the repository's queries share; not for
// use elsewhere.

#include <exception>
#include <memory>
#include <sstream>
#include <string>

#include "common/foundation/Log.h"
#include "common/packages/Dependency.h"
#include "common/packages/Package.h"

namespace resolver_detail {

template <typename T>
std::string printed(const T& value) {
    std::ostringstream os;
    os << value;
    return os.str();
}

// Which of two packages is newer, by a true ordering of versions; a package
// without a version comes first.
inline int versionOrder(const Package* a, const Package* b) {
    const Version* va = a->getVersion();
    const Version* vb = b->getVersion();
    if (!va || !vb) return (va ? 1 : 0) - (vb ? 1 : 0);
    return Version::orderCompare(*va, *vb);
}

// The same architecture text; names are pooled, so the pointers tell.
inline bool sameArch(const Package* a, const Package* b) { return a->getArch() == b->getArch(); }

// The same architecture for an upgrade: the same text, or two of i386 to i686,
// which install over one another.
bool archEqual(const char* a, const char* b);

// A dummy that obsoletes something: a remover built by the repository.
inline bool isRemover(const Package* p) { return p->getType() == 'd' && !p->getObsoletes().empty(); }

// Packages are shared, changeable objects; the resolver holds them as constant
// only because its callers' lists do. Building a package's self provide is the one
// change it makes to one.
inline Package* shared(const Package* p) { return const_cast<Package*>(p); }

// A provide that the dependency matches.
class MatchedBy : public Package::DependencyPredicate {
public:
    explicit MatchedBy(const std::shared_ptr<Dependency>& d) : dependency(d) {}
    bool operator()(const std::shared_ptr<Dependency>& provide) const override { return dependency->matches(provide); }

private:
    const std::shared_ptr<Dependency>& dependency;
};

// Whether the package provides something the dependency matches, its own
// name and version included.
inline bool satisfies(const Package* p, const std::shared_ptr<Dependency>& d) {
    return shared(p)->anyProvideOrSelf(MatchedBy(d));
}

// The entry and exit lines of the resolver's main operations.
class Trace {
public:
    explicit Trace(std::string traceName) : name(std::move(traceName)), exceptions(std::uncaught_exceptions()) {
        DebugLog() << "DEBUG: function entry [" << name << "]";
    }
    ~Trace() {
        DebugLog() << (std::uncaught_exceptions() > exceptions ? "DEBUG: function exception [" : "DEBUG: function return [")
               << name << "]";
    }
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

private:
    std::string name;
    int exceptions;
};

}  // namespace resolver_detail
