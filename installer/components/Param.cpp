/*
 * Holds the settings an operator answers for components, checks each answer by the setting's type
 * and supplies defaults and refusal texts. An answer enters through setValue, which refuses
 * read-only settings, runs the type's validate and, on success alone, hands the text to store,
 * where some types normalise it. Reading falls back from the stored value to the default, which is
 * expanded through the current ParamManager. A type may leave an explanation in validationError
 * during validate; the error message methods read it afterwards, so they describe the latest
 * check.
 */
#include "installer/components/Param.h"

#include <algorithm>
#include <cstdint>
#include <sstream>

#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/foundation/Log.h"
#include "common/foundation/Regexp.h"
#include "common/foundation/Text.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/components/OmComponent.h"
#include "installer/components/ParamManager.h"

// The pass this source makes its names with (SaidSources.h): defined here and nowhere
// else, which the check of the passes over the tree holds.
struct ParamNamesPass {
    static ShownNames of(std::string names) { return ShownNames(std::move(names)); }
};

// The same for the vendor's words a setting carries from the catalogue.
struct ParamVendorPass {
    static VendorText of(std::string words) { return VendorText(std::move(words)); }
};

// The same for the value a question offers: the operator's earlier answer or the
// catalogue's default.
struct ParamValuePass {
    static SettingValue of(std::string value) { return SettingValue(std::move(value)); }
};

namespace {

// A caller changed a setting it should have asked is_readonly about first.
constexpr ErrorKind readOnlyChanged{ErrorClass::internal, RetryAdvice::none, SystemState::stable, SupportAdvice::maybe};

// Each label has 1 to 63 characters (1 + up to 61 + 1) and neither starts nor ends with a hyphen.
// At least one dot is required: "example.com" matches, "localhost" does not.
const char* const domainPattern =
    "^[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9]){0,1}(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9]){0,1}){1,}$";
const char* const addressPattern = "[0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+";
// Exactly one '@' with something on both sides.
const char* const emailPattern = "^([^@]+){1}@([^@]+){1}$";
// At least one character must follow the first slash, so "/" alone does not match.
const char* const pathPattern = "^/[[:alnum:]_[:blank:]()\\\\/-]+$";
const char* const urlPattern = "[[:alnum:]_]+://.+/.*";
// Accepts "5", "5.", ".5" and "-1.5e3", but not a lone "." or an empty text.
const char* const floatPattern = "[-+]?([0-9]+(\\.[0-9]*)?|[0-9]*\\.[0-9]+)([eE][-+]?[0-9]+)?";

// Every validation matches with matchWhole: a value is one line of printable text,
// so a line break cannot carry a second, unchecked line past an anchored pattern
// into the product's scripts. The fixed patterns are compiled once, on first use.
template <const char* const& pattern>
bool matches(const std::string& text) {
    // Each pattern makes its own instance of the template, and so has its own compiled expression.
    static const Regexp compiled(pattern);
    return compiled.matchWhole(text);
}

// Leading blanks skipped, what follows the number ignored, no number at all is 0.
float readFloat(const std::string& text) {
    std::istringstream in(text);
    float value = 0;
    in >> value;
    return value;
}

std::uint32_t readLength(const std::string& text) { return static_cast<std::uint32_t>(to_long(text)); }

// "//name" names a network root, not a directory under "/".
bool hasRootDirectory(const std::string& path) {
    // "/opt" and "//host/share" pass; "//host", "opt" and an empty text do not.
    if (path.empty() || path[0] != '/') return false;
    if (path.size() > 2 && path[1] == '/' && path[2] != '/') return path.find('/', 2) != std::string::npos;
    return true;
}

// Applied before the pattern: at most 255 characters, and no names from the reverse lookup zone.
bool domainAcceptable(const std::string& text) {
    return text.size() < 256 && text != "localhost.rev" && !ends_with(text, ".in-addr.arpa");
}

}  // namespace

Param::Param(std::shared_ptr<OmComponent> component, std::string i) : id(std::move(i)) {
    components.push_back(std::move(component));
}

Param::~Param() = default;

bool Param::isDefined() const { return !undefined; }

void Param::store(const std::string& text) { value = text; }

