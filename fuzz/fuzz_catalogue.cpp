// The vendors file and the product files it names, as the catalogue manager loads
// them from a local source, then the questions the flows ask of what it loaded.
//
// Input: the vendors file ("products.inf3"); after each NUL byte the next product
// file, stored as "1.inf3", "2.inf3" and so on for the vendors file to name.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "FuzzSupport.h"
#include "common/foundation/Error.h"
#include "common/foundation/Opsys.h"
#include "common/foundation/TinyBind.h"
#include "common/packages/Repository.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/download/FileFetcher.h"

namespace {

namespace fs = std::filesystem;

// A source folder and a target folder under the temporary folder, removed at exit.
// The name is never freed: the removal at exit runs after static objects are gone.
const std::string& scratch() {
    static const std::string* const dir = [] {
        auto* d = new std::string((fs::temp_directory_path() / "omnisetup-fuzz-catalogue-XXXXXX").string());
        FUZZ_CHECK(mkdtemp(&(*d)[0]) != nullptr);
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(scratch(), ignored);
        });
        return d;
    }();
    return *dir;
}

// False when the files cannot be written (a full disk): the input then tests nothing.
bool writeSource(const std::vector<std::string>& files) {
    const fs::path source = fs::path(scratch()) / "source";
    std::error_code failed;
    fs::remove_all(source, failed);
    fs::remove_all(fs::path(scratch()) / "target", failed);
    fs::create_directories(source, failed);
    if (failed) return false;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string name = i == 0 ? "products.inf3" : std::to_string(i) + ".inf3";
        std::ofstream out(source / name, std::ios::binary);
        if (!(out << files[i]) || !out.flush()) return false;
    }
    return true;
}

// What every loaded release must answer consistently.
void query(BuildManager& catalogue) {
    const Opsys host;
    const auto releases = catalogue.getReleases(true);
    for (const auto& release : releases) {
        FUZZ_CHECK(release && release->prod());
        const std::string& productId = release->prod()->getId();
        FUZZ_CHECK(catalogue.getProduct(productId) != nullptr);
        // Release ids are looked up without their product: with an id that two
        // products share, the lookup answers the first of them.
        const std::string latest = catalogue.getLatestReleaseId(productId);
        if (!latest.empty()) {
            const auto found = catalogue.getRelease(latest);
            FUZZ_CHECK(found && found->getId() == latest);
        }
        for (const auto& build : release->getBuilds()) FUZZ_CHECK(build != nullptr);
        const auto best = release->getBestBuild(host);
        FUZZ_CHECK(!best || release->hasSupportedBuild(host) || best->isDeprecated());
    }
    for (const auto& release : catalogue.getReleases()) {
        const auto found = catalogue.getRelease(release->getId());
        FUZZ_CHECK(found && found->getId() == release->getId());
    }
    Repository nothingInstalled;
    catalogue.detectInstalledReleases(nothingInstalled);
    catalogue.checkUpgradeSupport({"stable"});
    catalogue.removeNotActualReleases();
    catalogue.cropReleasesByTags({"stable"}, {});
    try {
        const std::string chosen = catalogue.getDefaultReleaseId();
        FUZZ_CHECK(chosen.empty() || catalogue.getRelease(chosen));
        FUZZ_CHECK(catalogue.getSelectedReleaseIds().empty());
    } catch (const error& e) {
        fuzz::refuse_internal(e);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet_log();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> files = fuzz::pieces(fuzz::text_of(data, size), '\0');
    if (files.size() > 8) files.resize(8);
    if (!writeSource(files)) return 0;
    FileFetcher fetcher(scratch() + "/source/products.inf3", scratch() + "/target");
    std::unique_ptr<BuildManager> catalogue;
    try {
        catalogue = std::make_unique<BuildManager>(fetcher, "");
    } catch (const error& e) {
        fuzz::refuse_internal(e);
        return 0;
    } catch (const tinybind::err&) {
        return 0;
    }
    try {
        query(*catalogue);
    } catch (const error& e) {
        fuzz::refuse_internal(e);
    }
    return 0;
}
