#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/messagestore/SaidSources.h"
#include "installer/catalogue/BuildInfFile.h"
#include "installer/components/Bootstrapper.h"

class Build;
class ComponentsChangeset;
class OmRadioGroup;
class Package;
class Repository;
class SystemSpecificConfigurator;

// A node of a release's component tree: a component, a radio group or a subgroup.
class OmCompNode {
public:
    // What a node is: walks and pages tell the three kinds apart by it, one virtual
    // call, where a dynamic_cast per node of trees of thousands cost a type search.
    // A node of any other class is "other", which no walk accepts.
    enum class Kind { component, radioGroup, subGroup, other };

    virtual ~OmCompNode();
    virtual Kind kind() const { return Kind::other; }
    // One character for text lists.
    virtual char getStatusMark() const = 0;
    virtual std::string getDescription() const = 0;
    // The id of the product whose release the node belongs to.
    virtual std::string getProductId() const = 0;
};

using comp_nodes_t = std::vector<std::shared_ptr<OmCompNode>>;

// The build data of a component as the build loader reads it from the build
// description; the loader fills the fields directly.
class Component {
public:
    using keypackages_t = BuildInfFile::keypackages_t;

    // Whether the component's packages are Debian packages, told by the first
    // build package; without build packages, "err_empty_comp".
    bool isDeb() const;

    // The build packages, in build-description order; owned by the repository.
    std::vector<Package*> packages;
    std::vector<Package*> bootstrapper_packages;
    std::vector<std::string> rmpackages;
    std::vector<std::string> expackages;
    std::vector<std::string> jxtemplates;
    std::vector<BuildInfFile::examine_t> examinations;
    // The component's own installation actions, read from its `bootstrapper` element.
    Bootstrapper::ActionList actions;
    std::map<std::string, std::string> properties;
    std::vector<std::string> hardwired_with;
    // Component names, or the name of a radio group one of whose alternatives is needed.
    std::vector<std::string> requires_;
    std::vector<std::string> conflicts;
    std::string name;
    std::string description;
    // "" (any system), "dedicated" or "kq".
    std::string environment;
    // Every set holds at least one name: the loader refuses empty ones.
    std::vector<keypackages_t> keypackages;
    std::set<std::string> classes;
    bool uninstall_support = true;
    bool hidden = false;
    bool show_installed_hidden = false;
};

// A component of a release: its build data and two states. The install mode says
// what the component is on this system, decided once by checkInstalled; the
// request mode what the operator or the resolver wants done with it.
class OmComponent : public OmCompNode, public Component {
public:
    // Each component as describedComponents tells it, as the operator reads them after
    // a lead-in of the catalogue (said_names).
    static ShownNames shownDescribed(const std::vector<std::shared_ptr<const OmComponent>>& components);
    enum install_mode_t : std::int32_t { NOT_CHECKED = 0, INSTALL = 1, UPGRADE = 2, UP2DATE = 3, ERROR = 4 };
    enum request_mode_t : std::int32_t { REQ_UNSPECIFIED = 0, REQ_LEAVE = 1, REQ_INSTALL = 2, REQ_REMOVE = 3 };

    // A null build is an internal error. The request mode starts as REQ_LEAVE.
    OmComponent(std::shared_ptr<Build> build, const std::string& name, const std::string& description,
                const std::string& environment, const std::vector<keypackages_t>& keypackages);
    ~OmComponent() override;

    // "REQ_LEAVE", ...; "REQ_UNKNOWN" outside the four values.
    static const char* requestModeText(int mode);

    Kind kind() const override { return Kind::component; }
    char getStatusMark() const override;
    std::string getDescription() const override;
    // The description as the catalogue spells it, as the operator reads it where the
    // catalogue's text names the component (said_names).
    ShownNames shownDescription() const;
    std::string getProductId() const override;
    // "product/name", or the bare name when the product id is empty.
    std::string getDisplayName() const;

    // The install mode; an internal error until checkInstalled has run.
    install_mode_t getInstallMode() const;
    // "install", "upgrade", "up2date" or "error".
    std::string getInstallModeText() const;
    request_mode_t getRequestMode() const { return request_mode; }
    // Sets the request without the checks of the marks.
    void setRequestMode(request_mode_t mode) { request_mode = mode; }

