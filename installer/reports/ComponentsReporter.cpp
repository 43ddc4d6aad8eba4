#include "installer/reports/ComponentsReporter.h"

#include <tinyxml.h>

#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/Joined.h"
#include "common/foundation/Log.h"
#include "common/foundation/Text.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/OmComponent.h"
#include "installer/components/Param.h"
#include "installer/reports/Columns.h"
#include "installer/reports/ListingXml.h"

// The pass this source makes its listing with (Reporter.h): defined here and nowhere
// else, which the check of the passes over the tree holds.
struct ComponentsReporterReportPass {
    static ReportListing of(std::string text) { return ReportListing(std::move(text)); }
};

namespace {

// `--show-upgradable-components` lists only what an upgrade would change.
bool listed(const ListingSettings& listing, const OmComponent& component) {
    return !listing.upgradableOnly || component.getInstallMode() == OmComponent::UPGRADE;
}

std::string blanks(int n) { return std::string(n > 0 ? n : 0, ' '); }

bool ownedBy(const Param& param, const std::shared_ptr<OmComponent>& component) {
    return param.getComponents().front() == component;
}

// A boolean as the operator types it. Its value is stored as "true" or "false",
// but a default is the catalogue's text, which may be any spelling the setting
// accepts.
std::string yesNo(const std::string& value) {
    std::string lower = value;
    to_lower(lower);
    if (lower == "true" || lower == "y" || lower == "yes") return "yes";
    if (lower == "false" || lower == "n" || lower == "no") return "no";
    throw OM_INTERNAL_ERROR_AT("installer/ComponentsReporter", 81);
}

class TextComponentsReporter : public ComponentManager::Visitor {
public:
    TextComponentsReporter(const checked_pointer<ParamManager>& settings, const ListingSettings& listing,
                           std::ostream& os)
        : settings(settings), listing(listing), os(os) {}

    void visit(const std::shared_ptr<OmComponent>& component) override {
        if (!listed(listing, *component)) return;
        os << "  " << leftInWidth(component->name, 18) << "[" << component->getInstallModeText() << "] - "
           << component->getDescription() << "\n";
        if (!listing.showOptions) return;
        ComponentsReporter::OptionsPrinter printer(component, os);
        settings->accept(printer);
        total += printer.getCount();
    }

    // Whether the listing showed settings and none of its components had any.
    bool noOptions() const { return listing.showOptions && total == 0; }

private:
    checked_pointer<ParamManager> settings;
    const ListingSettings& listing;
    std::ostream& os;
    int total = 0;
};

class CompNodeInserter : public ComponentManager::Visitor {
public:
    CompNodeInserter(TiXmlElement& components, const Release& release, const ListingSettings& listing)
        : components(components), release(release), listing(listing) {}

    void visit(const std::shared_ptr<OmComponent>& component) override {
        const std::shared_ptr<Build>& build = component->getBuild();
        if (!build || !build->getRelease() || build->getRelease()->getId() != release.getId()) return;
        if (!listed(listing, *component)) return;
        TiXmlElement* element = appendElement(components, "component");
        element->SetAttribute("id", component->name);
        element->SetAttribute("classes", joined_texts(component->classes, ","));
        element->SetAttribute("action", component->getInstallModeText());
        // Build times are seconds since 1970, written whole: they pass 2^31 in 2038.
        element->SetAttribute("serverbuildtime", std::to_string(component->getServerBuildTime()));
        element->SetAttribute("localbuildtime", std::to_string(component->getLocalBuildTime()));
        element->SetAttribute("serverversion", component->getServerVersion());
        element->SetAttribute("localversion", component->getLocalVersion());
        element->SetAttribute("kernelupdate", "false");
        if (component->isRequired()) element->SetAttribute("required", "true");
        appendTextElement(*element, "description", component->getDescription());
        TiXmlElement* dependencies = appendElement(*element, "dependencies");
        const std::pair<const std::vector<std::string>*, const char*> relations[] = {
            {&component->hardwired_with, "hardwired"},
            {&component->requires_, "required"},
            {&component->conflicts, "conflict"},
        };
        for (const auto& relation : relations)
            for (const auto& name : *relation.first) {
                TiXmlElement* dependency = appendElement(*dependencies, "dependency");
                dependency->SetAttribute("id", name);
                dependency->SetAttribute("type", relation.second);
            }
        if (listing.showOptions) throw keyed_error(errkind::internal, msg::err_opt_show_options_xml);
    }

private:
    TiXmlElement& components;
    const Release& release;
    const ListingSettings& listing;
};

}  // namespace

