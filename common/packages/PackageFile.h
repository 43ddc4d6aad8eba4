#pragma once

#include <string>

#include "common/packages/Package.h"

// A package whose file is an .rpm; readInfo() reads the file's header through librpm.
class RPMPackage : public Package {
public:
    // Reads the RPM configuration once per process ("err_rpm_read_config" while it
    // cannot be read; the next RPMPackage tries again).
    RPMPackage(const std::string& name, const std::string& versionText);
    void readInfo() override;
};

// A package whose file is a .deb; its version compares by the Debian rule and
// readInfo() reads the control data through "dpkg -I".
class DebPackage : public Package {
public:
    DebPackage(const std::string& name, const std::string& versionText);
    void readInfo() override;
};

// An extension package described by the build's extension catalogue; it has no
// file to read.
class ExtCatalogPackage : public Package {
public:
    // An empty version: nothing to parse, so no "err_empty_version".
    explicit ExtCatalogPackage(const std::string& name);

    std::string getExtCode() const { return getProperty("EXT_CODE"); }
    std::string getExtDisplayName() const { return getProperty("EXT_DISPLAY_NAME"); }
    std::string getExtDownloadUrl() const { return getProperty("EXT_DOWNLOAD_URL"); }
    void setExtCode(const std::string& value) { setProperty("EXT_CODE", value); }
    void setExtDisplayName(const std::string& value) { setProperty("EXT_DISPLAY_NAME", value); }
    void setExtDownloadUrl(const std::string& value) { setProperty("EXT_DOWNLOAD_URL", value); }
};
