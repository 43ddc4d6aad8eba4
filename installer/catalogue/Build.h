#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "installer/catalogue/BuildInfFile.h"

class Opsys;
class Package;
class Release;

// One build of a release (or of an add-on) for one kind of operating system.
class Build {
public:
    // `deprecated` is true only for the text "true".
    Build(std::shared_ptr<Release> parent, std::string osName, std::string osVendor, std::string osVersion,
          std::string osArch, std::string osReleaseName, std::string environment, std::string config,
          const std::string& deprecated);

    // The release the build belongs to; for an add-on build, the release it is attached to. May be empty.
    const std::shared_ptr<Release>& getRelease() const { return parent; }
    const std::string& getOsName() const { return osName; }
    const std::string& getOsVendor() const { return osVendor; }
    const std::string& getOsVersion() const { return osVersion; }
    const std::string& getOsArch() const { return osArch; }
    const std::string& getOsReleaseName() const { return osReleaseName; }
    void setOsReleaseName(const std::string& name) { osReleaseName = name; }
    const std::string& getEnvironment() const { return environment; }
    // The path of the build description at the source.
    const std::string& getConfig() const { return config; }
    bool isDeprecated() const { return deprecated; }
    // Where the product's scripts read the component settings: the build description's
    // `parameters_file`, set by the build loader; empty until then.
    const std::string& getParametersFile() const { return parametersFile; }
    void setParametersFile(const std::string& path) { parametersFile = path; }
    // The directory of the catalogue file that listed the build, relative to the source.
    const std::string& getBaseDirectory() const { return baseDirectory; }
    void setBaseDirectory(const std::string& dir) { baseDirectory = dir; }
    // The build description once the build loader has read it; empty until then.
    const std::shared_ptr<BuildInfFile>& getDescription() const { return description; }
    void setDescription(std::shared_ptr<BuildInfFile> d) { description = std::move(d); }

    // The packages of the build description's `bootstrapper` element: they must be on
    // the host before the "prep" actions run. The element's actions are the component
    // model's (ComponentManager::buildActions). Appends.
    const std::vector<Package*>& getBootstrapperPackages() const { return bootstrapperPackages; }
    void addBootstrapperPackages(const std::vector<Package*>& packages);

    // The build description's own examinations, each with the directory of the
    // description on the source; the build loader appends them.
    const std::vector<BuildInfFile::examine_t>& getExaminations() const { return examinations; }
    void addExamination(const BuildInfFile::examine_t& examination) { examinations.push_back(examination); }

    // Whether the description lets components of the build be removed; false until loaded.
    bool hasUninstallSupport() const { return uninstallSupport; }
    void setUninstallSupport(bool value) { uninstallSupport = value; }
    // Whether the package manager checks the signatures of the build's packages, and
    // the key that signs them, as the description gives them; set by the build loader.
    bool isGpgCheck() const { return gpgCheck; }
    const std::string& getGpgPublicKey() const { return gpgPublicKey; }
    void setGpgCheck(bool check, const std::string& publicKey) {
        gpgCheck = check;
        gpgPublicKey = publicKey;
    }

    // Whether the build is made for that system, by the strict rule (empty fields not relaxed).
    bool isCompatible(const Opsys& system) const;
    // Whether the build is one of its parent release's own, not an add-on attached to it.
    bool isReleaseBuild() const;
    // Attaches the build to another release (an add-on build to the release it fits).
    void changeParent(const std::shared_ptr<Release>& release);

private:
    friend class BuildManager;

    std::shared_ptr<Release> parent;
    std::string osName;
    std::string osVendor;
    std::string osVersion;
    std::string osArch;
    std::string osReleaseName;
    std::string parametersFile;
    std::string environment;
    std::string config;
    std::string baseDirectory;
    bool deprecated;
    std::shared_ptr<BuildInfFile> description;
    std::vector<Package*> bootstrapperPackages;
    std::vector<BuildInfFile::examine_t> examinations;
    bool uninstallSupport = false;
    bool gpgCheck = false;
    std::string gpgPublicKey;
};

// "build for name vendor version arch[ under environment][ (config)]", the build in log lines.
std::ostream& operator<<(std::ostream& out, const Build& build);

// The builds of a release or an add-on, in catalogue order.
class BuildList {
public:
    using value_type = std::shared_ptr<Build>;
    using const_iterator = std::vector<value_type>::const_iterator;

    void add(const value_type& build) { builds.push_back(build); }
    // The first compatible build, unless a later compatible one names the system's
    // exact version and environment: then the last such one. Empty when none fits.
    value_type getBestBuild(const Opsys& system) const;

    const std::vector<value_type>& items() const { return builds; }
    bool empty() const { return builds.empty(); }
    std::size_t size() const { return builds.size(); }
    const_iterator begin() const { return builds.begin(); }
    const_iterator end() const { return builds.end(); }

private:
    std::vector<value_type> builds;
};

// Release cropping by tiers: for each product and each wanted tag only the first
// release carrying it stays in `releases`, the first release that only promotes a tag
// no release carries goes to `cropped`, and the rest go, except the installed
// release and those named in keepIds. With no wanted tags nothing changes.
void cropReleasesByTags(std::vector<std::shared_ptr<Release>>& releases, std::vector<std::shared_ptr<Release>>& cropped,
                        const std::vector<std::string>& tags, const std::vector<std::string>& keepIds);
