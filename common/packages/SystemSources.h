#pragma once

#include <string>
#include <vector>

#include "common/packages/Repository.h"

// The installed packages of a Debian or Ubuntu host, read through dpkg-query.
class SourceSysDeb : public Source {
public:
    explicit SourceSysDeb(Repository* repository);
    void readPackagesBrief() override;
    // The Debian packages' brief list carries everything that is read.
    void readPackagesFull() override;
    // The installed version without its Debian revision, or "" when not installed.
    bool readsInstalledPackages() const override;
    std::string getPkgVersionFromSystemDirectly(const std::string& name) override;

    // The brief list query, started without a shell: one record for every package
    // of the dpkg database, with its status.
    static std::vector<std::string> briefArguments();
    // The same as a shell command line.
    static std::string briefCommand();
    // The records of briefCommand's output that are read: those of installed and
    // held packages, without the status line, one provide a line.
    static std::string briefRecords(const std::string& output);
    // The same, in place: text, the output, becomes its records.
    static void keepBriefRecords(std::string& text);
    // The installed version without its Debian revision from the two lines of the
    // status and version query of one package, or "" when it is not installed.
    static std::string installedVersionOf(const std::vector<std::string>& lines);
};

// The installed packages of an RPM host, read through rpm.
class SourceSysRPM : public Source {
public:
    explicit SourceSysRPM(Repository* repository);
    void readPackagesBrief() override;
    // Replaces the brief records by full ones, through the installed-package cache file.
    void readPackagesFull() override;
    // The installed version (no epoch, no release), or "" when not installed exactly once.
    bool readsInstalledPackages() const override;
    std::string getPkgVersionFromSystemDirectly(const std::string& name) override;

    static std::string briefCommand();
    // Without the shell's redirection: the output is copied into the cache file.
    static std::string fullCommand();
    static const char* const cacheFile;  // "/tmp/omnisetup_system_packages.cache"
};
