// The settings XML of a build description as the settings manager makes settings
// of it, then values given to those settings as an operator types them: a
// refused value leaves the setting as it was, validation never throws, and the
// walk, the defaults and the substitution answer or raise the settings error.
//
// Input: the settings XML (its root element stands for the `settings` element);
// after each NUL byte a value, given in turn to the settings in walk order.

#include <memory>
#include <string>
#include <vector>

#include "OptionsFuzz.h"
#include "common/foundation/Opsys.h"
#include "common/foundation/TinyBind.h"
#include "common/packages/Repository.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/components/OmComponent.h"
#include "installer/components/Param.h"
#include "installer/components/ParamManager.h"

namespace {

std::shared_ptr<Build> theBuild;

// Every setting, branches included, in walk order.
class Collector : public ParamManager::Visitor {
public:
    void visit(const param_ptr& param) override { seen.push_back(param); }
    std::vector<param_ptr> seen;
};

void giveValue(const param_ptr& p, const std::string& text) {
    const std::string before = p->getValue();
    bool accepted = false;
    try {
        accepted = p->setValue(text);
    } catch (const error& e) {
        // A read-only setting is the caller's to avoid, the only refusal by exception.
        fuzz::refuse_internal(e);
        FUZZ_CHECK(p->is_readonly());
        return;
    }
    FUZZ_CHECK(accepted == p->isValid());
    if (!accepted) FUZZ_CHECK(p->getValue() == before);
    if (!accepted) p->getErrorMessage();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::set_up_options();
    fuzz::rebuild_store();
    const Opsys host;
    auto product = std::make_shared<Product>("prod", "Prod", Product::keypackages_t{{"prod-release"}});
    auto release = std::make_shared<Release>(product, "prod-1", "Prod 1", "", "1.0", "0.1", "0.1");
    theBuild = std::make_shared<Build>(release, host.name(), host.vendor(), host.version(), host.arch(), "",
                                       host.environment(), "prod/build.inf3", "false");
    release->addBuild(theBuild);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> parts = fuzz::pieces(fuzz::text_of(data, size), '\0');
    tinybind::Document doc;
    doc.Parse(parts[0].c_str());
    const TiXmlElement* settings = doc.RootElement();
    if (!settings) return 0;

    // A component this run installs, its state checked as the flows have it before
    // they ask about settings.
    auto component = std::make_shared<OmComponent>(theBuild, "base", "Base", "", std::vector<OmComponent::keypackages_t>());
    static Repository nothingInstalled;
    component->checkInstalled(nothingInstalled, nullptr);
    component->setRequestMode(OmComponent::REQ_INSTALL);
    ParamManager manager;
    try {
        manager.createParams(component, settings);
    } catch (const error& e) {
        fuzz::refuse_internal(e);
        return 0;
    } catch (const tinybind::err&) {
        return 0;
    }

    Collector all;
    manager.accept(all);
    for (const param_ptr& p : all.seen) {
        FUZZ_CHECK(p && !p->getComponents().empty());
        // Every kind validates any text without throwing.
        for (std::size_t i = 1; i < parts.size() && i < 4; ++i) p->validate(parts[i]);
    }
    for (std::size_t i = 1; i < parts.size() && !all.seen.empty(); ++i)
        giveValue(all.seen[(i - 1) % all.seen.size()], parts[i]);
    for (const param_ptr& p : all.seen) {
        try {
            if (p->hasDefaultValue()) p->getDefault();
            p->getValueOrDefault();
            std::string text = p->getValue();
            manager.substitute(text);
        } catch (const error& e) {
            fuzz::refuse_internal(e);
        }
    }
    manager.countConfigurableComponents();
    manager.countFullyDefinedComponents();
    return 0;
}
