#include "installer/transaction/apt/DpkgActivity.h"

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <utility>

#include <boost/filesystem.hpp>

namespace {

// One stat file's process group, when its command name is dpkg. The command name
// stands in parentheses and may hold blanks and parentheses itself: the fields
// after it begin after the last ')'.
bool is_dpkg_of_group(const std::string& stat, pid_t group) {
    const std::size_t open = stat.find('(');
    const std::size_t close = stat.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open) return false;
    if (stat.compare(open + 1, close - open - 1, "dpkg") != 0) return false;
    std::istringstream rest(stat.substr(close + 1));
    std::string state;
    long parent = 0, processGroup = 0;
    if (!(rest >> state >> parent >> processGroup)) return false;
    return processGroup == static_cast<long>(group);
}

}  // namespace

bool dpkg_runs_in_group(pid_t group, const std::string& procRoot) {
    namespace fs = boost::filesystem;
    boost::system::error_code ec;
    for (fs::directory_iterator it(procRoot, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream file((it->path() / "stat").string());
        const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (is_dpkg_of_group(stat, group)) return true;
    }
    return false;
}

DpkgActivity::DpkgActivity(std::string dpkgDirectory, std::string procRoot)
    : dpkgDirectory(std::move(dpkgDirectory)), procRoot(std::move(procRoot)) {
    note();
}

bool DpkgActivity::changingNow(pid_t group) const { return dpkg_runs_in_group(group, procRoot); }

// The status file is replaced whenever dpkg ends a run or sums up its journal, and
// the journal folder gains an entry with each change of a package's state. The
// entries are named, not timed: two changes within one tick of the file clock
// would leave the same time.
std::string DpkgActivity::stateFingerprint() const {
    namespace fs = boost::filesystem;
    std::string print = file_fingerprint(dpkgDirectory + "/status");
    std::set<std::string> journal;
    boost::system::error_code ec;
    for (fs::directory_iterator it(dpkgDirectory + "/updates", ec), end; !ec && it != end; it.increment(ec))
        journal.insert(it->path().filename().string());
    for (const std::string& entry : journal) print += " " + entry;
    return print;
}
