// The run as a staged object, over the sample catalogue with real apt-get in the
// sandbox: every stage built on the one before, and a reset from any stage leaving
// no object of that stage or a later one, while the run can be built up again.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "common/foundation/Opsys.h"
#include "common/foundation/TinyBind.h"
#include "common/messagestore/Messages.h"
#include "common/packages/InternedNames.h"
#include "common/packages/Package.h"
#include "common/packages/Repository.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/BuildInfFile.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/OmComponent.h"
#include "installer/download/Downloader.h"
#include "installer/download/FileFetcher.h"
#include "installer/driver/run/PackageSystem.h"
#include "installer/driver/run/Run.h"
#include "installer/driver/run/Selection.h"
#include "installer/driver/run/SelfUpgrade.h"
#include "installer/options/Options.h"
#include "installer/options/SourceUrl.h"
#include "installer/reports/ErrorReport.h"
#include "installer/transaction/apt/DebianAPTConfigurator.h"
#include "installer/transaction/apt/support_apt_host.h"
#include "support/ConnectProxy.h"
#include "support/ErrorChecks.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/Sandbox.h"
#include "support/Scratch.h"

using driver::RunContext;
using driver::Stage;

namespace {

const Stage built[] = {Stage::catalogue, Stage::selection, Stage::components, Stage::configurator, Stage::plan};

driver::RunSettings sampleSettings(const std::string& target) {
    driver::RunSettings settings;
    settings.sourceUrl = apttest::sampleCatalogue() + "/products.inf3";
    settings.target = target;
    return settings;
}

driver::ReleaseRequest releaseRequest(const std::string& product, const std::string& id) {
    driver::ReleaseRequest request;
    request.releases.emplace_back(product, id);
    request.crop = false;
    return request;
}

// Builds every stage after the one reached, up to the plan.
void buildUpToPlan(RunContext& run) {
    if (run.stage() < Stage::catalogue) run.buildCatalogue();
    if (run.stage() < Stage::selection) run.buildSelection(releaseRequest("tavix", "tavix-18.0"));
    if (run.stage() < Stage::components) run.buildComponents();
    if (run.stage() < Stage::configurator) run.buildConfigurator();
    if (run.stage() < Stage::plan) run.buildPlan();
}

// The objects alive of each stage, as one line: "catalogue=3 selection=0 ...".
std::string aliveLine() {
    std::string line;
    for (Stage s : built) line += std::string(driver::stage_name(s)) + "=" + std::to_string(RunContext::alive(s)) + " ";
    return line;
}

class RunStages : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        apttest::sampleCatalogue();
        apttest::testRepos();
    }
};

TEST_F(RunStages, ResetFromEachStageLeavesNothingOfItOrLaterAndBuildsAgain) {
    testsupport::Sandbox::expect([] {
        apttest::prepareHost("12.12");
        apttest::Session session;
        testsupport::ScratchDir target("run-stages-target");
        for (Stage from : built) {
            SCOPED_TRACE(driver::stage_name(from));
            {
                RunContext run(sampleSettings(target.path));
                buildUpToPlan(run);
                ASSERT_EQ(run.stage(), Stage::plan);
                // Three of the catalogue, the selection, five of the components, the
                // configurator, two of the plan.
                EXPECT_EQ(aliveLine(), "catalogue=3 selection=1 components=5 configurator=1 plan=2 ");

                run.resetFrom(from);
                EXPECT_EQ(static_cast<int>(run.stage()), static_cast<int>(from) - 1);
                for (Stage s : built) {
                    if (s >= from) {
                        EXPECT_EQ(RunContext::alive(s), 0) << driver::stage_name(s) << " alive after the reset";
                    } else {
                        EXPECT_GT(RunContext::alive(s), 0) << driver::stage_name(s) << " gone with a later stage";
                    }
                }
                // A run taken back behind its selection has no release selected.
                if (from == Stage::selection) {
                    EXPECT_THAT(run.builds().getSelectedReleaseIds(), ::testing::IsEmpty());
                }

                // The run goes forward again from where the reset left it; a rebuilt
                // catalogue reads the installed packages afresh.
                buildUpToPlan(run);
                EXPECT_NE(run.repository().findInstalled(internName("dpkg")), nullptr);
                EXPECT_EQ(aliveLine(), "catalogue=3 selection=1 components=5 configurator=1 plan=2 ");
            }
            EXPECT_EQ(aliveLine(), "catalogue=0 selection=0 components=0 configurator=0 plan=0 ");
        }
    });
}

