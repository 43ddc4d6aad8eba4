/*
 * Carries out one command from the command line without asking the operator anything.
 * work_non_interactive fills a RunContext step by step (installed packages, releases, builds,
 * components, configurator, installer), and each step uses what the earlier ones put there, so
 * their order matters. A listing command leaves through exit_with_success as soon as the data it
 * prints is ready. For the rest, selectForProduct turns each product's request into marks on the
 * component tree, with resolve_selection handling components given by name. The marked tree is
 * then examined, planned into packages and handed to run_installation.
 */
#include <iostream>
#include <sstream>

#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/foundation/Log.h"
#include "common/foundation/MessageFormat.h"
#include "common/foundation/Messages.h"
#include "common/foundation/Progress.h"
#include "common/packages/Package.h"
#include "common/packages/Repository.h"
#include "common/packages/Version.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/catalogue/ReleasesCompatibilityChecker.h"
#include "installer/catalogue/Selectors.h"
#include "installer/components/ComponentsChangeset.h"
#include "installer/components/ComponentsExamine.h"
#include "installer/driver/CommandLineReports.h"
#include "installer/driver/FlowSteps.h"
#include "installer/driver/Flows.h"
#include "installer/driver/InstallationRun.h"
#include "installer/driver/SelfUpgrade.h"
#include "installer/driver/SystemExit.h"
#include "installer/options/SourceUrl.h"
#include "installer/reports/ErrorReport.h"
#include "installer/reports/Feedback.h"
#include "installer/transaction/Installer.h"

