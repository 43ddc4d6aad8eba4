/*
 * Turns one section of a build description into a yum repository entry. Id and name are settled at
 * construction, while the address and the signature check are worked out on each call. That call
 * reads the description again, so it raises an internal error once the build is gone.
 */
#include "installer/catalogue/Build.h"
#include "installer/catalogue/BuildInfFile.h"
#include "installer/pkgmanager/SourceSection.h"
#include "installer/pkgmanager/SourceTavix.h"

namespace {

// The base constructor has already refused other letters through sectionOf, so the default case
// stands for 'x'.
const char* suffixOf(char type) {
    switch (type) {
        case 'b':
            return "dist";
        case 't':
            return "thirdparty";
        default:
            return "extras";
    }
}

}  // namespace

SourceTavixYum::SourceTavixYum(Repository* r, const FileFetcher& f, const std::shared_ptr<Build>& b, char t,
                               bool skip)
    : SourceTavix(r, f, b, t), skipGpgCheck(skip) {
    const BuildInfFile& d = description();
    const BuildInfFile::repo_t& section = pkgmanager_detail::sectionOf(d, type);
    repoId = section.yum_repo_id;
    repoName = section.yum_repo_name;
    const std::string suffix = suffixOf(type);
    // A 't' section without an id under a build id "om" becomes "om-thirdparty". Without a build
    // id the release name takes its place, as in "1.0-dist".
    if (repoId.empty())
        repoId = (d.build_repo.yum_repo_id.empty() ? d.release_name : d.build_repo.yum_repo_id) + "-" + suffix;
    // The name falls back independently of the id.
    if (repoName.empty())
        repoName = (d.build_repo.yum_repo_name.empty() ? d.release_name : d.build_repo.yum_repo_name) + " " + suffix;
}

std::string SourceTavixYum::getSourceLine() const {
    std::string address =
        (fetcher.getMirrors().empty() ? std::string() : fetcher.getMirrors().front()) + fetcher.getSubdirsOffset();
    if (!address.empty() && address[0] == '/') address = "file://" + address;
    const bool gpgcheck = !skipGpgCheck && description().gpgcheck;
    // Each value is one line of the section, the id its heading.
    pkgmanager_detail::refuseControlCharacters(repoId, "yum repository id", description());
    pkgmanager_detail::refuseControlCharacters(repoName, "yum repository name", description());
    pkgmanager_detail::refuseControlCharacters(address, "yum repository address", description());
    return "[" + repoId + "]\n" + "name=" + repoName + "\n" + "baseurl=" + address + "\n" +
           "enabled=" + (persistent ? "1" : "0") + "\n" + "gpgcheck=" + (gpgcheck ? "1" : "0") + "\n";
}
