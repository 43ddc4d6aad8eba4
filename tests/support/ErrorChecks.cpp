#include "support/ErrorChecks.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

namespace testsupport {

namespace {
// "std::out_of_range" rather than the mangled "St12out_of_range".
std::string typeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : type.name();
}
}  // namespace

::testing::AssertionResult raisesError(const std::function<void()>& statement, const ErrorKind& kind,
                                       const std::string& text, const std::string& statementText) {
    // Texts are printed escaped and quoted, so a missing "\n" or a trailing blank shows.
    const std::string expected = "Expected: " + statementText + " raises an error " + ::testing::PrintToString(kind) +
                                 " with the text\n  " + ::testing::PrintToString(text) + "\n";
    try {
        statement();
    } catch (const error& e) {
        const bool sameKind = e.kind() == kind;
        const bool sameText = e.getMessage() == text;
        if (sameKind && sameText) return ::testing::AssertionSuccess();
        const char* differs = !sameKind && !sameText ? "kind and text differ" : !sameKind ? "kind differs" : "text differs";
        return ::testing::AssertionFailure()
               << expected << "  Actual: it raised an error " << ::testing::PrintToString(e.kind())
               << " with the text\n  " << ::testing::PrintToString(e.getMessage()) << "\n(" << differs << ")";
    } catch (const std::exception& e) {
        return ::testing::AssertionFailure() << expected << "  Actual: it raised a " << typeName(typeid(e))
                                             << ", not an error: " << e.what();
    } catch (...) {
        return ::testing::AssertionFailure() << expected << "  Actual: it raised something that is not an error";
    }
    return ::testing::AssertionFailure() << expected << "  Actual: it raised nothing";
}

}  // namespace testsupport