TEST_F(RunStages, AStageIsBuiltOnlyOnTheOneBefore) {
    testsupport::Sandbox::expect([] {
        apttest::prepareHost("12.12");
        apttest::Session session;
        testsupport::ScratchDir target("run-order-target");
        RunContext run(sampleSettings(target.path));
        const auto outOfOrder = testsupport::internalErrorAt("installer/Run");
        EXPECT_RAISES(run.buildSelection(releaseRequest("tavix", "tavix-18.0")), errkind::internal, outOfOrder);
        run.buildCatalogue();
        EXPECT_RAISES(run.buildCatalogue(), errkind::internal, outOfOrder);
        EXPECT_RAISES(run.buildConfigurator(), errkind::internal, outOfOrder);
        EXPECT_EQ(run.stage(), Stage::catalogue);
        // A selection that names no release is the operator's to mend.
        EXPECT_RAISES(run.buildSelection(driver::ReleaseRequest()),
                      (ErrorKind{ErrorClass::user, RetryAdvice::none, SystemState::stable, SupportAdvice::maybe}),
                      ::testing::HasSubstr(Messages::getMessage(msg::releases_no_selected)));
        EXPECT_EQ(run.stage(), Stage::catalogue);
    });
}

// What the run was given, not what the option store holds, reaches the layers below:
// the catalogue's downloads try as often as the run says, and so does apt-get.
TEST_F(RunStages, TheRunsRetryCountReachesTheDownloadsAndThePackageManager) {
    Options::instance().downloadRetryCount = 3;
    {
        testsupport::TestHttpServer server;
        server.server.Get("/cat/products.inf3",
                          [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
        server.start();
        const downloader_internal::Timing saved = downloader_internal::timing();
        downloader_internal::timing().sleep = [](unsigned) {};
        testsupport::ScratchDir target("run-retries-target");
        driver::RunSettings settings = sampleSettings(target.path);
        settings.sourceUrl = server.base("cat/") + "products.inf3";
        settings.downloads.retryCount = 1;
        RunContext run(settings);
        EXPECT_THROW(run.buildCatalogue(), error);
        downloader_internal::timing() = saved;
        EXPECT_EQ(server.requestCount(), 2u);
    }
    testsupport::Sandbox::expect([] {
        apttest::prepareHost("12.12");
        apttest::Session session;
        testsupport::ScratchDir target("run-apt-retries-target");
        testsupport::LogFile log;
        driver::RunSettings settings = sampleSettings(target.path);
        settings.downloads.retryCount = 7;
        RunContext run(settings);
        run.buildCatalogue();
        run.buildSelection(releaseRequest("tavix", "tavix-18.0"));
        run.buildComponents();
        run.buildConfigurator();
        ComponentManager::setRequestModeForAll(run.components().roots, OmComponent::REQ_INSTALL, "", false);
        run.buildPlan();
        EXPECT_THAT(log.text(), ::testing::HasSubstr("Acquire::Retries=7"));
        EXPECT_THAT(log.text(), ::testing::Not(::testing::HasSubstr("Acquire::Retries=3")));
    });
}

// The proxy the operator gives is read once, into the run, and every download of the
// run goes through it: a product icon's fetch, a file of a fetcher the run's policy
// reaches, the package manager's (`http_proxy`, set by the configurator) and the other
// commands the run starts (`HTTP_PROXY`). The proxy opens every tunnel to a loopback
// server that speaks no TLS, so each of the installer's own transfers fails at once,
// once it has asked the proxy for its host. In a network of the test's own.
TEST_F(RunStages, EveryDownloadOfTheRunGoesThroughTheRunsProxy) {
    testsupport::Sandbox::expect(
        [] {
            apttest::prepareHost("12.12");
            apttest::Session session;
            testsupport::TestHttpServer plain;
            plain.start();
            testsupport::ConnectProxy proxy(plain.port);
            ::unsetenv("http_proxy");
            ::unsetenv("HTTP_PROXY");
            ::unsetenv("FTP_PROXY");
            Options& options = Options::instance();
            options.proxyHost = "127.0.0.1";
            options.proxyPort = proxy.port;
            testsupport::ScratchDir target("run-proxy-target");
            driver::RunSettings settings = driver::RunSettings::fromOptions(options);
            settings.sourceUrl = sampleSettings(target.path).sourceUrl;
            settings.target = target.path;
            RunContext run(settings);
            run.buildCatalogue();
            run.buildSelection(releaseRequest("tavix", "tavix-18.0"));
            run.buildComponents();
            run.buildConfigurator();

            // The proxy's address, when the proxy was asked for the host; else "directly".
            const std::string through = "127.0.0.1:" + std::to_string(proxy.port);
            const auto tunnelledTo = [&proxy, &through](const std::string& host) -> std::string {
                const std::vector<std::string> asked = proxy.tunnels();
                return !asked.empty() && asked.back() == host ? through : "directly";
            };
            const auto environment = [](const char* name) -> std::string {
                const char* value = std::getenv(name);
                if (!value) return "directly";
                const std::string text = value;
                return text.compare(0, 7, "http://") == 0 ? text.substr(7) : text;
            };
            const struct Row {
                const char* name;
                std::function<std::string()> wentThrough;
            } rows[] = {
                {"a product icon",
                 [&] {
                     EXPECT_THROW(downloadUrl("https://icons.example.test/tavix.png", run.settings().downloads.proxy),
                                  error);
                     return tunnelledTo("icons.example.test:443");
                 }},
                {"a file of the run's downloads",
                 [&] {
                     FileFetcher remote("https://mirror.example.test/cat/", target.path,
                                        run.fetcher().getDownloadPolicy());
                     EXPECT_THROW(remote.getFile("products.inf3"), error);
                     return tunnelledTo("mirror.example.test:443");
                 }},
                {"the package manager", [&] { return environment("http_proxy"); }},
                {"the other commands of the run", [&] { return environment("HTTP_PROXY"); }},
            };
            for (const Row& row : rows) EXPECT_EQ(row.wentThrough(), through) << row.name;
        },
        testsupport::SandboxNetwork::ownLoopback);
}

// An error report tells the source of the run it comes from, not the option store's;
// a later run on another source (a new choice in the browser) tells that one.
TEST_F(RunStages, AnErrorReportTellsTheRunsSource) {
    const SourceUrl stored = Options::instance().source;
    Options::instance().source = SourceUrl("http://store.invalid/products.inf3");
    testsupport::ScratchDir target("run-report-target");
    driver::RunSettings settings = sampleSettings(target.path);
    settings.sourceUrl = "http://first.invalid/products.inf3";
    {
        RunContext run(settings);
        const std::string report = ReportError::build_document(ReportError::Details());
        EXPECT_THAT(report, ::testing::HasSubstr("http://first.invalid/products.inf3"));
        EXPECT_THAT(report, ::testing::Not(::testing::HasSubstr("store.invalid")));
    }
    settings.sourceUrl = "http://second.invalid/products.inf3";
    RunContext later(settings);
    EXPECT_THAT(ReportError::build_document(ReportError::Details()),
                ::testing::HasSubstr("http://second.invalid/products.inf3"));
    Options::instance().source = stored;
}

// The tiers the releases' hide tags read are the run's, whatever the option store
// holds; the command syntax names its tiers only after the catalogue is read, and
// the run takes them again then. Tavix 18.5 of the sample hides its tier from the
// web wizard while a tier filter is in force.
TEST_F(RunStages, TheRunsTiersDecideWhatTheReleasesHideTagsHide) {
    testsupport::Sandbox::expect([] {
        apttest::prepareHost("12.12");
        testsupport::ScratchDir target("run-tiers-target");
        Options::instance().releaseTiers = {"stable"};
        RunContext run(sampleSettings(target.path));
        run.buildCatalogue();
        const auto shown = [&run] {
            return run.builds().getRelease("tavix-18.5")->isVisible(Release::UI_WEB, run.builds().settings());
        };
        EXPECT_TRUE(shown());

        Options::instance().releaseTiers.clear();
        driver::RunSettings later = sampleSettings(target.path);
        later.catalogue.tiersAsked = true;
        run.retakeSelectorSettings(later);
        EXPECT_FALSE(shown());
        // The listing of every release is never filtered by tier.
        later.catalogue.listsEveryRelease = true;
        run.retakeSelectorSettings(later);
        EXPECT_TRUE(shown());
    });
}

// The extension feed the run names is the one asked, not the store's nor the build
// description's: when the description is the whole catalogue, and again when it is
// read as the selected release's build.
TEST_F(RunStages, TheRunsExtensionFeedIsAskedWhereverTheDescriptionIsRead) {
    testsupport::TestHttpServer server;
    server.server.Get("/feed/api/v4/packages", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"([{"code":"foo","name":"Foo","download_url":"http://dl.invalid/foo.zip"}])",
                        "application/json");
    });
    server.start();
    const std::string dead = "http://127.0.0.1:1/";
    testsupport::Sandbox::expect([&server, &dead] {
        apttest::prepareHost("12.12");
        apttest::Session session;
        testsupport::ScratchDir target("run-feed-target");
        const std::string description = apttest::sampleCatalogue() + "/tavix/18.0/debian-12.inf3";
        std::string text = testsupport::readFile(description);
        text.insert(text.rfind("</build>"), "<ext_catalog url=\"" + dead + "described\"/>\n");
        const std::string withFeed = apttest::sampleCatalogue() + "/tavix/18.0/with-feed.inf3";
        testsupport::writeFile(withFeed, text);
        Options::instance().extCatalogUrl = dead + "stored";

        driver::RunSettings settings = sampleSettings(target.path);
        settings.sourceUrl = withFeed;
        settings.catalogue.extensionFeedUrl = server.base() + "feed";
        RunContext run(settings);
        run.buildCatalogue();
        run.buildSelection(releaseRequest("tavix", "tavix-18.0"));
        run.buildComponents();
        const auto& releases = run.selection().releases();
        ASSERT_EQ(releases.size(), 1u);
        const auto build = releases[0]->getBestBuild(Opsys());
        ASSERT_TRUE(build && build->getDescription());
        const auto& extensions = build->getDescription()->ext_packages;
        ASSERT_EQ(extensions.size(), 1u);
        EXPECT_STREQ(extensions[0]->getName(), "ext-foo");
    });
    EXPECT_EQ(server.requestCount(), 2u);
}

