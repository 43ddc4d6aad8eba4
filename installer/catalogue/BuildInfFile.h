#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "installer/catalogue/CatalogueSettings.h"
#include "installer/download/DownloadPolicy.h"

class Package;
class TiXmlElement;

// A build description: for one product release on one kind of operating system,
// its components with their packages, installation types, component groups,
// package repositories, extension packages, signing key and installation actions.
// The constructor reads the whole file into plain records; nothing is read later,
// and the records never change. The packages made here live for the whole run,
// like every package a repository lists: the build loader hands them on, nobody
// deletes them.
class BuildInfFile {
public:
    // One `keypackages` element of a component: how an installation of the
    // component is recognised on the host.
    struct keypackages_t {
        std::vector<std::string> positive;  // packages that must be installed
        std::vector<std::string> negative;  // packages that must not be installed
        std::vector<std::string> provides;  // capabilities an installed package must provide
    };

    // One `examine` element of a build or of a component.
    struct examine_t {
        std::string scope;
        std::string name;
        std::string script;
        std::string launcher;
        std::string options;
        // Where the script lies on the source, ending in "/"; set by the build loader.
        std::string directory;
        bool always = false;
    };

    struct repo_t {
        std::string dir;
        std::string headers_file;
        bool persistent = false;
        std::string yum_repo_id;
        std::string yum_repo_name;
    };

    struct group_t {
        std::string name;
        std::string description;
        bool radio = false;
        // The member marked default; "" when none is.
        std::string default_name;
        std::vector<std::string> components;
        std::vector<group_t> subgroups;
        // The group had a `switch_rules` element, even an empty one.
        bool has_switch_rules = false;
        std::vector<std::pair<std::string, std::string>> switch_rules;  // (from, to)
    };

    struct insttype_t {
        std::string name;
        std::string description;
        std::vector<std::string> components;  // never empty
    };

    // Copies of elements that the component model reads after the file is gone.
    using element_ptr = std::shared_ptr<const TiXmlElement>;

    struct component_t {
        std::string name;
        std::string description;
        std::string environment;
        std::vector<std::string> requires_;
        std::vector<std::string> hardwired_with;
        std::vector<std::string> conflicts;
        std::vector<keypackages_t> keypackages;
        std::vector<std::string> expackages;
        std::vector<std::string> rmpackages;
        std::vector<std::string> jxtemplates;
        std::vector<Package*> bootstrapper_packages;
        element_ptr bootstrapper;
        std::vector<Package*> packages;
        std::vector<std::string> classes;
        std::vector<examine_t> examinations;
        // The `settings` element of the last package that has one; null when none has.
        element_ptr settings;
        bool uninstall_support = true;
        bool hidden = false;
        bool show_installed_hidden = false;
        bool deny_implicit_removal = false;
    };

    // The name of the record an `include` element gives; the build loader refuses it.
    static const char* const includeRecordName;  // "dummy_component_name_for_include"

    // Given the root element of a catalogue file or description before anything
    // else of it is read: the driver's check of the installer version the file
    // demands, whose marker exception passes through the reading untouched.
    using RootCheck = std::function<void(const TiXmlElement* root)>;

    // Reads the file at localPath (the fetched copy); configPath is the build's
    // `config` as the catalogue names it, for messages and for the loader. The
    // root check, when given, sees the root first, whatever its name. The run's
    // settings decide whether and where the extension feed is asked, and the run's
    // downloads (those of the fetcher that brought the file) how often. A pending
    // termination signal ends the reading between components.
    BuildInfFile(const std::string& localPath, const std::string& configPath, const RootCheck& rootCheck = RootCheck(),
                 const CatalogueSettings& settings = CatalogueSettings(),
                 const DownloadPolicy& feedDownloads = DownloadPolicy());
    ~BuildInfFile();
    BuildInfFile(const BuildInfFile&) = delete;
    BuildInfFile& operator=(const BuildInfFile&) = delete;

    std::vector<group_t> groups;
    std::vector<insttype_t> insttypes;
    std::string config;
    std::string product_id;
    std::vector<std::vector<std::string>> keypackages;
    std::vector<std::string> upgrade_codes;
    std::vector<std::string> product_codes;
    std::string release_id;
    std::string release_name;
    std::string codename;
    std::string version;
    std::string upgrade_allowed_from;
    std::string parameters_file;
    std::string os_name;
    std::string os_vendor;
    std::string os_version;
    std::string os_release_name;
    std::string os_arch;
    std::string environment;
    std::string jx_template_prefix;
    std::string jx_template_suffix;
    std::string apt_source;
    std::string persistent_apt_source;
    std::string deprecated;
    bool send_feedback = false;
    bool uninstall_support = false;
    std::vector<examine_t> examinations;
    std::vector<Package*> bootstrapper_packages;
    element_ptr bootstrapper;
    bool gpgcheck = false;
    std::string gpg_public_key;
    repo_t build_repo;
    repo_t thirdparty_repo;
    repo_t extras_repo;
    std::vector<Package*> thirdparty_packages;
    std::vector<Package*> ext_packages;
    std::vector<std::shared_ptr<component_t>> components;
    std::vector<std::string> preferred_packages;
    std::vector<std::string> force_remove_packages;
    std::vector<std::string> removable_packages;

private:
    class Reader;
};
