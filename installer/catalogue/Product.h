#pragma once

#include <string>
#include <vector>

// A product of the vendor as the catalogue lists it; immutable once loaded.
class Product {
public:
    using keypackages_t = std::vector<std::vector<std::string>>;

    // What the catalogue says of a product beyond its identity; everything empty
    // for a product made from a single build description.
    struct Details {
        // Releases are not offered for a clean installation; an installed product is still updated.
        bool hidden_to_install = false;
        std::vector<std::string> upgrade_codes;
        std::vector<std::string> product_codes;
        std::string active_icon;
        std::string disabled_icon;
        std::string product_site;
        // Where upgrade notes send the operator whose version cannot be upgraded.
        std::string upgrade_article;
        // Ids of products that cannot share a server with this one.
        std::vector<std::string> incompatible_products;
    };

    Product(std::string id, std::string name, keypackages_t keypackages = keypackages_t());
    Product(std::string id, std::string name, keypackages_t keypackages, Details details);

    const std::string& getId() const { return id; }
    const std::string& getName() const { return name; }
    // Groups of package names by which an installation of the product is recognised.
    const keypackages_t& keypackages() const { return keyPackages; }
    bool isHiddenToInstall() const { return details.hidden_to_install; }
    const std::vector<std::string>& getUpgradeCodes() const { return details.upgrade_codes; }
    const std::vector<std::string>& getProductCodes() const { return details.product_codes; }
    const std::string& getActiveIcon() const { return details.active_icon; }
    const std::string& getDisabledIcon() const { return details.disabled_icon; }
    const std::string& getProductSite() const { return details.product_site; }
    const std::string& getUpgradeArticle() const { return details.upgrade_article; }
    const std::vector<std::string>& getIncompatibleProducts() const { return details.incompatible_products; }

private:
    std::string id;
    std::string name;
    keypackages_t keyPackages;
    Details details;
};