// One value, one name, end to end: a retry count and a source set on the run, while
// the option store says otherwise, are what each layer gets and uses. The catalogue's
// downloads give up after the run's tries, the extension feed is tried as often on
// each reading of the description, the package manager's source lines lie under the
// run's source and apt-get tries as the run says, the self-upgrade's fetch goes to
// the run's source with the run's tries, and an error report names that source.
TEST_F(RunStages, TheRunsRetryCountAndSourceReachEveryLayer) {
    Options& options = Options::instance();
    const SourceUrl storedSource = options.source;
    options.source = SourceUrl("http://store.invalid/products.inf3");
    options.downloadRetryCount = 4;
    options.extCatalogUrl = "http://127.0.0.1:1/stored";
    const std::uint32_t retries = 2;

    // The sample catalogue over HTTP; its Tavix 18.0 description, with an extension
    // feed named in it, is the run's source, and is refused as often as the run tries.
    std::string description =
        testsupport::readFile(apttest::sampleCatalogue() + "/tavix/18.0/debian-12.inf3");
    description.insert(description.rfind("</build>"), "<ext_catalog url=\"http://127.0.0.1:1/described\"/>\n");
    std::atomic<unsigned> descriptionAsked{0}, feedAsked{0}, binaryAsked{0};
    testsupport::TestHttpServer server;
    server.server.set_mount_point("/src", apttest::sampleCatalogue());
    server.server.Get("/src/tavix/18.0/run-source.inf3", [&](const httplib::Request&, httplib::Response& res) {
        if (descriptionAsked++ < retries + 1)
            res.status = 500;
        else
            res.set_content(description, "application/xml");
    });
    server.server.Get("/feed/api/v4/packages", [&](const httplib::Request&, httplib::Response& res) {
        ++feedAsked;
        res.status = 500;
    });
    server.server.Get(R"(/src/tavix/18.0/Tavix_Installer/(.*))", [&](const httplib::Request&, httplib::Response& res) {
        ++binaryAsked;
        res.status = 500;
    });
    server.start();
    const std::string source = server.base("src/tavix/18.0/") + "run-source.inf3";

    testsupport::Sandbox::expect([&] {
        apttest::prepareHost("12.12");
        apttest::Session session;
        downloader_internal::timing().sleep = [](unsigned) {};
        testsupport::ScratchDir target("run-one-name-target");
        testsupport::LogFile log;
        driver::RunSettings settings = sampleSettings(target.path);
        settings.sourceUrl = source;
        settings.downloads.retryCount = retries;
        settings.catalogue.extensionFeedUrl = server.base() + "feed";
        // The store's four retries would outlast the description's refusals.
        EXPECT_THROW(RunContext(settings).buildCatalogue(), error);

        RunContext run(settings);
        run.buildCatalogue();
        EXPECT_EQ(run.fetcher().getDownloadPolicy().retryCount, retries);
        run.buildSelection(releaseRequest("tavix", "tavix-18.0"));
        run.buildComponents();
        run.buildConfigurator();
        EXPECT_EQ(run.configurator()->getDownloads().retryCount, retries);
        const std::string lines = testsupport::readFile(DebianAPTConfigurator::temporaryListFile);
        EXPECT_THAT(lines, ::testing::HasSubstr(server.base("src/")));
        EXPECT_THAT(lines, ::testing::Not(::testing::HasSubstr("store.invalid")));
        ComponentManager::setRequestModeForAll(run.components().roots, OmComponent::REQ_INSTALL, "", false);
        run.buildPlan();
        EXPECT_THAT(log.text(), ::testing::HasSubstr("Acquire::Retries=2"));
        EXPECT_THAT(log.text(), ::testing::Not(::testing::HasSubstr("Acquire::Retries=4")));

        const std::string report = ReportError::build_document(ReportError::Details());
        EXPECT_THAT(report, ::testing::HasSubstr(source));
        EXPECT_THAT(report, ::testing::Not(::testing::HasSubstr("store.invalid")));

        // What every front end does when a catalogue demands another installer.
        tinybind::Document demand;
        demand.Parse("<vendors><exact_required_omnisetup version=\"9.0.0\"/></vendors>");
        EXPECT_THROW(SelfUpgrade::check_required_OM_version(demand.RootElement()), SelfUpgrade::NeedSelfUpgrade);
        EXPECT_THROW(SelfUpgrade::download(run.settings().sourceUrl, run.settings().downloads), error);
        SelfUpgrade::testing::reset();
    });
    // The feed is read with the catalogue and again with the selected release's build.
    EXPECT_EQ(feedAsked.load(), 2 * (retries + 1));
    EXPECT_EQ(binaryAsked.load(), retries + 1);
    EXPECT_GT(descriptionAsked.load(), retries + 1);
    options.source = storedSource;
}

