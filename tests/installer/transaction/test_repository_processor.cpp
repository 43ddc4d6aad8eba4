/*
 * Runs RepositoryProcessor over small component trees and checks which product sources it creates
 * or drops, how often it has the configuration rewritten, and the exact log text. Activation
 * supplies the builds, packages and components, and FakeSources both records each change and
 * applies it to its active set. Each table row gets a fresh world: components are added first,
 * then the processor is sent through the component manager. Recorded steps such as "drop b" serve
 * twice, once against the expected list and once to rebuild the expected log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/foundation/Log.h"
#include "common/foundation/Opsys.h"
#include "common/packages/Package.h"
#include "common/packages/Repository.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ComponentManager.h"
#include "installer/download/FileFetcher.h"
#include "installer/pkgmanager/SourceConfig.h"
#include "installer/pkgmanager/SystemSpecificConfigurator.h"
#include "installer/transaction/RepositoryProcessor.h"
#include "support/Fakes.h"
#include "support/LogCapture.h"

namespace {

// Product sources as a set of active builds, with what was done to them.
class FakeSources : public RepositoryProcessor::Sources {
public:
    std::vector<std::shared_ptr<Build>> activeBuilds() const override { return active; }
    // The active set changes along with the record, so a later activeBuilds() in the same run sees
    // the new build. The fetcher is ignored, so nothing is downloaded here.
    void create(const FileFetcher&, const std::shared_ptr<Build>& build) override {
        done.push_back("create " + name(build));
        active.push_back(build);
    }
    void drop(const std::shared_ptr<Build>& build) override {
        done.push_back("drop " + name(build));
        // Builds are compared by pointer, so the build passed in has to be the same object that
        // was made active. A build that is not active leaves the set as it was.
        active.erase(std::remove(active.begin(), active.end(), build), active.end());
    }
    // The product id is also the key into Activation::builds, which is how the log check gets from
    // a recorded step back to its build.
    std::string name(const std::shared_ptr<Build>& b) const { return b->getRelease()->prod()->getId(); }

    std::vector<std::shared_ptr<Build>> active;
    std::vector<std::string> done;
};

// What a component of a build is and what is asked of it.
enum Shape { installedKept, installedRemoved, absentAdded, absentLeft };

struct ActivationCase {
    const char* what;
    // Per product ("a", "b", "c"): its components; a product without any is named by none.
    std::map<std::string, std::vector<Shape>> components;
    // Ids of the builds that have sources before the run. An id may have no components in the
    // case, like "d", and its sources must then be left alone.
    std::vector<std::string> activeBefore;
    bool withConfigurator;
    std::vector<std::string> expectedDone;  // in the order of the builds' identities
    // At most one, however many sources change. A non-zero value also makes the test expect the
    // closing Info line in the log.
    int expectedRewrites;
};

class Activation {
public:
    Activation() {
        testsupport::quietLog(3);
        for (const char* id : {"a", "b", "c", "d"}) {
            auto product = std::make_shared<Product>(id, id, Product::keypackages_t{{std::string(id) + "-release"}});
            auto release = std::make_shared<Release>(product, std::string(id) + "-1", id, "", "1.0", "0.1", "0.1");
            const Opsys host;
            auto build = std::make_shared<Build>(release, host.name(), host.vendor(), host.version(), host.arch(), "",
                                                 host.environment(), std::string(id) + "/build.inf3", "false");
            release->addBuild(build);
            // Runs before addComponent has put any installed package into the repository.
            release->detectState(repository);
            builds[id] = build;
        }
    }

    // Adds component number n of a product, so "b" and 1 give component and package "b1". The
    // product must be one of the ids made in the constructor, because operator[] would insert a
    // null build for another.
    void addComponent(const std::string& product, Shape shape, int n) {
        const std::string name = product + std::to_string(n);
        auto c = std::make_shared<OmComponent>(builds[product], name, "", "", std::vector<Component::keypackages_t>());
        // The configuration offers the package for every shape. Only the installed shapes also get
        // a second Package object of the same name and version in the repository.
        auto* offered = new Package(name, "1.0");
        offered->setType('b');
        config.addPackage(offered);
        c->packages.push_back(offered);
        if (shape == installedKept || shape == installedRemoved) {
            auto* p = new Package(name, "1.0");
            p->setType('s');
            repository.addPackage(p, &system);
        }
        // Has to follow the addPackage above, since the installed state is looked up in the
        // repository. The request comes after it, and installedKept and absentLeft get none.
        c->checkInstalled(repository, nullptr);
        if (shape == installedRemoved) c->setRequestMode(OmComponent::REQ_REMOVE);
        if (shape == absentAdded) c->setRequestMode(OmComponent::REQ_INSTALL);
        manager.roots.push_back(c);
    }

    // Declared first because system and config take its address. Members are destroyed in reverse
    // order, so the repository outlives both.
    Repository repository;
    testsupport::InstalledSource system{&repository};
    SourceConfig config{&repository};
    ComponentManager manager;
    std::map<std::string, std::shared_ptr<Build>> builds;
};

TEST(RepositoryActivation, KeepsTheSourcesOfExactlyTheBuildsThatKeepSomethingInstalled) {
    // In the case with several changes, "a" loses its only component and is dropped, "b" is asked
    // for and created, and "c" keeps something installed but has no sources and is created. "d" is
    // active without components and stays, so three changes lead to one rewrite.
    const ActivationCase cases[] = {
        {"an add-on whose every component goes loses its sources",
         {{"a", {installedKept}}, {"b", {installedRemoved, installedRemoved}}},
         {"a", "b"},
         true,
         {"drop b"},
         1},
        {"a needed build that is active changes nothing", {{"a", {installedKept, absentLeft}}}, {"a"}, true, {}, 0},
        {"a build without sources gets them when a component is asked for",
         {{"c", {absentLeft, absentAdded}}},
         {},
         true,
         {"create c"},
         1},
        {"several changes rewrite the files once",
         {{"a", {installedRemoved}}, {"b", {absentAdded}}, {"c", {installedKept}}},
         {"a", "d"},
         true,
         {"drop a", "create b", "create c"},
         1},
        {"a build nothing will be installed from, without sources, stays so",
         {{"b", {absentLeft, installedRemoved}}},
         {"d"},
         true,
         {},
         0},
        {"without a configurator sources change but no file is written",
         {{"a", {installedRemoved}}, {"b", {absentAdded}}},
         {"a"},
         false,
         {"drop a", "create b"},
         0},
    };
    for (const auto& c : cases) {
        Activation world;
        for (const auto& [product, shapes] : c.components)
            for (std::size_t i = 0; i < shapes.size(); ++i) world.addComponent(product, shapes[i], static_cast<int>(i));
        FakeSources sources;
        for (const auto& id : c.activeBefore) sources.active.push_back(world.builds[id]);
        testsupport::FakeConfigurator configurator;
        FileFetcher fetcher("/nonexistent/", "/nonexistent/");
        // Cleared after the setup, so that the comparison below sees only what the processor logs
        // for this case.
        Log::record.str(std::string());

        RepositoryProcessor processor(&world.repository, &fetcher, &sources,
                                      c.withConfigurator ? &configurator : nullptr);
        // The processor is still alive when the results are read, so every change and the rewrite
        // must be done by the time accept returns.
        world.manager.accept(processor);

        // The map walks builds by identity, which is allocation order here only by chance.
        std::vector<std::string> done = sources.done, expected = c.expectedDone;
        std::sort(done.begin(), done.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(done, expected) << c.what;
        EXPECT_EQ(configurator.rewrites, c.expectedRewrites) << c.what;

        std::string log = "DEBUG: Determining components that need to be obtained from addons repositories...\n";
        std::vector<std::string> lines;
        // Goes through the unsorted record, so the log lines must come in the order in which the
        // sources were really changed.
        for (const auto& step : sources.done) {
            std::ostringstream line;
            const bool create = step.rfind("create ", 0) == 0;
            line << (create ? "DEBUG: activating repositories from " : "DEBUG: deactivating repositories from ")
                 << *world.builds[step.substr(step.find(' ') + 1)] << ".\n";
            log += line.str();
        }
        if (c.expectedRewrites) log += "Info: dynamic components selection was changed, reconfiguring sources.\n";
        EXPECT_EQ(Log::record.str(), log) << c.what;
    }
}

}  // namespace
