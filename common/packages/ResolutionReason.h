#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

class Dependency;
class Package;

// Why the package resolver excluded a package: kept beside it on the black list, it
// is both the log's one-line account and the start of the explanation an operator
// reads when a package they asked for cannot be installed.
class Reason {
public:
    virtual ~Reason();
    virtual void describe(std::ostream& os) const = 0;
    std::string text() const;
};

// A requirement of the package that no usable package satisfies.
class ReasonUnresolved : public Reason {
public:
    explicit ReasonUnresolved(std::shared_ptr<Dependency> d) : dependency(std::move(d)) {}
    void describe(std::ostream& os) const override;
    const std::shared_ptr<Dependency>& getDependency() const { return dependency; }

private:
    std::shared_ptr<Dependency> dependency;
};

// The package cannot stand beside another one: they conflict, or they are two
// versions of one name.
class ReasonClash : public Reason {
public:
    ReasonClash(const Package* p, const Package* with) : package(p), other(with) {}
    void describe(std::ostream& os) const override;
    const Package* getPackage() const { return package; }
    const Package* getOther() const { return other; }

private:
    const Package* package;
    const Package* other;
};

// Texts given as they are; the resolver builds none itself but explains them.
class ReasonReport : public Reason {
public:
    explicit ReasonReport(std::vector<std::string> t) : texts(std::move(t)) {}
    void describe(std::ostream& os) const override;
    const std::vector<std::string>& getTexts() const { return texts; }

private:
    std::vector<std::string> texts;
};
