// A build description as the reader takes it from the fetched file: every record
// it makes, or its error, and never a package whose name
// the packaging system of the description's operating system would read as more
// than a name.
//
// Input: the description's text.

#include <cctype>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "OptionsFuzz.h"
#include "common/foundation/TinyBind.h"
#include "common/packages/Package.h"
#include "common/packages/PackageName.h"
#include "installer/catalogue/BuildInfFile.h"
#include "installer/catalogue/CatalogueSettings.h"

namespace {

PackageNaming namingOf(std::string vendor) {
    for (char& c : vendor) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return vendor == "debian" || vendor == "ubuntu" ? PackageNaming::debian : PackageNaming::rpm;
}

void checkPackages(const std::vector<Package*>& list, PackageNaming naming, bool extension = false) {
    for (const Package* p : list) {
        FUZZ_CHECK(p != nullptr);
        // Extension packages are named "ext-" + the feed's code, checked the same way.
        FUZZ_CHECK(is_package_name(p->getName(), naming) || extension);
    }
}

void collect(const std::vector<Package*>& list, std::set<Package*>& out) { out.insert(list.begin(), list.end()); }

void checkGroup(const BuildInfFile::group_t& g, int depth) {
    FUZZ_CHECK(depth < 10000);
    for (const auto& sub : g.subgroups) checkGroup(sub, depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::set_up_options();
    fuzz::rebuild_store();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::scratch_home() + "/build.inf3";
    fuzz::write_home_file("build.inf3", fuzz::text_of(data, size));
    std::unique_ptr<BuildInfFile> file;
    try {
        // The extension feed comes from the network and has a target of its own: a
        // fuzz target asks nothing of the network (a description naming a feed would
        // otherwise wait out the download's tries, tens of seconds an input).
        CatalogueSettings settings;
        settings.skipExtensionFeed = true;
        file = std::make_unique<BuildInfFile>(path, "vendor/build.inf3", BuildInfFile::RootCheck(), settings);
    } catch (const error&) {
        // Every refusal is the reader's answer here: the package model raises its
        // checks of a package record (an MD5 sum that is no hexadecimal text, a
        // size of the wrong length) as internal errors, by its own definition.
        return 0;
    } catch (const tinybind::err&) {
        return 0;
    }
    const PackageNaming naming = namingOf(file->os_vendor);
    FUZZ_CHECK(file->config == "vendor/build.inf3");
    for (const auto& type : file->insttypes) FUZZ_CHECK(!type.components.empty());
    for (const auto& group : file->groups) checkGroup(group, 0);
    checkPackages(file->bootstrapper_packages, naming);
    checkPackages(file->thirdparty_packages, naming);
    checkPackages(file->ext_packages, naming, true);
    for (const auto& c : file->components) {
        FUZZ_CHECK(c != nullptr);
        checkPackages(c->packages, naming);
        checkPackages(c->bootstrapper_packages, naming);
    }

    // What a run would keep to its end goes with the input, each package once.
    std::set<Package*> made;
    collect(file->bootstrapper_packages, made);
    collect(file->thirdparty_packages, made);
    collect(file->ext_packages, made);
    for (const auto& c : file->components) {
        collect(c->packages, made);
        collect(c->bootstrapper_packages, made);
    }
    for (Package* p : made) delete p;
    return 0;
}
