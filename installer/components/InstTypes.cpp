#include "installer/components/InstTypes.h"

#include <algorithm>
#include <locale>
#include <utility>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"

// The passes this source makes its names and the vendor's words with (SaidSources.h):
// defined here and nowhere else, which the check of the passes over the tree holds.
struct InstTypesNamesPass {
    static ShownNames of(std::string names) { return ShownNames(std::move(names)); }
};
struct InstTypesVendorPass {
    static VendorText of(std::string text) { return VendorText(std::move(text)); }
};

namespace {

bool sameNameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    const std::locale global;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(a[i], global) != std::toupper(b[i], global)) return false;
    return true;
}

}  // namespace

void InstTypes::add(const std::shared_ptr<Build>& build, const InstType& type) {
    if (type.names.empty()) throw OM_INTERNAL_ERROR();
    if (!build || !build->getRelease() || !build->getRelease()->prod()) throw OM_INTERNAL_ERROR();
    // The loader drops components unsuitable for this system from every type; a
    // type that had only those offers nothing, and an error here would stop the load.
    if (type.kind == KIND_DESCRIBED && type.components.empty()) {
        DebugLog() << "DEBUG: InstTypes: installation type " << type.names.front() << " has no components, skipped";
        return;
    }
    const ::Product& product = *build->getRelease()->prod();
    auto it = findProduct(product.getId());
    if (it == products.end()) it = products.insert(products.end(), Product{product.getId(), product.getName(), {}});
    it->types.push_back(type);
}

void InstTypes::addBuildTypes(const std::shared_ptr<Build>& build, const std::vector<InstType>& described) {
    bool hasFull = false;
    for (const auto& type : described) {
        InstType t = type;
        t.kind = KIND_DESCRIBED;
        add(build, t);
        hasFull = hasFull || std::find(t.names.begin(), t.names.end(), "Full") != t.names.end();
    }
    if (!hasFull) add(build, InstType{{"Full"}, "Install all components.", KIND_FULL, {}});
    add(build,
        InstType{{"Custom"}, "Custom components selection. Recommended only for experienced users.", KIND_CUSTOM, {}});
}

InstTypes::products_t::iterator InstTypes::findProduct(const std::string& productId) {
    return std::find_if(products.begin(), products.end(), [&](const Product& p) { return p.id == productId; });
}

InstTypes::products_t::const_iterator InstTypes::findProduct(const std::string& productId) const {
    return std::find_if(products.begin(), products.end(), [&](const Product& p) { return p.id == productId; });
}

InstTypes::Product& InstTypes::getProduct(const std::string& productId) {
    auto it = findProduct(productId);
    // The names a run asks for are checked against the loaded releases before they come here.
    if (it == products.end()) {
        DebugLog() << "InstTypes: no product with the ID '" << productId << "'";
        throw OM_INTERNAL_ERROR();
    }
    return *it;
}

const InstTypes::InstType& InstTypes::getInstType(const Product& product, const std::string& typeName) const {
    if (typeName.empty()) {
        DebugLog() << "InstTypes: an empty installation type asked for";
        throw OM_INTERNAL_ERROR();
    }
    for (const auto& type : product.types)
        for (const auto& n : type.names)
            if (sameNameIgnoringCase(n, typeName)) return type;
    DebugLog() << "InstTypes: the product " << product.id << " has no installation type " << typeName;
    throw OM_INTERNAL_ERROR();
}

ShownNames InstTypes::shownName(const Product& product) { return InstTypesNamesPass::of(product.name); }

ShownNames InstTypes::shownTitle(const Product& product, const Release* release) {
    return InstTypesNamesPass::of(release ? product.name + " " + release->getCodenameAndVersion() : product.name);
}

ShownNames InstTypes::shownTypeName(const InstType& type) { return InstTypesNamesPass::of(type.names.front()); }

ShownNames InstTypes::shownChosenType(const InstType& type) {
    // The product's row has always named its type with the English word "installation"
    // after it, in every language: the catalogue has no text for it, and the row stays as
    // operators know it. The word is part of the name the row gives the type, made here
    // with it, since the layout of the rows adds no words.
    return InstTypesNamesPass::of(type.names.front() + " installation");
}

VendorText InstTypes::shownDescription(const InstType& type) { return InstTypesVendorPass::of(type.description); }
