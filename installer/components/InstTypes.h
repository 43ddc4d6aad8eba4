#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "common/messagestore/SaidSources.h"

class Build;
class Release;

// The installation types of the loaded products: named presets of components,
// per product in order of first use.
class InstTypes {
public:
    enum kind_t : std::int32_t { KIND_DESCRIBED = 0, KIND_FULL = 1, KIND_CUSTOM = 2 };

    struct InstType {
        // Equivalent names of the type; at least one.
        std::vector<std::string> names;
        std::string description;
        // KIND_DESCRIBED selects its component names, KIND_FULL every component,
        // KIND_CUSTOM lets the operator choose.
        std::int32_t kind = KIND_DESCRIBED;
        std::vector<std::string> components;
    };

    struct Product {
        std::string id;
        std::string name;
        // Lists, so that records and types handed out stay put while more are added.
        std::list<InstType> types;
    };

    using products_t = std::list<Product>;

    // Appends the type to the record of the product of the build's release, made on
    // first use. A type without names is an internal error; a described type left
    // without components (all of them unsuitable for this system) is not added.
    void add(const std::shared_ptr<Build>& build, const InstType& type);

    // The types of a build being installed afresh: those its description names,
    // then "Full" unless one of them is named so exactly, then always "Custom".
    void addBuildTypes(const std::shared_ptr<Build>& build, const std::vector<InstType>& described);

    products_t::iterator findProduct(const std::string& productId);
    products_t::const_iterator findProduct(const std::string& productId) const;
    // As findProduct, but a product without a record is an internal error.
    Product& getProduct(const std::string& productId);
    // The first type of the record with that name, letter case aside; none is an internal error.
    const InstType& getInstType(const Product& product, const std::string& typeName) const;

    // How the installation types page names a product and its types, as the catalogue
    // spells them (said_names), and a type's description, the vendor's words
    // (said_by_vendor).
    static ShownNames shownName(const Product& product);
    // The product and, after it, its release as the releases page names it: its
    // codename when it has one, and its version; the name alone without a release.
    static ShownNames shownTitle(const Product& product, const Release* release);
    static ShownNames shownTypeName(const InstType& type);
    // The type chosen for a product, as that product's row names it ("Typical installation").
    static ShownNames shownChosenType(const InstType& type);
    static VendorText shownDescription(const InstType& type);

    products_t::const_iterator begin() const { return products.begin(); }
    products_t::const_iterator end() const { return products.end(); }
    bool empty() const { return products.empty(); }

private:
    products_t products;
};
