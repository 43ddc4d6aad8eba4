#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/messagestore/Said.h"
#include "common/messagestore/SaidSources.h"
#include "installer/catalogue/BuildInfFile.h"

class Addon;
class Build;
class FileFetcher;
class Product;
class Release;
class Repository;
class TiXmlElement;

// The catalogue manager: downloads the vendor's catalogue files through the fetcher
// when it is made, and keeps what they describe as a list of releases (each with its
// product and builds) and a list of add-ons. Every later question about products,
// releases and builds goes through it.
class BuildManager {
public:
    // A walk over the loaded catalogue; see accept().
    class Visitor {
    public:
        virtual void visitRelease(std::shared_ptr<Release> release) = 0;
        // After the builds of that release.
        virtual void finishRelease(std::shared_ptr<Release> release);
        virtual void visitAddon(Addon& addon) = 0;
        virtual void visitBuild(Build& build) = 0;
        virtual ~Visitor();
    };

    // A product or add-on file the vendors file names; only used while loading.
    struct ProductRef {
        std::string id;
        std::string name;
        std::string reference;  // relative to the catalogue's source
        bool hidden_to_install = false;
        bool lazy = false;  // listed as `lazy_addon`
        std::vector<std::string> incompatible_products;
    };

    // Called with the root element of the catalogue file, of each product file and
    // of a catalogue that is a single build description, before the rest is read;
    // the driver passes its check of the required installer version, whose marker
    // exception passes through the loading untouched.
    using RootCheck = BuildInfFile::RootCheck;

    // Loads everything; an empty file name tries "products.inf3", then "versions.inf3".
    // Every failure is an exception. The fetcher is used only here.
    BuildManager(FileFetcher& fetcher, const std::string& fileName,
                 const CatalogueSettings& settings = CatalogueSettings(), const RootCheck& rootCheck = RootCheck());
    ~BuildManager();
    BuildManager(const BuildManager&) = delete;
    BuildManager& operator=(const BuildManager&) = delete;

    // The cropped releases, then the main list, each release followed by its builds;
    // then the add-ons. The walk runs over a copy, so a visitor may remove releases.
    void accept(Visitor& visitor);

    // What the run tells the catalogue: the build descriptions read later for this
    // catalogue are read with these, and the releases are shown by them.
    const CatalogueSettings& settings() const { return given; }
    // The command syntax names its command and tiers only after the catalogue is read.
    void setSettings(const CatalogueSettings& settings) { given = settings; }

    // ---- queries; "main" reads the main list, "all" the cropped list and then the main list
    // all: the cropped list followed by the main list; otherwise a copy of the main list.
    std::vector<std::shared_ptr<Release>> getReleases(bool all = false) const;
    // The main list itself, for walks that change nothing: valid until the next change.
    const std::vector<std::shared_ptr<Release>>& mainReleases() const { return releases; }
    std::shared_ptr<Release> getRelease(const std::string& releaseId) const;  // main
    std::shared_ptr<Product> getProduct(const std::string& productId) const;  // all
    std::string getCurrentReleaseId(const std::string& productId) const;      // main
    // The version part of the current release's version.
    std::string getCurrentVersion(const std::string& productId) const;  // main
    // The product's name and its current version, as the operator reads them after a
    // lead-in of the catalogue (said_names).
    ShownNames shownCurrentRelease(const Product& product) const;
    // The product's name as the catalogue spells it (said_names); empty for a product the
    // catalogue does not hold.
    ShownNames shownProductName(const std::string& productId) const;
    // A release as the releases page lists it: its product's name, its codename when it
    // has one, and its version; or, with every version listed, by its own name.
    ShownNames shownRelease(const Release& release) const;
    ShownNames shownReleaseName(const Release& release) const;
    // The release's label as the wizards show it to the operator: the installed release
    // in the run's language; tiers and crop tags are the catalogue's own words.
    Said shownLabel(const Release& release) const;
    // Of the first actual release that has an installed version.
    std::string getInstalledVersion(const std::string& productId) const;   // main
    std::string getSelectedVersion(const std::string& productId) const;    // main
    std::string getSelectedReleaseId(const std::string& productId) const;  // all
    std::vector<std::string> getSelectedReleaseIds() const;                // all
    bool isProductSelected(const std::string& productId) const;            // all
    std::vector<std::string> getCurrentProductIds() const;                 // main
    // The first release of the highest version above "0"; "" when none.
    std::string getLatestReleaseId(const std::string& productId) const;                                    // main
    std::shared_ptr<Release> findRelease(const std::string& productId, const std::string& version) const;  // main
    const std::vector<std::shared_ptr<Addon>>& getAddons() const { return addons; }
    // Filled by checkUpgradeSupport.
    const std::vector<Said>& getUpgradeNotes() const { return upgradeNotes; }

    // ---- changes
    void detectInstalledReleases(Repository& repository);
    void cropReleasesByTags(const std::vector<std::string>& tags, const std::vector<std::string>& keepIds);
    // Drops releases that are not actual, and those of products that conflict with an
    // installed one; the release a product has installed always stays.
    void removeNotActualReleases();
    // Drops clean installations of products hidden for clean installation.
    void removeHiddenReleases();
    void removeRelease(const std::weak_ptr<Release>& release);
    // Selects release releaseId of the product (of every product when productId is
    // empty) and unselects the product's others; raises a user error with advice when
    // nothing was selected.
    void selectRelease(const std::string& productId, const std::string& releaseId);
    void unselectProduct(const std::string& productId);
    void unselectAll();
    // The latest release of the default product, offered when no release is current;
    // empty when some release is current or the default product has none.
    std::string getDefaultReleaseId() const;
    // Notes, for each installed product, when a newer release of the tiers cannot be
    // reached from the installed version, naming the highest one that can.
    void checkUpgradeSupport(const std::vector<std::string>& tags);

private:
    class Loader;
    class ConflictCollector;

    // Builds point back at their releases. Every release the loading made, kept or
    // dropped later, has its cycles broken when the manager goes or its loading
    // fails, so that a process that loads catalogues again and again (the web
    // wizard) does not keep every one of them.
    void breakBuildCycles();

    // The releases of each product, in list order: the queries ask per product,
    // and a catalogue of many products would otherwise be walked whole for each.
    // Made on first use after each change of the lists.
    struct ProductIndex {
        std::unordered_map<std::string, std::vector<Release*>> main;
        std::unordered_map<std::string, std::vector<Release*>> all;  // the cropped ones first
    };
    const std::vector<Release*>& mainOf(const std::string& productId) const;
    const std::vector<Release*>& allOf(const std::string& productId) const;
    const ProductIndex& byProduct() const;
    void listsChanged() { index.reset(); }

    CatalogueSettings given;
    std::vector<std::shared_ptr<Release>> releases;
    std::vector<std::shared_ptr<Release>> cropped;
    std::vector<std::weak_ptr<Release>> made;
    std::vector<std::shared_ptr<Addon>> addons;  // ascending by version
    std::string currentFile;
    std::vector<Said> upgradeNotes;
    mutable std::unique_ptr<ProductIndex> index;
};
