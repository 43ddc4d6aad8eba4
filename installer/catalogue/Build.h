#pragma once

#include <iosfwd>
#include <memory>
#include <string>

class Opsys;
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
    const std::string& getEnvironment() const { return environment; }
    // The path of the build description at the source.
    const std::string& getConfig() const { return config; }
    bool isDeprecated() const { return deprecated; }
    // Where the product's scripts read the component settings: the build description's
    // `parameters_file`, set by the build loader; empty until then.
    const std::string& getParametersFile() const { return parametersFile; }
    void setParametersFile(const std::string& path) { parametersFile = path; }

    // Whether the build is made for that system, by the strict rule (empty fields not relaxed).
    bool isCompatible(const Opsys& system) const;

private:
    std::shared_ptr<Release> parent;
    std::string osName;
    std::string osVendor;
    std::string osVersion;
    std::string osArch;
    std::string osReleaseName;
    std::string parametersFile;
    std::string environment;
    std::string config;
    bool deprecated;
};

// "build for name vendor version arch[ under environment][ (config)]", the build in log lines.
std::ostream& operator<<(std::ostream& out, const Build& build);
