#include "installer/driver/cli/CommandLineFlow.h"

#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "common/foundation/StandardStreams.h"
#include "common/foundation/Error.h"
#include "common/foundation/Joined.h"
#include "common/foundation/Log.h"
#include "common/foundation/Terminal.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "common/packages/Repository.h"
#include "common/packages/Version.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Selectors.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/ComponentsChangeset.h"
#include "installer/driver/cli/CommandLineReports.h"
#include "installer/driver/run/FlowSteps.h"
#include "installer/driver/run/PackageSystem.h"
#include "installer/driver/run/Run.h"
#include "installer/driver/run/SelfUpgrade.h"
#include "installer/driver/run/SystemExit.h"
#include "installer/reports/Feedback.h"

namespace driver {

namespace {

constexpr ErrorKind refusedSelection{ErrorClass::user, RetryAdvice::none, SystemState::stable, SupportAdvice::none};
constexpr ErrorKind refusedCommand{ErrorClass::user, RetryAdvice::none, SystemState::stable, SupportAdvice::maybe};

template <typename C>
std::vector<std::string> toVector(const C& names) {
    return std::vector<std::string>(names.begin(), names.end());
}

// A stage whose catalogue demands another installer version: fetches it and becomes
// it, which ends this process either way.
template <typename F>
void upgradingSelf(const RunSettings& run, F stage) {
    try {
        stage();
    } catch (const SelfUpgrade::NeedSelfUpgrade&) {
        SelfUpgrade::download(run.sourceUrl, run.downloads);
        SelfUpgrade::restart_with_saved_arguments();
    }
}

// The listing commands, each with the stage after which the run has what it lists;
// every other command goes on to the installation.
struct Answer {
    command_t kind;
    Stage after;
    void (*report)(RunContext& run, OutputForm form);
};

void listComponents(RunContext& run, OutputForm form) {
    if (Options::instance().showOptions) run.params().loadValues(Options::instance().componentSettings);
    print_components(run.builds(), run.components(), run.params(), form);
}

const Answer answers[] = {
    {CMD_SHOW_ALL_RELEASES, Stage::catalogue,
     [](RunContext& run, OutputForm form) {
         run.builds().cropReleasesByTags({}, {});
         print_releases(run.builds(), false, form);
     }},
    {CMD_SHOW_PRODUCTS, Stage::catalogue,
     [](RunContext& run, OutputForm form) {
         run.builds().removeNotActualReleases();
         print_products(run.builds(), form);
     }},
    {CMD_SHOW_OS_LIST, Stage::selection, [](RunContext& run, OutputForm form) { print_os_list(run.builds(), form); }},
    {CMD_SHOW_INSTALLATION_TYPES, Stage::components,
     [](RunContext& run, OutputForm form) { print_installation_types(run.components(), form); }},
    {CMD_SHOW_SOURCES, Stage::components, [](RunContext& run, OutputForm form) { print_sources(run.sources(), form); }},
    {CMD_SHOW_COMPONENTS, Stage::configurator, listComponents},
    {CMD_SHOW_UPGRADABLE_COMPONENTS, Stage::configurator, listComponents},
    {CMD_SHOW_RELEASES, Stage::configurator,
     [](RunContext& run, OutputForm form) { print_releases(run.builds(), false, form); }},
    {CMD_CHECK_UPDATES, Stage::configurator,
     [](RunContext& run, OutputForm form) { print_releases(run.builds(), true, form); }},
    {CMD_SHOW_PACKAGES, Stage::plan,
     [](RunContext& run, OutputForm form) { print_packages(run.planned(), run.repository(), form); }},
};

// A listing that configured the package manager for its answer (the sources, the
// foreign architecture) takes that back now, and says so in one line; a dry run
// says last that it installed nothing.
void endAnswer(RunContext& run, OutputForm form) {
    if (run.stage() >= Stage::configurator) {
        SystemSpecificConfigurator& configurator = *run.configurator().get();
        const bool configured = configurator.isConfigured();
        const std::string architecture = configurator.registeredArchitecture();
        run.configurator().finish();
        if (configured && form == OutputForm::text) {
            print_said_laid_out_line(architecture.empty() ? said(msg::answer_sources_removed)
                                                          : said(msg::answer_sources_arch_removed, architecture));
        }
    }
    if (Options::instance().isSwitchOn("dry-run") && form == OutputForm::text)
        print_said_laid_out_line(said(msg::dry_run_nothing_installed));
}

const Answer* answerFor(command_t kind) {
    for (const Answer& a : answers)
        if (a.kind == kind) return &a;
    return nullptr;
}

// What the command asks of the installed version: known from the catalogue stage
// on, so refused before any source is configured.
void checkVerbAgainstInstalled(RunContext& run, const std::string& productId) {
    const Options& options = Options::instance();
    const std::string installed = run.builds().getInstalledVersion(productId);
    const std::string selected = run.builds().getSelectedVersion(productId);
    if (options.verb == VERB_INSTALL && !installed.empty())
        throw keyed_error(refusedSelection, msg::err_prod_ver_already_installed, installed, productId);
    if (options.verb == VERB_UPGRADE) {
        if (installed.empty()) throw keyed_error(refusedSelection, msg::err_prod_nocurrent, productId);
        if (Version(installed) == Version(selected))
            throw keyed_error(refusedSelection, msg::err_prod_ver_already_installed, installed, productId);
    }
}

// The names a request gives, checked against the loaded release before any source
// is configured: a mistyped installation type or component must not wait for the
// index refresh to be found.
void checkRequestNames(RunContext& run, const std::string& productId, const ProductRequest& request) {
    ComponentManager& components = run.components();
    const InstTypes& types = components.inst_types;
    const auto product = types.findProduct(productId);
    if (request.mode == PM_INSTALLATION_TYPE && product != types.end()) {
        try {
            types.getInstType(*product, request.installationType);
        } catch (const error&) {
            std::string valid;
            for (const auto& type : product->types)
                if (!type.names.empty()) valid += (valid.empty() ? "" : ", ") + type.names.front();
            throw keyed_error(refusedSelection, msg::err_no_such_inst_type, request.installationType, productId, valid);
        }
    }
    if (request.mode != PM_INSTALLATION_TYPE && request.mode != PM_COMPONENTS) return;
    // The walk that marks the names refuses those it does not meet; its change set is
    // thrown away.
    ComponentsChangeset scratch;
    ComponentsChangeset::MarkComponentsByName names(&scratch, productId, toVector(request.addComponents),
                                                    OmComponent::REQ_INSTALL, false, run.settings().strictNames);
    components.accept(names);
}

// The release list answers a selection it cannot make, but not a selection of a
// product the source does not have: its empty table would read as a product
// without releases. Refused as the selection itself refuses it.
void refuseUnknownProducts(RunContext& run, const ReleaseRequest& request) {
    for (const ReleaseSelection& selection : request.releases) {
        if (selection.productId.empty() || run.builds().getProduct(selection.productId)) continue;
        throw text_error(errkind::badOption, said_lines(said(msg::err_no_product_id, selection.productId),
                                                        said(msg::err_no_prod_rel_id_advice)));
    }
}

void selectForProduct(RunContext& run, const std::string& productId, const ProductRequest& request) {
    const Options& options = Options::instance();
    const std::string installed = run.builds().getInstalledVersion(productId);
    DebugLog() << "Determining components selection from command line options for product '" << productId << "'";
    ComponentManager& components = run.components();
    switch (request.mode) {
        case PM_INSTALL_EVERYTHING:
            DebugLog() << "All components selected to install";
            ComponentManager::setRequestModeForAll(components.roots, OmComponent::REQ_INSTALL, "", false);
            break;
        case PM_REMOVE_EVERYTHING:
            DebugLog() << "All components selected to remove";
            ComponentManager::setRequestModeForAll(components.roots, OmComponent::REQ_REMOVE, "", false);
            break;
        case PM_UPGRADE: {
            const auto classes = toVector(request.componentClasses);
            DebugLog() << "The following components selected for upgrade: " << quoted_names(classes);
            ComponentManager::MarkComponentsForUpgrade upgrade(classes);
            components.accept(upgrade);
            upgrade.applyForUpgrade(&components);
            break;
        }
        case PM_INSTALLATION_TYPE: {
            if (!installed.empty()) throw keyed_error(refusedSelection, msg::err_no_inst_types);
            DebugLog() << "Components from preset '" << request.installationType << "' are selected";
            const auto& type = components.inst_types.getInstType(components.inst_types.getProduct(productId),
                                                                 request.installationType);
            if (type.kind == InstTypes::KIND_CUSTOM && options.commandWord.empty())
                throw keyed_error(refusedSelection, msg::err_custom_installation_in_non_interactive_mode);
            components.selectByInstallationType(request.installationType, productId, run.settings().strictNames);
            if (!request.addComponents.empty() || !request.removeComponents.empty())
                resolve_selection(components, productId, toVector(request.addComponents),
                                  toVector(request.removeComponents), run.settings().strictNames);
            break;
        }
        case PM_COMPONENTS:
            DebugLog() << "Components selected for installation: " << quoted_names(toVector(request.addComponents));
            DebugLog() << "Components selected for remove: " << quoted_names(toVector(request.removeComponents));
            resolve_selection(components, productId, toVector(request.addComponents),
                              toVector(request.removeComponents), run.settings().strictNames);
            break;
        default:
            throw keyed_error(refusedCommand, msg::err_no_command);
    }
}

}  // namespace

void work_non_interactive() {
    Options& options = Options::instance();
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
    feedback::allow_when_undecided();

    const OutputForm form = command_line_output_form();
    RunContext run(RunSettings::fromOptions(options));
    upgradingSelf(run.settings(), [&] { run.buildCatalogue(); });
    // The command syntax names its command only once its selectors are read against the catalogue.
    selectors::interpretSelectors(options, run.builds());
    run.retakeSelectorSettings(RunSettings::fromOptions(options));
    const command_t kind = options.commandKind;
    const Answer* answer = answerFor(kind);
    // Answers the listing command once its stage is built; ends the process then.
    auto answerAfter = [&](Stage stage) {
        if (!answer || answer->after != stage) return;
        answer->report(run, form);
        endAnswer(run, form);
        exit_with_success();
    };
    answerAfter(Stage::catalogue);

    ReleaseRequest releases = ReleaseRequest::fromOptions(options);
    releases.crop = kind != CMD_SHOW_OS_LIST;
    if (kind == CMD_SHOW_RELEASES) refuseUnknownProducts(run, releases);
    try {
        run.buildSelection(releases);
    } catch (const error&) {
        // The release list is the answer to a selection it cannot make.
        if (kind != CMD_SHOW_RELEASES) throw;
        print_releases(run.builds(), false, form);
        exit_with_success();
    }
    answerAfter(Stage::selection);
    if (!answer)
        for (const auto& entry : options.productRequests) checkVerbAgainstInstalled(run, entry.first);

    upgradingSelf(run.settings(), [&] { run.buildComponents(); });
    answerAfter(Stage::components);
    for (const auto& entry : options.productRequests) checkRequestNames(run, entry.first, entry.second);

    run.buildConfigurator();
    answerAfter(Stage::configurator);

    for (const auto& entry : options.productRequests) selectForProduct(run, entry.first, entry.second);
    for (const auto& name : options.packagesToRemove)
        run.components().package_removers.push_back(run.repository().addRemoverFor(name, ""));
    run.buildPlan();
    answerAfter(Stage::plan);

    // Told after the success text, on standard output, where the XML document would
    // tell the end instead.
    if (run.install() && form == OutputForm::text) Reporter::print(run.appliedChanges());
}

}  // namespace driver
