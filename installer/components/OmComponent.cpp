/*
 * Answers what a component is on this system and what will become of it, by combining two states:
 * the install mode found by the check and the request mode set by the marks. Reading the install
 * mode before the check throws, so the check has to come before most marks and queries. The marks
 * validate and then change the request, while the willBe methods derive the outcome from both
 * states without storing it. The relation tests compare name lists of two components of one
 * product and ask a change set, not the components' own requests, what is planned.
 */
#include "installer/components/OmComponent.h"

#include <algorithm>
#include <utility>

#include "common/foundation/Error.h"
#include "common/foundation/Joined.h"
#include "common/foundation/Opsys.h"
#include "common/messagestore/MessageFormat.h"
#include "common/packages/PackageFile.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ComponentsChangeset.h"
#include "installer/components/OmGroup.h"

// The pass this source makes its names with (SaidSources.h): defined here and nowhere
// else, which the check of the passes over the tree holds.
struct OmComponentNamesPass {
    static ShownNames of(std::string names) { return ShownNames(std::move(names)); }
};

namespace {

// The component is missing from every source: nothing to install or remove.
constexpr ErrorKind componentUnavailable{ErrorClass::repository, RetryAdvice::none, SystemState::stable,
                                         SupportAdvice::maybe};
// The build description gave a component nothing to install.
constexpr ErrorKind componentWithoutPackages{ErrorClass::repository, RetryAdvice::none, SystemState::stable,
                                             SupportAdvice::need};

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Gives an empty id when any link from build to product is missing. Two components without a
// product therefore count as being of the same product in sameProduct.
std::string productIdOf(const std::shared_ptr<Build>& build) {
    if (!build || !build->getRelease() || !build->getRelease()->prod()) return std::string();
    return build->getRelease()->prod()->getId();
}

}  // namespace

OmCompNode::~OmCompNode() = default;

bool Component::isDeb() const {
    if (packages.empty()) throw keyed_error(componentWithoutPackages, msg::err_empty_comp, name);
    return dynamic_cast<const DebPackage*>(packages.front()) != nullptr;
}

OmComponent::OmComponent(std::shared_ptr<Build> b, const std::string& n, const std::string& d, const std::string& e,
                         const std::vector<keypackages_t>& k)
    : build(std::move(b)) {
    // Tests the member because the parameter has been moved from and is null by now, whatever was
    // passed.
    if (!build) throw OM_INTERNAL_ERROR();
    name = n;
    description = d;
    environment = e;
    keypackages = k;
}

OmComponent::~OmComponent() = default;

const char* OmComponent::requestModeText(int mode) {
    switch (mode) {
        case REQ_UNSPECIFIED:
            return "REQ_UNSPECIFIED";
        case REQ_LEAVE:
            return "REQ_LEAVE";
        case REQ_INSTALL:
            return "REQ_INSTALL";
        case REQ_REMOVE:
            return "REQ_REMOVE";
        default:
            return "REQ_UNKNOWN";
    }
}

std::string OmComponent::getProductId() const { return productIdOf(build); }

std::string OmComponent::getDisplayName() const {
    const std::string product = getProductId();
    return product.empty() ? name : product + "/" + name;
}

std::string OmComponent::getDescription() const { return description; }

ShownNames OmComponent::shownDescription() const { return OmComponentNamesPass::of(description); }

void OmComponent::requireChecked() const {
    if (install_mode == NOT_CHECKED) throw OM_INTERNAL_ERROR();
}

OmComponent::install_mode_t OmComponent::getInstallMode() const {
    requireChecked();
    return install_mode;
}

std::string OmComponent::getInstallModeText() const {
    switch (getInstallMode()) {
        case INSTALL:
            return "install";
        case UPGRADE:
            return "upgrade";
        case UP2DATE:
            return "up2date";
        case ERROR:
            return "error";
        // Reached only by a value outside the enumeration, since getInstallMode already throws for
        // NOT_CHECKED.
        default:
            throw keyed_error(errkind::internal, msg::err_unkn_comp_status);
    }
}

char OmComponent::getStatusMark() const {
    // A removal shows as such even before the check.
    if (request_mode == REQ_REMOVE) return 'X';
    // From here on an unchecked component throws. The mode outranks the request: an UP2DATE
    // component marked REQ_INSTALL shows '=', not '*'.
    const install_mode_t m = getInstallMode();
    if (m == UP2DATE) return '=';
    if (m == ERROR) return '!';
    return request_mode == REQ_INSTALL ? '*' : ' ';
}

bool OmComponent::isInstalled() const {
    const install_mode_t m = getInstallMode();
    return m == UPGRADE || m == UP2DATE;
}

// The request is tested first, so without REQ_REMOVE the answer is false even before the check.
bool OmComponent::willBeRemoved() const { return request_mode == REQ_REMOVE && isInstalled(); }

bool OmComponent::willBeInstalledOrUpgraded() const {
    const install_mode_t m = getInstallMode();
    return request_mode == REQ_INSTALL && (m == INSTALL || m == UPGRADE);
}

// Tells whether the component is present afterwards, in whatever version: UPGRADE with REQ_LEAVE
// counts, as the old version stays.
bool OmComponent::willBeInstalled() const {
    if (isInstalled() && request_mode != REQ_REMOVE) return true;
    return willBeInstalledOrUpgraded();
}

// Not the exact opposite of willBeInstalled: for ERROR with REQ_INSTALL both are false. INSTALL
// with REQ_LEAVE gives true, and an installed component gives true only with REQ_REMOVE.
bool OmComponent::willBeNotInstalled() const {
    if (isInstalled() || request_mode == REQ_INSTALL) return willBeRemoved();
    return true;
}

