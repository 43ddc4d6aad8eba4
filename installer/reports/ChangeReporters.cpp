#include "installer/reports/ChangeReporters.h"

#include <algorithm>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include "common/messagestore/Messages.h"
#include "common/packages/Package.h"
#include "common/packages/Version.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/OmComponent.h"
#include "installer/components/RunKind.h"
#include "installer/components/RunTexts.h"

// The pass this source makes its listings with (Reporter.h): defined here and nowhere
// else, which the check of the passes over the tree holds.
struct ChangeReportersReportPass {
    static ReportListing of(std::string text) { return ReportListing(std::move(text)); }
};

namespace {

class BuildReporter : public BuildManager::Visitor {
public:
    explicit BuildReporter(std::ostream& os) : os(os) {}

    void visitRelease(std::shared_ptr<Release> release) override {
        const char* state = nullptr;
        if (release->isSelected())
            state = "selected ";
        else if (release->isCurrent())
            state = "installed";
        else
            return;
        // A release that cannot be installed here has no update mode; asking for
        // one would replace the report of the run's failure by an internal error.
        const bool actual = release->isActual();
        os << state << " " << release->prod()->getId() << " " << release->getId() << " "
           << (actual ? release->getUpdateModeName() : std::string("none")) << " "
           << (actual ? "" : "(not installable)") << "\n";
    }
    void visitAddon(Addon&) override {}
    void visitBuild(Build&) override {}

private:
    std::ostream& os;
};

class ChangeLines : public ComponentManager::Visitor {
public:
    explicit ChangeLines(std::ostream& os) : os(os) {}

    void visit(const std::shared_ptr<OmComponent>& component) override {
        const OmComponent::request_mode_t request = component->getRequestMode();
        const std::string mode = component->getInstallModeText();
        std::string action = mode;
        char letter = 'L';
        if (request == OmComponent::REQ_REMOVE) {
            letter = 'R';
            action = mode == "install" ? "noop" : "remove";  // removing what is not installed does nothing
        } else if (request == OmComponent::REQ_INSTALL) {
            letter = 'I';
        } else if (mode == "upgrade" || mode == "install") {
            action = "noop";  // left as it is, though it could be installed or upgraded
        }
        os << letter << " [" << component->getStatusMark() << "] " << component->name << " " << action << " '"
           << component->getLocalVersion() << " => " << component->getServerVersion() << "'\n";
    }

private:
    std::ostream& os;
};

}  // namespace

ToInstallReleasesReporter::ToInstallReleasesReporter(BuildManager* c) : Reporter(ok), catalogue(c) {}

// Lines for the error report: text whatever the form.
void ToInstallReleasesReporter::list(ListingOut& out) const {
    std::ostringstream os;
    BuildReporter reporter(os);
    catalogue->accept(reporter);
    out.write(ChangeReportersReportPass::of(os.str()));
}

ToInstallComponentsReporter::ToInstallComponentsReporter(const ComponentManager* c) : Reporter(ok), components(c) {}

void ToInstallComponentsReporter::list(ListingOut& out) const {
    std::ostringstream os;
    ChangeLines reporter(os);
    components->accept(reporter);
    out.write(ChangeReportersReportPass::of(os.str()));
}

namespace {

using Change = AppliedChangesReporter::Change;

// Per product: whether any of its components is installed afterwards, is installed
// or upgraded by the run, or is removed by it.
struct ProductComponents {
    bool installs = false;
    bool removes = false;
    bool staysInstalled = false;
};

class ComponentChanges : public ComponentManager::Visitor {
public:
    explicit ComponentChanges(const std::vector<const Package*>& planned) : planned(planned) {}

    std::vector<Change> changes;
    std::map<std::string, ProductComponents> products;

