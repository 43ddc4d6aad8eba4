/*
 * Builds the component model in two phases. During the catalogue walk, a selected release or a
 * fitting add-on has its build description read and its records turned into components, which
 * collect in entries under product id and name, while their packages go to a package source.
 * Commit then reads the groups of the loaded builds, marks the components they claim, and hands
 * trees and sources over. Releases have to be visited before the add-ons that join them, because
 * an add-on looks for its parent among the visited releases.
 */
#include "installer/components/BuildLoader.h"

#include <algorithm>

#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/foundation/Log.h"
#include "common/foundation/Opsys.h"
#include "common/foundation/Progress.h"
#include "common/foundation/TextLists.h"
#include "common/messagestore/MessageFormat.h"
#include "common/packages/Repository.h"
#include "installer/catalogue/Addon.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/ProductInf3FileGuard.h"
#include "installer/catalogue/Release.h"
#include "installer/components/Bootstrapper.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/OmComponent.h"
#include "installer/components/OmGroup.h"
#include "installer/components/ParamManager.h"
#include "installer/download/FileFetcher.h"
#include "installer/pkgmanager/SourceConfig.h"

namespace {

// A selected release has no build for this system: the operator chose something
// this server cannot run, and support may know of a build to come.
constexpr ErrorKind releaseNotSupported{ErrorClass::user, RetryAdvice::none, SystemState::stable, SupportAdvice::maybe};

// This name and the product id below are compared exactly in loadComponents, and only when the
// sibling flag is set.
const char* const SIBLING_PRODUCT_COMPONENT = "pagesmith";
const char* const MAIN_PRODUCT_ID = "tavix";
const char* const DEFAULT_JX_TEMPLATE_BASE = "tavix8";

// A build without a release, or whose release has no product, yields the empty text. Its
// components are then indexed under that empty id, so the lookups need no separate null case.
std::string productIdOf(const Build& build) {
    const auto& release = build.getRelease();
    return release && release->prod() ? release->prod()->getId() : std::string();
}

// Where the build's examination scripts lie on the source, ending in "/". A
// description at the top of the source gives the empty text, not "/", which would
// turn the scripts' relative paths into absolute ones.
std::string buildDirectory(const std::string& configPath) {
    std::string dir = path_dirname(configPath);
    // A directory "a/b" becomes "a/b/", while one that already ends in a slash, such as "/", is
    // kept as it is.
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

// Works on a copy, so the records held by the build description keep their own directory field and
// can be read again.
std::vector<BuildInfFile::examine_t> examinationsIn(const std::vector<BuildInfFile::examine_t>& records,
                                                    const std::string& directory) {
    std::vector<BuildInfFile::examine_t> out = records;
    for (auto& e : out) e.directory = directory;
    return out;
}

}  // namespace

BuildLoader::Sinks::~Sinks() = default;

// The base part is copied from the cause, so a handler that catches plain error still sees the
// first failure, while one that catches this type also learns the release.
BuildLoader::ErrLoadRelease::ErrLoadRelease(const error& cause, std::shared_ptr<Release> r)
    : error(cause), release(std::move(r)) {}

BuildLoader::BuildLoader(Repository& repo, ComponentManager& m, FileFetcher& f, Sinks& s, ParamManager& p, GuardList& g)
    : repository(repo),
      manager(m),
      fetcher(f),
      sinks(s),
      params(p),
      guards(g),
      ownSource(std::make_unique<SourceConfig>(&repo)) {
    DebugLog() << "DEBUG: BuildLoader::BuildLoader() entry";
}

// The flag is set as the last step of commit, so this line is logged both when commit was not
// called and when it threw halfway.
BuildLoader::~BuildLoader() {
    if (!committed) DebugLog() << "Warning: BuildLoader finish with unsuccess.";
}

// Nothing is left to do here or in visitBuild: visitRelease and visitAddon pick the best build
// themselves and load it whole.
void BuildLoader::finishRelease(std::shared_ptr<Release>) {}

void BuildLoader::visitBuild(Build&) {}

// ---- the walk

void BuildLoader::visitRelease(std::shared_ptr<Release> release) {
    if (!release->isSelected()) return;
    try {
        DebugLog() << "DEBUG: BuildLoader: visit release " << release->getId();
        // Recorded before a build is looked for, so the list holds the selected releases in the
        // order of the walk. visitAddon searches it in that order, and commit reports its size.
        visited.push_back(release);

        const std::shared_ptr<Build> build = release->getBestBuild(Opsys());
        // For a release a missing build is an error that stops the loading, while visitAddon just
        // logs it and passes the add-on over.
        if (!build) {
            DebugLog() << "unable to find suitable to installation build from release " << release->getId();
            throw keyed_error(releaseNotSupported, msg::err_rel_notsupp);
        }
        DebugLog() << "BuildLoader: load " << *build;
        const std::shared_ptr<BuildInfFile> description = readDescription(build);
        build->setOsReleaseName(description->os_release_name);
        build->setParametersFile(description->parameters_file);
        feedback = description->send_feedback;

        const std::set<std::string> unsuitable = loadBuild(build, LOAD_RELEASE, *ownSource);
        // Runs after loadBuild because it needs the names that were left out. Releases in other
        // update modes, and add-ons, contribute no installation types.
        if (release->getUpdateMode() == Release::MODE_INSTALL) addInstallationTypes(build, unsuitable);
    } catch (const error& e) {
        // Only exceptions derived from error are wrapped with the release. Others, such as the
        // marker of the version check, reach the handler below, which logs and rethrows them
        // unchanged.
        throw ErrLoadRelease(e, release);
    } catch (...) {
        DebugLog() << "DEBUG: BuildLoader: release visit failed (throwing an exception).";
        throw;
    }
}

void BuildLoader::visitAddon(Addon& addon) {
    try {
        DebugLog() << "DEBUG: BuildLoader: visit addon " << addon.getId();
        const auto fits = std::find_if(visited.begin(), visited.end(),
                                       [&](const std::shared_ptr<Release>& r) { return addon.applicableTo(*r); });
        // No visited release fits, perhaps because the matching one was not selected. The add-on
        // is skipped without an error.
        if (fits == visited.end()) return;
        const std::shared_ptr<Release> release = *fits;

        const std::shared_ptr<Build> build = addon.getBuilds().getBestBuild(Opsys());
        if (!build) {
            DebugLog() << "Addon " << addon.getId() << " have no build for current OS";
            return;
        }
        DebugLog() << "Attach addon " << addon.getId() << " to release " << release->getShownName();
        // Has to precede the loading: loadBuild and productIdOf ask the build for its release, and
        // the product id found there decides which existing components the add-on replaces.
        build->changeParent(release);
        try {
            readDescription(build);
            if (addon.isLazy())
                loadBuild(build, LOAD_LAZY_ADDON, lazyAddonSource(build));
            else
                loadBuild(build, LOAD_ADDON, *ownSource);
        } catch (const error& e) {
            throw ErrLoadRelease(e, release);
        }
    } catch (...) {
        DebugLog() << "DEBUG: BuildLoader: addon visit failed (throwing an exception).";
        throw;
    }
}

// The guard is put in the caller's list before the description is parsed, so it stays there even
// if parsing throws. The description is attached to the build last, and loadBuild, loadComponents
// and commit read it from there.
std::shared_ptr<BuildInfFile> BuildLoader::readDescription(const std::shared_ptr<Build>& build) {
    auto guard = std::make_shared<ProductInf3FileGuard>(fetcher, build->getConfig());
    guards.push_back(guard);
    auto description = std::make_shared<BuildInfFile>(
        guard->getLocalPath(), build->getConfig(),
        [this](const TiXmlElement* root) { sinks.checkRequiredVersion(root); }, catalogue,
        fetcher.getDownloadPolicy());
    build->setDescription(description);
    return description;
}

SourceConfig& BuildLoader::lazyAddonSource(const std::shared_ptr<Build>& build) {
    // The first request for a build leaves an empty slot here, which the next line fills; later
    // requests get the same source back. The map orders its weak keys by ownership, so an expired
    // build does not disturb the order.
    auto& source = lazySources[build];
    if (!source) source = std::make_unique<SourceConfigLazyAddon>(&repository, build);
    return *source;
}

// ---- one build

std::set<std::string> BuildLoader::loadBuild(const std::shared_ptr<Build>& build, LoadMode mode, SourceConfig& source) {
    const BuildInfFile& d = *build->getDescription();
    // Components come first, so an include record or a termination request stops the build before
    // its actions, product sources and package names are passed on.
    std::set<std::string> unsuitable = loadComponents(build, mode, source);

    if (d.bootstrapper) {
        Bootstrapper::ActionList actions;
        Bootstrapper::loadActions(actions, d.bootstrapper.get(), build->getRelease()->getId());
        build->addBootstrapperPackages(d.bootstrapper_packages);
        // Keyed by the address of the build, so a later lookup has to use this same Build object
        // and not a copy of it.
        manager.buildActions[build.get()] = std::move(actions);
        for (Package* p : d.bootstrapper_packages) source.addPackage(p);
    }
    build->setGpgCheck(d.gpgcheck, d.gpg_public_key);

    if (mode != LOAD_LAZY_ADDON) sinks.createProductSources(fetcher, build);

    for (const auto& name : d.preferred_packages) sinks.addPreferredPackage(name);
    // Gathered in a set over the builds and given to the repository in commit, so a name listed by
    // two builds gets one remover. The preferred and force-remove names, in contrast, go to the
    // sinks at once.
    removableNames.insert(d.removable_packages.begin(), d.removable_packages.end());
    for (const auto& name : d.force_remove_packages) sinks.addForceRemovePackage(name);
    if (!d.jx_template_suffix.empty())
        sinks.setOsTemplateName(d.jx_template_suffix);
    else
        DebugLog() << "Warning: jx_template_suffix is NOT defined in  " << d.config;

    build->setUninstallSupport(d.uninstall_support);
    for (const auto& e : examinationsIn(d.examinations, buildDirectory(d.config))) build->addExamination(e);

    for (Package* p : d.thirdparty_packages) source.addPackage(p);
    for (Package* p : d.ext_packages) source.addPackage(p);
    return unsuitable;
}

std::set<std::string> BuildLoader::loadComponents(const std::shared_ptr<Build>& build, LoadMode mode,
                                                  SourceConfig& source) {
    const BuildInfFile& d = *build->getDescription();
    std::set<std::string> unsuitable;
    const std::string directory = buildDirectory(d.config);

    DebugLog() << "Load components from build " << d.config;
    DebugLog() << "Debug: from inf " << d.components.size() << " components";
    for (const auto& c : d.components) DebugLog() << c->name;

    const std::string productId = productIdOf(*build);
    for (const auto& c : d.components) {
        Progress::checkTermination();
        // An include record ends the loading with an error. The file it names is requested first,
        // so a failure of that request surfaces before the error about the include itself.
        if (c->name == BuildInfFile::includeRecordName) {
            fetcher.getFile(c->description);
            throw keyed_error(errkind::unclassified, msg::err_build_include_unsupported, d.config, c->description);
        }
        if (sibling && d.product_id == MAIN_PRODUCT_ID && c->name == SIBLING_PRODUCT_COMPONENT) {
            DebugLog() << "Skip component " << c->name << " by some hack";
            continue;
        }
        Entry* existing = findEntry(productId, c->name);
        // Between releases the first component of a product and name wins, but an add-on goes on
        // and replaces it. If releases A and B of one product both have "web", A's stays; an
        // add-on's "web" then takes over its entry.
        if (existing && mode == LOAD_RELEASE) {
            DebugLog() << "Skip component " << c->name << " from " << d.config
                   << " - it has already come from <include> or addon";
            continue;
        }

        auto component = std::make_shared<OmComponent>(build, c->name, c->description, c->environment, c->keypackages);
        if (mode == LOAD_LAZY_ADDON) component->lazy_addon_build = build;

        // Checked before the packages are added and the entry is touched. An unsuitable component
        // therefore adds nothing to the source, and an unsuitable add-on component leaves the
        // release's component of that name in place.
        if (!isEnvironmentSuitable(*component)) {
            DebugLog() << "Skip component " << c->name << " because incompatible environment";
            unsuitable.insert(c->name);
            DebugLog() << "Removed component " << c->name << " from all installation types";
            continue;
        }

        component->requires_ = c->requires_;
        component->hardwired_with = c->hardwired_with;
        component->conflicts = c->conflicts;
        component->uninstall_support = c->uninstall_support;
        // The run's flag overrides the record: with showHidden set, a component marked hidden
        // comes out visible.
        component->hidden = c->hidden && !showHidden;
        component->show_installed_hidden = c->show_installed_hidden;
        // Without a suffix in the description the templates are left empty, even those the record
        // lists. With one, a record that lists none gets a generated name: without a prefix,
        // "base" gives "tavix8" and "web" gives "tavix8-web"; with prefix "abc", "web" gives
        // "abc-web".
        if (!d.jx_template_suffix.empty()) {
            component->jxtemplates = c->jxtemplates;
            if (component->jxtemplates.empty()) {
                const std::string base = d.jx_template_prefix.empty() ? DEFAULT_JX_TEMPLATE_BASE : d.jx_template_prefix;
                const std::string name = c->name == "base" ? base : base + "-" + c->name;
                component->jxtemplates.push_back(name);
                DebugLog() << "JX template name for component " << c->name << " was generated: " << name;
            }
        }
        component->packages.insert(component->packages.end(), c->packages.begin(), c->packages.end());
        component->expackages = c->expackages;
        component->rmpackages = c->rmpackages;
        const auto examinations = examinationsIn(c->examinations, directory);
        component->examinations.insert(component->examinations.end(), examinations.begin(), examinations.end());
        component->classes.insert(c->classes.begin(), c->classes.end());
        component->bootstrapper_packages.insert(component->bootstrapper_packages.end(),
                                                c->bootstrapper_packages.begin(), c->bootstrapper_packages.end());
        if (c->bootstrapper) Bootstrapper::loadActions(component->actions, c->bootstrapper.get(), component->name);
        if (c->settings) params.createParams(component, c->settings.get());
        for (Package* p : c->packages) source.addPackage(p);
        for (Package* p : c->bootstrapper_packages) source.addPackage(p);

        if (!existing) {
            // The size before the push is the position the new entry will take: with three entries
            // present the index stores 3. Swapping the two statements would make the index point
            // one past the entry.
            entryIndex.emplace(std::make_pair(productId, c->name), entries.size());
            entries.push_back(Entry{component, false});
        } else {
            DebugLog() << "Overwrite component " << c->name << " with component from <include> or addon at " << d.config;
            // Only the component is exchanged. The entry keeps its position, so the index stays
            // valid and the order of the roots does not change.
            existing->component = component;
        }
        component->deny_implicit_removal = c->deny_implicit_removal;
    }

    DebugLog() << "Debug: after create OmComponent objects: " << entries.size() << " components";
    for (const auto& e : entries) DebugLog() << e.component->name;
    // Reached only when the records were gone through without an exception. Commit walks this list
    // to build the groups, which is why groups wait until add-ons have had their chance to replace
    // components.
    loaded.push_back(build);
    return unsuitable;
}

BuildLoader::Entry* BuildLoader::findEntry(const std::string& productId, const std::string& name) {
    const auto at = entryIndex.find(std::make_pair(productId, name));
    // The pointer leads into the entries vector, so it must not be kept across a push_back, which
    // may move the elements. The index stores positions for the same reason.
    return at == entryIndex.end() ? nullptr : &entries[at->second];
}

// ---- installation types

void BuildLoader::addInstallationTypes(const std::shared_ptr<Build>& build, const std::set<std::string>& unsuitable) {
    std::vector<InstTypes::InstType> described;
    for (const auto& t : build->getDescription()->insttypes) {
        InstTypes::InstType type{split_list(t.name), t.description, InstTypes::KIND_DESCRIBED, {}};
        // Names left out for this system are dropped so that a type does not ask for a component
        // that does not exist: "base, web, x" with x unsuitable becomes "base, web".
        for (const auto& name : t.components)
            if (!unsuitable.count(name)) type.components.push_back(name);
        described.push_back(type);
    }
    manager.inst_types.addBuildTypes(build, described);
}

// ---- commit

std::shared_ptr<OmComponent> BuildLoader::findMember(const std::string& name, const std::string& productId) {
    Entry* entry = findEntry(productId, name);
    if (!entry) return nullptr;
    // Being named by a group is what keeps a component out of the top level: commit places there
    // just the entries whose flag is still false.
    entry->grouped = true;
    return entry->component;
}

std::shared_ptr<OmGroup> BuildLoader::makeGroup(const std::shared_ptr<Build>& build, const BuildInfFile::group_t& g) {
    const std::string productId = productIdOf(*build);
    if (g.radio) {
        auto radio = std::make_shared<OmRadioGroup>(g.name, g.description, build);
        radio->default_name = g.default_name;
        if (g.has_switch_rules) {
            radio->has_switch_rules = true;
            for (const auto& rule : g.switch_rules) radio->addSwitchRule(rule.first, rule.second);
        }
        for (const auto& name : g.components) {
            // A name without an entry, for example a component left out as unsuitable, is logged
            // and skipped, so a group may end up with fewer members than described, or with none.
            if (auto member = findMember(name, productId))
                radio->addComponent(member);
            else
                DebugLog() << "components group warning: unable to find specified component " << name << " for group "
                       << g.name << ", ignore";
        }
        return radio;
    }
    auto group = std::make_shared<OmSubGroup>(g.name, g.description, build);
    for (const auto& name : g.components) {
        if (auto member = findMember(name, productId))
            group->children.push_back(member);
        else
            DebugLog() << "Components grouping warning: unable to find component with name " << name << " for group '"
                   << g.name << "'";
    }
    // Subgroups follow the components in the child list. The recursion uses the same build, so
    // nested members are looked up under the same product id.
    for (const auto& sub : g.subgroups) group->children.push_back(makeGroup(build, sub));
    return group;
}

void BuildLoader::commit() {
    DebugLog() << "DEBUG: BuildLoader::commit() entry";
    // A second commit would hand the components over twice and the sources are gone.
    if (committed) throw OM_INTERNAL_ERROR();
    // Groups have to be made before the entries are handed over, because making them sets the
    // grouped flags. With base, a and b loaded and a group G of a and b, the roots become base,
    // then G.
    for (const auto& build : loaded)
        for (const auto& g : build->getDescription()->groups) groups.push_back(makeGroup(build, g));
    for (const auto& e : entries)
        if (!e.grouped) manager.roots.push_back(e.component);
    // Groups go behind the components, the order that replacing a radio group in the tree also
    // keeps. A group whose members were all missing is dropped here.
    for (const auto& g : groups)
        if (!g->isEmpty()) manager.roots.push_back(g);
    for (const auto& name : removableNames) repository.addRemoverFor(name, "");
    if (visited.empty()) DebugLog() << "Warning: no any release selected!";
    DebugLog() << "BuildLoader: " << visited.size() << " releases processed";
    sinks.setFeedbackAllowed(feedback);
    // The sources' packages leave the repository with them, and the run installs
    // from those packages long after the loader is gone.
    sinks.adoptSource(std::move(ownSource));
    for (auto& lazy : lazySources) sinks.adoptSource(std::move(lazy.second));
    lazySources.clear();
    committed = true;
}
