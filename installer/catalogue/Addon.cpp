/*
 * Keeps the version ranges an add-on was declared for and decides whether a release fits one of
 * them. addCompatible fills the list and applicableTo walks it in the order added, stopping at the
 * first range that fits. At least one range has to be added before applicableTo is asked, as an
 * empty list raises an internal error instead of giving false.
 */
#include "installer/catalogue/Addon.h"

#include <ostream>
#include <utility>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/messagestore/MessageFormat.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"

Addon::Addon(std::string i, std::string n, std::string v, bool l)
    : id(std::move(i)), name(std::move(n)), version(std::move(v)), lazy(l) {}

void Addon::addCompatible(const std::string& productId, const std::string& from, const std::string& to) {
    DebugLog() << "DEBUG: Addon::addCompatible: prod_id=" << productId << ", from=" << from << ", to=" << to;
    try {
        ranges.push_back(std::make_shared<Range>(productId, from, to));
    } catch (error& e) {
        e.addLine(errkind::unclassified) << said(msg::err_addon_compat, productId, from, to);
        throw;
    }
}

bool Addon::applicableTo(const Release& release) const {
    if (ranges.empty()) throw OM_INTERNAL_ERROR();
    // A release without a product gives an empty id, which only a range with an empty product id
    // would match.
    const std::string productId = release.prod() ? release.prod()->getId() : std::string();
    for (const auto& range : ranges) {
        if (range->productId != productId) continue;
        DebugLog() << "Addon::applicableTo: release " << release.getVersion().toString() << ", addon applicable from "
               << range->from.toString() << " to " << range->to.toString();
        // A miss moves on to the next range, since a product may have several: with 1.0 to 1.5 and
        // 2.0 to 2.5, version 2.5 fails the first and fits the second.
        if (release.getVersion() < range->from) {
            DebugLog() << "DEBUG: Addon::applicableTo: version too low for " << id;
            continue;
        }
        if (release.getVersion() > range->to) {
            DebugLog() << "DEBUG: Addon::applicableTo: version too high for " << id;
            continue;
        }
        DebugLog() << "DEBUG: Addon::applicableTo: merge addon " << id << " because it fit for release "
               << release.getShownName();
        return true;
    }
    return false;
}

std::ostream& operator<<(std::ostream& out, const Addon& addon) { return out << addon.getId(); }