bool OmComponent::willBeInstalledOlder() const {
    return getInstallMode() == UPGRADE && (request_mode == REQ_UNSPECIFIED || request_mode == REQ_LEAVE);
}

// Present afterwards in the offered version: either the request brings it, or it is UP2DATE
// already and not being removed, which needs no request.
bool OmComponent::willBeInstalledNew() const {
    return willBeInstalledOrUpgraded() || (getInstallMode() == UP2DATE && request_mode != REQ_REMOVE);
}

// Throws before the assignment, so a refused mark leaves the earlier request in place; the other
// marks that can refuse do the same.
void OmComponent::markForInstall() {
    if (getInstallMode() == ERROR) throw keyed_error(componentUnavailable, msg::err_comp_notavail, getDisplayName());
    request_mode = REQ_INSTALL;
}

void OmComponent::markForRemove() {
    if (getInstallMode() == ERROR) throw keyed_error(componentUnavailable, msg::err_comp_notavail, getDisplayName());
    // Only the change to removal is refused: a request that is already REQ_REMOVE passes, and so
    // does a required component that is not installed.
    if (required && isInstalled() && request_mode != REQ_REMOVE)
        throw keyed_error(errkind::user, msg::err_comprem_required, getDisplayName());
    request_mode = REQ_REMOVE;
}

void OmComponent::markLeave() {
    // Leaving a required component that is not installed would cancel the installation it is
    // needed for. If it is installed, leaving it keeps it present, so that is allowed.
    if (required && !isInstalled() && request_mode == REQ_INSTALL)
        throw keyed_error(errkind::user, msg::err_comp_required, getDisplayName());
    request_mode = REQ_LEAVE;
}

// Does not read the install mode, so it works before the check and does not refuse a component in
// ERROR. The flag then limits markForRemove and markLeave.
void OmComponent::markRequired() {
    request_mode = REQ_INSTALL;
    required = true;
}

void OmComponent::getKeyPackages(std::vector<std::string>& names) const {
    for (const auto& set : keypackages) {
        names.insert(names.end(), set.negative.begin(), set.negative.end());
        names.insert(names.end(), set.positive.begin(), set.positive.end());
    }
}

std::int64_t OmComponent::getLocalBuildTime() const {
    requireChecked();
    return local_build_time;
}

std::int64_t OmComponent::getServerBuildTime() const {
    requireChecked();
    return server_build_time;
}

std::string OmComponent::getLocalVersion() const {
    requireChecked();
    return local_version;
}

std::string OmComponent::getServerVersion() const {
    requireChecked();
    return server_version;
}

bool OmComponent::sameProduct(const OmComponent& other) const { return getProductId() == other.getProductId(); }

// Symmetric: it is enough that one of the two lists the other. The change set plays no part, so
// this holds whatever is requested.
bool OmComponent::conflictsWith(const comp_cptr_t& other, const ComponentsChangeset*) const {
    if (!sameProduct(*other)) return false;
    return contains(conflicts, other->name) || contains(other->conflicts, name);
}

// The direction matters: the other component's list must name this one, and the other must be
// staying at its old version under the change set.
bool OmComponent::isHardwiredToOlder(const comp_cptr_t& other, const ComponentsChangeset* changeset) const {
    if (!sameProduct(*other)) return false;
    return contains(other->hardwired_with, name) &&
           ComponentsChangeset::getDefault(changeset).willBeInstalledOlder(other);
}

// One-sided, unlike conflictsWith: it looks at what this component requires and at who is
// hardwired to it, so callers get a different answer with the two swapped.
bool OmComponent::isInConflictWith(const comp_cptr_t& other, const ComponentsChangeset* changeset) const {
    if (!sameProduct(*other)) return false;
    const ComponentsChangeset& cs = ComponentsChangeset::getDefault(changeset);
    if (contains(requires_, other->name) && cs.willBeNotInstalled(other)) return true;
    if (contains(other->hardwired_with, name) && cs.willBeInstalledOlder(other)) return true;
    const OmRadioGroup* group = other->radio_group;
    // A requirement may name a radio group, which any selected alternative satisfies. With none
    // selected, the conflict is reported only against an installed alternative being removed or
    // the group's default, not against every member.
    if (group && contains(requires_, group->name) && !group->hasSelected(&cs)) {
        if (other->isInstalled() && cs.getRequest(other) == REQ_REMOVE) return true;
        if (other->name == group->default_name) return true;
    }
    return false;
}

// An empty system environment is treated as "dedicated". So a "kq" component is refused on "" and
// accepted on "kq", while on an unknown environment only components without one are suitable.
bool isEnvironmentSuitable(const Component& component, const std::string& systemEnvironment) {
    if (component.environment.empty()) return true;
    if (systemEnvironment.empty() || systemEnvironment == "dedicated") return component.environment == "dedicated";
    if (systemEnvironment == "kq") return component.environment == "kq";
    return false;
}

bool isEnvironmentSuitable(const Component& component) {
    return isEnvironmentSuitable(component, Opsys().environment());
}

ShownNames OmComponent::shownDescribed(const std::vector<comp_cptr_t>& components) {
    return OmComponentNamesPass::of(joined_texts(describedComponents(components)));
}

std::vector<std::string> describedComponents(const std::vector<comp_cptr_t>& components) {
    std::vector<std::string> described;
    for (const auto& component : components)
        described.push_back(component->getDescription() + " (" + component->name + ")");
    return described;
}