ComponentsReporter::ComponentsReporter(const BuildManager* b, const ComponentManager* c, ParamManager* s,
                                       ListingSettings l)
    : Reporter(ok), catalogue(b), components(c), settings(s), listing(std::move(l)) {}

void ComponentsReporter::list(ListingOut& out) const {
    if (out.form() != OutputForm::xml) {
        std::ostringstream os;
        TextComponentsReporter reporter(settings, listing, os);
        components->accept(reporter);
        out.write(ComponentsReporterReportPass::of(os.str()));
        // Said after the listing, below what it refers to.
        if (reporter.noOptions()) Log::say(Log::error, said(msg::comps_no_options));
        return;
    }
    TiXmlElement releases("releases");
    for (const auto& release : catalogue->getReleases()) {
        if (!release->isSelected()) continue;
        TiXmlElement* element = appendElement(releases, "release");
        element->SetAttribute("id", release->getId());
        element->SetAttribute("version", release->getVersion().getEpochVersion());
        appendTextElement(*element, "description", release->getName());
        TiXmlElement* componentList = appendElement(*element, "components");
        CompNodeInserter inserter(*componentList, *release, listing);
        components->accept(inserter);
    }
    out.write(ComponentsReporterReportPass::of(xmlDocument(&releases)));
}

// ---------------------------------------------------------------- settings

ComponentsReporter::OptionsPrinter::OptionsPrinter(std::shared_ptr<OmComponent> c, std::ostream& o)
    : component(std::move(c)), os(o) {}

void ComponentsReporter::OptionsPrinter::visit(const param_ptr& param) {
    printing = ownedBy(*param, component);
    if (!printing) return;
    // A group's header comes with its branch; a hidden setting is not the operator's.
    if (param->getId() == "__SUBGROUP" || dynamic_cast<const ParamHidden*>(param.get())) return;
    os << blanks(indent) << "Option: " << param->getId() << " - " << param->getName() << "\n";
    if (const auto* choices = dynamic_cast<const ParamEnum*>(param.get()))
        for (const auto& choice : choices->getChoices())
            os << blanks(indent + 2) << choice.first << " - " << choice.second << "\n";
    printValue(*param);
    ++count;
}

void ComponentsReporter::OptionsPrinter::printValue(const Param& param) {
    const char* label = nullptr;
    std::string value;
    // The setting's own value, not whether its branch is complete: a choice that
    // holds a value while a setting of its branch is still open shows that value,
    // not a default the operator has already overridden.
    if (param.Param::isDefined()) {
        label = "Current: ";
        value = param.getValue();
    } else if (param.hasDefaultValue()) {
        label = "Default: ";
        value = param.getDefault();
    } else {
        return;
    }
    if (dynamic_cast<const ParamBool*>(&param))
        value = yesNo(value);
    else if (dynamic_cast<const ParamPassword*>(&param))
        value = std::string(displayLength(value), '*');
    os << blanks(indent + 2) << label << value << "\n";
}

void ComponentsReporter::OptionsPrinter::enterBranch(const param_ptr& param, const std::string& branchValue) {
    // Decided by the branch's own setting: the walk may have visited a setting of
    // another component last, inside an earlier branch.
    printing = ownedBy(*param, component);
    indented.push_back(printing);
    if (!printing) return;
    if (param->getId() == "__SUBGROUP")
        // A group has no name of its own (it carries a placeholder); its description is what it shows.
        os << blanks(indent) << "=== " << param->getDescription() << " ===\n";
    else
        os << blanks(indent) << "For variant '" << (dynamic_cast<const ParamBool*>(param.get()) ? "yes" : branchValue)
           << "' following sub-options available:\n";
    indent += 2;
}

void ComponentsReporter::OptionsPrinter::leaveBranch(const param_ptr&, const std::string&) {
    if (indented.empty()) return;
    if (indented.back()) indent -= 2;
    indented.pop_back();
}