// Another release after going back: the repository holds the packages of the
// builds loaded now, none of the release given up.
TEST_F(RunStages, AResetSelectionTakesItsBuildsPackagesAlong) {
    testsupport::Sandbox::expect([] {
        apttest::prepareHost("12.12");
        apttest::Session session;
        testsupport::ScratchDir target("run-reselect-target");
        RunContext run(sampleSettings(target.path));
        auto offered = [&run](const std::string& name) {
            std::vector<std::string> versions;
            for (const Package* p : run.repository().getPackages())
                if (p->getType() != 's' && name == p->getName()) versions.push_back(p->getVersion()->toString());
            return versions;
        };
        run.buildCatalogue();
        run.buildSelection(releaseRequest("tavix", "tavix-18.0"));
        run.buildComponents();
        ASSERT_THAT(offered("tavix-core"), ::testing::Contains("18.0-1"));
        run.resetFrom(Stage::selection);
        EXPECT_THAT(offered("tavix-core"), ::testing::IsEmpty());
        run.buildSelection(releaseRequest("tavix", "tavix-19.1"));
        EXPECT_EQ(run.selection().releaseIds(), std::vector<std::string>{"tavix-19.1"});
        EXPECT_EQ(run.builds().getSelectedReleaseIds(), std::vector<std::string>{"tavix-19.1"});
        EXPECT_TRUE(run.selects(releaseRequest("tavix", "tavix-19.1")));
        EXPECT_FALSE(run.selects(releaseRequest("tavix", "tavix-18.0")));
        run.buildComponents();
        EXPECT_THAT(offered("tavix-core"), ::testing::ElementsAre("19.1-1"));
    });
}