    void visit(const std::shared_ptr<OmComponent>& c) override {
        ProductComponents& product = products[c->getProductId()];
        if (c->willBeRemoved()) {
            product.removes = true;
            changes.push_back({Change::removed, c->name, c->getLocalVersion(), ""});
        } else if (c->willBeInstalledOrUpgraded()) {
            product.installs = product.staysInstalled = true;
            if (c->isInstalled())
                changes.push_back({Change::upgraded, c->name, c->getLocalVersion(), plannedVersion(*c)});
            else
                changes.push_back({Change::installed, c->name, "", plannedVersion(*c)});
        } else if (c->isInstalled()) {
            product.staysInstalled = true;
        }
    }

private:
    // The version the plan installs of the component's key package: the newest offer
    // (the server version) may be of a later release than the one selected.
    std::string plannedVersion(const OmComponent& c) const {
        std::vector<std::string> keys;
        c.getKeyPackages(keys);
        for (const Package* p : planned)
            if (p->getVersion() && std::find(keys.begin(), keys.end(), p->getName()) != keys.end())
                return p->getVersion()->toString();
        return c.getServerVersion();
    }

    const std::vector<const Package*>& planned;
};

class SelectedReleases : public BuildManager::Visitor {
public:
    std::vector<std::shared_ptr<Release>> releases;

    void visitRelease(std::shared_ptr<Release> release) override {
        if (release->isSelected()) releases.push_back(release);
    }
    void visitAddon(Addon&) override {}
    void visitBuild(Build&) override {}
};

// newerKey: the word for a newer version, which depends on who got it and in which run.
MessageKey kindKey(Change::Kind kind, MessageKey newerKey) {
    if (kind == Change::upgraded) return newerKey;
    return kind == Change::removed ? msg::changes_removed : msg::changes_installed;
}

// The versions of one change as the closing report shows them.
std::string versionsOf(const AppliedChangesReporter::Change& c) {
    if (c.kind == AppliedChangesReporter::Change::upgraded) return c.from + " \u2192 " + c.to;
    return c.kind == AppliedChangesReporter::Change::removed ? c.from : c.to;
}

void writeChanges(std::ostream& os, MessageKey headingKey, const std::vector<Change>& changes, MessageKey newerKey) {
    if (changes.empty()) return;
    os << format_message(headingKey) << "\n";
    for (const Change& c : changes) {
        os << "  " << c.name << " " << versionsOf(c) << " (" << format_message(kindKey(c.kind, newerKey)) << ")\n";
    }
}

void sayChanges(std::optional<Said>& out, MessageKey headingKey,
                const std::vector<AppliedChangesReporter::Change>& changes, MessageKey newerKey) {
    if (changes.empty()) return;
    Said text = said(headingKey);
    for (const auto& c : changes)
        text = said_lines(text, said(msg::changes_row, c.name, versionsOf(c), said(kindKey(c.kind, newerKey))));
    add_said_line(out, text);
}

}  // namespace

std::optional<Said> AppliedChangesReporter::said() const {
    std::optional<Said> out;
    sayChanges(out, msg::changes_products, productChanges, msg::changes_upgraded);
    sayChanges(out, msg::changes_components, componentChanges, newerComponentKey);
    return out;
}

AppliedChangesReporter::AppliedChangesReporter(BuildManager& catalogue, const ComponentManager& components,
                                               const std::vector<const Package*>& planned)
    : Reporter(ok), newerComponentKey(runTextsOf(currentRunKind(catalogue, components)).newerComponentKey) {
    ComponentChanges walk(planned);
    components.accept(walk);
    componentChanges = walk.changes;
    SelectedReleases selected;
    catalogue.accept(selected);
    for (const auto& release : selected.releases) {
        if (!release->prod()) continue;
        const std::string productId = release->prod()->getId();
        const ProductComponents& product = walk.products[productId];
        const std::string installed = catalogue.getInstalledVersion(productId);
        const std::string target = release->getVersion().getEpochVersion();
        const std::string& name = release->prod()->getName();
        if (installed.empty()) {
            if (product.installs) productChanges.push_back({Change::installed, name, "", target});
        } else if (!product.staysInstalled) {
            if (product.removes) productChanges.push_back({Change::removed, name, installed, ""});
        } else if (product.installs && !(Version(installed) == release->getVersion())) {
            productChanges.push_back({Change::upgraded, name, installed, target});
        }
    }
}

void AppliedChangesReporter::list(ListingOut& out) const {
    // A product given a newer release is upgraded; its components are upgraded with it,
    // or updated within the release they are of.
    std::ostringstream os;
    writeChanges(os, msg::changes_products, productChanges, msg::changes_upgraded);
    writeChanges(os, msg::changes_components, componentChanges, newerComponentKey);
    out.write(ChangeReportersReportPass::of(os.str()));
}
