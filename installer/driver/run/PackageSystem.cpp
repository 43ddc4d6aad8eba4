/*
 * Chooses the configurator and installer for the host and sees to it that the configuration is
 * finished or undone. Both halves are made through one template, so the installer receives the
 * concrete configurator without a cast; where no package manager fits, a pair that does nothing
 * takes their place. The holder owns the pair: finish marks the run as done, and without it the
 * destructor cleans up and rolls back. The host check's text is cached per process, and
 * select_package_system discards it when the base component's package kind changes.
 */
#include "installer/driver/run/PackageSystem.h"

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Opsys.h"
#include "installer/components/ComponentManager.h"
#include "installer/transaction/Installer.h"
#include "installer/transaction/apt/DebianAPTConfigurator.h"
#include "installer/transaction/apt/InstallDeb.h"
#include "installer/transaction/dnf/InstallYum.h"
#include "installer/transaction/dnf/YumConfigurator.h"

namespace driver {

namespace {

// The host check runs once per process while the base component's package kind stays
// (checked, and what it found, which may be nothing).
std::optional<std::optional<Said>> cachedCheckText;
// Starts empty, which matches neither "1" nor "0", so the first selection always stores its key.
std::string cachedCheckKey;

template <typename C, typename I>
class Paired : public PackageSystem {
public:
    explicit Paired(std::unique_ptr<C> made) : made(std::move(made)) {}
    SystemSpecificConfigurator& configurator() override { return *made; }
    std::unique_ptr<Installer> makeInstaller(Repository& repository, ComponentManager& components) override {
        // The installer gets a plain pointer to the configurator, so it must not outlive this
        // pair.
        return std::make_unique<I>(&repository, &components, made.get());
    }

private:
    std::unique_ptr<C> made;
};

// Keeps the base's check text (empty) and its commit or roll-back.
class NoConfigurator : public SystemSpecificConfigurator {
public:
    void reconfigureSources() override {}
    void prepareAvailablePackagesList(const std::vector<std::string>&) override {}

protected:
    const Package* doGetAvailablePackage(const std::string&) override { return nullptr; }
    void doConfigure() override {}
    void doRemoveTemporarySources() override {}
};

class NoPackageSystem : public PackageSystem {
public:
    SystemSpecificConfigurator& configurator() override { return none; }
    // Callers have to test for null here, although the configurator is always present.
    std::unique_ptr<Installer> makeInstaller(Repository&, ComponentManager&) override { return nullptr; }

private:
    NoConfigurator none;
};

}  // namespace

PackageSystem::~PackageSystem() = default;

std::unique_ptr<PackageSystem> select_package_system(Repository& repository, ComponentManager& components,
                                                     SourceManager& sources, const PackageManagerSettings& settings,
                                                     const DownloadPolicy& downloads) {
    // The kind of the base component is read at once, so the builds must be loaded before this is
    // called.
    const auto base = components.getBaseComponent("");
    const std::string key = base->isDeb() ? "1" : "0";
    // Going from a deb base to another kind changes the key from "1" to "0" and drops the cached
    // text; the same kind again keeps it.
    if (key != cachedCheckKey) {
        cachedCheckText.reset();
        cachedCheckKey = key;
    }
    const Opsys host;
    // Tested before the base component's kind, so a Red Hat host gets this pair whatever the base
    // component is.
    if (host.isRedHat()) {
        YumConfigurator::detectTool();
        return std::make_unique<Paired<YumConfigurator, InstallYum>>(
            std::make_unique<YumConfigurator>(&sources, &repository, settings, downloads));
    }
    if (base->isDeb())
        return std::make_unique<Paired<DebianAPTConfigurator, InstallDeb>>(
            std::make_unique<DebianAPTConfigurator>(&sources, &repository, settings, downloads));
    return std::make_unique<NoPackageSystem>();
}

std::optional<Said> check_system_configuration(SystemSpecificConfigurator& configurator) {
    // The outer value says whether the check has run, the inner one what it found. A check that
    // found nothing is therefore remembered too, and a configurator passed in later is not asked.
    if (!cachedCheckText) cachedCheckText = configurator.checkConfiguration();
    return *cachedCheckText;
}

// A null pair is replaced by the one that does nothing, so get and finish can use the system
// without a test.
ConfiguratorHolder::ConfiguratorHolder(std::unique_ptr<PackageSystem> s, bool removeTemporary)
    : system(s ? std::move(s) : std::make_unique<NoPackageSystem>()), removeTemporary(removeTemporary) {}

void ConfiguratorHolder::finish() {
    // Set first, so that a raise from the steps below is the caller's to report and the destructor
    // does not start a roll-back on top of it.
    finished = true;
    if (removeTemporary) system->configurator().removeTemporarySources();
    system->configurator().finishPersistentChanges();
}

ConfiguratorHolder::~ConfiguratorHolder() {
    if (finished) return;
    // Only a run that ended early gets here: nothing it configured is kept.
    SystemSpecificConfigurator& configurator = system->configurator();
    // No exception may leave a destructor: it may be running while another one unwinds the stack,
    // and that would end the process. Failures become warnings instead, with the text of a general
    // exception going only to the debug log.
    try {
        if (removeTemporary) configurator.removeTemporarySources();
    } catch (const error& e) {
        Log::say(Log::error, Log::Mark::warning, said_lines(said(msg::warn_sources_not_removed), said_error(e)));
    } catch (const std::exception& e) {
        DebugLog() << "the temporary package sources could not be removed: " << e.what();
        Log::say(Log::error, Log::Mark::warning, said(msg::warn_sources_not_removed));
    } catch (...) {
        Log::say(Log::error, Log::Mark::warning, said(msg::warn_sources_not_removed));
    }
    // A separate block, so the roll-back is tried even when the removal above failed, and also
    // when temporary sources are to be kept.
    try {
        configurator.rollback();
    } catch (const error& e) {
        Log::say(Log::error, Log::Mark::warning, said_lines(said(msg::warn_config_not_rolled_back), said_error(e)));
    } catch (const std::exception& e) {
        DebugLog() << "the package-manager configuration could not be rolled back: " << e.what();
        Log::say(Log::error, Log::Mark::warning, said(msg::warn_config_not_rolled_back));
    } catch (...) {
        Log::say(Log::error, Log::Mark::warning, said(msg::warn_config_not_rolled_back));
    }
}

}  // namespace driver
