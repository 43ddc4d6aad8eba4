#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/foundation/TextLists.h"
#include "common/messagestore/SaidSources.h"
#include "common/packages/Version.h"
#include "installer/catalogue/Build.h"

struct CatalogueSettings;
class Opsys;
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
    // Where a release may be hidden (the lower four bits) and when (the condition bits).
    enum hide_bits_t {
        HIDE_CLI = 1,
        HIDE_WEB = 2,
        HIDE_QUERY = 4,
        HIDE_OTHER = 8,
        HIDE_INTERFACES = 15,
        HIDE_IF_FILTERED = 256,
        HIDE_IF_NOT_FILTERED = 512,
        HIDE_IF_AUTOASSIGNED = 1024
    };
    // The interfaces that ask isVisible.
    enum interface_t { UI_CLI = 1, UI_WEB = 2, UI_QUERY = 4 };
    // product id -> versions of that product the release works best with, in file order.
    using best_with_t = std::multimap<std::string, std::string>;

    // Parses the three versions; an empty text raises the empty-version error.
    Release(std::shared_ptr<Product> product, std::string id, std::string name, std::string codename,
            const std::string& version, const std::string& upgradeAllowedFrom, const std::string& nokeyupdateFrom);

    const std::shared_ptr<Product>& prod() const { return product; }
    const std::string& getId() const { return id; }
    const std::string& getName() const { return name; }
    // How texts and log lines name the release: its name, or its id when it has none.
    const std::string& getShownName() const { return name.empty() ? id : name; }
    const std::string& getCodename() const { return codename; }
    const Version& getVersion() const { return version; }
    // How the pages name the release after its product's name: its codename when it
    // has one, and its version ("Onyx 1.0"); the installed release and the one offered,
    // or two of one codename, differ by nothing else.
    std::string getCodenameAndVersion() const;
    const Version& getUpgradeAllowedFrom() const { return upgradeAllowedFrom; }
    const Version& getNokeyupdateFrom() const { return nokeyupdateFrom; }
    // [epoch:]version of the installed product; empty when it is not installed.
    const std::string& getInstalledVersion() const { return installedVersion; }

    void addBuild(const std::shared_ptr<Build>& build) { builds.add(build); }
    const std::vector<std::shared_ptr<Build>>& getBuilds() const { return builds.items(); }
    const BuildList& getBuildList() const { return builds; }
    // The best build for that system (BuildList::getBestBuild), logged; empty when none fits.
    std::shared_ptr<Build> getBestBuild(const Opsys& system) const;
    // A best build exists and is not deprecated.
    bool hasSupportedBuild(const Opsys& system) const;

    // The details link as the catalogue writes it; its [NAME] macros are expanded by
    // the component settings, which know their values.
    const std::string& getDetailsUrl() const { return detailsUrl; }
    void setDetailsUrl(const std::string& url) { detailsUrl = url; }
    // Empty for the current release: the caution is about reaching the release.
    VendorText getCaution() const;
    void setCaution(const VendorText& text) { caution = text; }
    const std::string& getWhpApiVersion() const { return whpApiVersion; }
    void setWhpApiVersion(const std::string& v) { whpApiVersion = v; }
    const std::string& getDispatcherApiVersion() const { return dispatcherApiVersion; }
    void setDispatcherApiVersion(const std::string& v) { dispatcherApiVersion = v; }

    const TagSet& getTags() const { return tags; }
    void setTags(const std::string& text) { tags.parse(text); }
    const TagSet& getPromotedTags() const { return promotedTags; }
    void setPromotedTags(const std::string& text) { promotedTags.parse(text); }
    const std::string& getCropTag() const { return cropTag; }
    void setCropTag(const std::string& tag) { cropTag = tag; }
    int getHideBits() const { return hideBits; }
    void setHideBits(int bits) { hideBits = bits; }
    // The bits of a `hide_tags` text: words separated by commas and blanks; unknown words are logged and add nothing.
    static int parseHideTags(const std::string& text);
    // Whether the release's tier is shown in that interface (an interface_t) in a run
    // with those settings: its hide tags name interfaces and the runs they hide in.
    bool isVisible(int interfaceKind, const CatalogueSettings& run) const;
    // "currently installed", the crop tag, or the tags as text: the command line's
    // `list` prints it as it is, and scripts read those English words there.
    std::string getStatusLabel() const;

    const best_with_t& getBestWith() const { return bestWith; }
    void addBestWith(const std::string& productId, const std::string& versionText);
    // Whether this release's product lists the other release's product as incompatible; one-sided.
    bool isIncompatibleWith(const Release& other) const;

    bool isSelected() const { return selected; }
    void setSelected(bool value) { selected = value; }

    // The installed version of the product, from the first key package the repository knows.
    std::string calculate_current_release(Repository& repository) const;
    // Decides whether the release can be installed on the detected system and how.
    void detectState(Repository& repository);

    bool isActual() const;
    bool isCurrent() const;
    // The mode of an actual release; for one that is not actual, the internal error.
    int getUpdateMode() const;
    // "install", "update", "upgrade" or "up2date" ("update" when an up-to-date release has updates).
    std::string getUpdateModeName() const;
    // As getUpdateModeName, but both kinds of upgrade are "upgrade".
    std::string getOperationName() const;

    bool hasUpdates() const { return updates; }
    // A current release that is up to date but has components with newer builds.
    void markHasUpdates();
    // Remembers a component that a current release lacks.
    void addComponentUpdate(const std::string& componentName);
    const std::vector<std::string>& getComponentUpdates() const { return componentUpdates; }

private:
    void requireState() const;
    // The mode as a name, by the given names of update and upgrade.
    std::string modeName(const char* update, const char* upgrade) const;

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
    BuildList builds;
    best_with_t bestWith;
    std::string detailsUrl;
    VendorText caution;
    std::string whpApiVersion;
    std::string dispatcherApiVersion;
    TagSet tags{true};
    TagSet promotedTags{false};
    std::string cropTag;
    int hideBits = 0;
    bool selected = false;
    std::vector<std::string> componentUpdates;
    bool updates = false;
};