    bool isInstalled() const;
    // Listed and counted by the pages: not hidden, or hidden but installed and
    // marked to be shown once installed.
    bool isVisible() const { return !hidden || (show_installed_hidden && isInstalled()); }
    bool willBeRemoved() const;
    bool willBeInstalledOrUpgraded() const;
    bool willBeInstalled() const;
    bool willBeNotInstalled() const;
    bool willBeInstalledOlder() const;
    bool willBeInstalledNew() const;

    // The marks refuse what cannot be done, naming the component in the message.
    void markForInstall();
    void markForRemove();
    void markLeave();
    void markRequired();
    void setPartialUpgrade(bool partial) { partial_upgrade = partial; }

    bool isRequired() const { return required; }
    bool isPartialUpgrade() const { return partial_upgrade; }
    const std::shared_ptr<Build>& getBuild() const { return build; }
    OmRadioGroup* getRadioGroup() const { return radio_group; }

    // Appends, for each key-package set in order, its negative names, then its positive names.
    void getKeyPackages(std::vector<std::string>& names) const;

    // The values of the last check; each an internal error before the first.
    std::int64_t getLocalBuildTime() const;
    std::int64_t getServerBuildTime() const;
    std::string getLocalVersion() const;
    std::string getServerVersion() const;

    // Compares the component with the installed system and sets the install mode;
    // may append installed packages that the build description left out to `packages`.
    void checkInstalled(Repository& repository, SystemSpecificConfigurator* configurator);
    // The newest offer of a package among the build packages, the repository and the package manager.
    const Package* findLatestCandidate(const std::string& name, Repository& repository,
                                       SystemSpecificConfigurator* configurator, bool lazy) const;
    // The newest package of that name, packages of lazily loaded add-ons only when of this component's add-on.
    const Package* findLatestLazy(Repository& repository, const std::string& name) const;
    bool isKeyPackageSetInstalled(Repository& repository, const keypackages_t& set) const;
    // Whether any package the check looks for is on the host: a positive key package,
    // the provider of a key provide, or a build package. Wider than the check's own
    // verdict, and answered before it.
    bool hasAnythingInstalled(Repository& repository) const;

    // Relations under a change set (null: the default one); false across products.
    bool conflictsWith(const std::shared_ptr<const OmComponent>& other, const ComponentsChangeset* changeset) const;
    bool isHardwiredToOlder(const std::shared_ptr<const OmComponent>& other,
                            const ComponentsChangeset* changeset) const;
    bool isInConflictWith(const std::shared_ptr<const OmComponent>& other, const ComponentsChangeset* changeset) const;

    // Set by the loader for a component of a lazily loaded add-on: that add-on's build.
    std::weak_ptr<Build> lazy_addon_build;
    bool deny_implicit_removal = false;

private:
    friend class OmRadioGroup;
    friend class ComponentManager;
    friend class ComponentStatusChecker;

    void requireChecked() const;
    bool sameProduct(const OmComponent& other) const;

    std::shared_ptr<Build> build;
    OmRadioGroup* radio_group = nullptr;
    install_mode_t install_mode = NOT_CHECKED;
    request_mode_t request_mode = REQ_LEAVE;
    bool required = false;
    bool partial_upgrade = false;
    std::int64_t local_build_time = 0;
    std::int64_t server_build_time = 0;
    std::string local_version;
    std::string server_version;
};

using comp_cptr_t = std::shared_ptr<const OmComponent>;

// Each component as the operator is told of it where its name alone may not say what
// it is: its description with its name in brackets ("Mail server (mail)").
std::vector<std::string> describedComponents(const std::vector<comp_cptr_t>& components);

// Whether the component may be installed on a system of that environment (as
// `Opsys` detects it: "", "dedicated" or "kq").
bool isEnvironmentSuitable(const Component& component, const std::string& systemEnvironment);
// The same for the detected system.
bool isEnvironmentSuitable(const Component& component);
