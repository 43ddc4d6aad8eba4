#pragma once

#include <memory>
#include <string>
#include <vector>

#include "installer/pkgmanager/PackageManagerSettings.h"

class Build;
class FileFetcher;
class Opsys;
class Repository;
class Source;

// The owner of a flow's package sources that are not readers of the system's
// package database: the product sources of every activated build, in the order the
// configurators write them, and the reader of installed extensions. It also keeps
// the JX template names and the OS template name the build loader meets.
class SourceManager {
public:
    struct Templates {
        std::vector<std::string> names;  // in order met, without duplicates
        std::string osTemplateName;
    };

    // What the sources take from the run: the catalogue source as the operator chose
    // it, which APT lines are placed under, and the package manager's settings, whose
    // signature switch leaves the yum sections' check off whatever a build asks.
    SourceManager(Repository* repository, std::string catalogueSource,
                  const PackageManagerSettings& packageManager = PackageManagerSettings());
    ~SourceManager();
    SourceManager(const SourceManager&) = delete;
    SourceManager& operator=(const SourceManager&) = delete;

    // Appends the product sources of one build: yum repositories ('b', then 't' and
    // 'x' where the description has those folders) on the Red Hat family, APT
    // sources (the temporary one, then the persistent one) on the Debian family; on
    // any other system an internal error. A second call for one build appends a second set.
    void createProductSources(const FileFetcher& fetcher, const std::shared_ptr<Build>& build);
    // The same for the system described.
    void createProductSources(const FileFetcher& fetcher, const std::shared_ptr<Build>& build, const Opsys& host);
    // Appends a source made elsewhere, such as the reader of installed extensions.
    void addSource(std::shared_ptr<Source> source);
    // Removes every product source of that build object, keeping the others in order.
    void dropSource(const std::shared_ptr<Build>& build);

    void addUniqueName(const std::string& name);
    // A second, different name raises a repository error; the first one stays.
    void setOsTemplateName(const std::string& name);

    const std::vector<std::shared_ptr<Source>>& getSources() const { return sources; }
    const Templates& getTemplates() const { return templates; }
    Repository* getRepository() const { return repository; }

private:
    Repository* repository;
    std::string catalogueSource;
    PackageManagerSettings packageManager;
    Templates templates;
    std::vector<std::shared_ptr<Source>> sources;
};
