#include "installer/catalogue/Build.h"

#include <ostream>
#include <utility>

#include "common/foundation/Opsys.h"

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
