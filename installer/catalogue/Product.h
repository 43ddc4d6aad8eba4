#pragma once

#include <string>
#include <vector>

// A product of the vendor as the catalogue lists it; immutable once loaded.
class Product {
public:
    using keypackages_t = std::vector<std::vector<std::string>>;

    Product(std::string id, std::string name, keypackages_t keypackages = keypackages_t());

    const std::string& getId() const { return id; }
    const std::string& getName() const { return name; }
    // Groups of package names by which an installation of the product is recognised.
    const keypackages_t& keypackages() const { return keyPackages; }

private:
    std::string id;
    std::string name;
    keypackages_t keyPackages;
};
