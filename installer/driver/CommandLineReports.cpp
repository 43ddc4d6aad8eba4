#include "installer/driver/CommandLineReports.h"

#include <sstream>

#include "common/packages/Package.h"

namespace driver {

std::string describe_packages(const std::vector<const Package*>& planned) {
    std::ostringstream os;
    for (const Package* p : planned) os << p->getName() << " " << p->getVersion()->getEpochVersion() << "\n";
    return os.str();
}

}  // namespace driver