// Releases that cannot share a server: the run finds it as it selects them, and
// loading their builds is refused with what it found; a failed selection leaves
// nothing selected and no selection alive.
TEST_F(RunStages, TheSelectionIsCheckedOnceAndTheComponentsReadItsResult) {
    testsupport::Sandbox::expect([] {
        apttest::prepareHost("12.12");
        apttest::Session session;
        testsupport::ScratchDir target("run-incompatible-target");
        RunContext run(sampleSettings(target.path));
        run.buildCatalogue();
        driver::ReleaseRequest both = releaseRequest("tavix", "tavix-18.0");
        both.releases.emplace_back("lumen", "lumen-2.0");
        run.buildSelection(both);
        const auto& found = run.selection().compatibility();
        ASSERT_TRUE(found.isError());
        EXPECT_THAT(found.getErrors(), ::testing::HasSubstr("cannot be installed on the same server"));
        const std::string errors = found.getErrors();
        EXPECT_RAISES(run.buildComponents(),
                      (ErrorKind{ErrorClass::user, RetryAdvice::none, SystemState::stable, SupportAdvice::none}),
                      ::testing::HasSubstr(errors));
        EXPECT_EQ(run.stage(), Stage::selection);

        run.resetFrom(Stage::selection);
        EXPECT_EQ(RunContext::alive(Stage::selection), 0);
        // The first release selected before the second is found missing.
        driver::ReleaseRequest halfKnown = releaseRequest("tavix", "tavix-18.0");
        halfKnown.releases.emplace_back("lumen", "no-such-release");
        EXPECT_THROW(run.buildSelection(halfKnown), error);
        EXPECT_EQ(run.stage(), Stage::catalogue);
        EXPECT_EQ(RunContext::alive(Stage::selection), 0);
        EXPECT_THAT(run.builds().getSelectedReleaseIds(), ::testing::IsEmpty());
    });
}

