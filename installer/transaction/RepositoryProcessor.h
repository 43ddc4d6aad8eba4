#pragma once

#include <map>
#include <memory>
#include <vector>

#include "installer/components/ComponentManager.h"

class Build;
class FileFetcher;
class Repository;
class SystemSpecificConfigurator;

// Repository activation: the walk, after the selection is settled, that keeps the
// product repositories of exactly the builds from which something will be on the host
// after the change. Builds with such a component get their sources (created when
// missing), builds whose components all go or stay absent lose theirs, and the
// configurator rewrites its source files once when anything changed. Builds that no
// component names are not touched.
class RepositoryProcessor : public ComponentManager::Visitor {
public:
    // What the walk needs of the flow's product sources.
    class Sources {
    public:
        virtual ~Sources();
        // The builds whose main repository (a product source of type 'b') is among
        // the sources.
        virtual std::vector<std::shared_ptr<Build>> activeBuilds() const = 0;
        // Creates the product sources of the build with the fetcher.
        virtual void create(const FileFetcher& fetcher, const std::shared_ptr<Build>& build) = 0;
        // Removes every product source of the build, whatever its type.
        virtual void drop(const std::shared_ptr<Build>& build) = 0;
    };

    // Nothing is owned. Without a configurator sources still change, but no source
    // file is rewritten.
    RepositoryProcessor(Repository* repository, const FileFetcher* fetcher, Sources* sources,
                        SystemSpecificConfigurator* configurator);
    ~RepositoryProcessor() override;

    void visit(const std::shared_ptr<OmComponent>& component) override;
    void finish() override;

private:
    // Ordered by the identity of the build object.
    struct ByIdentity {
        bool operator()(const std::shared_ptr<Build>& a, const std::shared_ptr<Build>& b) const {
            return a.get() < b.get();
        }
    };

    Repository* repository;
    const FileFetcher* fetcher;
    Sources* sources;
    SystemSpecificConfigurator* configurator;
    // Whether each build named by a component is needed.
    std::map<std::shared_ptr<Build>, bool, ByIdentity> builds;
};
