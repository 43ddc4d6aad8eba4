/*
 * Works out which operating system the program runs on and decides whether two system descriptions
 * fit together. Detection reads the release files under a root folder, then the container state,
 * then uname, and lets the static overrides replace any of the results. The default constructor
 * detects once per process and shares that result, so overrides must be set before the first such
 * object is made. Descriptions built from explicit values skip detection.
 */
#include "common/foundation/Opsys.h"

#include <sys/stat.h>
#include <sys/utsname.h>

#include <fstream>
#include <mutex>
#include <ostream>

#include "common/foundation/BoostRegex.h"
#include "common/foundation/Log.h"

std::string Opsys::overrideName;
std::string Opsys::overrideVendor;
std::string Opsys::overrideVersion;
std::string Opsys::overrideArch;
std::string Opsys::overrideEnvironment;

namespace {
// Follows symbolic links, and any stat failure, not just a missing file, counts as absent.
bool file_exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

bool is_dir(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Without the separator the whole text is the major part, as find gives npos: both "12" and "12.5"
// yield "12".
std::string major_of(const std::string& version, char sep) { return version.substr(0, version.find(sep)); }

bool one_of(const std::string& v, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (v == n) return true;
    return false;
}
}  // namespace

Opsys::opsys_detect::opsys_detect(const std::string& root) {
    // Release files.
    const std::string lsb = root + "/etc/lsb-release";
    bool done = false;
    if (file_exists(lsb)) {
        std::ifstream in(lsb);
        // The first group is greedy, so a line splits at its last "="; quotes around a value would
        // stay in it.
        static const boost::regex keyValue("^(.+)=(.+)$");
        std::string line;
        while (std::getline(in, line)) {
            boost::smatch m;
            if (!boost::regex_match(line, m, keyValue)) continue;
            if (m[1] == "DISTRIB_ID")
                vendor = m[2];
            else if (m[1] == "DISTRIB_RELEASE")
                version = m[2];
        }
        // Both values are needed; if either is missing, the distribution's own release file is
        // tried as well.
        done = !vendor.empty() && !version.empty();
    }
    if (!done) {
        static const std::pair<const char*, const char*> releaseFiles[] = {
            {"/etc/debian_version", "Debian"},         {"/etc/oracle-release", "Oracle"},
            {"/etc/CloudLinux-release", "CloudLinux"}, {"/etc/almalinux-release", "AlmaLinux"},
            {"/etc/rocky-release", "Rocky"},           {"/etc/redhat-release", "RedHat"}};
        // The first file that exists decides, so the order matters: redhat-release comes last
        // because derived distributions commonly carry it beside their own file.
        for (const auto& rf : releaseFiles) {
            const std::string path = root + rf.first;
            if (!file_exists(path)) continue;
            vendor = rf.second;
            std::ifstream in(path);
            std::string line;
            std::getline(in, line);
            // Takes the first run of digits and dots: "CentOS Linux release 7.9.2009 (Core)" gives
            // "7.9.2009". A line without digits, such as "bookworm/sid", does not match and leaves
            // the version as it was.
            static const boost::regex versionRe("[^0-9.]* ?([0-9.]+) ?.*");
            boost::smatch m;
            if (boost::regex_match(line, m, versionRe)) {
                version = m[1];
                // The prefix becomes part of the version, and so of its major part: "Red Hat
                // Enterprise Linux release 8.6 (Ootpa)" gives "el8.6", whose major is "el8".
                if (line.find("Enterprise Server") != std::string::npos)
                    version = "es" + version;
                else if (line.find("Enterprise Linux") != std::string::npos)
                    version = "el" + version;
                if (vendor == "RedHat") {
                    static const std::pair<const char*, const char*> refine[] = {{"CentOS", "CentOS"},
                                                                                 {"CloudLinux", "CloudLinux"},
                                                                                 {"Quandelor", "KQLinux"},
                                                                                 {"AlmaLinux", "AlmaLinux"},
                                                                                 {"Rocky", "Rocky"}};
                    // Derived systems that have only redhat-release are told apart by the name in
                    // its line; with no name found the vendor stays RedHat.
                    for (const auto& r : refine)
                        if (line.find(r.first) != std::string::npos) {
                            vendor = r.second;
                            break;
                        }
                }
            }
            break;
        }
    }

    // Container of the platform.
    if (is_dir(root + "/proc/kq") && vendor != "CloudLinux") {
        std::ifstream in(root + "/proc/self/status");
        static const boost::regex envId("^envID:[[:space:]]*([[:digit:]]+)$");
        std::string line;
        while (std::getline(in, line)) {
            boost::smatch m;
            if (boost::regex_match(line, m, envId)) {
                // Testing the digits as text avoids overflow on a long number: "0" and "000" set
                // nothing, "101" does.
                if (m[1].str().find_first_not_of('0') != std::string::npos) environment = "kq";  // above 0
                break;
            }
        }
    }

    // These come from the running kernel, not from the root folder given.
    struct utsname u;
    if (::uname(&u) == 0) {
        arch = u.machine;
        name = u.sysname;
    }

    // Applied last so that they win over everything detected; an empty override leaves the
    // detected value.
    if (!overrideName.empty()) name = overrideName;
    if (!overrideVendor.empty()) vendor = overrideVendor;
    if (!overrideVersion.empty()) version = overrideVersion;
    if (!overrideArch.empty()) arch = overrideArch;
    if (!overrideEnvironment.empty()) environment = overrideEnvironment;

    DebugLog() << "Got OS name " << name << ", vendor " << vendor << ", version " << version << ", arch " << arch
           << ", environment " << environment;
}

Opsys::Opsys() {
    static std::once_flag once;
    static std::shared_ptr<const opsys_rep> detected;
    // Threads arriving together wait for the one detection; if it throws, the next caller tries
    // again.
    std::call_once(once, [] { detected = std::make_shared<opsys_detect>(); });
    rep = detected;
}

Opsys::Opsys(const std::string& name, const std::string& vendor, const std::string& version, const std::string& arch,
             const std::string& environment)
    : rep(std::make_shared<opsys_rep>(name, vendor, version, arch, environment)) {}

bool Opsys::isDebian() const { return one_of(vendor(), {"Debian", "Ubuntu"}); }

bool Opsys::isRedHat() const {
    return one_of(vendor(), {"CentOS", "RedHat", "CloudLinux", "KQLinux", "AlmaLinux", "Rocky"});
}

// Not symmetric in the architecture: this object is the system at hand and the other is what must
// fit it. Vendor and name must be equal, and in relaxed mode an empty value on either side matches
// anything.
bool Opsys::isCompatible(const Opsys& other, bool relaxed) const {
    auto loose = [relaxed](const std::string& a, const std::string& b) {
        return a == b || (relaxed && (a.empty() || b.empty()));
    };
    if (!loose(vendor(), other.vendor())) return false;
    if (!loose(name(), other.name())) return false;

    const std::string& rv = version();
    const std::string& dv = other.version();
    bool versionOk = loose(rv, dv);
    // For these vendors an equal major version is enough: "8.6" fits "8.9". Ubuntu is not listed,
    // so "22.04" and "22.10" do not fit.
    if (!versionOk && one_of(vendor(), {"Debian", "CentOS", "RedHat", "CloudLinux", "KQLinux", "AlmaLinux", "Rocky"}))
        versionOk = major_of(rv, '.') == major_of(dv, '.');
    if (!versionOk && vendor() == "Microsoft") versionOk = major_of(rv, '-') == major_of(dv, '-');
    if (!versionOk) return false;

    const std::string& ra = arch();
    const std::string& da = other.arch();
    if (loose(ra, da)) return true;
    // uname may report a lower or higher x86 level than the other side names, and only some pairs
    // pass: i386 here accepts i686 there, but i686 here does not accept i386.
    if (da == "i686" && one_of(ra, {"i586", "i486", "i386"})) return true;
    if (da == "i586" && one_of(ra, {"i486", "i386"})) return true;
    return false;
}

void Opsys::print(std::ostream& out) const {
    out << "'" << vendor() << "' '" << name() << "' '" << version() << "' '" << arch() << "'";
    if (!environment().empty()) out << " under " << environment();
}

std::ostream& operator<<(std::ostream& out, const Opsys& os) {
    os.print(out);
    return out;
}
