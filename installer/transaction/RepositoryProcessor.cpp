/*
 * Gathers, per build, whether a visited component will be installed; finish() then compares this
 * with the builds whose sources are active and creates or drops sources only where the two differ.
 * All visits must therefore come before finish().
 */
#include "installer/transaction/RepositoryProcessor.h"

#include <set>

#include "common/foundation/Log.h"
#include "headers/checked_pointer"
#include "installer/catalogue/Build.h"
#include "installer/pkgmanager/SystemSpecificConfigurator.h"

RepositoryProcessor::Sources::~Sources() = default;

RepositoryProcessor::RepositoryProcessor(Repository* repository, const FileFetcher* fetcher, Sources* sources,
                                         SystemSpecificConfigurator* configurator)
    : repository(repository), fetcher(fetcher), sources(sources), configurator(configurator) {
    DebugLog() << "DEBUG: Determining components that need to be obtained from addons repositories...";
}

RepositoryProcessor::~RepositoryProcessor() = default;

void RepositoryProcessor::visit(const std::shared_ptr<OmComponent>& component) {
    // A build seen for the first time is entered as false, so one whose components all stay absent
    // is still recorded and finish() can drop its sources. Later visits can only raise it to true.
    bool& needed = builds[component->getBuild()];
    if (component->willBeInstalled()) needed = true;
}

void RepositoryProcessor::finish() {
    std::set<const Build*> active;
    for (const auto& b : checked_pointer<Sources>(sources)->activeBuilds()) active.insert(b.get());

    bool changed = false;
    for (const auto& [build, needed] : builds) {
        const bool isActive = active.count(build.get()) != 0;
        if (needed && !isActive) {
            DebugLog() << "DEBUG: activating repositories from " << *build << ".";
            sources->create(*checked_pointer<const FileFetcher>(fetcher), build);
            changed = true;
        } else if (!needed && isActive) {
            DebugLog() << "DEBUG: deactivating repositories from " << *build << ".";
            sources->drop(build);
            changed = true;
        }
    }
    // Done after the loop, so that the configurator works from the final set of sources.
    if (changed && configurator) {
        DebugLog() << "Info: dynamic components selection was changed, reconfiguring sources.";
        configurator->reconfigureSources();
    }
}