// A release that works better with another version of a product selected: the
// loading logs the warning, on the console too unless the front end showed it to
// the operator already.
TEST_F(RunStages, CompatibilityWarningsReachTheConsoleOnlyWhenNotShownBefore) {
    testsupport::Sandbox::expect([] {
        apttest::prepareHost("12.12");
        apttest::Session session;
        const std::string warning = "Lumen 3.0 works better with Tavix 19.0, but Tavix 18.0 was selected";
        for (const bool shown : {false, true}) {
            SCOPED_TRACE(shown ? "shown before" : "not shown before");
            testsupport::ScratchDir target("run-warning-target");
            RunContext run(sampleSettings(target.path));
            run.buildCatalogue();
            driver::ReleaseRequest both = releaseRequest("tavix", "tavix-18.0");
            both.releases.emplace_back("lumen", "lumen-3.0");
            run.buildSelection(both);
            ASSERT_TRUE(run.selection().compatibility().isWarning());
            testsupport::LogFile file;
            Log::record.str("");
            Log::recordLevel = 0;
            // The two products cannot share a server either: the loading stops after the warning.
            EXPECT_THROW(run.buildComponents(shown), error);
            EXPECT_EQ(Log::record.str().find(warning) == std::string::npos, shown) << Log::record.str();
            EXPECT_THAT(file.text(), ::testing::HasSubstr(warning));
        }
    });
}

}  // namespace