// The constructor puts in the first component, so an empty list means a broken object and not a
// setting without owners.
const Param::components_t& Param::getComponents() const {
    if (components.empty()) throw OM_INTERNAL_ERROR();
    return components;
}

void Param::setTexts(const std::string& n, const std::string& d, const std::string& e) {
    name = n;
    description = d;
    errorMessage = e;
}

void Param::setDefault(const std::string& text) {
    hasDefault = true;
    defaultValue = text;
}

// Works on a copy, so defaultValue stays as it was set and each call substitutes afresh. The scope
// object tells the manager which setting is being expanded and must live until substitute returns.
// Without a current manager the text comes back unexpanded.
std::string Param::getDefault() const {
    if (!hasDefault) {
        DebugLog() << "Param::getDefault: no default value is set for the setting " << id;
        throw OM_INTERNAL_ERROR();
    }
    std::string text = defaultValue;
    if (ParamManager* manager = ParamManager::current()) {
        const ParamManager::ExpansionScope scope(*this);
        manager->substitute(text);
    }
    return text;
}

std::string Param::getValueOrDefault() const {
    if (isDefined()) return value;
    if (hasDefault) return getDefault();
    return std::string();
}

// One component already on the system is enough to lock the setting, even if the others are new.
bool Param::is_readonly() const {
    bool installed = false;
    for (const auto& c : getComponents()) {
        const int mode = c->getInstallMode();
        if (mode == OmComponent::UPGRADE || mode == OmComponent::UP2DATE) {
            installed = true;
            break;
        }
    }
    DebugLog() << "Param::is_readonly: " << id << " return " << (installed ? "true" : "false");
    return installed;
}

// The setting is left out as soon as one of its components will not be installed or upgraded; all
// of them have to be.
bool Param::isExcluded() const {
    for (const auto& c : getComponents())
        if (!c->willBeInstalledOrUpgraded()) return true;
    return false;
}

// A refused text is kept in input and clears valid, but value and undefined stay as they were. If
// a yes/no setting holds "true" and is given "maybe", the call returns false and the value is
// still "true".
bool Param::setValue(const std::string& text) {
    if (is_readonly()) throw keyed_error(readOnlyChanged, msg::err_setting_read_only, id);
    input = text;
    const bool ok = validate(text);
    if (ok) {
        store(text);
        undefined = false;
    }
    valid = ok;
    return ok;
}

std::string Param::getErrorMessage() const { return saidErrorMessage().text(); }

// The vendor's error message and the check's explanation after it; the explanation
// stands alone where the catalogue gives no text of its own, not after a bare " - ".
Said Param::saidErrorMessage() const {
    const Said vendors = said_by_vendor(ParamVendorPass::of(errorMessage));
    if (!validationError) return vendors;
    if (errorMessage.empty()) return *validationError;
    return said_dashed(vendors, *validationError);
}

ShownNames Param::shownName() const { return ParamNamesPass::of(name); }

VendorText Param::shownDescription() const { return ParamVendorPass::of(description); }

VendorText Param::shownFixedText() const { return ParamVendorPass::of(getDefault()); }

SettingValue Param::shownAnswer() const {
    std::string shown = isDefined() ? getValue() : hasDefaultValue() ? getDefault() : std::string();
    if (dynamic_cast<const ParamBool*>(this)) {
        // Only the stored spellings are translated. A default written as "y" is shown as it
        // stands, because defaults do not pass through store.
        if (shown == "true") shown = "yes";
        if (shown == "false") shown = "no";
    }
    return ParamValuePass::of(std::move(shown));
}

VendorText ParamEnum::shownChoice(std::size_t index) const { return ParamVendorPass::of(choices.at(index).second); }

// A message of blanks alone would leave the operator without a reason, so the general text is used
// then, with the setting's name, or its id when the name is empty, and the refused value.
Said Param::refusalText(const std::string& refused) const {
    const Said text = saidErrorMessage();
    if (text.text().find_first_not_of(" \t\r\n") != std::string::npos) return text;
    return said(msg::err_param_invalid, name.empty() ? id : name, refused);
}

