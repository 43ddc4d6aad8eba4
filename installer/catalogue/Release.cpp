#include "installer/catalogue/Release.h"

#include <utility>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Opsys.h"
#include "common/packages/Repository.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/Product.h"

Release::Release(std::shared_ptr<Product> p, std::string i, std::string n, std::string c, const std::string& v,
                 const std::string& allowedFrom, const std::string& nokeyFrom)
    : product(std::move(p)),
      id(std::move(i)),
      name(std::move(n)),
      codename(std::move(c)),
      version(v),
      upgradeAllowedFrom(allowedFrom),
      nokeyupdateFrom(nokeyFrom) {}

std::string Release::calculate_current_release(Repository& repository) const {
    if (!product) return std::string();
    for (const auto& group : product->keypackages())
        for (const auto& packageName : group)
            if (const Package* p = repository.findLatest(packageName))
                if (p->getVersion()) return p->getVersion()->getEpochVersion();
    return std::string();
}

void Release::detectState(Repository& repository) {
    installedVersion = calculate_current_release(repository);
    updateMode = MODE_NOT_CALCULATED;
    if (!installedVersion.empty()) {
        const Version installed(installedVersion);
        if (version < installed) {
            Log(3) << "Release " << id << " is too old: " << installedVersion << " is installed.";
            state = STATE_NOT_ACTUAL;
            return;
        }
        if (installed < upgradeAllowedFrom) {
            Log(3) << "Release " << id << " is too new: upgrade is allowed starting from "
                   << upgradeAllowedFrom.toString() << " version";
            state = STATE_NOT_ACTUAL;
            return;
        }
    }
    const Opsys system;
    bool fits = false;
    for (const auto& b : builds) fits = fits || (b && b->isCompatible(system));
    if (!fits) {
        Log(3) << "Release " << id << " contains no build for this OS";
        state = STATE_NOT_ACTUAL;
        return;
    }
    Log(3) << "Release " << id << " is actual";
    state = STATE_ACTUAL;
    if (installedVersion.empty()) {
        updateMode = MODE_INSTALL;
        Log(3) << "Release " << id << " is currently not installed";
    } else if (isCurrent()) {
        updateMode = MODE_UP2DATE;
        Log(3) << "Release " << id << " is currently installed";
    } else if (Version(installedVersion) < nokeyupdateFrom) {
        updateMode = MODE_UPGRADE;
        Log(3) << "Release " << id << " is a major upgrade of " << installedVersion;
    } else {
        updateMode = MODE_UPDATE;
        Log(3) << "Release " << id << " is a minor upgrade of " << installedVersion;
    }
}

void Release::requireState() const {
    if (state == STATE_UNDECIDED)
        throw text_error(errkind::internal, "release " + name + " installation state not checked yet");
}

bool Release::isActual() const {
    requireState();
    return state == STATE_ACTUAL;
}

bool Release::isCurrent() const {
    requireState();
    return !installedVersion.empty() && Version(installedVersion) == version;
}

int Release::getUpdateMode() const {
    if (!isActual()) throw OM_INTERNAL_ERROR();
    return updateMode;
}

void Release::markHasUpdates() {
    if (isCurrent() && updateMode == MODE_UP2DATE) updates = true;
}

void Release::addComponentUpdate(const std::string& componentName) {
    if (isCurrent()) componentUpdates.push_back(componentName);
}
