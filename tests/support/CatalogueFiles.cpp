/*
 * Catalogue XML is put together by joining strings and written under a scratch directory, from
 * which load builds a BuildManager. Arguments go into the XML as they are, without escaping, so a
 * caller passes text that is already valid there.
 */
#include "support/CatalogueFiles.h"

#include <filesystem>

#include "common/foundation/Opsys.h"
#include "common/packages/Package.h"
#include "common/packages/Repository.h"
#include "installer/download/FileFetcher.h"

namespace cataloguetest {

std::string hostBuild(const std::string& config, bool fitsHost, const std::string& extra) {
    const Opsys host;
    // Only os_version changes when fitsHost is false; the name, vendor and architecture stay those
    // of the host.
    return "<build os_name=\"" + host.name() + "\" os_vendor=\"" + host.vendor() + "\" os_version=\"" +
           (fitsHost ? host.version() : std::string("0.no.such")) + "\" os_arch=\"" + host.arch() + "\" config=\"" +
           config + "\"" + (extra.empty() ? "" : " " + extra) + "/>";
}

std::string productFile(const std::string& id, const std::string& releases) {
    return "<product id=\"" + id + "\">\n<keypackages><keypackage>" + id + "-core</keypackage></keypackages>\n" +
           releases + "</product>\n";
}

std::string vendorsFile(const std::string& entries) {
    return "<vendors><vendor><products>" + entries + "</products></vendor></vendors>\n";
}

void CatalogueDir::write(const std::string& name, const std::string& text) {
    // The name may hold directories, as in "a/b.xml", and these must exist before the file can be
    // opened. Existing directories are accepted, so several files can share one.
    std::filesystem::create_directories(std::filesystem::path(path(name)).parent_path());
    testsupport::writeFile(path(name), text);
}

std::unique_ptr<BuildManager> CatalogueDir::load(const std::string& fileName) {
    FileFetcher fetcher(dir.path + "/products.inf3", target.path);
    return std::make_unique<BuildManager>(fetcher, fileName);
}

void install(Repository& repository, const std::string& name, const std::string& version) {
    auto* p = new Package(name, version);
    p->setType('s');
    repository.addPackage(p, nullptr);
}

}  // namespace cataloguetest
