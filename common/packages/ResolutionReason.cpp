/*
 * Words each reason through its describe override, which text() collects into a string; the
 * packages or dependency it points to must still exist then.
 */
#include "common/packages/ResolutionReason.h"

#include <sstream>

#include "common/packages/Dependency.h"
#include "common/packages/Package.h"

Reason::~Reason() = default;

std::string Reason::text() const {
    std::ostringstream os;
    describe(os);
    return os.str();
}

void ReasonUnresolved::describe(std::ostream& os) const { os << "dependency '" << *dependency << "' is unresolved"; }

void ReasonClash::describe(std::ostream& os) const {
    os << *package << " is conflicting with newly installed " << *other;
}

// Texts "a" and "b" give "a;b;".
void ReasonReport::describe(std::ostream& os) const {
    for (const auto& t : texts) os << t << ";";
}
