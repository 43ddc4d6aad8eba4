/*
 * Both constructors take their arguments by value and move them into place; the shorter one leaves
 * the details at their defaults.
 */
#include "installer/catalogue/Product.h"

#include <utility>

Product::Product(std::string i, std::string n, keypackages_t k)
    : id(std::move(i)), name(std::move(n)), keyPackages(std::move(k)) {}

Product::Product(std::string i, std::string n, keypackages_t k, Details d)
    : id(std::move(i)), name(std::move(n)), keyPackages(std::move(k)), details(std::move(d)) {}
