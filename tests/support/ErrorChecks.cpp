/*
 * A statement is run and whatever it throws is compared with an expected class, kind and text; the
 * result is an assertion that explains each difference. raisesError and the typed variant both go
 * through raisesErrorOfType. internalErrorAt supplies a text matcher for internal errors that
 * fixes the place but accepts any line number, so that tests survive edits to the source they
 * name.
 */
#include "support/ErrorChecks.h"

#include <cxxabi.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "common/foundation/BuildInfo.h"
#include "common/foundation/Error.h"
#include "common/messagestore/MessageFormat.h"

namespace testsupport {

namespace {
// "std::out_of_range" rather than the mangled "St12out_of_range".
std::string typeName(const std::type_info& type) {
    int status = 0;
    // The demangled name is allocated with malloc, hence std::free as the deleter. When demangling
    // fails, the mangled name is returned instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : type.name();
}
}  // namespace

::testing::AssertionResult detail::raisesErrorOfType(const std::type_info& type, const std::function<void()>& statement,
                                                     const ErrorKind& kind,
                                                     const ::testing::Matcher<const std::string&>& text,
                                                     const std::string& statementText,
                                                     const std::function<void(const error&)>& keep) {
    // Texts are printed escaped and quoted, so a missing "\n" or a trailing blank shows.
    std::ostringstream expected;
    // The description is built before the statement runs, because every failure below begins with
    // it.
    expected << "Expected: " << statementText << " raises " << (type == typeid(error) ? "an error" : typeName(type))
             << " " << ::testing::PrintToString(kind) << " whose text ";
    text.DescribeTo(&expected);
    expected << "\n";
    try {
        statement();
    } catch (const error& e) {
        // The class must match exactly: an exception of a class derived from the expected one
        // counts as different.
        const bool sameType = typeid(e) == type;
        // The error is handed over as soon as its class fits, even if its kind or text then turns
        // out wrong. An empty keep is skipped.
        if (sameType && keep) keep(e);
        const bool sameKind = e.kind() == kind;
        const std::string message = e.getMessage();
        ::testing::StringMatchResultListener why;
        // Evaluated even when the class or kind already differs, so that one failure reports all
        // the differences together.
        const bool sameText = text.MatchAndExplain(message, &why);
        if (sameType && sameKind && sameText) return ::testing::AssertionSuccess();
        std::string differs;
        // Collects the names of what differs, separated by commas. Kind and text give "(kind, text
        // differ)" at the end of the message, the class alone "(class differs)"; the comma decides
        // the verb.
        for (const auto& [same, what] :
             {std::pair<bool, const char*>{sameType, "class"}, {sameKind, "kind"}, {sameText, "text"}})
            if (!same) differs += std::string(differs.empty() ? "" : ", ") + what;
        ::testing::AssertionResult failure = ::testing::AssertionFailure();
        failure << expected.str() << "  Actual: it raised "
                << (typeid(e) == typeid(error) ? "an error" : typeName(typeid(e))) << " "
                << ::testing::PrintToString(e.kind()) << " with the text\n  " << ::testing::PrintToString(message);
        // The matcher's own explanation, such as the one InternalErrorAt writes, is added only
        // when it gave one.
        if (!why.str().empty()) failure << "\n  " << why.str();
        return failure << "\n(" << differs << " differ" << (differs.find(',') == std::string::npos ? "s" : "") << ")";
    } catch (const std::exception& e) {
        return ::testing::AssertionFailure()
               << expected.str() << "  Actual: it raised a " << typeName(typeid(e)) << ", not an error: " << e.what();
    } catch (...) {
        return ::testing::AssertionFailure() << expected.str()
                                             << "  Actual: it raised something that is neither an error nor a "
                                                "standard exception";
    }
    // Reached only when the statement returned normally, since every handler above returns.
    return ::testing::AssertionFailure() << expected.str() << "  Actual: it raised nothing";
}

// The catalogue's row in the store's language, so that a test under another language
// finds the place as well.
std::string internalErrorText(const std::string& place, int line) {
    return format_message(msg::err_internal_at, build::version, build::revision, place, line) + "\n";
}

namespace {
// Compares against the text internalErrorText gives at match time, so the build's version and
// revision and the store's language are those in force then.
class InternalErrorAt : public ::testing::MatcherInterface<const std::string&> {
public:
    explicit InternalErrorAt(std::string place) : place(std::move(place)) {}

    bool MatchAndExplain(const std::string& text, ::testing::MatchResultListener* why) const override {
        const std::string head = internalErrorText(place, 0);
        const std::string prefix = head.substr(0, head.size() - 3);  // up to ", line "
        if (text.compare(0, prefix.size(), prefix) != 0) {
            *why << "which does not begin with " << ::testing::PrintToString(prefix);
            return false;
        }
        std::size_t i = prefix.size();
        const std::size_t digits = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        // After the prefix, "12.\n" passes. ".\n" has no digits, "0.\n" and "012.\n" start with a
        // zero, and "12.\nmore" does not end where it should, so these fail. The test for no
        // digits comes first, so text[digits] is read only when a digit is there.
        if (i == digits || text[digits] == '0' || text.compare(i, std::string::npos, ".\n") != 0) {
            *why << "whose line number or ending is not \"<number>.\\n\"";
            return false;
        }
        return true;
    }
    void DescribeTo(std::ostream* os) const override {
        *os << "is the internal error text naming " << place << " at some line";
    }

private:
    std::string place;
};
}  // namespace

::testing::Matcher<const std::string&> internalErrorAt(const std::string& place) {
    // The matcher takes ownership of the new object and deletes it.
    return ::testing::MakeMatcher(new InternalErrorAt(place));
}

::testing::AssertionResult raisesError(const std::function<void()>& statement, const ErrorKind& kind,
                                       const ::testing::Matcher<const std::string&>& text,
                                       const std::string& statementText) {
    // With typeid(error) an error of a derived class fails the check; the null keep means the
    // error is not handed on.
    return detail::raisesErrorOfType(typeid(error), statement, kind, text, statementText, nullptr);
}

}  // namespace testsupport
