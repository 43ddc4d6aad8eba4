// A page turn on the console components page, on a product of 500, 2,000 and 20,000
// components: building the page as the wizard does when it turns to it, drawing it,
// and a keystroke that toggles a component whose requirement comes along (the
// implied-change question answered with Enter) followed by the page drawn again.
// The wizard must never lag behind typing: a turn should stay well under 50 ms.
//
//   build/bench/omnisetup_bench --benchmark_filter=ComponentsPage

#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "installer/catalogue/BuildManager.h"
#include "installer/components/ComponentManager.h"
#include "installer/dialogs/DlgMaker.h"
#include "installer/dialogs/TextDlgComponents.h"
#include "support/CatalogueFiles.h"
#include "support_components.h"

namespace {

// An operator who only ever presses Enter.
class EnterForever : public std::streambuf {
    int_type underflow() override {
        setg(&enter, &enter, &enter + 1);
        return traits_type::to_int_type(enter);
    }
    char enter = '\n';
};

// One product whose installed base is line 1 and whose components follow, each odd
// one requiring the one before it, none installed.
struct Page {
    explicit Page(int components) {
        dir.write("products.inf3",
                  cataloguetest::vendorsFile("<product id=\"prod\" name=\"Prod\" reference=\"prod.inf3\"/>"));
        dir.write("prod.inf3",
                  cataloguetest::productFile("prod",
                                             "<release id=\"prod-1\" name=\"R\" codename=\"Onyx\" version=\"1.0\" "
                                             "upgrade_allowed_from=\"0.1\">" +
                                                 cataloguetest::hostBuild("prod-1.inf3") + "</release>"));
        catalogue = dir.load();
        catalogue->detectInstalledReleases(world.repository);
        catalogue->selectRelease("prod", "prod-1");
        manager.roots.push_back(world.componentIn(OmComponent::UP2DATE, "base"));
        for (int i = 0; i < components; ++i) {
            auto c = world.componentIn(OmComponent::INSTALL, "comp" + std::to_string(i));
            if (i % 2) c->requires_ = {"comp" + std::to_string(i - 1)};
            manager.roots.push_back(c);
            listed.push_back(c);
        }
        TextDialog::Terminal terminal;
        terminal.in = &in;
        terminal.out = &out;
        terminal.readSecret = [](std::string&) { return false; };
        terminal.clear = [] {};
        terminal.clearScreen = false;
        scope = std::make_unique<TextDialog::TerminalScope>(std::move(terminal));
    }

    TextDlgComponents& build() {
        made = maker->createComponents(manager, *catalogue);
        made->offeredProducts.insert("prod");
        return dynamic_cast<TextDlgComponents&>(*made);
    }

    // What the page drew since the last call.
    std::size_t drawn() {
        const std::size_t size = out.str().size();
        out.str(std::string());
        return size;
    }

    World world;
    ComponentManager manager;
    std::vector<std::shared_ptr<OmComponent>> listed;  // comp<i> at i
    cataloguetest::CatalogueDir dir;
    std::unique_ptr<BuildManager> catalogue;
    // The pages ask their own questions through it: it outlives them.
    std::unique_ptr<DlgMaker> maker = DlgMaker::create();
    std::unique_ptr<DlgComponents> made;
    EnterForever enter;
    std::istream in{&enter};
    std::ostringstream out;
    std::unique_ptr<TextDialog::TerminalScope> scope;
};

void BM_ComponentsPageBuildAndDraw(benchmark::State& state) {
    Page page(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        page.build().printPage();
        bytes = page.drawn();
    }
    state.counters["page_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ComponentsPageBuildAndDraw)->Arg(500)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_ComponentsPageToggleAndDraw(benchmark::State& state) {
    const int components = static_cast<int>(state.range(0));
    Page page(components);
    TextDlgComponents& shown = page.build();
    shown.printPage();
    // An odd component in the middle of the list: line 1 is the base, comp<i> is i + 2.
    const int middle = components / 2 + 1;
    const auto& target = page.listed[static_cast<std::size_t>(middle)];
    const auto& required = page.listed[static_cast<std::size_t>(middle) - 1];
    // The first toggle selects the component and, asked, its requirement; the next
    // one clears it again, so the loop alternates between the two.
    page.drawn();
    shown.toggleByNumber(middle + 2);
    if (target->getRequestMode() != OmComponent::REQ_INSTALL ||
        required->getRequestMode() != OmComponent::REQ_INSTALL ||
        page.out.str().find("Do you want to do this?") == std::string::npos) {
        state.SkipWithError("the toggle did not select the component with its requirement");
        return;
    }
    shown.toggleByNumber(middle + 2);
    for (auto _ : state) {
        shown.toggleByNumber(middle + 2);
        shown.printPage();
        page.drawn();
    }
    state.counters["components"] = static_cast<double>(components);
}
BENCHMARK(BM_ComponentsPageToggleAndDraw)->Arg(500)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
