/*
 * Matches builds against an operating system, ties each build to a release, and thins a list of
 * releases by wanted tags. A build holds its parent release while the release lists its own
 * builds, and comparing the two links tells a release's own build from an attached add-on build.
 * The cropping works on releases alone, in one pass whose result depends on their order.
 */
#include "installer/catalogue/Build.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <sstream>
#include <utility>

#include "common/foundation/Log.h"
#include "common/foundation/Opsys.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"

Build::Build(std::shared_ptr<Release> p, std::string name, std::string vendor, std::string version, std::string arch,
             std::string releaseName, std::string env, std::string conf, const std::string& deprecatedText)
    : parent(std::move(p)),
      osName(std::move(name)),
      osVendor(std::move(vendor)),
      osVersion(std::move(version)),
      osArch(std::move(arch)),
      osReleaseName(std::move(releaseName)),
      environment(std::move(env)),
      config(std::move(conf)),
      deprecated(deprecatedText == "true") {}

bool Build::isCompatible(const Opsys& system) const {
    return Opsys(osName, osVendor, osVersion, osArch, environment).isCompatible(system, false);
}

std::ostream& operator<<(std::ostream& out, const Build& b) {
    out << "build for " << b.getOsName() << " " << b.getOsVendor() << " " << b.getOsVersion() << " " << b.getOsArch();
    if (!b.getEnvironment().empty()) out << " under " << b.getEnvironment();
    if (!b.getConfig().empty()) out << " (" << b.getConfig() << ")";
    return out;
}

namespace {

std::string quotedList(const std::vector<std::string>& words) {
    std::string out;
    for (const auto& w : words) out += " '" + w + "'";
    return out;
}

}  // namespace

// An attached add-on build has a parent too, so the parent alone proves nothing: the build looks
// for itself, by address, in the parent's list.
bool Build::isReleaseBuild() const {
    if (!parent) return false;
    for (const auto& b : parent->getBuilds())
        if (b.get() == this) return true;
    return false;
}

// Only the link from build to release changes. The release's own build list is left alone, which
// is what keeps isReleaseBuild false for an attached add-on build.
void Build::changeParent(const std::shared_ptr<Release>& release) {
    if (parent)
        DebugLog() << "DEBUG: Build (addon?) " << *this << " change parent from " << parent->getShownName() << " to "
               << (release ? release->getShownName() : std::string());
    parent = release;
}

void Build::addBootstrapperPackages(const std::vector<Package*>& packages) {
    bootstrapperPackages.insert(bootstrapperPackages.end(), packages.begin(), packages.end());
}

std::shared_ptr<Build> BuildList::getBestBuild(const Opsys& system) const {
    {
        std::ostringstream os;
        os << system;
        DebugLog() << "DEBUG: BuildList::getBestBuild for " << os.str();
    }
    // With compatible builds for versions 7, 8 and 8 on a version 8 system of the same
    // environment, the first is taken as a fallback, then replaced by the second and again by the
    // third.
    std::shared_ptr<Build> best;
    for (const auto& b : builds) {
        if (!b->isCompatible(system)) {
            DebugLog() << "DEBUG: " << *b << " is not compatible";
            continue;
        }
        // The environment counts only here: the compatibility rule does not look at it.
        if (!best || (b->getOsVersion() == system.version() && b->getEnvironment() == system.environment())) best = b;
    }
    return best;
}

void cropReleasesByTags(std::vector<std::shared_ptr<Release>>& releases, std::vector<std::shared_ptr<Release>>& cropped,
                        const std::vector<std::string>& tags, const std::vector<std::string>& keepIds) {
    DebugLog() << "DEBUG: Cropping releases by tags (" << quotedList(tags) << ")";
    if (!keepIds.empty()) DebugLog() << "DEBUG: Keep releases (" << quotedList(keepIds) << ")";
    // This return comes before the clearing below, so without wanted tags `cropped` also keeps
    // what the caller had in it.
    if (tags.empty()) return;
    cropped.clear();
    // Per product: the wanted tags no release has taken yet by carrying them (A), and
    // those no release has taken by carrying or promoting them (P).
    std::map<const Product*, std::vector<std::string>> available;
    std::map<const Product*, std::vector<std::string>> promotable;
    std::vector<std::shared_ptr<Release>> staying;
    for (const auto& r : releases) {
        const Product* product = r->prod().get();
        if (!available.count(product)) {
            available[product] = tags;
            promotable[product] = tags;
        }
        std::vector<std::string>& a = available[product];
        std::vector<std::string>& p = promotable[product];
        bool matched = false;
        for (auto t = a.begin(); t != a.end();) {
            if (!r->getTags().contains(*t)) {
                ++t;
                continue;
            }
            // Every wanted tag the release carries is taken by it; the first names it.
            if (!matched) r->setCropTag(*t);
            matched = true;
            // Once carried, the tag is gone from the promotable ones too, so a release further
            // down that only promotes it is not set aside for it.
            p.erase(std::remove(p.begin(), p.end(), *t), p.end());
            t = a.erase(t);
        }
        // Promotion uses up the promotable tags only: a later release that carries the same tag
        // still finds it in `a` and stays.
        bool promoted = false;
        if (!matched) {
            for (auto t = p.begin(); t != p.end();) {
                if (r->getPromotedTags().contains(*t)) {
                    t = p.erase(t);
                    promoted = true;
                } else {
                    ++t;
                }
            }
        }
        // Staying wins over promotion, so a kept or current release never lands in `cropped`,
        // though the tags it promotes are used up all the same.
        const bool keep = std::find(keepIds.begin(), keepIds.end(), r->getId()) != keepIds.end();
        if (keep || r->isCurrent() || matched)
            staying.push_back(r);
        else if (promoted)
            cropped.push_back(r);
    }
    releases.swap(staying);
}