// An answer counts as complete only when the children it opens are complete too, through all
// nested levels. Children of branches that were not chosen are ignored, and a value without a
// branch needs nothing more.
bool SubParams::isDefined() const {
    if (undefined) return false;
    auto it = branches.find(value);
    if (it == branches.end()) return true;
    for (const auto& child : it->second)
        if (!child->isDefined()) return false;
    return true;
}

// The branch comes into being with its first child, and the children keep the order in which they
// were added.
void SubParams::addToBranch(const std::string& branchValue, const param_ptr& child) {
    branches[branchValue].push_back(child);
}

std::vector<std::string> SubParams::getBranchValues() const {
    std::vector<std::string> out;
    for (const auto& b : branches) out.push_back(b.first);
    return out;
}

// Asking for a branch that does not exist is an internal error, so callers check with
// getBranchValues or know the value beforehand.
param_list_t SubParams::getBranch(const std::string& branchValue) const {
    DebugLog() << "DEBUG: SubParams::getBranch: br=" << branchValue << ", param ID " << id;
    auto it = branches.find(branchValue);
    if (it == branches.end()) throw OM_INTERNAL_ERROR();
    return it->second;
}

ParamInteger::ParamInteger(std::shared_ptr<OmComponent> c, std::string i, std::string mn, std::string mx)
    : Param(std::move(c), std::move(i)), min(std::move(mn)), max(std::move(mx)) {}

// With bounds "1" and "10", "10" is accepted and "11" refused. The text is converted even when
// both bounds are empty, so a word is refused in that case too.
bool ParamInteger::validate(const std::string& text) {
    try {
        // The bounds are inclusive, like a float's; a bound that is no number
        // refuses every value, as a string's length bounds do.
        const long long number = to_long(text);
        if (!min.empty() && to_long(min) > number) return false;
        if (!max.empty() && number > to_long(max)) return false;
        return true;
    } catch (...) {
        return false;
    }
}

ParamFloat::ParamFloat(std::shared_ptr<OmComponent> c, std::string i, std::string mn, std::string mx)
    : Param(std::move(c), std::move(i)), min(std::move(mn)), max(std::move(mx)) {}

bool ParamFloat::validate(const std::string& text) {
    try {
        // The shape must be checked first: readFloat turns "abc" into 0, which would pass bounds
        // of -1 and 1. For the same reason a bound that is no number acts as 0 here.
        if (!matches<floatPattern>(text)) return false;
        const float number = readFloat(text);
        if (!min.empty() && readFloat(min) > number) return false;
        if (!max.empty() && number > readFloat(max)) return false;
        return true;
    } catch (...) {
        return false;
    }
}

// The accepted words must stay in step with those in store, which throws for any word it does not
// know.
bool ParamBool::validate(const std::string& text) {
    std::string lower = text;
    to_lower(lower);
    return lower == "true" || lower == "y" || lower == "yes" || lower == "false" || lower == "n" || lower == "no";
}

// Reduces the six accepted spellings, in any case, to "true" or "false", so later readers compare
// with two values only.
void ParamBool::store(const std::string& text) {
    std::string lower = text;
    to_lower(lower);
    if (lower == "true" || lower == "y" || lower == "yes")
        value = "true";
    else if (lower == "false" || lower == "n" || lower == "no")
        value = "false";
    else
        throw OM_INTERNAL_ERROR();
}

ParamString::ParamString(std::shared_ptr<OmComponent> c, std::string i, std::string mn, std::string mx, std::string re)
    : Param(std::move(c), std::move(i)), minLength(std::move(mn)), maxLength(std::move(mx)), regex(std::move(re)) {}

// Lengths are inclusive and counted in bytes, so an accented letter in UTF-8 counts as two. A
// bound or expression that cannot be read refuses every text.
bool ParamString::validate(const std::string& text) {
    try {
        if (!minLength.empty() && text.size() < readLength(minLength)) return false;
        if (!maxLength.empty() && text.size() > readLength(maxLength)) return false;
        if (regex.empty()) return true;
        return Regexp(regex).matchWhole(text);
    } catch (...) {
        return false;
    }
}

ParamPassword::ParamPassword(std::shared_ptr<OmComponent> c, std::string i, std::string mn, std::string mx,
                             std::string re, std::string login)
    : Param(std::move(c), std::move(i)),
      minLength(std::move(mn)),
      maxLength(std::move(mx)),
      regex(std::move(re)),
      validateWithLogin(std::move(login)) {}

