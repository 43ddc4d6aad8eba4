#include "installer/components/InstTypes.h"

#include <algorithm>
#include <locale>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"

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
