#include "installer/reports/PackagesReporter.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "common/foundation/Log.h"
#include "common/messagestore/Messages.h"
#include "common/packages/InternedNames.h"
#include "common/packages/Package.h"
#include "common/packages/Repository.h"
#include "common/packages/Version.h"
#include "installer/reports/Columns.h"
#include "installer/reports/ListingXml.h"

// The passes this source makes its listing (SaidSources.h) and its report's answer
// (Reporter.h) with: defined here and nowhere else, which the check of the passes over
// the tree holds.
struct PackagesReporterListingPass {
    static PackageListing of(std::string text) { return PackageListing(std::move(text)); }
};
struct PackagesReporterReportPass {
    static ReportListing of(std::string text) { return ReportListing(std::move(text)); }
};

namespace {

// A package of that name and, unless the architecture text is empty, of that architecture.
bool packageMatches(const Package& package, const char* name, const std::string& arch) {
    if (std::strcmp(package.getName(), name) != 0) return false;
    return arch.empty() || arch == (package.getArch() ? package.getArch() : "");
}

// A Debian package as apt-get names one of a version ("name=version", with ":arch"
// unless it fits every architecture), so that the operator can ask apt about it;
// any other in the package model's own form.
std::string shown(const Package& package) {
    const Version* version = package.getVersion();
    if (!dynamic_cast<const DebVersion*>(version)) {
        std::ostringstream os;
        os << package;
        return os.str();
    }
    const std::string arch = package.getArch() ? package.getArch() : "";
    return std::string(package.getName()) + (arch.empty() || arch == "all" ? "" : ":" + arch) + "=" +
           version->toString();
}

const char* const actionNames[] = {"install", "upgrade", "remove"};
const char* const actionMarks[] = {". [I] ", ". [U] ", ". [R] "};

// One group of the XML form and its totals. Sizes and totals are 64-bit: a
// planned transaction passes 2 GiB easily, and a total that wraps negative tells
// a program reading it that nothing is to be downloaded.
struct Group {
    explicit Group(const char* name) : element(name) {}
    TiXmlElement element;
    int counts[3] = {0, 0, 0};
    std::int64_t bytes = 0;
};

}  // namespace

PackagesReporter::PkgEntry::PkgEntry(const Package* p, int a) : package(p), action(a) {
    DebugLog() << "create pkgentry " << *package << " " << action;
}

PackagesReporter::PackagesReporter(const packages_t* p, Repository* r) : Reporter(ok), packages(p), repository(r) {}

std::vector<PackagesReporter::PkgEntry> PackagesReporter::makeEntries() const {
    std::vector<PkgEntry> entries;
    // A removal reaches the list both through its placeholder and through the
    // obsoletes of the placeholder (or of two listed packages): it is one removal.
    std::set<std::pair<const Package*, int>> seen;
    auto add = [&](const Package* package, int action) {
        if (seen.insert({package, action}).second) entries.emplace_back(package, action);
    };
    Repository& repo = *repository;
    const packages_t& list = *packages;
    for (const Package* p : list) {
        if (p->getType() == 'd' && !p->getObsoletes().empty()) {
            // A placeholder stands for removing the installed package its first obsoletes entry names.
            if (const Package* installed = repo.findInstalled(internName(p->getObsoletes()[0]->getName())))
                add(installed, PkgEntry::REMOVE);
            continue;
        }
        add(p, repo.findInstalled(p->getName()) ? PkgEntry::UPGRADE : PkgEntry::INSTALL);
    }
    for (const Package* p : list) {
        const auto range = repo.findObsoletedBy(p);
        for (auto it = range.first; it != range.second; ++it) {
            const Package* obsoleted = it->second;
            if (obsoleted->getType() != 's') continue;
            // A new version that obsoletes its own older one replaces it: that is its upgrade.
            const bool listed = std::any_of(list.begin(), list.end(), [&](const Package* q) {
                return packageMatches(*q, obsoleted->getName(), std::string());
            });
            if (!listed) add(obsoleted, PkgEntry::REMOVE);
        }
    }
    std::stable_sort(entries.begin(), entries.end(), [](const PkgEntry& a, const PkgEntry& b) {
        if (a.action != b.action) return a.action < b.action;
        return std::strcmp(a.package->getName(), b.package->getName()) < 0;
    });
    return entries;
}

std::vector<PackagesReporter::PkgEntry> PackagesReporter::listedEntries() const {
    std::vector<PkgEntry> entries = makeEntries();
    entries.erase(
        std::remove_if(entries.begin(), entries.end(),
                       [](const PkgEntry& e) { return e.action == PkgEntry::INSTALL && e.package->getType() == 'd'; }),
        entries.end());
    return entries;
}

PackageListing PackagesReporter::listing() const {
    std::ostringstream os;
    int counter = 0;
    for (const PkgEntry& e : listedEntries())
        os << rightInWidth(std::to_string(++counter), 3) << actionMarks[e.action] << shown(*e.package) << "\n";
    if (counter == 0) os << Messages::getMessage(msg::packages_no_reqpackages) << "\n";
    return PackagesReporterListingPass::of(os.str());
}

void PackagesReporter::list(ListingOut& out) const {
    if (out.form() != OutputForm::xml) return out.write(PackagesReporterReportPass::of(listing().text()));
    const std::vector<PkgEntry> entries = makeEntries();
    Group system("system_packages");
    Group build("build_packages");
    for (const PkgEntry& e : entries) {
        Group* group = nullptr;
        if (e.action == PkgEntry::REMOVE)
            group = &system;
        else if (e.package->getType() == 'b')
            group = &build;
        else if (e.package->getType() == 'u')
            group = &system;
        if (!group) continue;
        const Version* version = e.package->getVersion();
        TiXmlElement* element = appendElement(group->element, "package");
        element->SetAttribute("action", actionNames[e.action]);
        element->SetAttribute("name", e.package->getName());
        element->SetAttribute("version", version ? version->getEpochVersion() : Version().getEpochVersion());
        element->SetAttribute("release", version ? std::string(version->getRelease()) : std::string());
        element->SetAttribute("arch", e.package->getArch() ? e.package->getArch() : "");
        element->SetAttribute("size", std::to_string(e.package->getSize()));
        ++group->counts[e.action];
        if (e.action != PkgEntry::REMOVE) group->bytes += e.package->getSize();
    }
    system.element.SetAttribute("install_num", system.counts[PkgEntry::INSTALL]);
    system.element.SetAttribute("upgrade_num", system.counts[PkgEntry::UPGRADE]);
    system.element.SetAttribute("remove_num", system.counts[PkgEntry::REMOVE]);
    system.element.SetAttribute("bytes", std::to_string(system.bytes));
    TiXmlElement kernel("kernel_packages");
    kernel.SetAttribute("install_num", 0);
    kernel.SetAttribute("bytes", 0);
    build.element.SetAttribute("install_num", build.counts[PkgEntry::INSTALL]);
    build.element.SetAttribute("upgrade_num", build.counts[PkgEntry::UPGRADE]);
    build.element.SetAttribute("remove_num", 0);
    build.element.SetAttribute("bytes", std::to_string(build.bytes));
    TiXmlElement groups("packages");
    groups.InsertEndChild(system.element);
    groups.InsertEndChild(kernel);
    groups.InsertEndChild(build.element);
    out.write(PackagesReporterReportPass::of(xmlDocument(&groups)));
}