namespace driver {

namespace {

// In this flow all four kinds are thrown before run_installation is reached, which is why each of
// them can say SystemState::stable.
constexpr ErrorKind refusedSelection{ErrorClass::user, RetryAdvice::none, SystemState::stable, SupportAdvice::none};
constexpr ErrorKind refusedCommand{ErrorClass::user, RetryAdvice::none, SystemState::stable, SupportAdvice::maybe};
constexpr ErrorKind dependencyRefused{ErrorClass::dependencies, RetryAdvice::none, SystemState::stable,
                                      SupportAdvice::maybe};
constexpr ErrorKind examinationRefused{ErrorClass::packages, RetryAdvice::none, SystemState::stable,
                                       SupportAdvice::need};

// The names as the log lists them: each after a blank, in single quotes.
std::string quotedNames(const std::vector<std::string>& names) {
    // The names a and b give " 'a' 'b'", and an empty list gives an empty string, so the result
    // can follow a message directly.
    std::string out;
    for (const auto& n : names) out += " '" + n + "'";
    return out;
}
template <typename C>
std::vector<std::string> toVector(const C& names) {
    // Keeps the container's own order, and copies the names so that the result does not depend on
    // the request.
    return std::vector<std::string>(names.begin(), names.end());
}

// Fetches the demanded installer and becomes it; ends the process either way.
[[noreturn]] void upgradeSelf(const std::string& source) {
    // The download must come first, since the restart replaces this run. The saved arguments make
    // the new installer repeat the same command.
    SelfUpgrade::download(source);
    SelfUpgrade::restart_with_saved_arguments();
}

// The version checks come before the switch, so a product refused by them has had no component
// marked for this request.
void selectForProduct(RunContext& run, const std::string& productId, const ProductRequest& request) {
    const Options& options = Options::instance();
    const std::string installed = run.builds->getInstalledVersion(productId);
    const std::string selected = run.builds->getSelectedVersion(productId);
    // An empty installed version means the product is not installed. An install over any installed
    // version is refused, whatever version was selected.
    if (options.verb == VERB_INSTALL && !installed.empty())
        throw keyed_error(refusedSelection, "err_prod_ver_already_installed", installed, productId);
    if (options.verb == VERB_UPGRADE) {
        if (installed.empty()) throw keyed_error(refusedSelection, "err_prod_nocurrent", productId);
        // Compared as Version objects, not as text. With the same version installed and selected
        // there is nothing to upgrade to, and the error names the installed one.
        if (Version(installed) == Version(selected))
            throw keyed_error(refusedSelection, "err_prod_ver_already_installed", installed, productId);
    }
    Log(3) << "Determining components selection from command line options for product '" << productId << "'";
    ComponentManager& components = *run.components;
    switch (request.mode) {
        case PM_INSTALL_EVERYTHING:
            Log(3) << "All components selected to install";
            // Works from the roots over all components, so component names given in the request
            // are not read in this mode or in the removal below.
            ComponentManager::setRequestModeForAll(components.roots, OmComponent::REQ_INSTALL, "", false);
            break;
        case PM_REMOVE_EVERYTHING:
            Log(3) << "All components selected to remove";
            ComponentManager::setRequestModeForAll(components.roots, OmComponent::REQ_REMOVE, "", false);
            break;
        case PM_UPGRADE: {
            const auto classes = toVector(request.componentClasses);
            Log(3) << "The following components selected for upgrade: " << quotedNames(classes);
            // Two steps: the visitor first walks the tree with the requested names, and only then
            // can applyForUpgrade act on the manager with what the walk found.
            ComponentManager::MarkComponentsForUpgrade upgrade(classes);
            components.accept(upgrade);
            upgrade.applyForUpgrade(&components);
            break;
        }
        case PM_INSTALLATION_TYPE: {
            // A preset is only for a first installation; a product that is already installed must
            // be changed by one of the other modes.
            if (!installed.empty()) throw keyed_error(refusedSelection, "err_no_inst_types");
            Log(3) << "Components from preset '" << request.installationType << "' are selected";
            const auto& type = components.inst_types.getInstType(components.inst_types.getProduct(productId),
                                                                 request.installationType);
            // A custom preset leaves the choice of components open, so without a command word it
            // is refused here rather than applied.
            if (type.kind == InstTypes::KIND_CUSTOM && options.commandWord.empty())
                throw keyed_error(refusedSelection, "err_custom_installation_in_non_interactive_mode");
            // The preset goes first, and the named additions and removals then adjust it. With
            // both lists empty, resolve_selection is skipped and the preset stands as it is.
            components.selectByInstallationType(request.installationType, productId);
            if (!request.addComponents.empty() || !request.removeComponents.empty())
                resolve_selection(components, productId, toVector(request.addComponents),
                                  toVector(request.removeComponents));
            break;
        }
        case PM_COMPONENTS:
            Log(3) << "Components selected for installation: " << quotedNames(toVector(request.addComponents));
            Log(3) << "Components selected for remove: " << quotedNames(toVector(request.removeComponents));
            resolve_selection(components, productId, toVector(request.addComponents),
                              toVector(request.removeComponents));
            break;
        default:
            throw keyed_error(refusedCommand, "err_no_command");
    }
}

}  // namespace

// Requests are gathered in a changeset and reach the components only through applyChangeset at the
// end, so a refusal thrown on the way leaves them unapplied.
void resolve_selection(ComponentManager& components, const std::string& productId,
                       const std::vector<std::string>& install, const std::vector<std::string>& remove) {
    ComponentsChangeset changeset;
    // Both visitors write into the same changeset, and both must have walked the tree before
    // resolveComponents, so that dependencies are worked out for installs and removals together.
    ComponentsChangeset::MarkComponentsByName toInstall(&changeset, productId, install, OmComponent::REQ_INSTALL, true);
    ComponentsChangeset::MarkComponentsByName toRemove(&changeset, productId, remove, OmComponent::REQ_REMOVE, true);
    components.accept(toInstall);
    components.accept(toRemove);
    components.resolveComponents(&changeset);
    // Denied removals are looked at before conflicts; when a request has both, the operator is
    // told of the denied removals only.
    const auto denied = changeset.getDeniedImplicitRemovals();
    if (!denied.empty()) {
        std::ostringstream os;
        describe_components(os, denied);
        throw text_error(dependencyRefused, Messages::getMessage("err_deps_deny_implicit_remove") + os.str());
    }
    if (!changeset.getConflictingNames().empty()) {
        std::ostringstream os;
        join_texts(os, toVector(changeset.getConflictingNames()));
        throw text_error(dependencyRefused, Messages::getMessage("err_deps_conflict") + os.str());
    }
    // Components that dependencies add or remove do not stop the run, but the operator did not
    // name them, so they are announced at level 0, not 3.
    const auto installs = changeset.getImplicitInstalls();
    if (!installs.empty()) Log(0) << Messages::getMessage("added_comps_by_deps") << quotedNames(installs);
    const auto removals = changeset.getImplicitRemovals();
    if (!removals.empty()) Log(0) << Messages::getMessage("removed_comps_by_deps") << quotedNames(removals);
    components.applyChangeset(changeset);
}

// Returns normally only when there is nothing to install or after run_installation has returned;
// listings leave by exit_with_success and refusals by an exception.
void work_non_interactive() {
    Options& options = Options::instance();
    // These commands change feedback settings alone, so they are done before any repository or
    // catalogue is opened. The cases have no break because exit_with_success does not come back.
    switch (options.commandKind) {
        case CMD_ENABLE_FEEDBACK:
            feedback::set_enabled(true);
            exit_with_success();
        case CMD_DISABLE_FEEDBACK:
            feedback::set_enabled(false);
            exit_with_success();
        case CMD_SET_FEEDBACK_PRODUCT:
            feedback::write_product(options.feedbackProduct);
            exit_with_success();
        case CMD_SET_FEEDBACK_GROUP_ID:
            feedback::write_group_id(options.feedbackGroupId);
            exit_with_success();
        default:
            break;
    }
    // Placed after the switch so that an explicit enable or disable is not preceded by this
    // default.
    feedback::allow_when_undecided();

    RunContext run;
    run.repository = std::make_unique<Repository>();
    allocate_system_reader(*run.repository, true);
    const std::string source = options.source.url;
    // Set before the first fetch, so that a report of a failed fetch can already name the source.
    ReportError::set_source_url(source);
    // The source is split in two: "repo/list.xml" gives the fetcher the base "repo/" and the
    // BuildManager the file name "list.xml".
    run.fetcher = std::make_unique<FileFetcher>(append_trailing_char(urlDirName(source), '/'), options.target);
    try {
        // The version check runs as a callback during construction. If it throws, run.builds stays
        // empty, but upgradeSelf never returns, so no later line meets the null pointer.
        run.builds =
            std::make_unique<BuildManager>(*run.fetcher, urlBaseName(source), SelfUpgrade::check_required_OM_version);
    } catch (const SelfUpgrade::NeedSelfUpgrade&) {
        upgradeSelf(source);
    }

    // The installed packages must be read first, because the installed releases are detected from
    // them.
    run.repository->getBriefPackagesInfo();
    run.builds->detectInstalledReleases(*run.repository);
    selectors::interpretSelectors(options, *run.builds);
    const command_t kind = options.commandKind;

    // Handled before removeNotActualReleases, so this listing still has the releases which that
    // call takes out for the others.
    if (kind == CMD_SHOW_ALL_RELEASES) {
        run.builds->cropReleasesByTags({}, {});
        print_releases(*run.builds, false);
        exit_with_success();
    }
    if (kind == CMD_SHOW_PRODUCTS) {
        run.builds->removeNotActualReleases();
        print_products(*run.builds);
        exit_with_success();
    }
    // The OS list skips this narrowing and works on the releases as they were read.
    if (kind != CMD_SHOW_OS_LIST) {
        run.builds->removeNotActualReleases();
        run.builds->cropReleasesByTags(options.releaseTiers, options.selectedReleaseIds);
    }
    if (options.releaseSelections.empty()) throw keyed_error(refusedCommand, "releases_no_selected");
    try {
        select_releases(run.builds.get());
        for (const auto& r : run.builds->getReleases(true))
            if (r->isSelected())
                ReportError::set_product_version(r->prod()->getId(), r->getVersion().getEpochVersion());
    } catch (const error&) {
        // For the releases listing a failed selection is no error: the list is printed anyway. Any
        // other command gets the same exception passed on unchanged.
        if (kind != CMD_SHOW_RELEASES) throw;
        print_releases(*run.builds, false);
        exit_with_success();
    }
    if (kind == CMD_SHOW_OS_LIST) {
        print_os_list(*run.builds);
        exit_with_success();
    }

    ReleasesCompatibilityChecker compatibility(*run.builds);
    run.builds->accept(compatibility);
    // A warning is only logged and the run goes on; an error ends it. When there are both, the
    // warning is logged first.
    if (compatibility.isWarning()) Log(0) << "Warning: " << compatibility.getWarnings();
    if (compatibility.isError())
        throw text_error(ErrorKind{ErrorClass::user, RetryAdvice::none, SystemState::stable, SupportAdvice::none},
                         compatibility.getErrors());

    try {
        // Loading the builds can also demand a newer installer. The components, sources and
        // parameters of the run are used only after this call.
        run.loadBuilds();
    } catch (const SelfUpgrade::NeedSelfUpgrade&) {
        upgradeSelf(source);
    }
    if (kind == CMD_SHOW_INSTALLATION_TYPES) {
        print_installation_types(*run.components);
        exit_with_success();
    }
    run.sources->addExtensionsReader(run.components.get());
    if (kind == CMD_SHOW_SOURCES) {
        print_sources(*run.sources);
        exit_with_success();
    }

    // The cleanup flag is the inverse of skipCleanup. configure() has to run before the component
    // states are checked and before the installer is created with this configurator.
    run.configurator = std::make_unique<auto_configurator>(
        select_configurator(*run.repository, *run.components, *run.sources), !options.skipCleanup);
    (*run.configurator)->configure();
    check_component_states(*run.repository, *run.components, run.configurator->get());

    if (kind == CMD_SHOW_COMPONENTS || kind == CMD_SHOW_UPGRADABLE_COMPONENTS) {
        // Values are loaded for this listing only when options are to be shown; an installation
        // loads them further down in any case.
        if (options.showOptions) run.params->loadValues();
        print_components(*run.builds, *run.components, *run.params);
        exit_with_success();
    }
    // Reached only when select_releases succeeded; the failed case has already printed its list
    // above.
    if (kind == CMD_SHOW_RELEASES) {
        print_releases(*run.builds, false);
        exit_with_success();
    }
    if (kind == CMD_CHECK_UPDATES) {
        print_releases(*run.builds, true);
        exit_with_success();
    }

    // The listings above show the components before any request marks them. From here on the tree
    // carries the requests, which the package listing below needs.
    for (const auto& entry : options.productRequests) selectForProduct(run, entry.first, entry.second);
    for (const auto& name : options.packagesToRemove)
        run.components->package_removers.push_back(run.repository->addRemoverFor(name, ""));

    RepositoryProcessor activation(run.repository.get(), run.fetcher.get(), run.sinks.get(), run.configurator->get());
    run.components->accept(activation);

    run.examine = std::make_unique<ComponentsExamine>(run.components.get(), run.fetcher.get());
    // The examination must run first, since the second test reads its results. The run is refused
    // only when it fails and some result is unpassed.
    if (!run.examine->doPreExamine(options.skipComponentsCheck) &&
        hasUnpassedExaminations(run.examine->getPreResults()))
        throw text_error(examinationRefused,
                         Messages::getMessage("examine_unpassed") + "\n" +
                             formatExamineResults(ExamineResultFormatter(), run.examine->getPreResults()));

    run.params->loadValues();
    // Recorded before the packages are resolved, so that an error report from there on can tell
    // what was selected.
    record_selection(*run.builds, *run.components);

    Progress::stage(2, 3);
    run.installer.reset(create_installer(*run.components, run.configurator->get()));
    if (!run.installer) throw keyed_error(errkind::user, "err_sysconf_init");
    const auto& planned = run.installer->resolve();
    // Recorded before checkPackageSet, so that a refusal there can be reported along with the
    // planned packages.
    record_packages(planned, *run.repository);

    // Comes before the test for an empty plan, so this command prints its listing even when there
    // is nothing to do.
    if (kind == CMD_SHOW_PACKAGES) {
        print_packages(planned, *run.repository);
        exit_with_success();
    }
    // Nothing to do counts as success: a message and a normal return, no exception.
    if (planned.empty()) {
        Log(0) << Messages::getMessage("components_allready_installed");
        return;
    }
    run.installer->checkPackageSet();
    // These two lists only tell the operator what else the plan brings in or takes out; neither
    // changes the plan.
    const auto alsoInstall = run.components->needAlsoInstall(planned);
    if (!alsoInstall.empty()) Log(0) << Messages::getMessage("added_comps_by_deps") << quotedNames(alsoInstall);
    const auto alsoRemove = run.components->needAlsoRemove(planned, *run.repository, nullptr);
    if (!alsoRemove.empty()) {
        std::ostringstream os;
        describe_components(os, alsoRemove);
        Log(0) << Messages::getMessage("removed_comps_by_deps") << os.str();
    }
    // The objects are passed by reference and stay owned by run, which lives until this call has
    // returned.
    run_installation(*run.builds, *run.components, *run.examine, *run.fetcher, *run.installer, *run.params,
                     *run.repository, *run.sinks, *run.configurator);
}

}  // namespace driver