// Checks as a string setting does, but records why a text was refused. The old explanation is
// dropped first, or a later message would carry the reason of an earlier attempt.
bool ParamPassword::validate(const std::string& text) {
    validationError.reset();
    try {
        if (!minLength.empty() && text.size() < readLength(minLength)) {
            // The number selects the wording for its count, while the text shows the bound as the
            // catalogue spells it.
            validationError =
                said(counted_key(msg::param_password_too_short, readLength(minLength)), minLength);
            return false;
        }
        if (!maxLength.empty() && text.size() > readLength(maxLength)) {
            validationError =
                said(counted_key(msg::param_password_too_long, readLength(maxLength)), maxLength);
            return false;
        }
        if (regex.empty()) return true;
        if (Regexp(regex).matchWhole(text)) return true;
        validationError = said(msg::param_password_contains_invalid_characters);
        return false;
    } catch (...) {
        validationError = said(msg::param_password_validation_failed);
        return false;
    }
}

bool ParamEmail::validate(const std::string& text) {
    try {
        return matches<emailPattern>(text);
    } catch (...) {
        return false;
    }
}

bool ParamDomain::validate(const std::string& text) {
    try {
        return domainAcceptable(text) && matches<domainPattern>(text);
    } catch (...) {
        return false;
    }
}

bool ParamHostname::validate(const std::string& text) {
    try {
        return domainAcceptable(text) && (matches<domainPattern>(text) || matches<addressPattern>(text));
    } catch (...) {
        return false;
    }
}

// The match is exact and by the first part of the pair; the second part is what the operator sees.
// Without choices every text is refused.
bool ParamEnum::validate(const std::string& text) {
    return std::any_of(choices.begin(), choices.end(), [&](const auto& c) { return c.first == text; });
}

ParamPath::ParamPath(std::shared_ptr<OmComponent> c, std::string i, bool exist)
    : Param(std::move(c), std::move(i)), mustExist(exist) {}

// The checks run from the form of the path to its state on disk, and the first failure gives the
// explanation.
bool ParamPath::validate(const std::string& text) {
    validationError.reset();
    try {
        if (!hasRootDirectory(text)) {
            validationError = said(msg::param_path_not_full);
            return false;
        }
    } catch (...) {
        validationError = said(msg::param_path_not_valid);
        return false;
    }
    // A path that does not exist yet passes here; only something other than a directory in its
    // place is refused.
    if (fileops::exists(text) && !fileops::is_directory(text)) {
        validationError = said(msg::param_path_not_directory);
        return false;
    }
    bool ok = false;
    try {
        // A failure inside the matcher leaves ok false and is reported like a mismatch.
        ok = matches<pathPattern>(text);
    } catch (...) {
    }
    if (!ok) {
        validationError = said(msg::param_path_contains_invalid_characters);
        DebugLog() << "DEBUG: The regular expression " << pathPattern << " did not match the pattern " << text;
        return false;
    }
    // Whatever exists at this point is a directory, as the earlier check has shown.
    if (mustExist && !fileops::exists(text)) {
        validationError = said(msg::param_path_not_exists);
        return false;
    }
    return true;
}

// Trailing slashes are dropped so that a path has one spelling: "/opt/app//" is stored as
// "/opt/app".
void ParamPath::store(const std::string& text) {
    value = text;
    while (!value.empty() && value.back() == '/') value.pop_back();
}

bool ParamUrl::validate(const std::string& text) {
    try {
        return matches<urlPattern>(text);
    } catch (...) {
        return false;
    }
}

// A group is a heading over other settings, not a question. It reuses the branch mechanism with
// one fixed branch, and the name and error message are fillers that setTexts requires.
ParamGroup::ParamGroup(std::shared_ptr<OmComponent> c, const std::string& d) : SubParams(std::move(c), "__SUBGROUP") {
    setTexts("__group_cant_have_name__", d, "__group_cant_have_errmsg__");
    // Naming the key creates the empty branch, so getBranch finds it even before a child is added.
    branches[std::string()];
}
