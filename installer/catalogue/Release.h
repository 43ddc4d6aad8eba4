#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/packages/Version.h"

class Build;
class Product;
class Repository;

// One version of a product as the catalogue offers it, and, once the installed
// packages are known, what installing it here would mean.
class Release {
public:
    enum state_t { STATE_UNDECIDED = 0, STATE_NOT_ACTUAL = 1, STATE_ACTUAL = 2 };
    enum update_mode_t {
        MODE_NOT_CALCULATED = 0,
        MODE_INSTALL = 1,
        MODE_UPDATE = 2,
        MODE_UPGRADE = 3,
        MODE_UP2DATE = 4
    };

    // Parses the three versions; an empty text raises the empty-version error.
    Release(std::shared_ptr<Product> product, std::string id, std::string name, std::string codename,
            const std::string& version, const std::string& upgradeAllowedFrom, const std::string& nokeyupdateFrom);

    const std::shared_ptr<Product>& prod() const { return product; }
    const std::string& getId() const { return id; }
    const std::string& getName() const { return name; }
    const std::string& getCodename() const { return codename; }
    const Version& getVersion() const { return version; }
    // [epoch:]version of the installed product; empty when it is not installed.
    const std::string& getInstalledVersion() const { return installedVersion; }

    void addBuild(const std::shared_ptr<Build>& build) { builds.push_back(build); }
    const std::vector<std::shared_ptr<Build>>& getBuilds() const { return builds; }

    // The installed version of the product, from the first key package the repository knows.
    std::string calculate_current_release(Repository& repository) const;
    // Decides whether the release can be installed on the detected system and how.
    void detectState(Repository& repository);

    bool isActual() const;
    bool isCurrent() const;
    // The mode of an actual release; for one that is not actual, the internal error.
    int getUpdateMode() const;

    bool hasUpdates() const { return updates; }
    // A current release that is up to date but has components with newer builds.
    void markHasUpdates();
    // Remembers a component that a current release lacks.
    void addComponentUpdate(const std::string& componentName);
    const std::vector<std::string>& getComponentUpdates() const { return componentUpdates; }

private:
    void requireState() const;

    std::shared_ptr<Product> product;
    std::string id;
    std::string name;
    std::string codename;
    Version version;
    Version upgradeAllowedFrom;
    Version nokeyupdateFrom;
    int state = STATE_UNDECIDED;
    int updateMode = MODE_NOT_CALCULATED;
    std::string installedVersion;
    std::vector<std::shared_ptr<Build>> builds;
    std::vector<std::string> componentUpdates;
    bool updates = false;
};
